/*
 * Holds the references to the hero in play and exchanges him for another. SwitchPlayer and
 * ResetPlayer share the same path: ReleaseHero frees him from car form, vehicle and ragdoll,
 * DismissHero hides him, TakeHero points the public references at the new one, and PutInPlay
 * connects cameras and UI and initializes him. DismissHero works on the current references, so it
 * must run before TakeHero replaces them. The default hero and his twin are merely deactivated
 * there, which is what lets ResetPlayer bring them back.
 */
#include "game/hero/player/player_manager.h"

#include "engine/physics/physics.h"
#include "game/camerakit/collision/cam_collision.h"
#include "game/camerakit/modes/mode.h"
#include "game/combat/npc/damage_receivers.h"
#include "game/combat/ragdoll/ragdoll.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/combat/weapons/weapon_manager.h"
#include "game/hero/camera/cam_manager.h"
#include "game/hero/motion/hero_anim_controller.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_setup.h"
#include "game/hero/powers/character_kick.h"
#include "game/hero/powers/transformer.h"
#include "game/quests/event_control.h"
#include "game/store/equip/stuff_helper.h"
#include "game/vehicles/core/vehicle.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {
namespace {

// The offset is given in the actor's own axes, so it is turned into world axes before it is added.
Vec3 AimPoint(const GameActor& actor) {
    return actor.Object().Position() + actor.Object().DirectionToWorld(actor.NPCShootVectorOffset());
}

}  // namespace

void PlayerManager::OnCreate() {
    if (Register()) GetDefaultHelper();
}

// Needs a hero in the scene. His parts are kept twice, as the hero in play and as the default that
// later swaps return to.
void PlayerManager::SetDefualtPlayer() {
    Player = defaultPlayer = Scenes::FindFirst<Veltrane::Player>();
    AnimationController = defaultAnimation = Player->Get<HeroAnimController>();
    WeaponController = defaultWeapons = Player->Get<GameHeroWeaponController>();
    CurrentStuffHelper = defaultStuff = Player->Object().GetBelow<StuffHelper>();
    currPlayerInstance = defaultPlayerInstance = Player->Object();

    if (!playerRagdollInstance) {
        playerRagdollInstance = defaultRagdollInstance = MakeRagdollTwin();
        defaultRagdollStuff = defaultRagdollInstance->GetBelow<StuffHelper>(Search::All);
        // The twin shares the hero's default clothes, so that both can be dressed alike.
        if (defaultRagdollStuff && defaultStuff) defaultRagdollStuff->DefaultClotheses = defaultStuff->DefaultClotheses;
    }
    playerRagdollInstance->SetActive(false);

    // Set before Initialaize runs, so a call to GetDefaultHelper from within it gets this helper
    // instead of starting the setup again.
    defaultHelper = Player->Get<PlayerSetuperHelper>();
    defaultHelper->Initializer->Initialaize();
    // Remembered here because SwitchPlayer may overwrite the camera's start mode; ResetPlayer puts
    // this one back.
    defaulCameraMode = CamManager::Instance()->ActivateModeOnStart;
}

Ref<PlayerSetuperHelper> PlayerManager::GetDefaultHelper() {
    // An empty helper means that the setup has not run yet, so whoever asks first triggers it.
    if (!defaultHelper) SetDefualtPlayer();
    return defaultHelper;
}

// Copies the ragdoll of the hero that Player points to now, so during a swap it has to follow
// TakeHero.
Ref<SceneObject> PlayerManager::MakeRagdollTwin() const {
    SceneObject& twin = Player->Ragdoll->Clone();
    twin.SetActive(false);
    return twin;
}

Ref<SceneObject> PlayerManager::PlayerRagdoll() {
    if (!playerRagdollInstance) playerRagdollInstance = MakeRagdollTwin();
    return playerRagdollInstance;
}

void PlayerManager::SwitchPlayer(Ref<SceneObject> heroTemplate) {
    ReleaseHero();
    // Read once he is out of the vehicle, and before DismissHero, which may destroy the instance.
    const Pose place = currPlayerInstance->WorldPose();
    DismissHero();
    PlayerSetuperHelper& helper = *heroTemplate->Clone(place.position, place.rotation).Get<PlayerSetuperHelper>();
    TakeHero(helper);
    // DismissHero may have destroyed the old twin, so the new hero needs one of his own.
    playerRagdollInstance = MakeRagdollTwin();
    PutInPlay(helper);

    const Ref<CamManager> camera = CamManager::Instance();
    if (camera->ActivateModeOnStart->Type() != helper.CameraModeType)
        camera->ActivateModeOnStart = camera->GetCameraModeByType(helper.CameraModeType);
    GameCamCollision::Instance()->SetCollisionConfig(helper.CollisionConfigName);
    camera->ResetCameraMode();
    RefreshQuestArrowAndKick();
}

