/*
 * Turns the hero's contact with quest points into quest events and keeps the arrow aimed at the
 * marked target. A start point starts its quest, a task point reports its task as reached, and a
 * vehicle point does so with the vehicle the hero drives, all through GameEventControl.
 * GameQuestInStart and GameQuestPoint return themselves to the pool once used. The arrow is placed
 * in the physics step and again in the late frame.
 */
#include "game/quests/quest_points.h"

#include "engine/physics/collider.h"
#include "engine/ui/widgets/controls.h"
#include "game/combat/weapons/ammo.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/app/manager.h"
#include "game/core/pooling/object_pool.h"
#include "game/core/save/data_manager.h"
#include "game/hero/player/game_manager.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"
#include "game/quests/event_control.h"
#include "game/quests/quest.h"
#include "game/store/items/registry.h"
#include "game/store/shop/store_control.h"
#include "game/ui/hud/game_mode.h"
#include "game/ui/hud/screen_markers.h"
#include "game/ui/popups/tutorial.h"
#include "game/vehicles/core/vehicle.h"
#include "game/vehicles/core/vehicle_parts.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {
namespace {

constexpr int kTutorialRifleId = 7032086, kTutorialRifleSlot = 3;

bool IsHerosVehicle(const Collider& collider) {
    return collider.Get<GameHeroSource>() && CharacterInteractionController::Instance()->IsDrivingAVehicle();
}

/// False when the slot holds no firearm.
bool DrawTutorialRifle() {
    const Ref<GameHeroWeaponController> weapons = PlayerManager::Instance()->WeaponController;
    weapons->ChooseSlot(kTutorialRifleSlot);
    const auto rifle = weapons->CurrentWeapon().As<GameRangedWeapon>();
    if (rifle) rifle->AmmoContainer = GameAmmoController::Instance()->GetContainer(rifle->AmmoType);
    return static_cast<bool>(rifle);
}

}  // namespace

void GameQuestInStart::OnCreate() { indicator = Get<Target>(); }

// Ends at once without an indicator, so OnCreate has to find it first. The state is polled, so the
// indicator can lag behind a change by about kCheckSeconds.
Routine GameQuestInStart::WatchQuests() {
    while (indicator) {
        indicator->SetEnabled(!GameEventControl::Instance()->HadActiveQuest());
        co_await Wait(kCheckSeconds);
    }
}

// Only a timed quest blocks the start; the indicator being off does not by itself disable the
// point.
void GameQuestInStart::OnTriggerEnter(Collider& other) {
    if (!other.Get<GameHeroSensor>() || GameEventControl::Instance()->TimeQwestActive()) return;
    GameEventControl::Instance()->StartQwest(Qwest);
    GamePoolControl::Instance()->ReturnToPool(Object());
}

// On foot the point counts as reached. In a vehicle it does not, and the hero is taught to get out
// instead, if that lesson has been neither started nor completed.
void GameQuestPoint::OnTriggerEnter(Collider& other) {
    if (other.Get<GameHeroSensor>()) return Reach();
    if (!IsHerosVehicle(other)) return;
    const GameInfoPrefs& progress = DataManager::Instance()->GameInfoPrefs();
    if (!progress.isStartTutorialGetOutDrive && !progress.isTutorialGetOutDriveComplete) TeachGettingOut();
}

void GameQuestPoint::Reach() {
    const Ref<GameEventControl> quests = GameEventControl::Instance();
    // During another quest's countdown its task would not hear of it.
    if (quests->TimeQwestActive() && quests->CurrentTimeQwest->GetCurrentTask() != Task) return;
    quests->Event.PointReachedEvent(Object().Position(), Ref(Task));
    // The event needs the task, so it is cleared afterwards; a point in the pool then holds no
    // link to an old task.
    Task = nullptr;
    GamePoolControl::Instance()->ReturnToPool(Object());
}

