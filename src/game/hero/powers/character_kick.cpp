/*
 * Runs the super kick from button to impact. The trigger and physics callbacks keep one target and
 * the grounded state up to date, and the frame callback checks the conditions and starts the kick.
 * StartKick then runs the animation and, separately, a delayed Kick that strikes whatever target
 * is held at that moment through a Blow.
 */
#include "game/hero/powers/character_kick.h"

#include "engine/anim/anim_player.h"
#include "engine/render/lines.h"
#include "game/combat/enums.h"
#include "game/combat/npc/damage_receivers.h"
#include "game/hero/input/game_controls.h"
#include "game/hero/motion/animation_keys.h"
#include "game/hero/motion/hero_anim_controller.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"
#include "game/hero/powers/stamina_offer.h"
#include "game/hero/powers/transformer.h"

namespace Veltrane {
namespace {

constexpr float kSecondsBetweenKicks = 3;
constexpr float kTrailDelay = 0.15f, kKickSeconds = 1.1f;

}  // namespace

void CharacterKick::OnStart() {
    animationController = Object().GetAbove<HeroAnimController>();
    player = PlayerManager::Instance()->Player;
    HideTrail();
}

void CharacterKick::OnDisable() {
    isKicking = isAbleToKick = false;
    HideTrail();
}

bool CharacterKick::KickConditions() const {
    // No target is asked for, so a kick into the air is allowed and still costs stamina. The timer
    // must be below zero: at exactly 0 the kick has to wait for another physics step.
    return isGrounded && isEnoughStamina && !player->MoveToCar && player->IsLive() && kickTimer < 0 &&
           !(player->IsTransformer && player->Transformer->transformating);
}

void CharacterKick::Reset() {
    lastTarget = nullptr;
    isAbleToKick = *isInKickState = false;
    if (SuperKickButton) SuperKickButton->SetActive(false);
}

void CharacterKick::OnFrame() {
    const bool ready = KickConditions();
    if (objIconVideo) objIconVideo->SetActive(!ready && !isEnoughStamina);
    if (GameControls2::GetButtonDown(SuperKickAxisName)) {
        if (ready)
            StartKick();
        else if (!isEnoughStamina)
            StaminaOffer::Make(player, "add_stamina_kick");
    }
    // Refreshed after the button is handled, so a press is judged by the stamina seen on the
    // previous frame.
    isEnoughStamina = player->stats.stamina.Current >= float(staminaForKick);
}

void CharacterKick::OnPhysicsStep() {
    isGrounded = animationController->AnimOnGround && !player->IsSwiming;
    const bool inReach = lastTarget && lastTarget->Active() &&
                         Distance(lastTarget->Position(), player->Object().Position()) <= MaxKickDistance;
    if (!inReach) {
        lastTarget = nullptr;
        isAbleToKick = false;
    }
    kickTimer -= Clock::Delta();
}

// The first collider to stay is held, and others are ignored until it leaves the trigger or falls
// out of reach.
void CharacterKick::OnTriggerStay(Collider& other) {
    if (isAbleToKick) return;
    lastTarget = other.Object();
    hitPosition = lastTarget->Position();
    isAbleToKick = true;
}

// `lastTarget` is kept, so a kick already under way can still hit somebody who left the trigger
// but is within MaxKickDistance.
void CharacterKick::OnTriggerExit(Collider& other) {
    if (lastTarget == &other.Object()) isAbleToKick = *isInKickState = false;
}

void CharacterKick::StartKick() {
    kickTimer = kSecondsBetweenKicks;
    *isInKickState = true;
    StartRoutine(Animate());
    CallAfter(TimeOffsetForAnimation, {this, &CharacterKick::Kick});
    player->stats.stamina.SetAmount(-float(staminaForKick));
}

Routine CharacterKick::Animate() {
    animationController->MainAnimator->Fire(HeroAnim::kDoAbility);
    isKicking = true;
    co_await Wait(kTrailDelay);
    if (trailRenderer) trailRenderer->SetEnabled(true);
    co_await Wait(timeTrail);
    HideTrail();
    // The rest of the kick: 1.1 - 0.15 - 0.7 leaves 0.25 seconds by default. A `timeTrail` above
    // 0.95 would make this negative.
    co_await Wait(kKickSeconds - kTrailDelay - timeTrail);
    isKicking = false;
}

void CharacterKick::HideTrail() {
    if (!trailRenderer) return;
    trailRenderer->SetEnabled(false);
    trailRenderer->Clear();
}

// The state ends before the checks, so a miss clears it as well as a hit.
void CharacterKick::Kick() {
    *isInKickState = false;
    if (!lastTarget || !lastTarget->Active() || !Object().Active()) return;
    hitPosition = lastTarget->Position();
    const Ref<GameActor> actor = GameHumanDamageReciever::Resolve(lastTarget->Get<GameActor>());
    if (actor && actor->DeadByDamage(kickDamage)) actor->KilledByAbillity = GameWeaponNameInList::SuperKick;
    Blow{Blow::Kind::Kick, player, Object(), *this, kickDamage, hitPosition}.Strike(*lastTarget);
}

}  // namespace Veltrane
