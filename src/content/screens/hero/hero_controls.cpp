/*
 * Builds the hero's touch and keyboard controls, the crosshair and the death screen on the HUD,
 * and stores references to them on the hero's components. Most buttons go through `HeldControl`,
 * which turns a press or a bound key into a named virtual button that stays down until release;
 * the skills and the silk call their components directly. One camera pad and one stick serve both
 * the on-foot and the flying panel. The HUD frame and the hero must exist before these functions
 * run.
 */
#include "content/screens/hero/hero_controls.h"

#include "content/screens/hud/hud.h"
#include "content/templates/hero/hero.h"
#include "engine/ui/key_binding.h"
#include "game/hero/input/buttons.h"
#include "game/hero/input/control_panels.h"
#include "game/hero/input/desktop_controls.h"
#include "game/hero/input/sticks.h"
#include "game/hero/motion/hero_anim_controller.h"
#include "game/hero/motion/silk_controller.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_die_manager.h"
#include "game/hero/player/player_manager.h"
#include "game/hero/powers/character_kick.h"
#include "game/hero/powers/player_skill.h"
#include "game/hero/powers/skill_buttons.h"
#include "game/hero/powers/target_manager.h"
#include "game/live/offers/rewarded_offers.h"
#include "game/ui/hud/game_mode.h"
#include "game/ui/hud/panel_switcher.h"
#include "game/ui/hud/screen_markers.h"

