#pragma once

#include "engine/audio/speaker.h"
#include "engine/render/fwd.h"
#include "engine/ui/fwd.h"
#include "game/combat/fwd.h"
#include "game/hero/fwd.h"

namespace Veltrane {

struct GameHeroWeaponSlot;

/// The scene's muzzle flashes and tracers, and its weapon-choice panel.
class GameHeroWeaponManager : public Component {
public:
    static constexpr int kOrder = -100;  ///< The hero is set up in a creation step, and asks for it.

    Ref<GameGunFX> GunShotSfx, LaserShotSfx, AlternativeLaserShotSfx;
    bool DoFlash = true;
    float FlashDuration = 0.1f;
    Ref<SceneObject> chooseWeaponPanel;

    static Ref<GameHeroWeaponManager> Instance();

    /// The attack's sound and, for a firearm, its muzzle flash.
    static void AnnounceAttack(const GameHeroWeapon& weapon, Ref<Speaker> source);

    Ref<GameGunFX> GetShotSFX(GameShotFXType type) const;
    void StartShootSFX(Ref<SceneObject> parent, GameShotFXType type);
    void StopShootSFX() { isFlashing = false; }
    void StartTraceSfx(Ref<SceneObject> parent, Ref<SceneObject> traceSfx, Vec3 shootDirection,
                       float traceLength) const;
    void ResetShootSFX();
    void CloseWeaponPanel() const;

private:
    void OnCreate() override;
    void OnFrame() override;

    float flashTimeout = 0;
    bool isFlashing = false;
};

/// One slot's button on the weapon-choice panel. A locked slot is unlocked by watching a video.
class GameHeroUIWeaponHelper : public Component {
public:
    int RelatedSlotIndex = 0;
    Ref<UiButton> Button;     ///< Default: the one on this object.
    Ref<UiImage> ButtonIcon;  ///< Default: the one on this object.
    Ref<UiImage> WeaponIcon, bgSelect, bgNormal, bgClose;
    SpritePtr EmptySlotIcon;
    Ref<SceneObject> objLocked, objAdd;  ///< Optional.

    void Refresh();

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }

    const GameHeroWeaponSlot& Slot() const;
    void OnClick();
    void UnlockSlot();
};

}  // namespace Veltrane
