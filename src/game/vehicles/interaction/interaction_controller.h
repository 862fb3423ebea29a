#pragma once

#include "engine/render/sprite.h"
#include "game/core/timing/timers.h"
#include "game/hero/fwd.h"
#include "game/vehicles/fwd.h"

namespace Engine {
class UiButton;
}

namespace Veltrane::inline Hero {

/// The icons of the get-in button.
struct GameSpritesGetInButtonCore {
    SpritePtr Car, Motorbike, Bicycle, Tank, Copter, Mech, Boat;
};

/// The hero's link to vehicles. It chooses the one on offer and works the two buttons (interaction_choice.cpp), takes
/// him to the seat (interaction_entry.cpp), and back to the street (interaction_exit.cpp).
class CharacterInteractionController : public Component {
public:
    static constexpr int kOrder = -25;
    static constexpr float distanceForDisableGetIn = 6;
    static constexpr float waitingTimeForVehicleButtons = 5;
    // From these speeds, in m/s, leaving is a jump, and from the last it ends in a tumble.
    static constexpr float DropFromSpeedCar = 15, DropFromSpeedMoto = 7, DropFromSpeedFastMoto = 20;
    static constexpr float JumpOutFromCarAnimationLenght = 1.05f, JumpOutFromMotoAnimationLenght = 0.2f;
    static constexpr int GetInMotorcycleAnimationLength = 2;

    /// The one on offer, the one that he is in, or the one that he left last.
    Ref<GameHeroDrivableVehicle> LastDrivableVehicle;
    float MovePlayerToVehicleSpeed = 10, RotatePlayerToVehicleSpeed = 1;
    bool MovePlayerToVehicle = false;  ///< He is taking the last step to the door.

    Ref<UiButton> GetInVehicleButton, GetOutVehicleButton, GetInMetroButton;
    Ref<SceneObject> GetInVideo;  ///< A child of the get-in button.
    Ref<UiImage> m_EnterButtonIcon;
    GameSpritesGetInButtonCore GetInSprites;

    float TweakingTic = 0.2f;   ///< The share of the way to the seat that each frame of the blend covers.
    bool forceEnter = false;    ///< It is a hijack.
    bool inVehicle = false;     ///< From the start of getting in to the end of getting out.
    bool sitInVehicle = false;  ///< He sits in a closed one.

    /// Empty when the scene has none.
    static Ref<CharacterInteractionController> Instance();

    Ref<Veltrane::Player> Player() const;
    Ref<HeroAnimController> animationController() const;
    Ref<SceneObject> SkeletonOfCharacter() const { return skeletonOfCharacter; }
    Ref<SceneObject> CharacterHips() const { return characterHips; }
    Ref<SceneObject> SkeletonInVehicle() const { return skeletonInVehicle; }
    Ref<SceneObject> DriverHips() const { return driverHips; }
    bool IsPlayerInMetro() const;
    /// Not during a massacre task or a reload.
    bool InteractionsAllowed() const;
    bool IsDrivingAVehicle() const;
    /// He has come to the seat (the enter clip has handed him to it, or he was seated at once): the vehicle is his to
    /// drive. Until then it waits for him, however its controls are pressed.
    bool IsAtTheWheel() const { return inVehicle && seated; }
    /// Of his vehicle, his ragdoll or himself.
    Vec3 GetPlayerPosition() const;
    /// His vehicle's while he drives, else his own.
    Ref<Body> PlayerBody() const;

    // The choice and the buttons.

    void NewNearestVehicle(const Ref<GameHeroDrivableVehicle>& vehicle);
    void ClearNearestVehicle() { nearestVehicles.clear(); }
    void ChooseNearestVehicle();
    bool IsAbleToInteractWithVehicle() const;
    /// With `wait`, and for a while after he has got out, the change comes five seconds late.
    void SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait);
    /// `isVideo` changes nothing: the video marker is a child of the button.
    void SwitchSpriteOnGetInButton(GameHeroGameHeroVehicleType vehicleType, bool isVideo) const;
    void ResetGetInOutButtons();

    // Getting in.

