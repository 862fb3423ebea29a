/*
 * Draws the window in which a preset's parameters are edited in place. GUIWindow puts the tables
 * of the modes, and below them the transition times, into one scroll view. DrawRow picks a control
 * by the parameter's kind and hands it the stored value itself, so an edit needs no separate step
 * to apply it.
 */
#include "engine/ui/gui.h"
#include "game/camerakit/config/setup.h"
#include "game/camerakit/helpers/gui_utils.h"

namespace Veltrane::inline Hero::inline Setup20 {
namespace {

namespace Rows = GameGUIUtilsCore;

constexpr float kHeadingHeight = 23, kLongestTransitionSeconds = 2;

/// True if the row changed the parameter.
bool DrawRow(const std::string& name, GameSetupOk::Param& param) {
    using enum GameSetupOk::ConfigValue;
    switch (param.Type()) {
        case Bool: return Rows::Toggle(name, param.As<GameSetupOk::BoolParam>().value);
        case Vector3: return Rows::Vector3(name, param.As<GameSetupOk::Vector3Param>().value);
        case Vector2: return Rows::Vector2(name, param.As<GameSetupOk::Vector2Param>().value);
        case Range: {
            auto& range = param.As<GameSetupOk::RangeParam>();
            return Rows::SliderEdit(name, range.min, range.max, range.value);
        }
        case String: {
            GameSetupOk::Text& stored = param.As<GameSetupOk::StringParam>().value;
            // The row edits a copy, and only a change is stored, so merely drawing an unset text
            // doesn't set it.
            std::string text = stored.value_or("");
            if (!Rows::String(name, text)) return false;
            stored = text;
            return true;
        }
        default: {
            auto& selection = param.As<GameSetupOk::SelectionParam>();
            return Rows::Selection(name, selection.value, selection.index);
        }
    }
}

}  // namespace

void GameSetupOk::GUIWindow(int) {
    if (Params.empty()) return;
    scrolling = Gui::ScrollView(scrolling, [this] {
        DrawModes();
        if (Params.size() > 1) DrawTransitions();
    });
}

void GameSetupOk::DrawModes() {
    // Rebuilt at each draw with "All" at position 0, so a modeIndex of 2 means the second mode in
    // Params.
    std::vector<std::string> filters{"All"};
    for (const auto& entry : Params) filters.push_back(entry.first);
    Rows::Selection("Show modes", filters, modeIndex);

    for (auto& [mode, table] : Params) {
        if (filters.at(modeIndex) != "All" && filters.at(modeIndex) != mode) continue;
        Rows::Separator(mode, kHeadingHeight);
        // A changed row ends this mode's table for the current pass; the modes after it are still
        // drawn.
        for (auto& [name, param] : table)
            if (DrawRow(name, *param)) break;
    }
}

void GameSetupOk::DrawTransitions() {
    if (!showTransitions) Rows::Separator("", 1);
    Rows::Toggle("Show transitions", showTransitions);
    if (!showTransitions) return;
    Rows::Separator("Transitions", kHeadingHeight);
    // As in DrawModes, the first changed row ends the pass over the table.
    for (auto& [mode, seconds] : Transitions)
        if (Rows::SliderEdit(mode, 0.f, kLongestTransitionSeconds, seconds)) break;
}

}  // namespace Veltrane::inline Hero::inline Setup20
