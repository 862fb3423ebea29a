// Player: stamina, water, landings, death and revival.

#include "engine/anim/anim_player.h"
#include "engine/audio/speaker.h"
#include "engine/input/named_input.h"
#include "game/camerakit/modes/mode.h"
#include "game/combat/effects/explosion.h"
#include "game/combat/npc/damage_receivers.h"
#include "game/combat/ragdoll/ragdoll.h"
#include "game/combat/ragdoll/wake_up.h"
#include "game/combat/weapons/special_firearms.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/app/manager.h"
#include "game/core/audio/point_audio.h"
#include "game/core/core.h"
#include "game/hero/actor/stat_displays.h"
#include "game/hero/actor/surface_sensors.h"
#include "game/hero/camera/cam_manager.h"
#include "game/hero/camera/camera_effects.h"
#include "game/hero/camera/camera_manager.h"
#include "game/hero/input/game_controls.h"
#include "game/hero/motion/hero_anim_controller.h"
#include "game/hero/motion/physics_support.h"
#include "game/hero/motion/rope.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_die_manager.h"
#include "game/hero/player/player_manager.h"
#include "game/hero/powers/stamina_offer.h"
#include "game/hero/powers/transformer.h"
#include "game/live/ads/help_offers.h"
#include "game/ui/map/mini_map.h"
#include "game/vehicles/interaction/interaction_controller.h"
#include "game/vehicles/traffic/traffic_control.h"

