#pragma once

#include "game/store/items/item.h"

namespace Veltrane {

/// A superpower: it works for as long as it sits in a slot. Buttons are optional.
class HeroGameItemAbility : public HeroGameItemCore {
public:
    std::vector<Ref<GameItemSkin>> RelatedSkins;  ///< Worn while it is set.
    bool IsActive = false;                        ///< Its row of slots: active or passive.

    virtual void Enable() {}
    virtual void Disable() {}
    bool SameParametrWithOther(const ItemParameters&) const override { return true; }
};

/// Flight, or with a flag set one immunity in flight.
class HeroGameItemGameFly : public HeroGameItemAbility {
public:
    Ref<SceneObject> FlyButton;
    bool ExplosionInvulnerInFly = false, CollisionInvulnerInFly = false;

    void Enable() override { Switch(true); }
    void Disable() override;

private:
    void Switch(bool on) const;
};

/// The rope, or its use in flight.
class HeroGameItemGameRope : public HeroGameItemAbility {
public:
    Ref<SceneObject> ShotRopeButton;
    bool UseInFly = false;

    void Enable() override { Switch(true); }
    void Disable() override { Switch(false); }

private:
    void Switch(bool on) const;
};

class HeroGameItemHeroSuperKick : public HeroGameItemAbility {
public:
    Ref<SceneObject> KickButton;

    void Enable() override { Switch(true); }
    void Disable() override { Switch(false); }

private:
    void Switch(bool on) const;
};

/// Unharmed landings, or their explosion.
class HeroGameItemHeroSuperLanding : public HeroGameItemAbility {
public:
    bool SuperLandingExplosion = false;

    void Enable() override { Switch(true); }
    void Disable() override { Switch(false); }

private:
    void Switch(bool on) const;
};

class HeroGameItemHeroWallClimb : public HeroGameItemAbility {
public:
    void Enable() override;
    void Disable() override;
};

/// The superpower slots. They are saved in the loadout.
namespace CharAbilityControl {

inline RunStatic<std::array<Ref<HeroGameItemAbility>, 3>> ActiveAbilities;
inline RunStatic<std::array<Ref<HeroGameItemAbility>, 5>> PasiveAbilities;

std::span<Ref<HeroGameItemAbility>> Row(bool active);

/// Replaces what the slot held. It does not look for the same superpower in other slots.
void AddAbility(const Ref<HeroGameItemAbility>& ability, int slotNumber);
void RemoveAbility(const Ref<HeroGameItemAbility>& ability);
bool IsAbilityAdded(const Ref<HeroGameItemAbility>& ability);
/// -1 when it is not in its row.
int GetSlotIndex(const Ref<HeroGameItemAbility>& ability);

void SaveAbilities();
/// Enables nothing.
void LoadAbilities();
void EnableEbilities();

/// Whether no slotted superpower but `ability` needs the skin.
bool SkinCanBeRemoved(const Ref<GameItemSkin>& skin, const Ref<HeroGameItemAbility>& ability);

}  // namespace CharAbilityControl
}  // namespace Veltrane
