/*
 * Boards the vehicle in LastDrivableVehicle and eases the hero into its seat pose. GetIntoVehicle
 * checks that an entry may start, and GetInOutByType picks the steps for the type: a tank or mech
 * is entered at once, the other handled types first send the player to a door point.
 * InteractionWithVehicle does the boarding and raises MovePlayerToVehicle, on which OnFrame pulls
 * him into place; once tweakStart is up, OnLateFrame blends his bones toward the seat skeleton.
 * Those two flags and inVehicle tie the stages together and block a second entry meanwhile.
 */
#include "engine/anim/anim_player.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/frame_time.h"
#include "game/core/audio/radio.h"
#include "game/hero/actor/surface_sensors.h"
#include "game/hero/camera/cam_manager.h"
#include "game/hero/motion/hero_anim_controller.h"
#include "game/hero/player/player.h"
#include "game/hero/powers/character_kick.h"
#include "game/quests/event_control.h"
#include "game/ui/hud/message_feed.h"
#include "game/ui/map/mini_map.h"
#include "game/vehicles/controllers/vehicle_controller.h"
#include "game/vehicles/core/two_wheelers.h"
#include "game/vehicles/core/vehicle_util.h"
#include "game/vehicles/interaction/dummy_driver.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane::inline Hero {
namespace {

using Kind = GameHeroGameHeroVehicleType;
using Entry = VehiclePointsContainer;

constexpr float kSeatBlendSeconds = 3;

}  // namespace

// The null test has to come first, since later terms read through the vehicle. The terms on
// tweakStart, inVehicle and MovePlayerToVehicle turn down a repeated request during the blend, the
// drive or the pull.
bool CharacterInteractionController::CanStartEntry() const {
    return LastDrivableVehicle && LastDrivableVehicle->Object().Active() && !animationController()->tweakStart &&
           !inVehicle && !MovePlayerToVehicle && LastDrivableVehicle->IsAbleToEnter() &&
           !*CharacterKick::isInKickState && animationController()->AnimOnGround && Player()->IsLive();
}

// Reports whether the entry was accepted; for a vehicle reached on foot, true means that the walk
// was ordered, not that he is seated. freeEntryFor is wiped at the start and again on failure, so
// a refused attempt can't leave it pointing at a vehicle.
bool CharacterInteractionController::GetIntoVehicle(bool freeEntry) {
    freeEntryFor = nullptr;
    if (!CanStartEntry()) return false;
    if (LastDrivableVehicle->GetVehicleType() == Kind::Copter && LastDrivableVehicle->IsSunk()) return false;
    // A tank is sat in at once, before the entry returns.
    if (freeEntry) freeEntryFor = LastDrivableVehicle;
    if (GetInOutByType(true, false)) return true;
    freeEntryFor = nullptr;
    return false;
}

// Serves both directions and needs LastDrivableVehicle to be set. A type without a case of its own
// can't be entered, but can still be left through ClimbOut.
bool CharacterInteractionController::GetInOutByType(bool isIn, bool isRagdoll) {
    switch (LastDrivableVehicle->GetVehicleType()) {
        case Kind::Car: return GetInOutCar(isIn);
        case Kind::Motorbike: return GetInOutMoto(isIn, isRagdoll);
        case Kind::Bicycle: return GetInOutBike(isIn);
        case Kind::Tank: return GetInOutTank(isIn);
        case Kind::Copter: return GetInOutHelicopter(isIn);
        case Kind::Mech: return GetInOutMech(isIn);
        default: return !isIn && ClimbOut();
    }
}

bool CharacterInteractionController::GetInOutCar(bool isIn) {
    if (!isIn) {
        GetOutOfCar();
        return true;
    }
    skeletonOfCharacter = Player()->GetMetarig();
    tweakTimeOut = kSeatBlendSeconds;
    return WalkToDoor();
}

bool CharacterInteractionController::GetInOutMoto(bool isIn, bool isRagdoll) {
    if (!isIn) {
        GetOffMoto(isRagdoll);
        return true;
    }
    RightMotorcycle();
    tweakTimeOut = kSeatBlendSeconds;
    return WalkToDoor();
}

bool CharacterInteractionController::GetInOutBike(bool isIn) {
    if (!isIn) return ClimbOut();
    SetRoll(LastDrivableVehicle->Object(), 0);
    LastDrivableVehicle->MainRigidbody()->SetFrozen(Freeze::TurnZ);
    tweakTimeOut = kSeatBlendSeconds;
    return WalkToDoor();
}