    /// Sends him to the chosen vehicle. False if he cannot go now. A `freeEntry` spends one of the saved free entries
    /// of a tank or a helicopter, once he sits in it.
    bool GetIntoVehicle(bool freeEntry = false);
    /// At the door: the vehicle becomes his. False if interactions are not allowed.
    bool InteractionWithVehicle();
    void InstantEnterVehicle(const Ref<GameHeroDrivableVehicle>& vehicle, bool isTransformer);
    /// Makes his walk to the door go round a vehicle.
    void AddObstacle(const Ref<GameHeroDrivableVehicle>& vehicle);
    void RemoveObstacles();
    bool IsReplaceOnRagdollAfterAnimation() const;

    // His skeleton.

    /// One step, of `tic` of the way, of his hips and of all his bones towards those of the seat.
    void MoveCharacterToSitPosition(const Ref<SceneObject>& character, const Ref<SceneObject>& sample, float tic) const;
    void TweakingSkeleton(const Ref<SceneObject>& character, const Ref<SceneObject>& sample, float tic);
    void StopTweakingSkeleton() const;
    /// Hands it to the bicycle's animator, or back.
    void SwitchSkeletons(bool on, bool isAnimatorRebind) const;
    void ResetCharacterHipsPlace() const;

    // Getting out.

    bool IsPossibleGetOut() const;
    /// `isRaggdol`: he has been thrown off already.
    void GetOutFromVehicle(bool isRaggdol = false);
    /// What is particular to each kind of vehicle in getting in or out. False if the entry is refused.
    bool GetInOutCar(bool isIn);
    bool GetInOutMoto(bool isIn, bool isRagdoll);
    bool GetInOutBike(bool isIn);
    bool GetInOutTank(bool isIn);
    bool GetInOutHelicopter(bool isIn);
    bool GetInOutMech(bool isIn);
    Ref<GameHeroDrivableVehicle> InstantExitVehicle(bool isTransformer);
    void DieInCar();

    /// Moves him as soon as he is on his own feet. False when there is no hero.
    bool TeleportPlayerToPosition(Vec3 position, Quat rotation = {});
    bool TeleportPlayerToPosition(const SceneObject& target);

private:
    void OnCreate() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void OnFrame() override;
    void OnLateFrame() override;

    void SlowUpdate();
    bool NeedsVideo() const;
    Routine InVehicleButton(bool isVideo);
    Routine OutVehicleButton(bool key);

    bool CanStartEntry() const;
    bool GetInOutByType(bool isIn, bool isRagdoll);
    bool WalkToDoor();
    void RightMotorcycle() const;
    bool EnterAtOnce();
    SceneObject& DoorPoint() const;
    /// Seated at once, or to be handed to the seat by the enter clip.
    void TakeSeatUnlessAnimated(const GameHeroDrivableVehicle& vehicle);
    void BindSeatSkeleton();
    void SwitchRadio(bool on) const;
    void AnnounceEntry();
    void SpendFreeEntry(const GameHeroDrivableVehicle& seatedIn);

    bool ClimbOut();
    void LeaveSunkenVehicle();
    void GetOutOfCar();
    void GetOffMoto(bool isRagdoll);
    void StepOut(bool crash);
    void HandVehicleBack() const;
    void FinishExit();
    Routine PlayerToPosition(Vec3 position, Quat rotation);

    RoutineHandle m_TeleportCoroutine;
    Ref<SceneObject> skeletonOfCharacter, characterHips, skeletonInVehicle, driverHips;
    float tweakTimer = 0, tweakTimeOut = 0;
    std::vector<Ref<GameHeroDrivableVehicle>> vehiclesWithObstacles, nearestVehicles;
    bool outFromCar = false;
    bool seated = false;  ///< In this drive, his getting in has brought him to the seat.
    bool currentStateForGetInButton = false;
    Ref<GameHeroDrivableVehicle> freeEntryFor;  ///< Where a free entry is spent, if he gets as far as the seat.
    GameSlowUpdateCore slowUpdateProc{{this, &CharacterInteractionController::SlowUpdate}, 0.1f};
};

/// On a trigger round the hero: reports the vehicles and metro entrances in reach, and makes passers-by greet him.
class GameHeroSensor : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
};

}  // namespace Veltrane::inline Hero

namespace Veltrane {

/// What the get-in button and its video marker call.
class GetInValidate : public Component {
public:
    Ref<CharacterInteractionController> playerInteractionsManager;

    void ButtonGetInDefault();
    /// Also fills the guns of a tank or a helicopter.
    void ButtonGetInVideo();

private:
    void OnVideoWatched();
};

}  // namespace Veltrane