namespace Content {
namespace {

constexpr float kStickArea = 520, kStickSize = 250, kThumbSize = 110;
constexpr int kRings = 2;

// The flash and the rings are created transparent, and the rings inactive as well, so the button
// looks plain until the effect plays.
void AddPressEffect(UIButtonGameControl& button) {
    SceneObject& object = button.Object();
    auto& effect = object.Add<ButtonEffectGameControl>();
    effect.delay = 0.05f;
    effect.imgBgHighlight = Ui::Image(object, "Flash", Ui::Filling(), Theme::Glow(), Theme::kBrass.WithAlpha(0));
    for (int i = 0; i < kRings; ++i) {
        SceneObject& ring = Ui::Image(object, "Ring", Ui::Filling(), Theme::Ring()).Object();
        ring.Add<UiGroup>().alpha = 0;
        // The rings share one name, so the effect reaches them through this list.
        effect.buttonFadeEfects.emplace_back(ring.Add<ButtonFadeEffect>());
        ring.SetActive(false);
    }
}

// The base of the buttons here: icon, press effect and keys. It has no action of its own, so the
// caller must add listeners.
UIButtonGameControl& Control(SceneObject& parent, std::string name, const Ui::Spot& spot, std::string_view icon,
                             std::vector<Key> keys) {
    UIButtonGameControl& button = Ui::GameControl(parent, std::move(name), spot, IconSprite(icon));
    AddPressEffect(button);
    Ui::BindKeys(button.Object(), std::move(keys));
    return button;
}

/// A control for something that lasts while it is held: a key that is still down after a popup takes it up again.
SceneObject& Lasting(SceneObject& parent, const std::string& name, const Ui::Spot& spot, std::string_view icon,
                     std::vector<Key> keys) {
    // `name` is both the object's name and the virtual button's, so renaming one of these controls
    // also changes the input it sends.
    SceneObject& object = HeldControl(parent, name, name, spot, icon, std::move(keys)).Object();
    // `HeldControl` has bound the keys by now, which is why the binding can be used without a
    // check.
    object.Get<UiKeyBinding>()->resumes = true;
    return object;
}

// Returns the mark so that the caller can hand it to the component that shows it.
SceneObject& HiddenVideoMark(SceneObject& control) {
    SceneObject& mark = Ui::VideoMark(control).Object();
    mark.SetActive(false);
    return mark;
}

/// Covers a control, for fingers and keys alike, with the offer of a video.
SceneObject& VideoCover(SceneObject& control, Action onClick) {
    SceneObject& cover =
        Ui::Image(control, "VideoOffer", Ui::Filling(), Theme::Disc(), Theme::kDim.WithAlpha(0.5f)).Object();
    // The cover fills the control and takes the click itself, so a press runs `onClick` instead of
    // the control's own action.
    Ui::MakeButton(cover, std::move(onClick));
    Ui::VideoMark(cover);
    cover.SetActive(false);
    return cover;
}

TouchPad& AddCameraPad(SceneObject& controls) {
    SceneObject& object = Ui::Blocker(controls, "CameraPad").Object();
    // The pad fills the screen. As the first child it lies under its siblings, so buttons and the
    // stick get a touch before it does.
    object.SetIndexInParent(0);
    auto& pad = object.Add<TouchPad>();
    pad.HorizontalAxisName = "Horizontal_R";
    pad.VerticalAxisName = "Vertical_R";
    pad.customOnScreenStick = object.Add<CustomOnScreenStick>();
    pad.customOnScreenStick->m_ControlPath = kLookControl;
    object.Add<MouseLook>();

    auto& mouse = object.Add<UiMouseDrag>();
    mouse.sensitivity = 0.55f;
    mouse.hintSeconds = 6;
    mouse.hint = Ui::Text(object, "MouseHint", Ui::At(Side::kBottom, {0, 62}, {700, 36}), "Hold Alt for the cursor",
                          {.size = 24, .color = Theme::kSoftText})
                     .Object();
    mouse.hint->Add<MarkerKeepClear>();
    mouse.hint->SetActive(false);
    return pad;
}

// A type other than the fireball is treated as the lightning throughout, in the name, the action
// and the highlight. A third skill needs its own case in each of those places.
void AddSkill(SceneObject& panel, SkillType type, const Ui::Spot& spot, std::string_view icon, Key key) {
    const bool fireball = type == SkillType::Skill_1_FireBall;
    UIButtonGameControl& button = Control(panel, fireball ? "Skill_1" : "Skill_2", spot, icon, {key});
    button.onButtonDown.Add([fireball] {
        // The hero is looked up on each press, so the button acts on whoever is the player at that
        // moment.
        PlayerSkill& skills = *PlayerManager::Instance()->Player->Get<PlayerSkill>();
        if (fireball)
            skills.ButtonSkill_1();
        else
            skills.ButtonSkill_2();
    });

    SceneObject& object = button.Object();
    // The negative inset makes the ring larger than its button: 108 + 2 * 14 = 136 units across.
    SceneObject& highlight = Ui::Image(object, "Highlight", Ui::Filling(-14), Theme::Ring(), Theme::kBrass).Object();
    highlight.SetActive(false);
    (fireball ? Hud::Mode().objHighlightSkill_1 : Hud::Mode().objHighlightSkill_2) = highlight;
    auto& charges = object.Add<SkillValidate>();
    charges.skillType = type;
    charges.txtNumber =
        Ui::Text(object, "Charges", Ui::At(Side::kBottom, {0, -12}, {90, 34}), "", {.size = Theme::kSmallType});
    charges.objNumberSkill = charges.txtNumber->Object();
    // Added last, so it lies over the icon, the highlight and the count.
    charges.objVideo = VideoCover(object, {&charges, &SkillValidate::ButtonVideoAddSkill});
}

// `T` must have the fields `btnHandler`, `imgCoolDown` and `timeCoolDownBase`. Taking off and
// landing use the same virtual button "Fly", the same key and the same place, which works because
// the two sit on different sub-panels.
template <class T>
T& AddFlightButton(SceneObject& panel, std::string name, std::string_view icon) {
    ButtonHandler& handler = HeldControl(panel, std::move(name), "Fly", FromRight(400, 490, 112), icon, {Key::G});
    SceneObject& object = handler.Object();
    auto& button = object.Add<T>();
    button.btnHandler = handler;
    button.imgCoolDown = Ui::Image(object, "Countdown", Ui::Filling(-6), Theme::Ring(14), Theme::kTeal);
    button.imgCoolDown->fill = UiImage::Fill::Clockwise;
    // The button and the countdown share one ring image, so both act on the same fill.
    CoolDownTimeVideo& countdown = object.Add<CoolDownTimeVideo>();
    countdown.img = button.imgCoolDown;
    button.timeCoolDownBase = countdown;
    return button;
}

// Sends no virtual button. Both the press and the release go to the relay, which needs the pair to
// know how long the silk is held.
SceneObject& AddSilkButton(SceneObject& panel) {
    UIButtonGameControl& button = Control(panel, "Silk", FromRight(88, 410, 112), "vector-line", {Key::Z});
    auto& relay = button.Object().Add<ButtonInputManager>();
    button.onButtonDown.Add(&relay, &ButtonInputManager::ButtonSilk_Down);
    button.onButtonUp.Add(&relay, &ButtonInputManager::ButtonSilk_Up);
    return button.Object();
}

void AddOnFootControls(SceneObject& panel, Player& hero) {
    HeldControl(panel, "Jump", "Jump", FromRight(420, 130, 160), "arrow-up-bold", {Key::Space});
    Lasting(panel, "Crouch", FromRight(590, 90, 100), "arrow-down-bold", {Key::C});
    Lasting(panel, "Walk", Ui::At(Side::kBottomLeft, {530, 40}, {92, 92}), "walk", {Key::X});
    AddTransformationButton(panel);

    // The hero must already have its animation controller, silk controller and, somewhere below
    // it, a `CharacterKick`, as all three are used unchecked.
    HeroAnimController& moves = *hero.animController;
    SceneObject& rope =
        HeldControl(panel, "ShootRope", "ShootRope", FromRight(245, 420, 136), "anchor", {Key::F}).Object();
    // This replaces the whole list with one button, whereas `FlyInputs` below is appended to,
    // since the flying panel adds its own button later.
    moves.RopeButtons = {rope};
    moves.iconVideoRope = HiddenVideoMark(rope);
    hero.Get<SilkController>()->objButtonSilk = AddSilkButton(panel);

    CharacterKick& kick = *hero.Object().GetBelow<CharacterKick>();
    kick.SuperKickButton =
        HeldControl(panel, "SuperKick", "SuperKick", FromRight(580, 245, 112), "soccer", {Key::V}).Object();
    kick.objIconVideo = HiddenVideoMark(*kick.SuperKickButton);

    auto& fly = AddFlightButton<ButtonFlyRewardController>(panel, "Fly", "airplane-takeoff");
    // The cover's click goes to the controller on the same button, which also keeps the cover as
    // its `bg`.
    fly.bg = VideoCover(fly.Object(), {&fly, &ButtonFlyRewardController::ButtonClick});
    moves.FlyInputs.emplace_back(fly.Object());
    Hud::Mode().objButtonFly = fly.Object();
}

// Registers the new panel with `character` under its controls type. The pad and stick are passed
// in, not created, so each sub-panel steers with the same ones.
SceneObject& AddSubPanel(GameSubPopupManager& character, std::string name, GameActorControlsType type, TouchPad& pad,
                         Joystick& stick) {
    SceneObject& object = Ui::Node(character.Object(), std::move(name));
    auto& panel = object.Add<SubCharacterPanel>();
    panel.ControlsType = type;
    panel.RotatePad = pad;
    panel.MoveJoystick = stick;
    character.ControlPanels.emplace_back(object);
    return object;
}

}  // namespace

ButtonHandler& HeldControl(SceneObject& parent, std::string name, std::string button, const Ui::Spot& spot,
                           std::string_view icon, std::vector<Key> keys) {
    UIButtonGameControl& control = Control(parent, std::move(name), spot, icon, std::move(keys));
    // The listeners outlive this call, so they hold the handler by `Ref` and carry their own copy
    // of the button's name.
    const Ref<ButtonHandler> handler = control.Object().Add<ButtonHandler>();
    // Down and up must use the same name, or the virtual button would stay pressed.
    control.onButtonDown.Add([handler, button] { handler->SetDownState(button); });
    control.onButtonUp.Add([handler, button] { handler->SetUpState(button); });
    return *handler;
}

Joystick& MoveStick(SceneObject& parent, std::string name) {
    const Ui::Spot spot = Ui::At(Side::kBottomLeft, {0, -10}, {kStickArea, kStickArea});
    // An invisible square of 520 units takes the touches, so the thumb may land well outside the
    // 250-unit base.
    UiImage& area = Ui::Image(parent, std::move(name), spot, nullptr, Colors::kClear);
    area.catchesPointers = true;
    SceneObject& object = area.Object();

    auto& stick = object.Add<Joystick>();
    stick.StaticPosition = true;
    stick.deadZone = 0.12f;
    // The range is a share of the base's radius of 125: a `MovementRange` of 100 would give 0.8.
    stick.handleRange = float(stick.MovementRange) / (kStickSize / 2);
    stick.background = Ui::Picture(object, "Base", Ui::Centered({kStickSize, kStickSize}), Theme::GlassDisc()).Box();
    stick.background->Object().Add<MarkerKeepClear>();
    stick.handle =
        Ui::Picture(object, "Thumb", Ui::Centered({kThumbSize, kThumbSize}), Theme::RoundButton(Theme::kBrass)).Box();
    object.Add<UiKeyStick>().hint = Ui::KeyCap(stick.background->Object(), "WASD");
    return stick;
}

Ui::Spot FromRight(float x, float y, float size) {
    // `At` places the square's own bottom right corner, so half the size is taken off each
    // distance. `FromRight(200, 200, 210)` gives an offset of {-95, 95}, which puts the middle 200
    // units from both edges.
    return Ui::At(Side::kBottomRight, {size / 2 - x, y - size / 2}, {size, size});
}

Ui::Spot VehicleButtonSpot() { return FromRight(570, 420, 128); }

void AddTransformationButton(SceneObject& panel) {
    // The object is called "Transformation", but the virtual button it presses is "Action".
    HeldControl(panel, "Transformation", "Action", VehicleButtonSpot(), "autorenew", {Key::E})
        .Object()
        .SetActive(false);
}

void AddHeroControls(Player& hero) {
    SceneObject& controls = Hud::Controls();
    TouchPad& pad = AddCameraPad(controls);
    AnimPlayer& animator = Ui::SwitchedPanel(controls, "Character");
    // This manager switches the panels below "Controls" and is separate from the one on the
    // canvas, which switches whole screens.
    controls.Add<GameMenuPopupManager>().FirstOpen = animator;
    controls.Add<GameControlPopupManager>();

    SceneObject& panel = animator.Object();
    panel.SetActive(true);
    auto& character = panel.Add<GameSubPopupManager>();
    character.ControlsType = GameActorControlsType::Character;

    // The stick belongs to "Character", not to a sub-panel, so it stays when the hero changes
    // between walking and flying.
    Joystick& stick = MoveStick(panel, "MoveStick");
    Hud::Mode().objButtonJoystick = stick.Object();
    Hud::Mode().objThumpJoystick = stick.handle->Object();
    Lasting(panel, "Fire", FromRight(200, 200, 210), "target", {Key::MouseLeft, Key::LeftCtrl});
    Lasting(panel, "Aim", FromRight(68, 68, 96), "crosshairs-gps", {Key::MouseRight});
    hero.animController->SprintButton =
        HeldControl(panel, "Sprint", "Sprint", FromRight(410, 320, 128), "run", {Key::LeftShift}).Object();
    AddSkill(panel, SkillType::Skill_1_FireBall, FromRight(240, 575, 108), "fire", Key::R);
    AddSkill(panel, SkillType::Skill_2_Lightning, FromRight(88, 560, 108), "flash", Key::T);

    // Built before the flying panel, so the take-off button enters `FlyInputs` ahead of the
    // landing button.
    AddOnFootControls(AddSubPanel(character, "OnGroundControls", GameActorControlsType::OnFoot, pad, stick), hero);
    SceneObject& flight = AddSubPanel(character, "FlyControls", GameActorControlsType::OnFly, pad, stick);
    hero.animController->FlyInputs.emplace_back(
        AddFlightButton<ButtonFlyOff>(flight, "FlyOff", "airplane-landing").Object());
    // The on-foot panel is left on and this one off, so the hero starts with the walking controls.
    flight.SetActive(false);
}

// Needs the hero in the scene at `HeroPaths::kHero`. The silk gets the same centre point as the
// aiming, so both work from one spot on the screen.
void AddCrosshair(TargetManager& aiming) {
    SceneObject& sights = Ui::Node(Hud::Controls(), "Sights");
    aiming.CrosshairStart = Ui::Node(sights, "ViewFinder", Ui::Centered({2, 2}));
    aiming.CrosshairImage = Ui::Image(sights, "Crosshair", Ui::Centered({72, 72}), Theme::Crosshair());
    Scenes::At(HeroPaths::kHero).Get<SilkController>()->viewFinder = aiming.CrosshairStart;
}

void AddDeathScreen(PlayerDieManager& death) {
    // Over the HUD's markers and overlays, which have canvases of their own, so that the fade hides them too.
    constexpr int kDeathScreenOrder = 3;
    AnimPlayer& panel = Ui::SwitchedPanel(Hud::Canvas(), "Dead");
    // The markers and notices sort at 1, so 3 puts this panel above them. The order counts only
    // with `overrideSorting` on.
    Ui::SubCanvas(panel.Object(), kDeathScreenOrder).overrideSorting = true;
    // Braced initializers run in the order written, so the black screen is created before the
    // message and the text lies over it. The menu manager must already be on the canvas.
    death.Links = {.MenuManager = Hud::Canvas().Get<GameMenuPopupManager>(),
                   .DeadPanel = panel,
                   .BlackScreen = Ui::Blocker(panel.Object(), "BlackScreen"),
                   .DeadMessageText = Ui::Text(panel.Object(), "DeadMessage", Ui::Centered({1500, 200}), "",
                                               {.size = Theme::kHugeType, .color = Theme::kRed})};
}

}  // namespace Content