bool CharacterInteractionController::GetInOutTank(bool isIn) { return isIn ? EnterAtOnce() : ClimbOut(); }

bool CharacterInteractionController::GetInOutMech(bool isIn) {
    const bool done = GetInOutTank(isIn);
    if (!isIn) CamManager::Instance()->SetCameraConfigMode("Default");
    return done;
}

bool CharacterInteractionController::GetInOutHelicopter(bool isIn) {
    if (!isIn) return ClimbOut();
    SetRoll(LastDrivableVehicle->Object(), 0);
    return WalkToDoor();
}

bool CharacterInteractionController::WalkToDoor() {
    Player()->MoveToCar = true;
    Player()->CarToMove = DoorPoint();
    AddObstacle(LastDrivableVehicle);
    return true;
}

void CharacterInteractionController::RightMotorcycle() const {
    constexpr float kOnItsSide = 0.2f;
    SceneObject& bike = LastDrivableVehicle->Object();
    // Up().y is 1 for an upright bike and 0 for one flat on its side, so 0.2 catches a tilt of
    // about 78 degrees or more, including an overturned bike, whose value is negative.
    if (bike.Up().y <= kOnItsSide) bike.Move(kUp);
    for (const auto& wheel : bike.GetAllBelow<GameHeroSimpleWheelManager>()) wheel->ResetWheelCollider();
    bike.Face(bike.Forward());
    LastDrivableVehicle->MainRigidbody()->SetFrozen(Freeze::TurnZ);
    LastDrivableVehicle->Stop();
}

// InteractionWithVehicle repeats the InteractionsAllowed test, but by then the model would already
// be hidden. Asking first keeps a refused hero visible.
bool CharacterInteractionController::EnterAtOnce() {
    if (!InteractionsAllowed()) return false;
    Player()->rootModel->SetActive(false);
    return InteractionWithVehicle();
}

// Chooses by where the player stands at the time of the call, so the answer can change as he
// moves. A motorbike offers its other side when he isn't on its left; other types use kDoor.
SceneObject& CharacterInteractionController::DoorPoint() const {
    const GameHeroDrivableVehicle& vehicle = *LastDrivableVehicle;
    const bool otherSide =
        vehicle.GetVehicleType() == Kind::Motorbike && !vehicle.PointOnTheLeft(Player()->Object().Position());
    return vehicle.VehiclePoints.At(otherSide ? Entry::kOtherSide : Entry::kDoor);
}

void CharacterInteractionController::AddObstacle(const Ref<GameHeroDrivableVehicle>& vehicle) {
    if (vehicle->AddObstacle()) vehiclesWithObstacles.push_back(vehicle);
}

void CharacterInteractionController::RemoveObstacles() {
    for (const Ref<GameHeroDrivableVehicle>& vehicle : std::exchange(vehiclesWithObstacles, {}))
        if (vehicle) vehicle->RemoveObstacle();
}

bool CharacterInteractionController::IsReplaceOnRagdollAfterAnimation() const {
    return LastDrivableVehicle && LastDrivableVehicle->GetVehicleType() == Kind::Motorbike;
}

// Changes nothing if InteractionsAllowed refuses. Raising MovePlayerToVehicle merely starts a pull
// that OnFrame finishes over later frames, whereas inVehicle is already set when this returns. In
// between, IsPossibleGetOut keeps him from leaving again.
bool CharacterInteractionController::InteractionWithVehicle() {
    if (!InteractionsAllowed()) return false;
    RemoveObstacles();
    GameHeroDrivableVehicle& vehicle = *LastDrivableVehicle;
    SpendFreeEntry(vehicle);
    Veltrane::Player& hero = *Player();
    const Ref<GameHeroDummyDriver> seat = vehicle.Object().GetBelow<GameHeroDummyDriver>();
    // True when a living driver holds the seat; an empty seat or a dead driver gives false.
    // OnFrame later uses it to choose the hijacker's point.
    forceEnter = seat && !seat->DriverDead && seat->HaveDriver();
    SwitchRadio(true);
    MovePlayerToVehicle = true;
    vehicle.Drive(hero);

    skeletonOfCharacter = hero.GetMetarig();
    characterHips = hero.GetHips();
    BindSeatSkeleton();
    hero.Object().SetParent(vehicle.Object());
    hero.GetInOutVehicle(true, forceEnter, vehicle, false);
    TakeSeatUnlessAnimated(vehicle);
    vehicle.controller->Animate(vehicle);
    const bool riderInTheWay = seat && vehicle.GetVehicleType() == Kind::Motorbike;
    hero.ProceedDriverStatus(vehicle, true, riderInTheWay ? GetInMotorcycleAnimationLength : 0);

    ClearNearestVehicle();
    SwitchInOutVehicleButtons(false, true, true);
    if (seat) seat->InitOutOfVehicle(forceEnter, hero, IsReplaceOnRagdollAfterAnimation());
    AnnounceEntry();
    return true;
}

