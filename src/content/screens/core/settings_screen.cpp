/*
 * Registers the settings popup and the row templates of its credits list, and opens the popup on
 * request. The volume rows and the credits button appear in every scene, while the rest sits in
 * two groups that share the space below the volume rows. The builder creates both groups, and
 * `Init` then picks one by the current scene's name. Controls reach the game through listeners on
 * their `changed` and `clicked` events.
 */
#include "content/screens/core/settings_screen.h"

#include "content/screens/builders.h"
#include "content/templates/core/world_services.h"
#include "engine/render/camera.h"
#include "engine/ui/font.h"
#include "game/core/app/main_menu.h"
#include "game/core/app/scene_flow.h"
#include "game/core/audio/radio.h"
#include "game/core/audio/sound_controllers.h"
#include "game/core/quality/quality_control.h"
#include "game/core/save/base_profile.h"
#include "game/hero/camera/cam_manager.h"
#include "game/hero/powers/target_manager.h"
#include "game/quests/screens/bonus_line.h"
#include "game/vehicles/traffic/spawn_tables.h"

namespace Content {
namespace {

using Channel = GameAudioControl::SoundType;
using Ui::At;

constexpr float kRowHeight = 110, kLabelWidth = 330;
constexpr const char *kStationRow = "Credits/StationRow", *kTrackRow = "Credits/TrackRow";

/// The city's settings need its camera and traffic; the progress reset and the device test need it gone.
class PopupSettings : public SinglePopup<PopupSettings> {
public:
    Ref<SceneObject> cityOnly, menuOnly;
    Ref<UiToggle> autoAim;

    static void Show() {
        Fetch();
        Open();
    }

