#pragma once

#include "game/camerakit/fwd.h"

namespace Veltrane::inline Hero::inline GameHelpers {

/// Editing rows for a window of the immediate-mode GUI. Each says whether it changed its value.
namespace GameGUIUtilsCore {

constexpr float labelMaxWidth = 130;

bool SliderEdit(std::string_view label, float min, float max, float& value);
bool SliderEdit(std::string_view label, int min, int max, int& value);
bool Toggle(std::string_view label, bool& value);
bool String(std::string_view label, std::string& input);
/// Reading stops at the first field that holds no number.
bool Vector2(std::string_view label, Vec2& input);
bool Vector3(std::string_view label, Vec3& input);
void Separator(std::string_view label, float height);

/// Choices have no row: they are edited in the preset files.
inline bool Selection(std::string_view, const std::vector<std::string>&, int&) { return false; }
template <class Enum>
std::optional<Enum> EnumSelection(std::string_view, Enum, bool&) {
    return std::nullopt;
}

}  // namespace GameGUIUtilsCore

/// A drop-down list: a press on its button opens it, and the next release closes it.
namespace GamePopupCore {

using ListCallBack = Action;

/// True, after calling `callBack`, in the frame in which the choice ends. The styles are names of the current skin.
bool List(const Rect& position, bool& showList, int& listEntry, std::string_view buttonContent,
          const std::vector<std::string>& list, std::string_view buttonStyle, std::string_view boxStyle,
          std::string_view listStyle, const ListCallBack& callBack);
bool List(const Rect& position, bool& showList, int& listEntry, std::string_view buttonContent,
          const std::vector<std::string>& list, std::string_view listStyle, const ListCallBack& callBack);

}  // namespace GamePopupCore
}  // namespace Veltrane::inline Hero::inline GameHelpers
