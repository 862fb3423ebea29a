/*
 * Immediate-mode editing rows and a drop-down list, all of which work on values the caller owns.
 * The row editors go through EditRow, which draws the label and the widget, stores the widget's
 * answer and compares it with the old value. Vectors pass through EditAxes first, which draws one
 * text field per axis. The list keeps its open state in the caller's showList, so the same
 * variable must be passed on each frame.
 */
#include "game/camerakit/helpers/gui_utils.h"

#include "engine/ui/gui.h"

namespace Veltrane::inline Hero::inline GameHelpers {
namespace GameGUIUtilsCore {
namespace {

template <class T, class Widget>
bool EditRow(std::string_view label, T& value, Widget widget, float labelWidth = labelMaxWidth) {
    const T before = value;
    Gui::Row([&] {
        Gui::Label(label, labelWidth);
        value = widget();
    });
    return value != before;
}

// A field without a number ends the reading, but the remaining fields are still drawn. With "1",
// "x" and "3" typed, only the first axis is taken and the other two keep their values.
bool EditAxes(std::string_view label, Vec3& input, int axes) {
    constexpr float kFieldWidth = 70, kSmallestChange = 1e-10f;
    const Vec3 before = input;
    EditRow(label, input, [&] {
        Vec3 edited = input;
        bool reading = true;
        for (int axis = 0; axis < axes; ++axis) {
            const std::optional<float> number = ParseFloat(Gui::TextField(Format("{}", input[axis]), kFieldWidth));
            reading = reading && number;
            if (reading) edited[axis] = *number;
        }
        return edited;
    });
    // The squared length is compared, so a move shorter than about 0.00001 is stored in input but
    // not reported as a change.
    return (input - before).LengthSquared() >= kSmallestChange;
}

}  // namespace

bool SliderEdit(std::string_view label, float min, float max, float& value) {
    return EditRow(label, value, [&] { return Clamp(Gui::Slider(value, min, max), min, max); });
}

bool SliderEdit(std::string_view label, int min, int max, int& value) {
    const auto slider = [&] {
        const float slid = Gui::Slider(static_cast<float>(value), static_cast<float>(min), static_cast<float>(max));
        // The cast drops the fraction, so 3.9 becomes 3.
        return Clamp(static_cast<int>(slid), min, max);
    };
    return EditRow(label, value, slider, 0);
}

bool Toggle(std::string_view label, bool& value) {
    return EditRow(label, value, [&] { return Gui::Toggle(value, ""); });
}

bool String(std::string_view label, std::string& input) {
    return EditRow(label, input, [&] { return Gui::TextField(input); });
}

bool Vector2(std::string_view label, Vec2& input) {
    // The third axis only fills the type: it is neither drawn nor edited, so it cannot count as a
    // change.
    Vec3 axes{input.x, input.y};
    const bool changed = EditAxes(label, axes, 2);
    input = axes.XY();
    return changed;
}

bool Vector3(std::string_view label, Vec3& input) { return EditAxes(label, input, 3); }

void Separator(std::string_view label, float height) {
    Gui::Separator();
    // The height matters only when there is no label.
    label.empty() ? Gui::Space(height) : Gui::Label(label);
}

}  // namespace GameGUIUtilsCore

bool GamePopupCore::List(const Rect& position, bool& showList, int& listEntry, std::string_view buttonContent,
                         const std::vector<std::string>& list, std::string_view buttonStyle, std::string_view boxStyle,
                         std::string_view listStyle, const ListCallBack& callBack) {
    constexpr float kRowHeight = 20;
    // Opening needs a press inside the button, but a release anywhere ends the choice.
    if (Gui::PointerPressed() && position.Contains(Gui::Pointer())) showList = true;
    const bool done = Gui::PointerReleased() && showList;
    if (done) callBack();

    Gui::Label(position, buttonContent, buttonStyle);
    if (showList) {
        // The list starts at the button's own top edge and so covers it. Five entries make it 100
        // high, whatever the button's height.
        const Rect area{position.x, position.y, position.width, static_cast<float>(list.size()) * kRowHeight};
        Gui::Box(area, "", boxStyle);
        // Inside the area the pointer's row replaces the grid's answer: 45 below the top is 45 /
        // 20, row 2.
        listEntry = Gui::SelectionGrid(area, listEntry, list, 1, listStyle);
        // The press that opened the list still holds it, so the row under the pointer is the one being chosen.
        if (area.Contains(Gui::Pointer())) listEntry = FloorInt((Gui::Pointer().y - area.y) / kRowHeight);
    }
    // Cleared only after drawing, so that the frame of the release still updates listEntry.
    if (done) showList = false;
    return done;
}

bool GamePopupCore::List(const Rect& position, bool& showList, int& listEntry, std::string_view buttonContent,
                         const std::vector<std::string>& list, std::string_view listStyle,
                         const ListCallBack& callBack) {
    return List(position, showList, listEntry, buttonContent, list, "button", "box", listStyle, callBack);
}

}  // namespace Veltrane::inline Hero::inline GameHelpers