void GameQuestPoint::TeachGettingOut() {
    constexpr int kTimes = 2;
    for (int i = 0; i < kTimes; ++i)
        GameStoreControl::Instance()->Give(HeroItemsControl::Find(kTutorialRifleId), false);
    // Without a firearm in the slot the lesson ends here, before it is noted as started, so a
    // later entry can try again.
    for (int i = 0; i < kTimes; ++i)
        if (!DrawTutorialRifle()) return;
    if (const auto vehicle = CharacterInteractionController::Instance()->LastDrivableVehicle) vehicle->Stop();
    const Ref<SceneObject> button = GameMode::Instance()->objButtonGetOutDriver;
    button->SetActive(true);
    DataManager::Instance()->GameInfoPrefs().SetTutorialGetOutDriveStart();
    Manager::Instance()->ChangeTimeScale(true);
    PopupTutorial::Show(button, HandTutData{.showHand = true, .handTutorialType = HandTutorialType::none});
}

void GameQuestVehiclePoint::SetRadius(float triggerRadius) {
    if (const Ref<SphereCollider> sphere = Get<SphereCollider>()) sphere->SetRadius(triggerRadius);
    // The look keeps its height: radius 5 on a look with a vertical scale of 2 gives 5, 2, 5.
    if (look) look->SetLocalScale({triggerRadius, look->LocalScale().y, triggerRadius});
}

// Task stays set and the point does not return itself to the pool, so a further entry can report
// again.
void GameQuestVehiclePoint::OnTriggerEnter(Collider& other) {
    if (!IsHerosVehicle(other)) return;
    GameEventControl::Instance()->Event.PointReachedByVehicleEvent(
        Object().Position(), Ref(Task), CharacterInteractionController::Instance()->LastDrivableVehicle);
}

void GameDirectionGameArrow::OnStart() { RefreshShift(PlayerManager::Instance()->Player->NPCShootVectorOffset()); }

void GameDirectionGameArrow::OnPhysicsStep() {
    const Ref<SceneObject> target = GameEventControl::Instance()->MarkedTarget();
    if (!target) return Object().SetActive(false);
    Place(*target, Clock::Delta() * kRagdollFollowRate);
    animValue += AnimSpeed;
    // The cosine is -1 at both ends, so the wrap does not make the arrow jump.
    if (animValue > kPi) animValue = -kPi;
}

/// Bodies are drawn between two steps, so an arrow placed in steps alone would judder against the hero.
void GameDirectionGameArrow::OnLateFrame() {
    // While the arrow follows a ragdoll, a share of 0 leaves it where the step put it; in the
    // other cases the position is set afresh.
    if (const Ref<SceneObject> target = GameEventControl::Instance()->MarkedTarget()) Place(*target, 0);
}

void GameDirectionGameArrow::Place(const SceneObject& target, float followShare) {
    const Ref<CharacterInteractionController> hero = CharacterInteractionController::Instance();
    // Forward still comes from the last FacePoint, so the arrow swings by up to AmpValue either
    // way along its previous aim.
    const Vec3 bob = Object().Forward() * (std::cos(animValue) * AmpValue);
    if (hero->IsDrivingAVehicle()) {
        const GameHeroDrivableVehicle& vehicle = *hero->LastDrivableVehicle;
        Object().SetPosition(vehicle.Object().ToWorld(vehicle.VehicleSpecificPrefab->ArrowPosOffset) + bob);
    } else if (const Ref<SceneObject> hips = hero->Player()->GetRagdollHips()) {
        // A share of 0.2 covers a fifth of the distance left, so the arrow trails the hips
        // smoothly.
        Object().SetPosition(Lerp(Object().Position(), hips->Position() + Shift + bob, followShare));
    } else {
        Object().SetPosition(hero->Player()->Object().Position() + currShift + bob);
    }
    Object().FacePoint(target.Position());
}

void GameQuestArrowToggleCore::OnEnable() {
    if (const Ref<UiToggle> toggle = Get<UiToggle>()) toggle->SetOn(GameQuestProfile::QwestArrow());
}

// The choice is stored first, so it is kept even when there is no event control to refresh the
// arrow.
void GameQuestArrowToggleCore::Toggle(bool isChecked) {
    GameQuestProfile::SetQwestArrow(isChecked);
    if (const Ref<GameEventControl> quests = GameEventControl::Existing()) quests->RefreshQwestArrow();
}

int QuestCount::GetCount() {
    const Ref<GameEventControl> quests = GameEventControl::Existing();
    return quests ? Count(quests->ActiveQwests) : 0;
}

}  // namespace Veltrane
