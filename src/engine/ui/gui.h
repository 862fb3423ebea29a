#pragma once

#include "engine/kernel.h"
#include "engine/render/fwd.h"
#include "engine/ui/side.h"

namespace Engine {

struct GuiStyle {
    Color text;
    Color background = Colors::kClear;
    Vec2 alignment = Side::kTopLeft;
    float textSize = 16;  ///< Pixels.
};

/// Styles by name. It starts with "label", "box", "button" and "toggle".
struct GuiSkin {
    GuiSkin();
    /// A name that it lacks gives "label".
    const GuiStyle& Style(std::string_view name) const;

    std::map<std::string, GuiStyle, std::less<>> styles;
};

/// The immediate-mode GUI, for developers' screens. Call it only from `OnGui`, which runs once in every frame, drawn or
/// not. It lies over the retained UI. Rects and points are pixels from the screen's top-left corner.
namespace Gui {

/// The skin is the plain one again at the start of each component's `OnGui`.
const GuiSkin& Skin();
void SetSkin(std::shared_ptr<const GuiSkin> skin);

/// The mouse or the first finger, and whether it went down or up in this frame.
Vec2 Pointer();
bool PointerPressed();
bool PointerReleased();

// Widgets at a given place. The last argument names a style of the skin.

void Label(const Rect& area, std::string_view text, std::string_view style = "label");
void Box(const Rect& area, std::string_view text = {}, std::string_view style = "box");
/// True when it is clicked.
bool Button(const Rect& area, std::string_view text, std::string_view style = "button");
/// These two return the value as it is now.
bool Toggle(const Rect& area, bool on, std::string_view text, std::string_view style = "toggle");
int SelectionGrid(const Rect& area, int selected, const std::vector<std::string>& texts, int columns,
                  std::string_view style = "button");

enum class Scaling { Stretch, Fit };
void Picture(const Rect& area, const TexturePtr& texture, Scaling scaling = Scaling::Stretch, Color tint = {});

// Widgets that lay themselves out, downward or along a row, inside a window. They return the value as it is now.
// A width of 0 is the widget's natural one.

/// Returns the window's place, which the user can change by dragging it.
Rect Window(int id, const Rect& area, std::string_view title, const std::function<void()>& body);
/// Returns the scroll position.
Vec2 ScrollView(Vec2 scroll, const std::function<void()>& body);
void Row(const std::function<void()>& body);

void Label(std::string_view text, float width = 0);
bool Button(std::string_view text, float width = 0);
bool Toggle(bool on, std::string_view text);
float Slider(float value, float min, float max, float width = 0);
std::string TextField(std::string text, float width = 0);
int SelectionGrid(int selected, const std::vector<std::string>& texts, int columns);
void Separator();
void Space(float pixels);

/// Joins the GUI pass to the frames of this run. Until then `OnGui` is not called.
void Install();

}  // namespace Gui
}  // namespace Engine