    // Dereferences `cityOnly`, `menuOnly` and the city's singletons without a check, so the
    // builder must have filled both references. The camera and target managers are touched in the
    // city only.
    void Init() override {
        BasePopup::Init();
        const bool inCity = Scenes::Current().Name() == SceneKeys::GameMode;
        // Nothing applies the stored distance to a new scene, so the slider starts from what the camera really sees,
        // as near as its range goes.
        if (inCity) {
            // The cast drops the fraction, so the value set can be just under what the camera
            // shows.
            const int seen = static_cast<int>(CamManager::Instance()->SceneCamera->farClip);
            GameQualityControl::SetFarClipPlane(
                Clamp(seen, GameQualityControl::MinFarClipPlane, GameQualityControl::MaxFarClipPlane));
        }
        // The groups overlap on the window body: city rows start 220 units down and the menu
        // buttons 280, so exactly one may be active.
        cityOnly->SetActive(inCity);
        menuOnly->SetActive(!inCity);
        if (!inCity) return;
        // The toggle is handed over before the load, so that `LoadAutoAim` runs with it already in
        // place.
        TargetManager::Instance()->AutoAimToggle = autoAim;
        TargetManager::Instance()->LoadAutoAim();
    }
};

// `index` counts from 0 at the top. The label also names the object, so "Traffic" gives
// "TrafficRow".
SceneObject& AddRow(SceneObject& parent, const std::string& label, int index) {
    // Row 2 starts at 110 * 2 = 220 units from the top.
    const Ui::Spot spot = Ui::AlongTop(kRowHeight, kRowHeight * static_cast<float>(index));
    SceneObject& row = Ui::Node(parent, label + "Row", spot);
    Ui::Text(row, "Label", Ui::AlongLeft(kLabelWidth), label, {.align = Side::kLeft});
    return row;
}

// The left inset is 330 + 30 = 360, just past the label. The right inset of 190 leaves room for a
// 130-unit toggle and a gap of 60, and rows without a toggle keep it so that all sliders line up.
Ui::Spot SliderSpot() { return Ui::Filling({kLabelWidth + 30, 25, 190, 25}); }

// `channel` and `setVolume` must name the same channel: the first drives the slider and toggle
// components, the second receives the slider's value, and nothing checks that they agree.
void AddVolumeRow(SceneObject& parent, int index, Channel channel, void (LocalSoundManager::*setVolume)(float)) {
    const std::string name = EnumName(channel);
    SceneObject& row = AddRow(parent, name, index);
    UiSlider& slider = Ui::Slider(row, name + "Slider", SliderSpot());
    slider.Object().Add<SoundSliderController>().SoundType = channel;
    slider.changed.Add(&parent.Require<LocalSoundManager>(), setVolume);

    UiToggle& toggle = Ui::Toggle(row, name + "Toggle", At(Side::kRight, {}, {130, 70}));
    auto& follower = toggle.Object().Add<SoundButtonToggle>();
    follower.Type = channel;
    // The toggle's component knows the slider too, so both controls of the row work on one
    // channel.
    follower.ValueSlider = slider;
    toggle.changed.Add(&follower, &SoundButtonToggle::ToggleAction);
}

void AddCityRows(SceneObject& parent) {
    SceneObject& viewRow = AddRow(parent, "View distance", 2);
    auto& farClip = viewRow.Add<GameQualitySlider>();
    farClip.ApplyNow = true;
    Ui::Slider(viewRow, "FarClipSlider", SliderSpot()).changed.Add(&farClip, &GameQualitySlider::ChangeValue);

    UiSlider& density = Ui::Slider(AddRow(parent, "Traffic", 3), "DensitySlider", SliderSpot());
    density.wholeNumbers = true;
    density.SetMax(GameQualityControl::MaxCountPedestrians);
    density.SetMin(GameQualityControl::MinCountPedestrians);
    // Listening starts after the range is set, so a value moved by the new limits does not reach
    // the traffic as if the player had dragged it.
    density.changed.Add(&density.Object().Add<GameTrafficSlider>(), &GameTrafficSlider::ChangeDensity);
}

UiToggle& AddAutoAimRow(SceneObject& parent) {
    UiToggle& toggle = Ui::Toggle(AddRow(parent, "Auto-aim", 4), "AutoAimToggle", At(Side::kRight, {}, {130, 70}));
    // The new state is ignored because `ChangeAutoAim` takes none; the manager holds the toggle
    // itself, given to it by `Init`. The manager is looked up on each change, so building this row
    // does not need one.
    toggle.changed.Add([](bool) { TargetManager::Instance()->ChangeAutoAim(); });
    return toggle;
}

/// A window over the settings, switched off until `opener` is clicked.
Ui::Window AddSheet(SceneObject& popup, UiButton& opener, const std::string& title, Vec2 size, Color ribbon) {
    // The blocker hangs on the popup rather than on the window body, so it covers the whole
    // window. It is named after its opener: "Reset" gives "ResetSheet".
    SceneObject& sheet = Ui::Blocker(popup, opener.Object().Name() + "Sheet", Theme::kDim).Object();
    sheet.SetActive(false);
    // The listener outlives this call, so it keeps a `Ref` of its own.
    opener.clicked.Add([sheet = Ref(sheet)] { sheet->SetActive(true); });
    return Ui::Framed(sheet, title, size, {&sheet.Add<ObjBack>(), &ObjBack::ButtonBack}, ribbon);
}

void AddMenuButtons(SceneObject& popup, SceneObject& parent) {
    constexpr Vec2 kSize{420, 104};
    // The loader sits on the popup itself, not in the menu group. `startTest` uses it only on a
    // click, by which time `m_Panel` below has been set.
    auto& loader = popup.Add<AsyncSceneLoader>();
    const auto startTest = [loader = Ref(loader)] {
        loader->LoadScene(EnumName(Constants::Scenes::PerformanceDetecting));
    };
    // With centres at -230 and 230 and a width of 420, the two buttons stand 40 units apart.
    Ui::Button(parent, "DeviceTest", At(Side::kTop, {-230, -280}, kSize), "Device test", Theme::kBlue, startTest);

    UiButton& reset = Ui::Button(parent, "Reset", At(Side::kTop, {230, -280}, kSize), "Reset progress", Theme::kRed);
    // "Reset" only opens this question. The progress is cleared by the button inside it.
    const Ui::Window question = AddSheet(popup, reset, "Start again?", {900, 480}, Theme::kRed);
    Ui::Text(question.body, "Warning", Ui::Filling({0, 0, 0, 130}),
             "Your money, levels, purchases and quests will be gone for good.", {.plain = true});
    UiButton& confirm = Ui::Button(question.body, "ConfirmReset", At(Side::kBottom, {}, Ui::kButtonSize), "Reset",
                                   Theme::kRed, &BaseProfile::ClearBaseProfileWithoutSystemSettings);
    // The same click also closes the question, through the `ObjBack` that `AddSheet` put on the
    // sheet. The sheet is switched off by now, hence the search over all objects.
    confirm.clicked.Add(question.frame.GetAbove<ObjBack>(Search::All), &ObjBack::ButtonBack);

    loader.m_Panel = Ui::Blocker(popup, "Loading", Theme::kNight).Object();
    loader.m_Panel->SetActive(false);
    Ui::Text(*loader.m_Panel, "Text", Ui::Filling(), LocalizeKeys::loading_3, {.size = Theme::kTitleType});
}

void AddCredits(SceneObject& popup, SceneObject& parent) {
    UiButton& open = Ui::Button(parent, "Credits", At(Side::kBottom, {}, Ui::kButtonSize), "Credits", Theme::kGrey);
    const Ui::Window window = AddSheet(popup, open, "On the radio", {1000, 860}, Theme::kViolet);
    auto& credits = window.body.Add<GameCreditsControl>();
    // This is the asset that the car radio plays from, so the credits and the stations cannot
    // drift apart.
    credits.m_StationList = Library::GetAsset<GameMusicList>(kRadioStations);
    credits.m_Content = Ui::ScrollColumn(window.body, "Tracks", Ui::Filling(), 4).content->Object();
    credits.m_StationViewObject = Library::Template(kStationRow);
    credits.m_TrackViewObject = Library::Template(kTrackRow);
}

// Shared by both kinds of row. The label starts after the indent, a square as high as the row and
// a gap of 10: 16 + 76 + 10 = 102 for a station, 90 + 48 + 10 = 148 for a track, which sets tracks
// in under their station.
void BuildCreditsRow(SceneObject& row, float height, SpritePtr bullet, float indent, const Ui::Type& type) {
    Ui::Put(row, Ui::Centered({800, height}));
    auto& line = row.Add<BonusInfoPrimitive>();
    line.m_Icon =
        Ui::Picture(row, "Icon", At(Side::kLeft, {indent, 0}, Vec2{height, height} * 0.8f), std::move(bullet));
    line.m_Label = Ui::Text(row, "Label", Ui::Filling({indent + height + 10, 0, 0, 0}), "", type);
}

}  // namespace

void DefineSettingsScreen() {
    // Both row templates are registered ahead of the popup, whose builder looks them up under the
    // same keys.
    Library::DefineTemplate(kStationRow, [](SceneObject& row) {
        BuildCreditsRow(row, 76, nullptr, 16, {.color = Theme::kBrass, .align = Side::kLeft});
    });
    Library::DefineTemplate(kTrackRow, [](SceneObject& row) {
        BuildCreditsRow(row, 48, IconSprite("music-note"), 90, {.size = 32, .align = Side::kLeft, .plain = true});
    });
    Ui::DefinePopup<PopupSettings>([](PopupSettings& popup) {
        SceneObject& body = Ui::PopupWindow(popup, "Settings", {1200, 850}, &PopupSettings::Dismiss).body;
        AddVolumeRow(body, 0, Channel::Sound, &LocalSoundManager::SetSoundVolume);
        AddVolumeRow(body, 1, Channel::Music, &LocalSoundManager::SetMusicVolume);
        popup.cityOnly = Ui::Node(body, "CityOnly");
        // Switched off before its rows are added, so the city's components are created below an
        // inactive object and wait for `Init`.
        popup.cityOnly->SetActive(false);
        AddCityRows(*popup.cityOnly);
        popup.autoAim = AddAutoAimRow(*popup.cityOnly);
        popup.menuOnly = Ui::Node(body, "MenuOnly");
        AddMenuButtons(popup.Object(), *popup.menuOnly);
        AddCredits(popup.Object(), body);
    });
}

void ShowSettings() { PopupSettings::Show(); }

}  // namespace Content
