/*
 * Connects a hero to the scene: it initializes his controllers, hands the shared on-screen widgets
 * to him, and exchanges his models. PlayerManager calls SetUpManagers, SetUpUI and Initialaize in
 * this order on a swap, so the controllers start up with their widgets already in place. Two small
 * components react to the hero's state: one plays an effect on a new level, the other hides models
 * while he is in a vehicle.
 */
#include "game/hero/player/player_setup.h"

#include "engine/anim/anim_player.h"
#include "engine/render/view.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/hero/actor/surface_sensors.h"
#include "game/hero/camera/cam_manager.h"
#include "game/hero/input/control_panels.h"
#include "game/hero/motion/hero_anim_controller.h"
#include "game/hero/player/player.h"
#include "game/hero/powers/character_kick.h"
#include "game/hero/powers/transformer.h"
#include "game/store/values/level_control.h"
#include "game/ui/hud/level_ui.h"
#include "game/ui/map/mini_map.h"

namespace Veltrane {

// References already set are kept, so a second call runs the four initializations again on the
// same parts.
void HeroInitializer::Initialaize() {
    if (!PlayerAm) PlayerAm = Get<HeroAnimController>();
    if (!PlayerWc) PlayerWc = Get<GameHeroWeaponController>();
    if (!PlayerStatus) PlayerStatus = Get<Player>();
    if (!WaterSensor) WaterSensor = Object().GetBelow<HeroSurfaceSensorCore>();
    PlayerAm->Initialization();
    PlayerWc->Initialization();
    PlayerStatus->Initialization(true, true);
    WaterSensor->Init();
}

namespace GamePlayerSetuperCore {
namespace {

using enum GameActorControlsType;
constexpr GameActorControlsType allControlsPanels[] = {Moto, Car, Copter, Mech, Mech, Tank};

// Paths from the model's root down to the hand bones. SwitchModel looks them up in the old and the
// new model, so both need this skeleton.
constexpr std::string_view kRightHand = "metarig/hips/spine/chest/shoulder.R/upper_arm.R/forearm.R/hand.R";
constexpr std::string_view kLeftHand = "metarig/hips/spine/chest/shoulder.L/upper_arm.L/forearm.L/hand.L";

void ShowAll(const std::vector<Ref<SceneObject>>& objects, bool shown) {
    for (const Ref<SceneObject>& object : objects) object->SetActive(shown);
}

// A missing child is passed over, since panels need not have both buttons.
void ShowChild(const SceneObject& parent, std::string_view path, bool shown) {
    if (const Ref<SceneObject> child = parent.Find(path)) child->SetActive(shown);
}

// The widgets exist once in the UI and the default hero knows them, so another hero borrows his
// references. Flags of the receiving hero then decide which move buttons show.
void HandOverWidgets(PlayerSetuperHelper& to, const PlayerSetuperHelper& from) {
    to.WeaponController->AmmoText = from.WeaponController->AmmoText;
    to.WeaponController->WeaponImage = from.WeaponController->WeaponImage;

    const auto kickOf = [](const PlayerSetuperHelper& hero) {
        return hero.Object().GetBelow<CharacterKick>(Search::All);
    };
    // Both heroes need a kick, even an inactive one; otherwise there is no button to give or
    // nobody to take it.
    if (kickOf(to) && kickOf(from)) kickOf(to)->SuperKickButton = kickOf(from)->SuperKickButton;

    HeroAnimController& moves = *to.AnimationController;
    moves.SprintButton = from.AnimationController->SprintButton;
    moves.RopeButtons = from.AnimationController->RopeButtons;
    ShowAll(moves.RopeButtons, to.Rope);
    to.PlayerScript->Health->StatDisplay = from.PlayerScript->Health->StatDisplay;
    to.PlayerScript->stats.stamina.StatDisplay = from.PlayerScript->stats.stamina.StatDisplay;
    moves.FlyInputs = from.AnimationController->FlyInputs;
    ShowAll(moves.FlyInputs, to.SuperFly);
}

SceneObject& PlaceModel(const SceneObject& modelTemplate, const SceneObject& oldModel) {
    SceneObject& model = modelTemplate.Clone(oldModel.Position(), oldModel.Rotation(), oldModel.Parent());
    // Inactive parts are included, so a skin that is shown later has the same shadow settings.
    for (const Ref<SkinnedView>& skin : model.GetAllBelow<SkinnedView>(Search::All)) {
        skin->castShadows = true;
        skin->receiveShadows = false;
    }
    return model;
}

}  // namespace

void SetUpManagers(PlayerSetuperHelper& helper, Ref<SceneObject>) {
    CamManager::Instance()->SetCameraTarget(helper.PlayerScript->Object());
    GameCoreMiniMap::Instance()->Target = helper.Object();
}

void SetUpUI(PlayerSetuperHelper& helper, PlayerSetuperHelper& defaultHelper, Ref<SceneObject> gameUi) {
    if (!gameUi) gameUi = GameUIGame::Instance()->Object().Root();
    HandOverWidgets(helper, defaultHelper);

    // A hero who can transform gets that button in place of the ones for getting in and out. With
    // a list of just Car, the car panel shows Transformation, the tank panel does not, and
    // GetOutButton is hidden on both.
    const bool transforms = !helper.TransformationControlsPanels.empty();
    const SceneObject& onFoot = gameUi->At(Format("{}OnGroundControls", CharacterControls));
    ShowChild(onFoot, "Transformation", transforms);
    ShowChild(onFoot, "GetInButton", !transforms);
    for (const GameActorControlsType type : allControlsPanels) {
        const SceneObject& panel = GameControlPopupManager::Instance()->GetControlPanel(type);
        ShowChild(panel, "Transformation", Has(helper.TransformationControlsPanels, type));
        ShowChild(panel, "GetOutButton", !transforms);
    }
}

// The new model takes the old one's parent and pose, then its weapon holders, so what hangs on
// them moves along. This must happen before the caller disposes of the old model, or the holders
// would go with it.
SceneObject& SwitchModel(PlayerSetuperHelper& helper, const SceneObject& modelTemplate, SceneObject& oldModel) {
    SceneObject& model = PlaceModel(modelTemplate, oldModel);
    const auto moveHolder = [&](std::string_view hand, std::string_view holder) {
        // The local pose is kept, so a holder sits in the new hand exactly as it sat in the old
        // one, wherever the two models stand.
        oldModel.At(hand).At(holder).SetParent(model.At(hand), Keep::LocalPose);
    };
    moveHolder(kRightHand, "WeaponsPlaceholder");
    moveHolder(kRightHand, "HookPlaceholder");
    moveHolder(kLeftHand, "LeftWeaponsPlaceholder");

    helper.AnimationController->CharacterModel = model;
    // The animator belongs to the helper's object and not to the model, so it has to be pointed at
    // the new bones.
    helper.Get<AnimPlayer>()->AdoptSkeleton(model);
    if (!helper.TransformationControlsPanels.empty()) helper.PlayerScript->Transformer->robotModel = model;
    return model;
}

void SwitchTransformationModel(PlayerSetuperHelper& helper, const SceneObject& modelTemplate, SceneObject& oldModel) {
    SceneObject& model = PlaceModel(modelTemplate, oldModel);
    // The copy starts hidden, because the hero is in his other form until he transforms.
    model.SetActive(false);
    helper.PlayerScript->Transformer->transformationModel = model;
    oldModel.Destroy();
}

}  // namespace GamePlayerSetuperCore

void HeroLevelUpEffectActive::OnCreate() {
    Effect->SetActive(false);
    // OnDestroy removes this same listener, so that no level-up calls a component that is gone.
    GameLvControl::Instance()->OnLevelUpAction.Add(this, &HeroLevelUpEffectActive::OnLevelUp);
}

void HeroLevelUpEffectActive::OnDestroy() {
    // The level control may already be gone when a scene is taken down.
    if (const Ref<GameLvControl> levels = GameLvControl::Instance())
        levels->OnLevelUpAction.Remove(this, &HeroLevelUpEffectActive::OnLevelUp);
}

void HeroLevelUpEffectActive::OnLevelUp() {
    if (Player::InVehicle()) return;
    Effect->SetActive(false);  // So that it plays again if it is still showing.
    Effect->SetActive(true);
}

void HideMe::OnFrame() {
    // Acts on a change alone. On getting in, InVehicle() is true and isHiden false, so the flag
    // flips and the models vanish; in the next frame both are true and nothing is done.
    if (Models.empty() || Player::InVehicle() == isHiden) return;
    isHiden = !isHiden;
    for (const Ref<SceneObject>& model : Models) model->SetActive(!isHiden);
}

}  // namespace Veltrane
