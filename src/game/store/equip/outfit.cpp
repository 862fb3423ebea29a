// The part of the equip engine that dresses models.

#include "engine/render/view.h"
#include "game/store/equip/loadout.h"
#include "game/store/equip/stuff_control.h"
#include "game/store/equip/stuff_helper.h"
#include "game/store/items/abilities.h"
#include "game/store/items/registry.h"
#include "game/store/items/skins.h"

namespace Veltrane {
namespace {

using Slot = GameSkinSlotCore;

// Slots dressed by hanging a cloned prefab on an anchor, while clothes switch on the model's own
// renderers. UpdateAllAccesories clears and refills just these.
constexpr Slot kAccessorySlots[] = {Slot::Hat,           Slot::Mask,       Slot::Glass,       Slot::LeftBracelet,
                                    Slot::RightBracelet, Slot::LeftHuckle, Slot::RightHuckle, Slot::LeftPalm,
                                    Slot::RightPalm,     Slot::LeftToe,    Slot::RightToe};

GameLoadout& Current() { return *GameCharrStoreProfile::CurrentLoadout; }

// For a skin that is not clothes the cast yields null, and the empty list ends the recursion of
// EquipSkin and UnequipSkin.
std::vector<Ref<HeroGameItemAccessoryCore>> AccessoriesOf(const Ref<GameItemSkin>& skin) {
    const Ref<GameItemClothes> clothes = skin.As<GameItemClothes>();
    return clothes ? clothes->RelatedAccesories : std::vector<Ref<HeroGameItemAccessoryCore>>{};
}

void Wear(StuffHelper& model, const GameItemClothes& clothes) {
    for (const Slot slot : clothes.OccupiedSlots) {
        const Ref<SkinnedView> view = model.SlotRenderers.GetRenderer(slot);
        if (!view) continue;
        view->Object().SetActive(true);
        view->materials = clothes.SkinMaterials;
    }
}

/// A default item is one mesh, shown in its first slot.
void WearByDefault(StuffHelper& model, const GameItemClothes& clothes) {
    for (const Slot slot : clothes.OccupiedSlots) {
        const Ref<SkinnedView> view = model.SlotRenderers.GetRenderer(slot);
        if (!view) continue;
        // With OccupiedSlots {Body, Arms} the Body renderer gets the mesh and materials and the
        // Arms renderer is switched off. With HideByDefault both are off.
        const bool shown = slot == clothes.OccupiedSlots.front() && !clothes.HideByDefault;
        view->Object().SetActive(shown);
        if (!shown) continue;
        view->mesh = clothes.SkinMesh;
        view->materials = clothes.SkinMaterials;
    }
}

}  // namespace

int GameStuffControl::IDInSkinSlot(Slot slot) const { return Current().InSkinSlot(slot); }

Ref<HeroGameItemCore> GameStuffControl::ItemInSkinSlot(Slot slot) const {
    return HeroItemsControl::Find(IDInSkinSlot(slot));
}

void GameStuffControl::EquipSkin(const Ref<GameItemSkin>& skin, bool withoutUpdate) {
    if (!skin) return;
    // Displaces whole items, not single slots, so that no half-worn one remains: if skin 5 fills
    // Body and Arms, putting skin 9 on Arms zeroes both before 9 is written. This has to come
    // before the ids are stored, or it would wipe them. The skin itself is passed over, so putting
    // it on again does not remove its abilities.
    for (const Slot slot : skin->OccupiedSlots) {
        const Ref<GameItemSkin> worn = ItemInSkinSlot(slot).As<GameItemSkin>();
        if (worn != skin) UnequipSkin(worn, true, true);
    }
    for (const Slot slot : skin->OccupiedSlots) Current().InSkinSlot(slot) = skin->ID;
    // Accessories displace what they overlap in the same way. They skip the redraw, as the single
    // refresh below shows the whole result.
    for (const auto& accessory : AccessoriesOf(skin)) EquipSkin(accessory, true);
    if (!withoutUpdate) RefreshOutfit();
    GameCharrStoreProfile::SaveLoadout();
}

void GameStuffControl::UnequipSkin(const Ref<GameItemSkin>& skin, bool withAbility, bool withoutUpdate) {
    if (!skin) return;
    for (const Slot slot : skin->OccupiedSlots) Current().InSkinSlot(slot) = 0;
    for (const auto& accessory : AccessoriesOf(skin)) UnequipSkin(accessory, true, true);
    if (!withoutUpdate) RefreshOutfit();
    if (withAbility) {
        // False keeps UnequipAbility from coming back here for the skins related to the ability.
        for (const Ref<HeroGameItemAbility>& ability : skin->RelatedAbilitys) UnequipAbility(ability, false);
    }
    GameCharrStoreProfile::SaveLoadout();
}

std::vector<Ref<HeroGameItemCore>> GameStuffControl::GetSkinConflicts(const Ref<HeroGameItemCore>& item) const {
    std::vector<Ref<HeroGameItemCore>> conflicts;
    const auto skin = ExpectItem<GameItemSkin>(item, "proceed", "skin or accessory");
    // Starts at 1 because slot 0 is the item's main slot, where replacing the worn item is
    // expected. For an item in {Body, Arms}, a worn skin in {Arms, Hands} is a conflict, as its
    // main slot is Arms; one in {Body, Arms} is not. An item of the wrong type gives an empty
    // list.
    for (int i = 1; skin && i < Count(skin->OccupiedSlots); ++i) {
        const Ref<GameItemSkin> worn = ItemInSkinSlot(skin->OccupiedSlots[i]).As<GameItemSkin>();
        if (worn && worn->OccupiedSlots.at(0) != skin->OccupiedSlots[0]) conflicts.emplace_back(worn);
    }
    return conflicts;
}

void GameStuffControl::RefreshOutfit() const {
    std::vector models{CurrentHelper(), CurrentHelperRagdoll()};
    // Missing models must go, because the updates take a null model to mean the hero's: a missing
    // ragdoll would dress the hero twice, and a missing hero would be dereferenced.
    std::erase(models, nullptr);
    for (const Ref<StuffHelper>& model : models) UpdateAllAccesories(model);
    for (const Ref<StuffHelper>& model : models) UpdateClothes(model);
}

void GameStuffControl::UpdateClothes(Ref<StuffHelper> customHelper, const GameLoadout* customLoadout) const {
    StuffHelper& model = *(customHelper ? customHelper : CurrentHelper());
    const GameLoadout& loadout = customLoadout ? *customLoadout : Current();
    // An item in several slots is worn once per slot with the same result, so repeats do no harm.
    for (const auto& [key, id] : loadout.Skin) {
        if (const auto clothes = HeroItemsControl::Find<GameItemClothes>(id)) Wear(model, *clothes);
    }
    for (const Ref<GameItemClothes>& clothes : model.DefaultClotheses) {
        const auto isEmpty = [&](Slot slot) { return loadout.InSkinSlot(slot) == 0; };
        // A default item returns only when all its slots hold 0. One that covers {Body, Arms}
        // stays out while either of them is filled.
        if (std::ranges::all_of(clothes->OccupiedSlots, isEmpty)) WearByDefault(model, *clothes);
    }
}

void GameStuffControl::UpdateAllAccesories(Ref<StuffHelper> customHelper, const GameLoadout* customLoadout) const {
    for (const Slot slot : kAccessorySlots)
        UpdateOneAccesory(customHelper, customLoadout, GameLoadout::KeyFromSkinSlot(slot));
}

void GameStuffControl::UpdateOneAccesory(Ref<StuffHelper> targetHelper, const GameLoadout* targetLoadout,
                                         const std::string& key) const {
    const Slot slot = GameLoadout::SkinSlotFromKey(key);
    const Ref<SceneObject> anchor = (targetHelper ? targetHelper : CurrentHelper())->GetPlaceholder(slot);
    const int id = (targetLoadout ? *targetLoadout : Current()).InSkinSlot(slot);
    const auto accessory = HeroItemsControl::Find<HeroGameItemAccessoryCore>(id);
    // Cleared before the accessory is checked, so a slot that is now empty loses its old model.
    ClearPlaceholder(anchor);
    // An accessory over several slots is hung just once, on the anchor of its first. The anchors
    // of its other slots stay empty.
    if (accessory && accessory->OccupiedSlots.at(0) == slot) ClotheAnAccessory(accessory, anchor);
}

void GameStuffControl::ClearPlaceholder(const Ref<SceneObject>& placeholder) {
    // Destroys everything under the anchor, so nothing permanent may be parented there.
    if (placeholder) placeholder->DestroyChildren();
}

void GameStuffControl::ClotheAnAccessory(const Ref<HeroGameItemAccessoryCore>& accessory,
                                         const Ref<SceneObject>& placeholder) {
    if (!accessory || !placeholder) return;
    if (!accessory->ModelPrefab) return Log::Error("Accesorry model doesn't exist.");
    SceneObject& model = accessory->ModelPrefab->Clone(placeholder);
    // Drops the prefab's own offset and scale, so that the model sits exactly on the anchor.
    model.SetLocalPose({});
    model.SetLocalScale(kOne);
}

// Hides the renderer without touching the loadout, so a later UpdateClothes shows the slot again
// if an item still fills it.
void GameStuffControl::ClearSkinSlot(Slot slot, Ref<StuffHelper> model) {
    const Ref<SkinnedView> view = (model ? model : CurrentHelper())->SlotRenderers.GetRenderer(slot);
    if (view) view->Object().SetActive(false);
}

}  // namespace Veltrane
