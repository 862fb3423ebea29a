/*
 * Maps weapon and outfit slots to the string keys the loadout is saved under, and moves the
 * loadout between memory and the profile. The constructor and Fields draw on the same key table,
 * so a loadout has an entry for every outfit slot whether it is new or read back. The profile
 * class works on one static current loadout: LoadLoadout replaces its contents, SaveLoadout writes
 * it whole, and code that changes it in between has to call SaveLoadout itself.
 */
#include "game/store/equip/loadout.h"

#include "engine/storage/archive.h"
#include "game/core/save/base_profile.h"
#include "game/store/items/skins.h"

namespace Veltrane {
namespace {

using Slot = GameSkinSlotCore;

// These strings are the saved form and some differ from the slot's name (Thighs is kept as
// "UpperLegsID"), so a changed string no longer finds the value stored under the old one.
const OrderedMap<Slot, std::string>& SkinKeys() {
    static const OrderedMap<Slot, std::string> keys{
        {Slot::Head, "HeadID"},
        {Slot::Face, "FaceID"},
        {Slot::Body, "BodyID"},
        {Slot::Arms, "ArmsID"},
        {Slot::Forearms, "ForearmsID"},
        {Slot::Hands, "HandsID"},
        {Slot::Thighs, "UpperLegsID"},
        {Slot::Shins, "LowerLegsID"},
        {Slot::Foots, "FootsID"},
        {Slot::Hat, "HatID"},
        {Slot::Glass, "GlassID"},
        {Slot::Mask, "MaskID"},
        {Slot::LeftBracelet, "LeftBraceletID"},
        {Slot::RightBracelet, "RightBraceletID"},
        {Slot::LeftHuckle, "LeftHuckleID"},
        {Slot::RightHuckle, "RightHuckleID"},
        {Slot::LeftPalm, "LeftPalmID"},
        {Slot::RightPalm, "RightPalmID"},
        {Slot::LeftToe, "LeftToeID"},
        {Slot::RightToe, "RightToeID"},
        {Slot::ExternalBody, "ExternalBodyID"},
        {Slot::ExternalForearms, "ExternalForearmsID"},
        {Slot::ExternalFoots, "ExternalFootsID"},
    };
    return keys;
}

// "WeaponSlot3" gives 3. A key without the prefix gives nothing, which lets Fields drop it quietly
// while WeaponSlotFromKey fails on it.
std::optional<int> ParseWeaponKey(std::string_view key) {
    if (!key.starts_with(GameLoadout::WeaponsKeyPrefix)) return std::nullopt;
    return ParseInt(key.substr(GameLoadout::WeaponsKeyPrefix.size()));
}

}  // namespace

GameLoadout::GameLoadout() {
    for (const auto& [slot, key] : SkinKeys()) Skin[key] = 0;
}

void GameLoadout::Fields(Archive& field) {
    field("Weapons", Weapons);
    field("Skin", Skin);
    field("ActiveSuperpowers", ActiveSuperpowers);
    field("PasiveSuperpowers", PasiveSuperpowers);
    if (!field.IsReading()) return;
    // A damaged text may lack outfit slots, or name weapon slots that are none.
    for (const auto& [slot, key] : SkinKeys()) Skin[key];
    // Walks a copy, since erasing from the map being walked would invalidate the loop's position.
    for (const auto& [key, id] : OrderedMap(Weapons)) {
        if (!ParseWeaponKey(key)) Weapons.erase(key);
    }
}

std::string GameLoadout::KeyFromWeaponSlot(int slotIndex) { return Format("{}{}", WeaponsKeyPrefix, slotIndex); }

int GameLoadout::WeaponSlotFromKey(std::string_view key) {
    const std::optional<int> slot = ParseWeaponKey(key);
    if (!slot) Fail(Format("\"{}\" names no weapon slot", key));
    return *slot;
}

const std::string& GameLoadout::KeyFromSkinSlot(GameSkinSlotCore slot) { return SkinKeys().at(slot); }

GameSkinSlotCore GameLoadout::SkinSlotFromKey(std::string_view key) {
    for (const auto& [slot, slotKey] : SkinKeys()) {
        if (slotKey == key) return slot;
    }
    Fail(Format("\"{}\" names no outfit slot", key));
}

std::vector<int> GameLoadout::GetEquipedSkinIDs() const {
    std::vector<int> ids;
    for (const auto& [key, id] : Skin) {
        // An item that fills several slots is stored under each of them. With 7 in Body and Arms
        // and 0 in Hat the result is {7}, so a caller that adds up bonuses counts the item once.
        if (id != 0 && !Has(ids, id)) ids.push_back(id);
    }
    return ids;
}

std::vector<int> GameLoadout::AllValues() const {
    std::vector<int> ids;
    for (const auto* slots : {&Skin, &Weapons}) {
        for (const auto& [key, id] : *slots) ids.push_back(id);
    }
    return ids;
}

Ref<GameCharrStoreProfile> GameCharrStoreProfile::Instance() {
    if (!*instance) Fail("PlayerStoreProfile is not initialized");
    return *instance;
}

void GameCharrStoreProfile::SaveLoadout() { BaseProfile::StoreValue(*CurrentLoadout, loadoutSavingKey); }

void GameCharrStoreProfile::LoadLoadout() {
    using BaseProfile::Detail::Outcome;
    // Read into a local first, so the current loadout changes only once the outcome is known: to
    // the stored one or to a fresh default.
    std::optional<GameLoadout> stored;
    std::string why;
    std::vector<std::string> replaced;
    const Outcome outcome = BaseProfile::Detail::TryRead(loadoutSavingKey, stored, &why, &replaced);
    if (outcome == Outcome::Read) {
        // What could not be used of it takes its default, stored over the old at the next change as below.
        if (!replaced.empty()) BaseProfile::Detail::WarnUnusableParts(loadoutSavingKey, replaced);
        *CurrentLoadout = std::move(*stored);
        return;
    }
    // The new one is stored over the old at the next change of the loadout.
    if (outcome == Outcome::Unusable)
        BaseProfile::Detail::WarnUnusable(loadoutSavingKey, why);
    else
        Log::Warning("Cant find saved loadout. Creating new one.");
    *CurrentLoadout = {};
}

void GameCharrStoreProfile::ClearLoadout() { BaseProfile::ClearValue(loadoutSavingKey); }

}  // namespace Veltrane
