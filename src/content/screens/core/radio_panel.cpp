/*
 * Builds the radio as one scene object with the station list, plus a hidden HUD panel whose
 * display sits between two tuning buttons. The buttons only drive the virtual "Radio" axis, while
 * the `GameRadioControl` is handed the panel, logo and station text. The HUD frame must exist
 * first, because the panel hangs below `Hud::Radio()`.
 */
#include "content/screens/core/radio_panel.h"

#include "content/screens/hud/hud.h"
#include "content/templates/core/world_services.h"
#include "engine/input/named_input.h"
#include "engine/ui/font.h"
#include "game/core/audio/radio.h"
#include "game/ui/hud/screen_markers.h"

namespace Content {
namespace {

/// The station changes when the button is let go.
void AddTuner(SceneObject& panel, std::string name, Vec2 side, std::string_view icon, float direction, Key key) {
    auto& button = Ui::GameControl(panel, std::move(name), Ui::At(side, {}, {90, 90}), IconSprite(icon));
    // The axis keeps `direction` (-1 or 1) for the whole press, and the release returns it to 0.
    button.onButtonDown.Add([direction] { VirtualInput::SetAxis("Radio", direction); });
    button.onButtonUp.Add([] { VirtualInput::SetAxis("Radio", 0); });
    Ui::BindKeys(button.Object(), {key});
}

}  // namespace

void AddRadio() {
    auto& radio = SceneObject::Create("Radio").Add<GameRadioControl>();
    radio.m_Stations = Library::GetAsset<GameMusicList>(kRadioStations);

    SceneObject& panel = Ui::Node(Hud::Radio(), "RadioPanel");
    panel.SetActive(false);
    radio.RadioPanel = panel;
    // The side inset of 94 clears the 90-unit buttons and leaves a gap of 4.
    SceneObject& display = Ui::Image(panel, "Display", Ui::Filling({94, 12}), Theme::Glass()).Object();
    display.Add<MarkerKeepClear>();
    radio.RadioLogoImage = Ui::Picture(display, "Logo", Ui::At(Side::kLeft, {8, 0}, {54, 54}), nullptr);
    radio.RadioNameText = Ui::Text(display, "Station", Ui::Filling({68, 4, 10, 4}), "", {.size = Theme::kSmallType});
    AddTuner(panel, "RadioPrevious", Side::kLeft, "skip-previous", -1, Key::Comma);
    AddTuner(panel, "RadioNext", Side::kRight, "skip-next", 1, Key::Period);
}

}  // namespace Content