// Seats the hero without entry checks or a walk, so the caller must pass a usable vehicle.
// LastDrivableVehicle is assigned first because SwitchRadio, BindSeatSkeleton and AnnounceEntry
// work on it, not on the parameter. A transformer isn't attached to the vehicle, and his hips stay
// where they are.
void CharacterInteractionController::InstantEnterVehicle(const Ref<GameHeroDrivableVehicle>& vehicle,
                                                         bool isTransformer) {
    Veltrane::Player& hero = *Player();
    LastDrivableVehicle = vehicle;
    SwitchRadio(true);
    skeletonOfCharacter = hero.GetMetarig();
    characterHips = hero.GetHips();
    vehicle->Drive(hero);
    if (!isTransformer) {
        BindSeatSkeleton();
        hero.Object().SetParent(vehicle->Object());
        characterHips->SetParent(skeletonInVehicle);
    }
    hero.GetInOutVehicle(true, forceEnter, vehicle, false);
    TakeSeatUnlessAnimated(*vehicle);
    hero.ProceedDriverStatus(vehicle, true, 0);
    ClearNearestVehicle();
    SwitchInOutVehicleButtons(false, true, true);
    AnnounceEntry();
}

void CharacterInteractionController::TakeSeatUnlessAnimated(const GameHeroDrivableVehicle& vehicle) {
    // An enter clip hands him to the seat when it starts the blend.
    seated = !vehicle.AnimateGetInOut;
}

// A bicycle carries its own rig; other vehicles supply theirs through the controller. The hips
// found here are what OnLateFrame pulls the hero toward.
void CharacterInteractionController::BindSeatSkeleton() {
    const Ref<GameDrivableBikeCore> bicycle = LastDrivableVehicle.As<GameDrivableBikeCore>();
    skeletonInVehicle =
        bicycle ? *bicycle->metarig : LastDrivableVehicle->controller->VehicleSpecific->PlayerSkeleton()->At("metarig");
    driverHips = skeletonInVehicle->At("hips");
}

void CharacterInteractionController::SwitchRadio(bool on) const {
    if (!LastDrivableVehicle->VehicleSpecificPrefab->HasRadio) return;
    if (const Ref<GameRadioControl> radio = GameRadioControl::Instance())
        on ? radio->EnableRadio() : radio->DisableRadio();
}

// Both ways of boarding end here. Until inVehicle is raised, IsPossibleGetOut refuses an exit and
// OnLateFrame calls off a blend.
void CharacterInteractionController::AnnounceEntry() {
    GameInGameLogControl::Instance()->RegisterNewMessage(GameMessageType::SitInCar,
                                                         EnumName(LastDrivableVehicle->VehicleSpecificPrefab->Name));
    if (const Ref<GameCoreMiniMap> map = GameCoreMiniMap::Instance()) map->SetTarget(LastDrivableVehicle->Object());
    inVehicle = true;
    if (const auto quests = GameEventControl::Existing()) quests->RefreshQwestArrow();
}

