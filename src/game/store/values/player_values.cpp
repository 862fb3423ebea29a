/*
 * Holds the player's numbers in memory as bounded items and mirrors them to the profile. A change
 * goes through an item, which clamps it, then through CallChangeEvents, which may store it and
 * tells the listeners. Falls and small gains stay in memory until a full save, made on pause, on
 * quit, when the pause panel opens and when the game or menu scene is unloaded. The lifetime
 * totals are kept by listeners that are attached again at each load of those scenes.
 */
#include "game/store/values/player_values.h"

#include "game/combat/weapons/weapon_controller.h"
#include "game/core/core.h"
#include "game/core/save/base_profile.h"
#include "game/hero/player/player_manager.h"
#include "game/ui/hud/level_ui.h"

namespace Veltrane::inline Hero {
namespace {

using Values = CharacterInfoControl;
using Kind = GameCharInfoType;

constexpr int kLargeSaveStep = 1000;
// These survive ClearPlayerInfo, which also needs the first of them to refill the gems.
constexpr Kind NotClearedInfo[] = {Kind::AllReceivedGems, Kind::TotalReceivedMoney, Kind::TotalSpentMoney,
                                   Kind::TotalTimeInGame};

// In order: start, minimum, maximum, bonus percent per VIP level, and the gain that triggers a
// write. Kinds not named run from 0 to 1,000,000 and are written at each gain of 1.
Values::InfoItem ItemDefaultValues(Kind kind) {
    constexpr int kMost = Values::UniversalMaxValue;
    switch (kind) {
        case Kind::VipLvL: return {0, 0, Values::VipLvLmaxValue, 1, 1};
        case Kind::LvL: return {1, 1, Values::LevelMaxValue, 1, 1};
        case Kind::Money: return {0, 0, Values::MoneyMaxValue, Values::MoneyVipMultipler, kLargeSaveStep};
        case Kind::Experience: return {0, 0, kMost, Values::ExpVipMultipler, kLargeSaveStep};
        case Kind::TotalSpentMoney: return {0, -kMost, kMost, 0, kLargeSaveStep};
        default: return {};
    }
}

// Renaming an enumerator changes its key, so values stored under the old name would no longer be
// found.
std::string KeyOf(Kind kind) { return EnumName(kind) + Values::SavedInfoSubstring; }

/// Toward zero, and no further than an int reaches.
int ToInt(double value) {
    // The clamp must come before the cast, since converting a double outside the range of int is
    // undefined.
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A double holds any int exactly, so the sum is exact before it is limited.
int Sum(int a, int b) { return ToInt(static_cast<double>(a) + b); }

// The multiplier is a percentage per VIP level: 10 at level 3 on an amount of 500 gives 150.
float VipBonus(float multiplier, int amount) {
    return multiplier * static_cast<float>(Values::VipLevel()) * static_cast<float>(amount) / 100;
}

bool KeepsTotals(const std::string& scene) { return scene == SceneKeys::GameMode || scene == SceneKeys::Menu; }

}  // namespace

Values::InfoItem::InfoItem(int start, int min, int max, float multiplier, int step)
    : currentValue(start),
      minValue(min),
      maxValue(max),
      vipMultipler(multiplier),
      changeToSave(step),
      lastSavedValue(start) {}

// The recorded change is the one asked for, not the one that fitted: 999,990 set to 1,000,020
// under a maximum of 1,000,000 records 30 but moves 10.
void Values::InfoItem::SetCurrentValue(int value) {
    lastValueChange = Sum(value, -currentValue);
    currentValue = Clamp(value, minValue, maxValue);
}

void Values::InfoItem::ChangeCurrentValue(int amount, bool useVipMultipler) {
    if (useVipMultipler) amount = ToInt(static_cast<float>(amount) + VipBonus(vipMultipler, amount));
    lastValueChange = amount;
    // Two limits apply: Sum stops at the range of int, then Clamp at the item's own bounds. Money
    // sits close enough to the int limit to need both.
    currentValue = Clamp(Sum(currentValue, amount), minValue, maxValue);
}

void CharacterInfoControl::OnCreate() {
    if (!Register()) return;
    Scenes::Loaded().Add(this, &CharacterInfoControl::OnSceneLoaded);
    Scenes::Unloaded().Add(this, &CharacterInfoControl::OnSceneUnloaded);
    InitInfoDictionary();
}

// Each item starts from its default, which also stands in when the profile has no value. Listeners
// are not told of the values loaded here.
void CharacterInfoControl::InitInfoDictionary() {
    for (const Kind kind : EnumValues<Kind>()) {
        InfoItem& item = InfoItems[kind] = ItemDefaultValues(kind);
        item.SetCurrentValue(BaseProfile::ResolveClamped(KeyOf(kind), item.currentValue,
                                                         BaseProfile::Range{item.minValue, item.maxValue}));
    }
}

void CharacterInfoControl::SetMoney(int value) {
    Put(Kind::Money, value);
    // Reads the value back, so the event carries the clamped balance rather than the argument.
    Server::Get<OnGoldChanged>().Dispatch(Money());
}

void CharacterInfoControl::SetGems(int value) {
    Put(Kind::Gems, value);
    Server::Get<OnGemChanged>().Dispatch(Gems());
}

// Taking 50 from a balance of 30 leaves 0 and returns -30.
int CharacterInfoControl::AddToBalance(bool inGems, int amount) {
    const int before = Balance(inGems);
    (inGems ? SetGems : SetMoney)(Sum(before, amount));
    return Balance(inGems) - before;
}

void CharacterInfoControl::SetInfoValue(Kind kind, int value) {
    InfoItems.at(kind).SetCurrentValue(value);
    CallChangeEvents(kind);
}

int CharacterInfoControl::ChangeInfoValue(Kind kind, int amount, bool useVipMultipler) {
    const int before = GetInfoValue(kind);
    InfoItems.at(kind).ChangeCurrentValue(amount, useVipMultipler);
    // Measured before the listeners run, because a listener may change the same value again.
    const int moved = Sum(GetInfoValue(kind), -before);
    CallChangeEvents(kind);
    return moved;
}

void CharacterInfoControl::CallChangeEvents(Kind kind) {
    InfoItem& item = InfoItems.at(kind);
    // The gain is counted from the last value written here, not from the last change. Money
    // written at 5,000 that falls to 4,200 must reach 6,000 before this writes it again.
    if (item.currentValue - item.lastSavedValue >= item.changeToSave) {
        BaseProfile::StoreValue(item.currentValue, KeyOf(kind));
        item.lastSavedValue = item.currentValue;
    }
    infoEvents[kind](item.currentValue);
}

float CharacterInfoControl::GetVipMult(Kind kind, int vipLevel) const {
    return InfoItems.at(kind).vipMultipler * static_cast<float>(vipLevel);
}

// Gives the bonus that ChangeCurrentValue would add at the present VIP level, without changing
// anything.
int CharacterInfoControl::GetVipAmount(Kind kind, int amount) const {
    return ToInt(VipBonus(InfoItems.at(kind).vipMultipler, amount));
}

void CharacterInfoControl::SaveAllInfoValues() {
    if (Existing() != this) return;
    for (const auto& [kind, item] : InfoItems) BaseProfile::StoreValue(item.currentValue, KeyOf(kind));
}

// Works on the profile first and reloads the live object last, so that it picks up the refilled
// gems. A player who received 120 gems and has 20 left ends with 120.
void CharacterInfoControl::ClearPlayerInfo() {
    for (const Kind kind : EnumValues<Kind>()) {
        if (!Has(NotClearedInfo, kind)) BaseProfile::ClearValue(KeyOf(kind));
    }
    BaseProfile::StoreValue(BaseProfile::ResolveValue(KeyOf(Kind::AllReceivedGems), 0), KeyOf(Kind::Gems));
    if (const Ref<CharacterInfoControl> live = Existing()) live->InitInfoDictionary();
}

void CharacterInfoControl::OnSceneLoaded(const std::string& scene) {
    if (!KeepsTotals(scene)) return;
    AddOnValueChangedEvent(Kind::Gems, {this, &CharacterInfoControl::CountReceivedGems});
    AddOnValueChangedEvent(Kind::Money, {this, &CharacterInfoControl::CountReceivedMoney});
    if (scene != SceneKeys::GameMode) return;
    if (const Ref<GameUIGame> ui = GameUIGame::Instance()) {
        ui->OnPausePanelOpen.Add(this, &CharacterInfoControl::SaveAllInfoValues);
    }
}

void CharacterInfoControl::OnSceneUnloaded(const std::string& scene) {
    if (!KeepsTotals(scene)) return;
    for (auto& [kind, listeners] : infoEvents) listeners.Clear();
    SaveAllInfoValues();
}

// The argument is the new balance, so the size of the gain is read from the item. Spending is
// negative and is not counted.
void CharacterInfoControl::CountReceivedGems(int) {
    const int change = InfoItems.at(Kind::Gems).lastValueChange;
    if (change > 0) SetAllRecievedGems(Sum(AllRecievedGems(), change));
}

void CharacterInfoControl::CountReceivedMoney(int) {
    const int change = InfoItems.at(Kind::Money).lastValueChange;
    if (change >= 0) SetTotalReceivedMoney(Sum(TotalReceivedMoney(), change));
}

void CharacterInfoControl::OnPause(bool paused) {
    if (paused) SaveAllInfoValues();
}

void CharacterInfoControl::OnQuit() {
    // Putting the weapon away saves its ammunition. Whatever goes wrong there, the values are still saved.
    if (const Ref<PlayerManager> players = PlayerManager::Instance()) {
        Guarded(this, [&] { players->DefaultWeaponController()->Deinitialization(); });
    }
    SaveAllInfoValues();
}

}  // namespace Veltrane::inline Hero
