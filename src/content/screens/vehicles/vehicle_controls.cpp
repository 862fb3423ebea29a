#include "content/screens/vehicles/vehicle_controls.h"

#include "content/screens/hero/hero_controls.h"
#include "content/screens/hud/hud.h"
#include "engine/anim/anim_player.h"
#include "engine/ui/key_binding.h"
#include "game/hero/input/buttons.h"
#include "game/hero/input/sticks.h"
#include "game/quests/metro/metro.h"
#include "game/ui/hud/game_mode.h"
#include "game/vehicles/armed/control_panels.h"
#include "game/vehicles/controllers/vehicle_controller.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Content {
namespace {

using namespace VehicleInput;
using Keys = std::vector<Key>;

/// How long a panel keeps its get-out button back.
constexpr float kBoardingSeconds = 2;

const Ui::Spot kMainSpot = FromRight(190, 200, 210), kSecondSpot = FromRight(420, 130, 160);
const Ui::Spot kUpperSpot = FromRight(130, 420, 140), kLowerSpot = FromRight(290, 400, 140);

/// A hidden button on E.
UIButton& UseButton(SceneObject& parent, std::string name, const Ui::Spot& spot, std::string_view icon, Color color,
                    Action onClick) {
    UIButton& button = Ui::RoundButton(parent, std::move(name), spot, icon, color, std::move(onClick));
    Ui::BindKeys(button.Object(), {Key::E});
    button.Object().SetActive(false);
    return button;
}

UIButton& GetOutButton(SceneObject& panel) {
    return UseButton(panel, "GetOutButton", VehicleButtonSpot(), "exit-to-app", Theme::kRed,
                     [] { CharacterInteractionController::Instance()->GetOutFromVehicle(false); });
}

template <class Panel>
Panel& AddPanel(std::string name, GameActorControlsType type) {
    SceneObject& object = Ui::SwitchedPanel(Hud::Controls(), std::move(name)).Object();
    Hud::Mode().vehicles.emplace_back(object);
    auto& panel = object.Add<Panel>();
    panel.ControlsType = type;
    return panel;
}

void AddHeld(SceneObject& panel, std::string name, const char* button, const Ui::Spot& spot, std::string_view icon,
             Keys keys) {
    HeldControl(panel, std::move(name), button, spot, icon, std::move(keys)).Get<UiKeyBinding>()->resumes = true;
}

struct AxisEnd {
    std::string name;
    Ui::Spot spot;
    std::string_view icon;
    Keys keys;
};

/// Two buttons on one axis. With both held it follows the later, and goes back to the other when that is let go.
ControlBtnController& AddAxisButtons(SceneObject& panel, const char* axis, const AxisEnd& high, const AxisEnd& low) {
    auto& controller = panel.Add<ControlBtnController>();
    controller.AxisName = axis;
    const auto add = [&](const AxisEnd& end) -> Ref<UIButtonGameControl> {
        UIButtonGameControl& button = Ui::GameControl(panel, end.name, end.spot, IconSprite(end.icon));
        Ui::BindKeys(button.Object(), end.keys).resumes = true;
        return button;
    };
    const auto wire = [axis = Ref(controller)](UIButtonGameControl& button, Ref<UIButtonGameControl> other,
                                               float value) {
        button.onButtonDown.Add([axis, value] { axis->SetAxis(value); });
        button.onButtonUp.Add([axis, other, value] { axis->SetAxis(other->IsPressed() ? -value : 0); });
    };
    const Ref<UIButtonGameControl> up = add(high), down = add(low);
    wire(*up, down, 1);
    wire(*down, up, -1);
    return controller;
}

Joystick& AddSteering(SceneObject& panel) {
    Joystick& stick = MoveStick(panel, "SteerStick");
    stick.axisOptions = stick.axesToUse = AxisOption::OnlyHorizontal;
    UiKeyStick& keys = *stick.Get<UiKeyStick>();
    keys.up.clear();
    keys.down.clear();
    keys.hint->GetBelow<UiText>(Search::All)->text = "A D";
    return stick;
}

ControlBtnController& AddPedals(SceneObject& panel) {
    return AddAxisButtons(panel, kThrottle, {"Gas", kMainSpot, "chevron-double-up", {Key::W, Key::Up}},
                          {"Brake", kSecondSpot, "chevron-double-down", {Key::S, Key::Down}});
}

void AddCarPanel(CharacterInteractionController& interaction) {
    SceneObject& panel = AddPanel<GameCarManagerPopup>("Car", GameActorControlsType::Car).Object();
    AddSteering(panel);
    AddPedals(panel);
    AddTransformationButton(panel);
    interaction.GetOutVehicleButton = GetOutButton(panel);
    Hud::Mode().objButtonGetOutDriver = interaction.GetOutVehicleButton->Object();
}

SceneObject& AddTwoWheelerPanel(std::string name, GameActorControlsType type) {
    auto& popup = AddPanel<GameBikeManagerPopup>(std::move(name), type);
    SceneObject& panel = popup.Object();
    popup.Joysticks = {AddSteering(panel)};
    popup.ButtonManager = AddPedals(panel);
    popup.GetOutButton = GetOutButton(panel).Object();
    popup.GetInAnimationLength = type == GameActorControlsType::Moto ? 2 * kBoardingSeconds : kBoardingSeconds;
    AddAxisButtons(panel, kLean, {"LeanForward", kUpperSpot, "rotate-right", {Key::R}},
                   {"LeanBack", kLowerSpot, "rotate-left", {Key::F}});
    return panel;
}

/// A trigger with a ring that shows the reload.
SceneObject& AddHeavyTrigger(ArmedVehiclePanel& popup, std::string name, const char* button, const Ui::Spot& spot,
                             Keys keys) {
    SceneObject& panel = popup.Object();
    AddHeld(panel, name, button, spot, "rocket", std::move(keys));
    popup.ReloadIndicator = Ui::Image(panel.At(name), "Reload", Ui::Filling(-6), Theme::Ring(14), Theme::kBrass);
    popup.ReloadIndicator->fill = UiImage::Fill::Clockwise;
    popup.ReloadIndicator->SetFillAmount(0);
    popup.GetOutButton = GetOutButton(panel).Object();
    return panel.At(name);
}

/// The stock below a trigger, and the offer of a video that covers the trigger once the stock is empty.
template <class Counter>
void AddShotCounter(SceneObject& trigger, void (GameMode::*refill)()) {
    auto& counter = trigger.Add<Counter>();
    counter.txtBulletNumber = Ui::Text(trigger, "Shots", Ui::At(Side::kBottom, {0, -26}, {160, 44}), "");
    SceneObject& offer =
        Ui::Image(trigger, "RefillShots", Ui::Filling(), Theme::Disc(), Theme::kDim.WithAlpha(0.5f)).Object();
    Ui::MakeButton(offer, {&Hud::Mode(), refill});
    Ui::VideoMark(offer);
    counter.objButtonVideo = offer;
}

const Keys kFireKeys = {Key::MouseLeft, Key::LeftCtrl}, kSecondFireKeys = {Key::MouseRight, Key::F};

void AddTankPanel() {
    auto& popup = AddPanel<GameTankManagerPopup>("Tank", GameActorControlsType::Tank);
    popup.GetInAnimationLength = kBoardingSeconds;
    MoveStick(popup.Object(), "TankStick");
    AddShotCounter<BulletTankValidate>(AddHeavyTrigger(popup, "FireShell", kFire, kMainSpot, kFireKeys),
                                       &GameMode::ButtonVideoAddBulletTank);
}

void AddHelicopterPanel() {
    auto& popup = AddPanel<GameHeroHelicopterManagerPopup>("Helicopter", GameActorControlsType::Copter);
    SceneObject& panel = popup.Object();
    popup.MoveJoystick = MoveStick(panel, "CyclicStick");
    AddAxisButtons(panel, kClimb, {"Climb", kUpperSpot, "chevron-double-up", {Key::Space}},
                   {"Descend", kLowerSpot, "chevron-double-down", {Key::LeftShift, Key::C}});
    AddHeld(panel, "FireMinigun", kFire, kMainSpot, "target", kFireKeys);
    AddShotCounter<BulletHelicopterValidate>(AddHeavyTrigger(popup, "FireRocket", kFire2, kSecondSpot, kSecondFireKeys),
                                             &GameMode::ButtonVideoAddBulletHelicopter);
}

void AddMechPanel() {
    auto& popup = AddPanel<GameMechManagerPopup>("Mech", GameActorControlsType::Mech);
    SceneObject& panel = popup.Object();
    popup.GetInAnimationLength = kBoardingSeconds;
    popup.MoveJoystick = MoveStick(panel, "WalkStick");
    AddHeld(panel, "FireLasers", kFire, kMainSpot, "target", kFireKeys);
    AddHeavyTrigger(popup, "FireMissile", kFire2, kSecondSpot, kSecondFireKeys);
    popup.RotateLeft =
        HeldControl(panel, kTurnLeft, kTurnLeft, FromRight(290, 410, 120), "rotate-left", {Key::Z}).Object();
    popup.RotateRight =
        HeldControl(panel, kTurnRight, kTurnRight, FromRight(130, 410, 120), "rotate-right", {Key::X}).Object();
    popup.RotateLeft->SetActive(false);
    popup.RotateRight->SetActive(false);
}

void AddGetInButtons(GetInValidate& getIn) {
    using namespace VehicleIcons;
    CharacterInteractionController& interaction = *getIn.playerInteractionsManager;
    SceneObject& onFoot = Hud::Controls().At("Character/OnGroundControls");
    interaction.GetInMetroButton = UseButton(onFoot, "MetroButton", FromRight(720, 300, 128), "subway", Theme::kBlue,
                                             [] { GameMetroControl::Instance()->GetInMetro(); });
    UIButton& button = UseButton(onFoot, "GetInButton", VehicleButtonSpot(), kCar, Theme::kGreen,
                                 {&getIn, &GetInValidate::ButtonGetInDefault});
    interaction.GetInVehicleButton = button;
    interaction.m_EnterButtonIcon = Ui::IconOf(button);
    interaction.GetInSprites = {IconSprite(kCar),  IconSprite(kMotorcycle), IconSprite(kBicycle),
                                IconSprite(kTank), IconSprite(kHelicopter), IconSprite(kMech),
                                IconSprite(kBoat)};

    SceneObject& offer =
        Ui::Image(button.Object(), "GetInVideo", Ui::Filling(), Theme::Disc(), Colors::kClear).Object();
    Ui::MakeButton(offer, {&getIn, &GetInValidate::ButtonGetInVideo});
    Ui::VideoMark(offer);
    offer.SetActive(false);
    interaction.GetInVideo = offer;
}

}  // namespace

void AddVehicleControls(GetInValidate& getIn) {
    AddGetInButtons(getIn);
    AddCarPanel(*getIn.playerInteractionsManager);
    AddTwoWheelerPanel("Motorcycle", GameActorControlsType::Moto);
    HeldControl(AddTwoWheelerPanel("Bicycle", GameActorControlsType::Bike), "Hop", kJump, FromRight(370, 320, 128),
                "arrow-up-bold", {Key::Space});
    AddTankPanel();
    AddHelicopterPanel();
    AddMechPanel();
}

}  // namespace Content