void CharacterInteractionController::OnFrame() {
    constexpr float kArrivedSquared = 0.1f;
    // The vehicle can be gone during the pull. Dropping the flag makes the next line return before
    // anything reads through the null reference.
    if (!LastDrivableVehicle) MovePlayerToVehicle = false;
    if (!MovePlayerToVehicle) return;
    const bool hijack = forceEnter && LastDrivableVehicle->GetVehicleType() != Kind::Motorbike;
    const Pose target = (hijack ? LastDrivableVehicle->VehiclePoints.At(Entry::kHijacker) : DoorPoint()).WorldPose();
    SceneObject& hero = Player()->Object();
    hero.SetPose(Lerp(hero.Position(), target.position, Clock::Delta() * MovePlayerToVehicleSpeed),
                 Slerp(hero.Rotation(), target.rotation, RotatePlayerToVehicleSpeed));
    // The limit is for a squared length: 0.1 means about 0.32 units from the point. Easing covers
    // a share of the remaining way and would creep, so a snap closes the rest.
    if ((hero.Position() - target.position).LengthSquared() >= kArrivedSquared) return;
    hero.SetPose(target.position, target.rotation);
    MovePlayerToVehicle = false;
    Player()->agent->SetEnabled(false);
}

// The animator is switched off so that it doesn't overwrite the bones moved here. With half-second
// frames and a limit of 3, seven frames bring tweakTimer to 3.5; the eighth finds it past the
// limit and ends the blend, yet still moves the bones one last time.
void CharacterInteractionController::OnLateFrame() {
    HeroAnimController& animation = *animationController();
    if (!animation.tweakStart) return;
    if (!inVehicle) return StopTweakingSkeleton();  // The clip that asked for the blend outlived the drive.
    seated = true;
    animation.MainAnimator->SetEnabled(false);
    if (tweakTimer > tweakTimeOut) {
        animation.tweakStart = false;
        tweakTimer = 0;
    } else {
        tweakTimer += Clock::Delta();
    }
    TweakingTic = Clock::EaseShare(LastDrivableVehicle->ToSitPositionLerpTic, Clock::Delta());
    MoveCharacterToSitPosition(characterHips, driverHips, TweakingTic);
    TweakingSkeleton(characterHips, driverHips, TweakingTic);
}

// Local poses compare only under a common parent, so the hips first move under the sample's. That
// takes them out of the hero's own skeleton, and ResetCharacterHipsPlace has to put them back on
// exit.
void CharacterInteractionController::MoveCharacterToSitPosition(const Ref<SceneObject>& character,
                                                                const Ref<SceneObject>& sample, float tic) const {
    if (character->Parent() != sample->Parent()) character->SetParent(sample->Parent());
    character->SetLocalPosition(Lerp(character->LocalPosition(), sample->LocalPosition(), tic));
    character->SetLocalRotation(Slerp(character->LocalRotation(), sample->LocalRotation(), tic));
}

// Blends rotations alone, so the bones keep their own lengths. These are world rotations and
// turning a bone carries its children along, so a child is set after its parent. A bone with no
// namesake in the sample is skipped together with all beneath it.
void CharacterInteractionController::TweakingSkeleton(const Ref<SceneObject>& character, const Ref<SceneObject>& sample,
                                                      float tic) {
    character->SetRotation(Slerp(character->Rotation(), sample->Rotation(), tic));
    for (SceneObject* bone : character->Children())
        if (const Ref<SceneObject> namesake = sample->Find(bone->Name())) TweakingSkeleton(bone, namesake, tic);
    const Kind kind = LastDrivableVehicle->GetVehicleType();
    if (kind != Kind::Bicycle && kind != Kind::Motorbike) sitInVehicle = true;
}

void CharacterInteractionController::StopTweakingSkeleton() const { animationController()->tweakStart = false; }

// Switching on with a rebind casts to GameDrivableBikeCore, so the vehicle must be one. Switching
// off without a rebind changes the parent and leaves the local pose unset.
void CharacterInteractionController::SwitchSkeletons(bool on, bool isAnimatorRebind) const {
    if (on) {
        // Both are called "metarig", and the animator takes the first.
        skeletonOfCharacter->SetParent(skeletonInVehicle->Parent());
        skeletonOfCharacter->SetLocalPose(skeletonInVehicle->LocalPose());
        skeletonInVehicle->SetIndexInParent(-1);
        if (isAnimatorRebind) LastDrivableVehicle.As<GameDrivableBikeCore>()->animator()->Rebind();
        return;
    }
    skeletonOfCharacter->SetParent(Player()->rootModel);
    if (!isAnimatorRebind) return;
    animationController()->MainAnimator->Rebind();
    skeletonOfCharacter->SetLocalPose({});
}

void CharacterInteractionController::ResetCharacterHipsPlace() const { characterHips->SetParent(skeletonOfCharacter); }

}  // namespace Veltrane::inline Hero