namespace Veltrane {
namespace {

// The low-stamina warning starts strictly below this share of the maximum: with a maximum of 100,
// a level of 14.9 is low and 15 is not.
constexpr float kLowStaminaShare = 0.15f;
/// A body of this mass takes the square of its excess landing speed as damage.
constexpr float kReferenceMassKg = 75;
/// Seconds after the scene has loaded in which a landing does not move the camera.
constexpr float kQuietFallSeconds = 5, kQuietSuperheroSeconds = 2;
// Pitch that height adds to the wind of flight, reached in full at the controller's `MaxHigh`.
constexpr float kWindPitchByHeight = 0.75f;

/// Where there are rigs to cut, as there are not in a scene of the camera kit's own.
void CutCameraBehind(const SceneObject& hero) {
    if (const Ref<CameraManager> rigs = CameraManager::Instance()) rigs->CutBehind(hero);
}

}  // namespace

// Stamina.

void Player::ProceedStamina() {
    // Order matters here. Refill and the swimming drain come first, then the sprint is checked
    // against what is left, and only a sprint that passes is charged, pushes the hero forward and
    // is reported to the manager.
    GameHeroStat& stamina = stats.stamina;
    const float cost = IsFlying() ? StaminaPerFlySprint : StaminaPerSprint;
    // Sprinting and jumping set this back to 1.5 seconds, so refill resumes only once that long
    // has passed without either. It simply runs on below zero in the meantime.
    StaminaRefillDelay -= Clock::Delta();
    if (StaminaRefillDelay <= 0 && !inputs.sprint && !inputs.jump && !IsSwiming) stamina.DoFixedUpdate();
    // `SetAmount` takes a change, not a level, hence the minus. Swimming drains whether or not he
    // moves, and the line above gives no refill meanwhile.
    if (IsSwiming) stamina.SetAmount(-StaminaPerSwim * Clock::Delta());

    // The cost per second doubles as the least stamina a sprint needs. At a cost of 1, a 0.02
    // second step takes only 0.02, yet the sprint is refused as soon as less than 1 is left.
    if (inputs.sprint && stamina.Current < cost) RefuseSprint(cost);
    // Holding sprint without moving forward costs nothing and does not delay the refill.
    if (inputs.sprint && animController->GetForwardAmount() > 0) {
        stamina.SetAmount(-cost * Clock::Delta());
        StaminaRefillDelay = StaminaRefillDelayTimeout;
    }
    // A sprint runs at full forward input, whatever the stick says; the sideways part is kept.
    if (inputs.sprint) inputs.moveInput.y = 1;
    Manager::Instance()->isSprint = inputs.sprint;

    WarnOfLowStamina();
    if (CurrentWeapon().As<GameEnergyAmmoRangedWeapon>()) weaponController->UpdateAmmoText();
}

// Clears the request for this step and releases the virtual button too, so that a sprint still
// held down does not come back as a new request on the next step.
void Player::RefuseSprint(float cost) {
    inputs.sprint = false;
    if (stats.stamina.StatDisplay) stats.stamina.StatDisplay->OnChanged(cost);
    VirtualInput::Release("Sprint");
    StaminaOffer::ShowPopup(this);
}

void Player::WarnOfLowStamina() {
    const GameHeroStat& stamina = stats.stamina;
    // Help is offered once he can no longer pay for a jump, a fixed amount, while the sound and
    // the blinking below go by a share of the maximum.
    if (stamina.Current < StaminaPerJump)
        if (const Ref<GemHelperAdsControl> help = GemHelperAdsControl::Instance())
            help->OfferAssistance(GameHelperAdsType::Stamina, {});

    const bool low = stamina.Current < kLowStaminaShare * stamina.Max;
    // Acts only when the sound and the state disagree, so a sound already playing is not restarted
    // on every step.
    if (StaminaAduioSource && low != StaminaAduioSource->IsPlaying()) {
        if (low)
            StaminaAduioSource->Play();
        else
            StaminaAduioSource->Stop();
    }
    if (!low) return;
    if (const Ref<GameStatBarCore> bar = stamina.StatDisplay.As<GameStatBarCore>()) bar->Blink(bar->BarColor);
}

// Takes the cost without checking that he has it; that is left to the caller.
void Player::ChangeStaminaForJump() {
    stats.stamina.SetAmount(-StaminaPerJump);
    StaminaRefillDelay = StaminaRefillDelayTimeout;
}

// Adds a whole maximum as a change, which is enough to fill the bar from empty.
void Player::BuffFullStamina() { stats.stamina.SetAmount(stats.stamina.Max); }

// The hero's own health and that of whatever stands for him change by the same full amount; it is
// not shared out between them.
void Player::AddHealth(float amount) {
    Health->Change(amount);
    if (InitiatedDriverStatus) InitiatedDriverStatus->Health->Change(amount);
    if (!currentRagdoll) return;
    if (const Ref<GameRagdollStatus> lying = currentRagdoll->GetBelow<GameRagdollStatus>())
        lying->Health->Change(amount);
}

// Water and air.

void Player::Swim() { IsSwiming = CheckSwiming(); }

// More than a query: when he does swim, it also runs the base class's swimming step, so calling it
// twice in a step would run that twice.
bool Player::CheckSwiming() {
    if (IsFlying() || IsTransformer || !IsInWater) return false;
    // Depth of his origin below the surface. With an offset of -1.2 and the surface at 10, he
    // swims at a height of 8.5 (depth 1.5) but not at 9 (depth 1).
    if (Sensor()->CurrWaterSurfaceHeight() - Object().Position().y <= std::abs(SwimOffset)) return false;
    HeroHumanBase::Swim();
    return true;
}

bool Player::CheckDrowning() {
    if (!Sensor()->InWater() || IsFlying()) return false;
    // A transformer or a driver takes damage as soon as he is in water; on foot he must be
    // swimming with his stamina spent.
    if (!IsTransformer && !InVehicle() && !(IsSwiming && stats.stamina.Current <= 0)) return false;
    // `DamagePerDrow` works as the seconds that a full health bar lasts, before anything `OnHit`
    // does to the damage. With 100 health and a value of 10, a 0.02 second step deals 0.2.
    OnHit(GaDamageTypeCo::Water, nullptr, Health->Max / DamagePerDrow * Clock::Delta(), {}, {});
    return true;
}

void Player::Footsteps() {
    if (IsFlying()) return PlayFlightSound();
    // Only the first call after a flight gets in here. It stops the wind and undoes the pitch and
    // volume that flight left on the speaker, which footsteps share.
    if (std::exchange(FlyingSound, false)) {
        AudioSource->Stop();
        AudioSource->pitch = 1;
        AudioSource->volume = 1;
    }
    HeroHumanBase::Footsteps();
}

void Player::PlayFlightSound() {
    FlyingSound = true;
    // The sounds come from the default player, not from this one, so another hero needs no list of
    // his own.
    const std::vector<SoundPtr>& winds = PlayerManager::Instance()->DefaulPlayer()->FlySounds;
    // A new sound is picked only when the last one has ended, while pitch and volume follow the
    // flight on every call.
    if (!AudioSource->IsPlaying() && !winds.empty()) {
        AudioSource->sound = Random::Pick(winds);
        AudioSource->Play();
    }
    const float pace =
        std::max(std::abs(animController->GetForwardAmount()), std::abs(animController->GetStrafeAmount()));
    // Comes to his height divided by `MaxHigh`. At half of it this is 0.5, which adds 0.25 to the
    // volume and 0.1875 to the pitch.
    const float height = 1 - (animController->MaxHigh - Object().Position().y) / animController->MaxHigh;
    AudioSource->pitch = pace + kWindPitchByHeight * Square(height);
    AudioSource->volume = pace + Square(height);  // Times the sound volume, which its speaker's gain carries.
}

// Landings and impacts.

void Player::UpdateOnFallImpact() {
    // The choice is made now, not at the landing, so this must be called again whenever
    // `useSuperheroLandings` changes.
    animController->OnFallImpactCallback = {
        this, animController->useSuperheroLandings ? &Player::OnFallImpactSuperhero : &Player::OnFallImpact};
}

void Player::OnFallImpact(Vec3 velocity) {
    const float speed = std::abs(velocity.y);
    if (speed > FallVelocityTreshhold && !IsInWater) {
        // Only the speed above the threshold of 10 hurts, and squared. Landing at 14 deals 16 to a
        // body of 75 kg and 32 to one of 150 kg.
        const float damage = Square(speed - FallVelocityTreshhold) * MainRigidbody()->Mass() / kReferenceMassKg;
        OnHit(GaDamageTypeCo::Collision, nullptr, damage, Object().Position(), Object().Up());
        // One whom the fall has killed must not be given a ragdoll that gets up.
        if (!Dead && !RDCollInvul()) ReplaceOnRagdoll(true, false);
    }
    if (Clock::SceneNow() > kQuietFallSeconds) CameraEffects::PlayFall(speed);
}

void Player::OnFallImpactSuperhero(Vec3 velocity) {
    // The multipliers weigh each axis before the length is taken. With the default of 0, 1, 0 only
    // vertical speed counts: a velocity of (3, -6, 0) gives 6, which passes the trigger of 5.
    const float speed = (velocity * TriggerSpeedMults).Length();
    if (Clock::SceneNow() < kQuietSuperheroSeconds || speed < TriggerSpeed || IsInWater) return;
    CameraEffects::PlayFall(speed);
    LandingExplosion();
}

void Player::LandingExplosion() {
    if (!LandingExplosionPrefab || !UseSuperLandingExplosion) return;
    // The height is taken from the ground below him rather than from his own position, and the
    // offset then lifts the blast slightly.
    const Vec3 place = Object().Position().WithY(Sensor()->CurrGroundSurfaceHeight()) + LandingExplosionOffset;
    GamePoolControl::Instance()->GetFromPool<GameExplosionOk>(LandingExplosionPrefab, place)->Init(this, {Object()});
}

void Player::OnContactBegin(const Contact& collision) {
    const int layer = collision.other->Layer();
    if (layer == GameLayers::kSmallDynamic || IsSwiming) return;
    // With superhero landings on, only big dynamic objects can hurt him by contact; the ground and
    // walls are ignored.
    if (animController->useSuperheroLandings && layer != GameLayers::kBigDynamic) return;
    HeroHumanBase::OnContactBegin(collision);
}

void Player::AfterImpact(const Contact& collision) {
    if (IsTransformer || !animController->NeedCollisionCheckInCurrentState()) return;
    HeroHumanBase::AfterImpact(collision);
    // Tested after the base call, since that call may be what put the ragdoll in his place. The
    // camera then follows the body.
    if (currentRagdoll && !RDCollInvul()) CamManager::Instance()->SetCameraTarget(GetRagdollHips());
}

void Player::VelocityCheck() {
    if (animController->NeedSpeedCheckInCurrentState()) HeroHumanBase::VelocityCheck();
}

// Ragdoll, death and revival.

void Player::ReplaceOnRagdoll(bool canWakeUp, Ref<SceneObject>& initRagdoll, bool isDrowning) {
    CameraEffects::StopSprintShake();
    // Done before the swap, so that he gets up on foot unless the controller lets flight outlast a
    // knock-down.
    if (!animController->KeepFlyingAfterRagdoll) ResetMoveState();
    HeroHumanBase::ReplaceOnRagdoll(canWakeUp, initRagdoll, isDrowning);
}

void Player::OnRagdollChanged() {
    ShowRunEffect(runEff, false);
    timeUpdateAim.Cancel();
    timeUpdateAimWhenMove.Cancel();
    // His loop has stopped, and the flag would hold back the video that revives him.
    Manager::Instance()->isSprint = false;
}

void Player::ResetRagdoll() {
    if (!currentRagdoll) return;
    // `Dead` is passed on, so ending the knock-down does not treat a dead hero as a living one.
    if (const auto wakeUper = currentRagdoll->GetBelow<GameRagdollWakeUperZorvik>())
        wakeUper->DeInitRagdoll(Dead, false, true);
}

void Player::OnDie() {
    // Further fatal hits change nothing, because `OnDieAction` sets `Dead` first.
    if (!Dead) OnDieAction(false);
}

void Player::OnDieAction(bool notDie) {
    if (notDie) return;
    Dead = true;
    // Through the world's point sounds: his own speaker goes quiet with his body when a ragdoll takes its place.
    if (const auto points = GamePointAudioControl::Instance())
        points->PlaySoundAtPoint(Object().Position(), DeathSound);
    // A death at the wheel is left to the vehicle interaction, so the ragdoll, the dead view and
    // the die manager belong to a death on foot.
    if (InVehicle()) {
        CharacterInteractionController::Instance()->DieInCar();
    } else {
        HeroHumanBase::OnDie();
        // Follows the base call so that a ragdoll made by it is there for the camera to look at.
        ShowDeath();
        PlayerDieManager::Instance()->OnPlayerDie();
    }
    if (IsTransformer) Transformer->DeInit();
}

void Player::ShowDeath() {
    const Ref<CamManager> camera = CamManager::Instance();
    // Without a ragdoll the camera keeps its present target and only the mode changes.
    if (const Ref<SceneObject> body = GetRagdollHips()) camera->SetCameraTarget(body);
    camera->SetMode(GameCamType::Dead);
}

void Player::OnDieSpecific() {
    // No body lies there yet, so one is made that cannot wake up. A ragdoll left from a knock-down
    // is kept instead and told that he is dead.
    if (!currentRagdoll) return ReplaceOnRagdoll(false, IsSwiming);
    if (const auto wakeUper = currentRagdoll->GetBelow<GameRagdollWakeUperZorvik>())
        wakeUper->DeInitRagdoll(true, false, false);
}

void Player::Resurrect(bool reg) {
    HeroHumanBase::Resurrect(reg);
    // Must come before the ragdoll is cleared, as its place is read here.
    StandWhereRagdollLies();
    ClearCurrentRagdoll();
    // Ends routines still running, such as a jump out of a vehicle, which would otherwise go on
    // moving the revived hero.
    StopRoutines();
    MoveToCar = false;
    Object().SetActive(true);
    // Precedes the velocity reset, so the body is no longer kinematic when its speed is cleared.
    RestoreBody();
    rigidbody->SetVelocity({});
    Dead = false;
    Health->Setup();
    stats.stamina.Setup();
    CheckReloadOnWakeUp();

    animController->MainAnimator->SetEnabled(true);
    animController->MainAnimator->Rebind();
    animController->SetEnabled(true);
    if (animController->rope) animController->rope->Disable();
    animController->Reset();
    animController->ClimbEnd();

    const Ref<CamManager> camera = CamManager::Instance();
    camera->SetCameraTarget(Object());
    camera->ResetCameraMode();
    camera->ActivateModeOnStart->SetCameraConfigMode("Default");
    camera->GetCurrentCameraMode()->Reset();
    // He stands up where his body lay, or where he already stood: no ease from the view of his body, which would pass
    // through him.
    CutCameraBehind(Object());

    if (const Ref<GameCoreMiniMap> map = GameCoreMiniMap::Instance()) map->Target = Object();
    if (const auto traffic = Scenes::FindFirst<GameTrafficControl>()) traffic->ResetTransformersSpawnTime();
    ResetMoveState();
    GameControls2::SetControlsSubPanel(GameActorControlsType::Character, GameControls2::kOnFootPanel);
    Sensor()->Reset();
    animController->ResetCollisionNormal();

    // Death took the transformer out of its form, so it is set up again, as a robot.
    if (!IsTransformer) return;
    Transformer->Init(TransformerForm::Robot);
    animController->ExitAnimEnd();
}

void Player::PlaceAt(Vec3 position, Quat rotation) {
    // The stored previous position moves with him, so the jump is not taken for a movement through
    // whatever lies between.
    dontGoThroughThings->SetPrevPostion(position);
    Object().SetPose(position, rotation);
    CutCameraBehind(Object());
}

// Undoes what riding in a vehicle changes: he is detached from any parent, collides and is moved
// by physics again, and has his sensor and this component back on.
void Player::RestoreBody() {
    Object().SetParent({});
    collider->SetEnabled(true);
    rigidbody->SetKinematic(false);
    CharacterSensor->Object().SetActive(true);
    SetEnabled(true);
}

}  // namespace Veltrane
