#pragma once

#include "game/camerakit/fwd.h"
#include "game/combat/fwd.h"
#include "game/core/wiring/singleton.h"
#include "game/hero/fwd.h"
#include "game/store/fwd.h"

namespace Veltrane {

/// Knows which hero is in play, and swaps him for another and back.
class PlayerManager : public SingletonNormal<PlayerManager> {
public:
    /// After the cameras, the input, the pool and the player's values; before whoever equips the hero.
    static constexpr int kOrder = -20;

    LayerMask PlayerSignlineMask = 0;
    float PlayerSignlineRadius = 50;

    // Of the hero in play.
    Ref<Veltrane::Player> Player;
    Ref<GameHeroWeaponController> WeaponController;
    Ref<HeroAnimController> AnimationController;
    Ref<StuffHelper> CurrentStuffHelper;

    // Of the hero that the scene began with.
    Ref<StuffHelper> DefaultStuffHelper() const { return defaultStuff; }
    Ref<StuffHelper> DefaultRagdollStuffHelper() const { return defaultRagdollStuff; }
    Ref<GameHeroWeaponController> DefaultWeaponController() const { return defaultWeapons; }
    Ref<HeroAnimController> DefaulAnimationController() const { return defaultAnimation; }
    Ref<Veltrane::Player> DefaulPlayer() const { return defaultPlayer; }
    Ref<PlayerSetuperHelper> GetDefaultHelper();

    void SetDefualtPlayer();
    void SwitchPlayer(Ref<SceneObject> heroTemplate);
    /// Does nothing while the default hero is in play.
    void ResetPlayer();

    /// What enemies should hit: the driver in a vehicle, the ragdoll on the ground, else the hero.
    Ref<GameActor> PlayerAsTarget() const;
    /// The hero's ragdoll twin, made when missing.
    Ref<SceneObject> PlayerRagdoll();
    bool PlayerIsDefault() const { return Player == defaultPlayer; }
    bool IsOriginalPlayer() const { return currPlayerInstance == defaultPlayerInstance; }
    bool IsGettingInOrOut() const;
    bool WeaponIsRecharging() const;

    /// Whether nothing blocks the way from the hero to the target. An actor is looked for from aim point to aim point.
    bool OnPlayerSignline(const SceneObject& target) const;
    bool OnPlayerSignline(const GameActor& target) const;
    bool OnPlayerSignline(const GameActor& target, float maxDistance) const;

private:
    void OnCreate() override;

    void ReleaseHero();
    /// Hides the hero in play and his twin, and destroys both unless they are the default ones.
    void DismissHero();
    void TakeHero(PlayerSetuperHelper& helper);
    void PutInPlay(PlayerSetuperHelper& helper);
    void RefreshQuestArrowAndKick();
    Ref<SceneObject> MakeRagdollTwin() const;

    Ref<StuffHelper> defaultStuff, defaultRagdollStuff;
    Ref<GameHeroWeaponController> defaultWeapons;
    Ref<HeroAnimController> defaultAnimation;
    Ref<Veltrane::Player> defaultPlayer;
    Ref<SceneObject> defaultPlayerInstance;
    Ref<PlayerSetuperHelper> defaultHelper;
    Ref<SceneObject> defaultRagdollInstance;
    Ref<GameCamModeCore2> defaulCameraMode;
    Ref<SceneObject> currPlayerInstance;
    Ref<SceneObject> playerRagdollInstance;
};

}  // namespace Veltrane
