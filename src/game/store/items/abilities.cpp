/*
 * Switches superpowers on and off by setting flags on the default hero, and keeps the two rows of
 * slots that hold them. Adding or removing one changes its slot and the hero at once, then writes
 * both rows to the current loadout as item numbers. Restoring takes two calls in this order:
 * LoadAbilities fills the rows, then EnableEbilities switches on what they hold.
 */
#include "game/store/items/abilities.h"

#include "game/hero/motion/hero_anim_controller.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"
#include "game/hero/powers/character_kick.h"
#include "game/store/equip/loadout.h"
#include "game/store/items/registry.h"
#include "game/store/items/skins.h"

namespace Veltrane {
namespace {

// Superpowers belong to the hero himself, not to whoever a model changer has put in his place.

HeroAnimController& Motion() { return *PlayerManager::Instance()->DefaulAnimationController(); }

Player& TheHero() { return *PlayerManager::Instance()->DefaulPlayer(); }

void ShowButton(const Ref<SceneObject>& button, bool shown) {
    if (button) button->SetActive(shown);
}

std::span<int> SavedRow(bool active) {
    GameLoadout& loadout = *GameCharrStoreProfile::CurrentLoadout;
    return active ? std::span<int>(loadout.ActiveSuperpowers) : std::span<int>(loadout.PasiveSuperpowers);
}

constexpr bool kRows[] = {true, false};

}  // namespace

void HeroGameItemGameFly::Switch(bool on) const {
    // The explosion flag is tested first, so an item with both flags set gives that immunity
    // alone. Neither immunity touches flight or its button.
    if (ExplosionInvulnerInFly) {
        Motion().SetExplosionInvulStatus(on);
    } else if (CollisionInvulnerInFly) {
        Motion().SetCollisionInvulStatus(on);
    } else {
        Motion().UseSuperFly = on;
        ShowButton(FlyButton, on);
    }
}

void HeroGameItemGameFly::Disable() {
    Switch(false);
    Motion().Reset();
    TheHero().ResetMoveState();
}

void HeroGameItemGameRope::Switch(bool on) const {
    if (UseInFly) {
        Motion().UseRopeWhileFlying = on;
    } else {
        Motion().useRope = on;
        ShowButton(ShotRopeButton, on);
    }
}

void HeroGameItemHeroSuperKick::Switch(bool on) const {
    TheHero().Object().GetBelow<CharacterKick>()->SetEnabled(on);
    ShowButton(KickButton, on);
}

void HeroGameItemHeroSuperLanding::Switch(bool on) const {
    if (SuperLandingExplosion) {
        TheHero().UseSuperLandingExplosion = on;
    } else {
        Motion().useSuperheroLandings = on;
        TheHero().UpdateOnFallImpact();
    }
}

void HeroGameItemHeroWallClimb::Enable() { Motion().EnableClimbWalls = true; }

void HeroGameItemHeroWallClimb::Disable() {
    Motion().EnableClimbWalls = false;
    Motion().Reset();
}

namespace CharAbilityControl {

using AbilityRef = Ref<HeroGameItemAbility>;

std::span<AbilityRef> Row(bool active) {
    return active ? std::span<AbilityRef>(*ActiveAbilities) : std::span<AbilityRef>(*PasiveAbilities);
}

// The slot number counts within the ability's own row: 3 fails for an active one but is the fourth
// slot of the passive row.
void AddAbility(const AbilityRef& ability, int slotNumber) {
    if (!ability) return;
    const std::span<AbilityRef> row = Row(ability->IsActive);
    if (slotNumber < 0 || slotNumber >= Count(row)) Fail(Format("There is no superpower slot {}", slotNumber));
    // The old one goes off before the new one comes on, because both may drive the same flag: with
    // two ropes, the other order would leave useRope false.
    if (const AbilityRef replaced = std::exchange(row[slotNumber], ability)) replaced->Disable();
    ability->Enable();
    SaveAbilities();
}

void RemoveAbility(const AbilityRef& ability) {
    if (!ability) return;
    if (const int slot = GetSlotIndex(ability); slot >= 0) {
        Row(ability->IsActive)[slot] = nullptr;
        ability->Disable();
    }
    SaveAbilities();
}

bool IsAbilityAdded(const AbilityRef& ability) { return GetSlotIndex(ability) >= 0; }

// Looks in the row that IsActive names and compares item numbers, not references. The lowest
// matching slot wins. The ability must not be empty.
int GetSlotIndex(const AbilityRef& ability) {
    const std::span<AbilityRef> row = Row(ability->IsActive);
    const auto found =
        std::ranges::find_if(row, [&](const AbilityRef& held) { return held && held->ID == ability->ID; });
    return found == row.end() ? -1 : static_cast<int>(found - row.begin());
}

void SaveAbilities() {
    for (const bool active : kRows) {
        // An empty slot is saved as 0: a row with item 12 in the middle becomes 0, 12, 0. Saved
        // and live rows must be equally long, because the copies here and in LoadAbilities run for
        // the length of their source.
        std::ranges::transform(Row(active), SavedRow(active).begin(),
                               [](const AbilityRef& held) { return held ? held->ID : 0; });
    }
    GameCharrStoreProfile::SaveLoadout();
}

// Overwrites the rows without disabling what they held.
void LoadAbilities() {
    for (const bool active : kRows) {
        std::ranges::transform(SavedRow(active), Row(active).begin(), HeroItemsControl::Find<HeroGameItemAbility>);
    }
}

void EnableEbilities() {
    for (const bool active : kRows) {
        for (const AbilityRef& held : Row(active)) {
            if (held) held->Enable();
        }
    }
}

bool SkinCanBeRemoved(const Ref<GameItemSkin>& skin, const AbilityRef& ability) {
    // The ability asked about is left out by reference. If two slotted superpowers share a skin,
    // asking for either gives false, since the other still needs it.
    const auto needsIt = [&](const AbilityRef& held) {
        return held && held != ability && Has(held->RelatedSkins, skin);
    };
    return std::ranges::none_of(*ActiveAbilities, needsIt) && std::ranges::none_of(*PasiveAbilities, needsIt);
}

}  // namespace CharAbilityControl
}  // namespace Veltrane
