/*
 * Runs timed power-ups and keeps their timers in the profile under a key for each item number.
 * Activate puts an item in GameStuffControl's shared list and Deactivate takes it out; between
 * them the physics step spends the time, except while paused. UpdateItem reads the stored timers
 * back and refills the time once the cooldown is over. The character changer adds a swap of the
 * player at both ends.
 */
#include "game/store/items/power_ups.h"

#include "engine/physics/physics.h"
#include "game/core/save/base_profile.h"
#include "game/hero/motion/hero_anim_controller.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"
#include "game/store/equip/stuff_control.h"
#include "game/store/property/time_manager.h"
#include "game/store/shop/store_control.h"

namespace Veltrane {

void HeroGameItemPowerUpOk::OnCreate() {
    GameStoreControl& store = *GameStoreControl::Instance();
    store.ShopOpeningEvent.Add(this, &HeroGameItemPowerUpOk::Pause);
    store.ShopCloseningEvent.Add(this, &HeroGameItemPowerUpOk::Continue);
}

bool HeroGameItemPowerUpOk::OnCoolDown() const { return TimeManager::OnCoolDown(cdStartTime, Cooldawn); }

void HeroGameItemPowerUpOk::SaveDuration() const {
    BaseProfile::StoreValue(RemainingDuration, Key(durationStorePrefix));
}

void HeroGameItemPowerUpOk::SaveTimers() const {
    BaseProfile::StoreValue(cdStartTime, Key(cdStartStorePrefix));
    SaveDuration();
}

void HeroGameItemPowerUpOk::Activate() {
    if (std::exchange(isActive, true)) return;
    GameStuffControl::ActivePowerUps->emplace_back(this);
    SaveWhileRunning();
}

void HeroGameItemPowerUpOk::SaveWhileRunning() const {
    // Running is not saved: should the game end now, it ends switched off now, with the time that is left.
    BaseProfile::StoreValue(TimeManager::FileTimeNow(), Key(cdStartStorePrefix));
    SaveDuration();
}

void HeroGameItemPowerUpOk::Deactivate() {
    // A second call must not move the start of the cooldown.
    if (!std::exchange(isActive, false)) return;
    cdStartTime = TimeManager::FileTimeNow();
    SaveTimers();
    RemoveFirst(*GameStuffControl::ActivePowerUps, this);
}

void HeroGameItemPowerUpOk::OnPhysicsStep() {
    if (!isActive || Paused) return;
    remainingUpdateCD -= Clock::Delta();
    // Time goes in whole steps: 10 seconds left become 7, 4, 1 and -2, and the power-up stops
    // after the fourth step.
    if (remainingUpdateCD <= 0) {
        remainingUpdateCD = updateCD;
        RemainingDuration -= updateCD;
        SaveWhileRunning();
    }
    if (RemainingDuration <= 0) Deactivate();
}

void HeroGameItemPowerUpOk::UpdateItem() {
    if (!GameStoreControl::Instance()->BoughtAlredy(this)) return;
    if (isActive) return;  // What is stored is ahead of it: the moment that it would stop if the game ended.
    cdStartTime = BaseProfile::ResolveValueWitoutDefault<int64_t>(Key(cdStartStorePrefix));
    RemainingDuration = BaseProfile::ResolveValueWitoutDefault<int>(Key(durationStorePrefix));
    RemainingCooldawn = TimeManager::RemainingCooldawn(cdStartTime, Cooldawn);
    // Needs cdStartTime from above. During the cooldown the stored rest stays usable; afterwards
    // the full time replaces it, whatever was left.
    if (!OnCoolDown()) ResetDuration();
}

void HeroGameItemPowerUpOk::ResetDuration() {
    // Two units of 60 seconds give 120.
    RemainingDuration = Duration * GameStoreControl::Instance()->CountOf(*this);
    SaveDuration();
}

void HeroGameItemPowerUpOk::OnBuy() {
    // Dates the last switch-off a whole cooldown back, 600 seconds by default, so that a purchase
    // does not start with a wait.
    cdStartTime = TimeManager::FileTimeNow() - Cooldawn * Engine::Duration::kSecond;
    ResetDuration();
    SaveTimers();
}

bool HeroGameItemCharrChanger::CanBeEquiped() const {
    if (!HeroGameItemPowerUpOk::CanBeEquiped()) return false;
    return isActive || (HasRoom() && !PlayerManager::Instance()->Player->IsDead());
}

bool HeroGameItemCharrChanger::HasRoom() const {
    constexpr float kAboveGround = 0.05f;
    const PlayerManager& players = *PlayerManager::Instance();
    const SceneObject& hero = players.Player->Object();
    // Raised by 5 centimetres so that the level rays do not run along the ground. They start a
    // metre left of and behind the hero: a width of 2 covers a metre on either side.
    const Vec3 feet = hero.Position() + kUp * kAboveGround;
    const auto blocked = [&](Vec3 from, Vec3 direction, float metres) {
        return Physics::CastRay(from, direction, metres, players.AnimationController->ObstaclesLayerMask).has_value();
    };
    return !blocked(feet - hero.Right(), hero.Right(), ModelSizeVector.x) &&
           !blocked(feet, hero.Up(), ModelSizeVector.y) &&
           !blocked(feet - hero.Forward(), hero.Forward(), ModelSizeVector.z);
}

void HeroGameItemCharrChanger::Activate() {
    HeroGameItemPowerUpOk::Activate();
    // Walks a copy, since Deactivate removes from the list. Deactivate also resets the player, so
    // the switch to the new one must come last.
    for (const Ref<HeroGameItemPowerUpOk>& running : std::vector(*GameStuffControl::ActivePowerUps)) {
        if (running != this && running.As<HeroGameItemCharrChanger>()) running->Deactivate();
    }
    PlayerManager::Instance()->SwitchPlayer(NewPlayerPrefab);
}

void HeroGameItemCharrChanger::Deactivate() {
    HeroGameItemPowerUpOk::Deactivate();
    PlayerManager::Instance()->ResetPlayer();
}

}  // namespace Veltrane
