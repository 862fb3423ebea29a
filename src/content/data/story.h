#pragma once

#include "content/content.h"

#include <optional>
#include <string_view>

namespace Veltrane::inline AllCompo::inline Qwest {
class QwestMakerNew;
}

namespace Content {

/// The quest list that the game reads, below the asset folder. The quest converter writes it from `AddStory`.
inline constexpr const char* kQuestListAsset = "MissionData.json";

/// Adds the authoring tree of every shipped quest below `parent`, and a bare child of `marks` for each one's start
/// mark. The children of the maker's container are the two branches.
QwestMakerNew& AddStory(SceneObject& parent, SceneObject& marks);

/// The quest list that the authoring tree makes, as text.
std::string ConvertStory();

/// The look of whoever says a dialogue's line, by the name that the line gives; nothing for a name without one.
std::optional<std::string_view> LookOfActor(std::string_view actor);

}  // namespace Content