void PlayerManager::ResetPlayer() {
    if (IsOriginalPlayer()) return;
    ReleaseHero();
    // The default hero has stayed where he was left, so he takes over place and facing while the
    // other one still exists.
    defaultPlayerInstance->SetPosition(currPlayerInstance->Position());
    defaultPlayerInstance->Face(currPlayerInstance->Forward());
    DismissHero();
    defaultPlayerInstance->SetActive(true);
    TakeHero(*defaultHelper);
    // The default twin was hidden, not destroyed, so no new copy is made.
    playerRagdollInstance = defaultRagdollInstance;
    PutInPlay(*defaultHelper);

    const Ref<CamManager> camera = CamManager::Instance();
    camera->ActivateModeOnStart = defaulCameraMode;
    camera->ResetCameraMode();
    GameCamCollision::Instance()->SetCollisionConfig("Default");
    RefreshQuestArrowAndKick();
}

// Has to come first in a swap: it ends the states that tie the hero to a car form, a vehicle or a
// ragdoll while the references still point at him.
void PlayerManager::ReleaseHero() {
    if (Player->IsTransformer && Player->Transformer->currentForm == TransformerForm::Car)
        Player->Transformer->ResetToRobotForm();
    if (Veltrane::Player::InVehicle()) CharacterInteractionController::Instance()->InstantExitVehicle(false);
    Player->ResetRagdoll();
}

void PlayerManager::DismissHero() {
    currPlayerInstance->SetActive(false);
    playerRagdollInstance->SetActive(false);
    // From here on the hero is a copy made by SwitchPlayer. His weapons are shut down before the
    // objects that carry them are destroyed.
    if (IsOriginalPlayer()) return;
    GameHeroWeaponManager::Instance()->ResetShootSFX();
    WeaponController->Deinitialization();
    currPlayerInstance->Destroy();
    playerRagdollInstance->Destroy();
}

void PlayerManager::TakeHero(PlayerSetuperHelper& helper) {
    currPlayerInstance = helper.Object();
    CurrentStuffHelper = helper.Object().GetBelow<StuffHelper>();
    Player = helper.PlayerScript;
    WeaponController = helper.WeaponController;
    AnimationController = helper.AnimationController;
}

void PlayerManager::PutInPlay(PlayerSetuperHelper& helper) {
    GamePlayerSetuperCore::SetUpManagers(helper);
    // The default helper is the source of the widgets. When he himself returns, they are copied
    // onto themselves, which changes nothing but what is shown.
    GamePlayerSetuperCore::SetUpUI(helper, *defaultHelper);
    helper.Initializer->Initialaize();
}

void PlayerManager::RefreshQuestArrowAndKick() {
    if (const Ref<GameEventControl> quests = GameEventControl::Existing()) quests->RefreshQwestArrow();
    // The kick is looked up on the default hero even when he is inactive, since its state has to
    // be reset on a swap in either direction. The button comes back just for him.
    const Ref<CharacterKick> kick = defaultPlayerInstance->GetBelow<CharacterKick>(Search::All);
    if (!kick) return;
    kick->Reset();
    if (IsOriginalPlayer() && kick->Enabled() && kick->SuperKickButton) kick->SuperKickButton->SetActive(true);
}

Ref<GameActor> PlayerManager::PlayerAsTarget() const {
    // The order matters: a driver stands in for the hero first, then a ragdoll that has a status
    // of its own, and the hero himself when neither is found.
    if (Veltrane::Player::InVehicle()) {
        const Ref<GameHeroDrivableVehicle> vehicle = CharacterInteractionController::Instance()->LastDrivableVehicle;
        if (vehicle && vehicle->CurrentDriver) return vehicle->CurrentDriver;
    }
    if (Player->currentRagdoll)
        if (const Ref<GameRagdollStatus> lying = Player->currentRagdoll->GetBelow<GameRagdollStatus>()) return lying;
    return Player;
}

bool PlayerManager::IsGettingInOrOut() const { return AnimationController->IsGettingInOrOut(); }

bool PlayerManager::WeaponIsRecharging() const {
    const Ref<GameRangedWeapon> ranged = WeaponController->CurrentWeapon().As<GameRangedWeapon>();
    return ranged && ranged->IsRecharging;
}

bool PlayerManager::OnPlayerSignline(const SceneObject& target) const {
    return !Physics::CastLine(Player->Object().Position(), target.Position(), PlayerSignlineMask);
}

bool PlayerManager::OnPlayerSignline(const GameActor& target) const {
    return OnPlayerSignline(target, PlayerSignlineRadius);
}

bool PlayerManager::OnPlayerSignline(const GameActor& target, float maxDistance) const {
    const Vec3 from = AimPoint(*Player), way = AimPoint(target) - from;
    // The ray ends at the target or at maxDistance, whichever is nearer. With a target at 80 and a
    // limit of 50, a wall at 60 goes unnoticed and the way counts as clear.
    return !Physics::CastRay(from, way, std::min(way.Length(), maxDistance), PlayerSignlineMask);
}

}  // namespace Veltrane
