/*
 * Draws the button panels of the demo scenes and acts on their clicks. A click on a mode goes to
 * Choose, which runs the set-up for that camera type and then raises modeChosen. The third-person,
 * FPS, RTS and RPG set-ups go through SetUpBehind or SetUpAbove, which a scene's controller can
 * override, and Followed names the object that the camera is given. Effects are created and played
 * through the shared EffController. GameHelpScreen works apart from the controllers: it asks
 * CamManager for the current mode at each draw.
 */
#include "game/camerakit/demos/demo_controllers.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/gui.h"
#include "game/camerakit/effects/effects.h"
#include "game/camerakit/helpers/platform.h"
#include "game/camerakit/modes/overhead_modes.h"
#include "game/hero/camera/cam_manager.h"
#include "game/hero/player/player.h"
#include "game/hero/powers/target_manager.h"

namespace Veltrane::inline Hero::inline Test10 {
namespace {

constexpr int kFrameRate = 60;
constexpr float kRowHeight = 30, kRowPitch = 40, kToggleWidth = 150, kButtonWidth = 100, kWideButtonWidth = 120;
constexpr float kBoxWidth = 300, kHelpHeight = 200, kDeathHeight = 50, kHelpTextSize = 12;
constexpr float kFallSpeed = 2, kBlastScatter = 2;

/// In the order of their buttons, which bear their names.
constexpr GameCamType kModes[] = {GameCamType::ThirdPerson, GameCamType::RTS,  GameCamType::RPG, GameCamType::Orbit,
                                  GameCamType::LookAt,      GameCamType::Dead, GameCamType::FPS, GameCamType::Debug};
// Each is the length of a leading part of kModes: 5 ends at LookAt, 7 adds Dead and FPS, 8 adds
// Debug. Reordering kModes therefore changes which modes a scene offers.
constexpr int kHeroModes = 5, kMultiplayerModes = 7, kDummyModes = 8;

void SetPreset(GameInputPreset preset) { GameInputControl::Instance()->SetInputPreset(preset); }
void StopEffects() { EffController::Instance()->StopAll(); }
void HideCrosshair() { TargetManager::Instance()->HideCrosshair = true; }

void UseSkin(const std::shared_ptr<const GuiSkin>& skin) {
    // Without a skin of its own a window keeps the one that is current.
    if (skin) Gui::SetSkin(skin);
}

/// Returns whether it is on.
bool Toggle(Vec2 corner, bool& on, std::string_view title, float width = kToggleWidth) {
    // The new state is stored before it is returned, so a panel opens in the same pass as the
    // click.
    return on = Gui::Toggle({corner.x, corner.y, width, kRowHeight}, on, title);
}

bool PanelButton(Vec2 corner, int row, float width, std::string_view text) {
    // Row 0 lies one pitch below the corner, which leaves room for the panel's toggle: row 2
    // starts 120 pixels down.
    return Gui::Button({corner.x, corner.y + kRowPitch * static_cast<float>(row + 1), width, kRowHeight}, text);
}

void PlayFall() {
    const Ref<HeroFallCore> fall = EffController::Instance()->Create<HeroFallCore>();
    // Set before Play, so that the effect starts with this speed.
    fall->ImpactVelocity = kFallSpeed;
    fall->Play();
}

void PlayExplosion() {
    const auto blast = EffController::Instance()->Create<EffectOfCam::GameExplosionGameFXCore>();
    blast->position =
        (CamManager::Instance()->SceneCamera->Object().Position() + Random::InBall() * kBlastScatter).Flat();
    blast->Play();
}

template <class Effect>
void Play() {
    EffController::Instance()->Create<Effect>()->Play();
}

std::string_view HelpLines(GameCamType mode) {
    switch (mode) {
        case GameCamType::ThirdPerson:
            return "WASD - move around the scene\n"
                   "Right mouse button - Aim\n"
                   "Left mouse button - Shoot\n"
                   "Space - jump\n"
                   "C - crouch\n"
                   "LShift - Sprint\n"
                   "CapsLock - Walk\n"
                   "----------------------------\n"
                   "You can use gamepad as well!\n";
        case GameCamType::RTS:
            return "Use Right mouse button to set waypoint position.\n"
                   "Use Right mouse button to attack enemies.\n"
                   "To move the camera move your mouse to screen.\nborder, use WSAD or drag the scene.\n"
                   "Use Mouse scrollwheel to zoom the camera.\n"
                   "Use '[' and ']' to rotate the camera.\n";
        case GameCamType::RPG:
            return "Use Right mouse button to set waypoint position.\n"
                   "Use Right mouse button to attack enemies.\n"
                   "Use Mouse scrollwheel to zoom the camera.\n"
                   "Use '[' and ']' to rotate the camera.\n";
        case GameCamType::LookAt:
            return "Randomly choose camera position and target.\n"
                   "You can click on LookAt button again to repeat\nthe process.\n";
        case GameCamType::Orbit:
            return "Use Right mouse button to rotate the camera.\n"
                   "Use Left right mouse button to pan the camera.\n"
                   "Use Mouse scrollwheel to zoom the camera.\n"
                   "Use Middle mouse double-click button to reset camera target\n";
        case GameCamType::Dead: return "Camera without controls, just rotating around\ncharacter.\n";
        // FPS and Debug end up here, so their help consists of the general lines in HelpText
        // alone.
        default: return {};
    }
}

}  // namespace

void DemoController::OnCreate() {
    constexpr int64_t kMillisecond = Duration::kSecond / 1000;
    Screen::Wanted().frameCap = kFrameRate;
    // The seed is the millisecond within the current second, from 0 to 999: a quarter of a second
    // past gives 250.
    Random::Shared() = Dice(Calendar::Local().ticks % Duration::kSecond / kMillisecond);
}

void DemoController::GiveTargetToCamera() const {
    // When there is nobody to follow, the camera keeps the target it has.
    if (const Ref<SceneObject> target = Followed()) CamManager::Instance()->SetCameraTarget(target);
}

void DemoController::SetUpBehind(GameInputPreset preset) {
    GiveTargetToCamera();
    SetPreset(preset);
    GameCursorLockingCore::Lock();
    StopEffects();
}

void DemoController::SetUpAbove(GameInputPreset preset) {
    SetPreset(preset);
    GiveTargetToCamera();
    GameCursorLockingCore::Unlock();
    StopEffects();
}

// Gives the camera no target, unlike SetUpBehind and SetUpAbove, so it goes on with its present
// one.
void DemoController::SetupOrbit() {
    SetPreset(GameInputPreset::Orbit);
    GameCursorLockingCore::Unlock();
    StopEffects();
}

// Not virtual, so the Dead button stops the effects in a GameTestMain scene too, whose own set-ups
// leave them running.
void DemoController::SetupDead() { StopEffects(); }

void DemoController::Choose(GameCamType type) {
    switch (type) {
        case GameCamType::ThirdPerson: SetupThirdPerson(); break;
        case GameCamType::RTS: SetupRTS(); break;
        case GameCamType::RPG: SetupRPG(); break;
        case GameCamType::Orbit: SetupOrbit(); break;
        case GameCamType::Dead: SetupDead(); break;
        case GameCamType::FPS: SetupFPS(); break;
        // LookAt and Debug need no set-up, but the event below is still raised for them.
        default: break;
    }
    modeChosen(type);
}

void DemoController::DrawModes(std::string_view title, int count, float width) {
    // While the panel is closed only its toggle is drawn, and no mode can be chosen.
    if (!Toggle(gameModesGUIPos, showGameModes, title)) return;
    for (int row = 0; row < count; ++row)
        if (PanelButton(gameModesGUIPos, row, width, EnumName(kModes[row]))) Choose(kModes[row]);
}

void DemoController::DrawEffects(bool& open, bool withSprint) const {
    using namespace EffectOfCam;
    // Sprint has to stay last, because leaving it out just shortens the count from 8 to 7. The
    // entries are plain functions without arguments, so an effect that needs values first gets a
    // function of its own, such as PlayFall.
    static constexpr std::pair<std::string_view, void (*)()> kEffects[] = {{"Earthquake", Play<GameEarthQuakeCore>},
                                                                           {"Yes", Play<GameCamYes>},
                                                                           {"No", Play<GameNoCore>},
                                                                           {"FireKick", Play<GameFireKickCore>},
                                                                           {"Stomp", Play<GameStompCore>},
                                                                           {"Fall", PlayFall},
                                                                           {"Explosion", PlayExplosion},
                                                                           {"Sprint", Play<GameSprintShakeCore>}};
    if (!Toggle(effectsGUIPos, open, "Camera effects")) return;
    const int count = static_cast<int>(std::size(kEffects)) - (withSprint ? 0 : 1);
    for (int row = 0; row < count; ++row)
        if (PanelButton(effectsGUIPos, row, kButtonWidth, kEffects[row].first)) kEffects[row].second();
}

void GameTestMain::OnStart() {
    const Ref<SceneObject> target = CamManager::Instance()->CameraTarget;
    // Has to come before SetupThirdPerson, which reaches Player through Followed. A Player that is
    // already set takes precedence over the camera's target.
    if (!Player && target) Player = target->Get<Veltrane::Player>();
    SetupThirdPerson();
}

Ref<SceneObject> GameTestMain::Followed() const { return Player ? Ref<SceneObject>(Player->Object()) : nullptr; }

void GameTestMain::SetUpBehind(GameInputPreset preset) {
    GiveTargetToCamera();
    SetPreset(preset);
    // The projector stays as the last set-up left it: RTS and RPG turn it on, third person, FPS
    // and Orbit turn it off, and the LookAt, Dead and Debug buttons don't touch it.
    GameRTSProjectorCore::Instance()->Disable();
}

void GameTestMain::SetUpAbove(GameInputPreset preset) {
    SetPreset(preset);
    GameRTSProjectorCore::Instance()->Enable();
    GiveTargetToCamera();
    HideCrosshair();
}

void GameTestMain::SetupOrbit() {
    SetPreset(GameInputPreset::Orbit);
    GameRTSProjectorCore::Instance()->Disable();
    HideCrosshair();
}

void GameTestMain::OnGui() {
    DrawEffects(displayEffects, true);
    DrawModes("Game modes", kHeroModes, kButtonWidth);
}

void GameDummyTest::OnGui() {
    UseSkin(skin);
    // showEffects decides whether the scene has this panel at all, displayEffects whether it is
    // open.
    if (showEffects) DrawEffects(displayEffects, false);
    DrawModes("Camera modes", kDummyModes, kButtonWidth);
}

void GameMultiplayerTest::OnCreate() {
    DemoController::OnCreate();
    // Children without a Player component are skipped, and the order of the rest gives the numbers
    // on the buttons.
    for (const SceneObject* child : playersParent->Children())
        if (const Ref<Player> player = child->Get<Player>()) players.push_back(player);
    // All are made remote before the first is taken over, so one at most is under control whatever
    // state the scene gave them.
    for (const Ref<Player>& player : players) player->SetRemote(true);
    if (players.empty()) return;
    currentPlayer = players.front();
    currentPlayer->SetRemote(false);
}

Ref<SceneObject> GameMultiplayerTest::Followed() const {
    return currentPlayer ? Ref<SceneObject>(currentPlayer->Object()) : nullptr;
}

void GameMultiplayerTest::SelectNone() {
    // currentPlayer is kept, so Followed still returns him and the camera set-ups go on using him
    // as target.
    if (currentPlayer) currentPlayer->SetRemote(true);
}

void GameMultiplayerTest::SelectPlayer(int index) {
    // Comes first so that the former player is let go before currentPlayer changes. Choosing the
    // same player again leaves him under control, which is also the way back after "Select None".
    SelectNone();
    currentPlayer = players.at(index);
    currentPlayer->SetRemote(false);
    GiveTargetToCamera();
}

void GameMultiplayerTest::OnGui() {
    UseSkin(skin);
    if (Toggle(effectsGUIPos, switchPlayers, "Switch players")) {
        if (PanelButton(effectsGUIPos, 0, kWideButtonWidth, "Select None")) SelectNone();
        // Row 0 belongs to "Select None", so player n sits on row n and has index n - 1.
        for (int n = 1; n <= Count(players); ++n)
            if (PanelButton(effectsGUIPos, n, kWideButtonWidth, Format("Select Player {}", n))) SelectPlayer(n - 1);
    }
    DrawModes("Camera modes", kMultiplayerModes, kWideButtonWidth);
}

std::string GameHelpScreen::HelpText(std::optional<GameCamType> mode) {
    // Without a mode, only these general lines are shown.
    return Format("Press Tab to lock mouse cursor\nPress Escape to unlock it\nPress 'H' to show/hide this window\n\n{}",
                  mode ? HelpLines(*mode) : "");
}

void GameHelpScreen::OnFrame() {
    if (Input::Pressed(Key::H)) show = !show;
}

void GameHelpScreen::OnGui() {
    UseSkin(skin);
    Toggle(guiPos, show, "Help", kButtonWidth);
    Toggle(showLiveGUIPos, showLiveGUI, "Live configuration");

    const Ref<CamManager> cameras = CamManager::Instance();
    const Ref<GameCamModeCore2> mode = cameras->currMode;
    if (show) DrawBox(kHelpHeight, HelpText(mode ? std::optional(mode->Type()) : std::nullopt));
    // Written at each draw, so a mode that has just become current takes over the state of the
    // toggle.
    if (mode) mode->EnableLiveGUI = showLiveGUI;
    const Ref<Player> player = cameras->CameraTarget ? cameras->CameraTarget->Get<Player>() : Ref<Player>();
    if (player && player->Dead) DrawBox(kDeathHeight, "Press 'R' to resurect player.");
}

void GameHelpScreen::DrawBox(float height, std::string_view text) const {
    // The style is changed on a copy, because the skin itself may be in use by other windows.
    const auto copy = std::make_shared<GuiSkin>(Gui::Skin());
    copy->styles["box"].textSize = kHelpTextSize;
    copy->styles["box"].alignment = Side::kLeft;
    Gui::SetSkin(copy);
    Gui::Box({guiPos.x, guiPos.y + kRowHeight, kBoxWidth, height}, text);
}

}  // namespace Veltrane::inline Hero::inline Test10
