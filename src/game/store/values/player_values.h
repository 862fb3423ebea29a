#pragma once

#include "game/core/wiring/singleton.h"
#include "game/store/fwd.h"

namespace Veltrane {

/// The names are the stems of the profile keys.
enum class GameCharInfoType : int {
    Money,
    Gems,
    Experience,
    LvL,
    VipLvL,
    UpgradePoints,
    AllReceivedGems,
    TotalReceivedMoney,
    TotalSpentMoney,
    TotalTimeInGame,
};

}  // namespace Veltrane

namespace Veltrane::inline Hero {

/// The player's counted values: the one place where they are read, changed, announced and saved. A gain is written
/// once it amounts to `changeToSave`; a fall waits for the next full save.
class CharacterInfoControl : public SingletonDontDestroy<CharacterInfoControl> {
public:
    static constexpr int UniversalMaxValue = 1'000'000, MoneyMaxValue = 2'147'000'000;
    static constexpr int VipLvLmaxValue = 5, LevelMaxValue = 50;
    static constexpr float MoneyVipMultipler = 10, ExpVipMultipler = 20;
    static constexpr const char* SavedInfoSubstring = "PlayerInfo";

    using Kind = GameCharInfoType;
    using OnInfoValueChanged = Callback<void(int)>;

    struct InfoItem {
        int currentValue = 0;
        int minValue = 0, maxValue = UniversalMaxValue;
        float vipMultipler = 1;  ///< Bonus percent for each VIP level.
        int changeToSave = 1;
        int lastSavedValue = 0;
        int lastValueChange = 0;  ///< With the VIP bonus, before clamping.

        InfoItem() = default;
        InfoItem(int start, int min, int max, float multiplier, int step);

        void SetCurrentValue(int value);
        void ChangeCurrentValue(int amount, bool useVipMultipler);
    };

    static int Money() { return Of(Kind::Money); }
    static int Gems() { return Of(Kind::Gems); }
    static int AllRecievedGems() { return Of(Kind::AllReceivedGems); }
    static int Experience() { return Of(Kind::Experience); }
    static int Level() { return Of(Kind::LvL); }
    static int VipLevel() { return Of(Kind::VipLvL); }
    static int UpgradePoints() { return Of(Kind::UpgradePoints); }
    static int TotalReceivedMoney() { return Of(Kind::TotalReceivedMoney); }
    static int TotalSpentMoney() { return Of(Kind::TotalSpentMoney); }
    static int TotalTimeInGame() { return Of(Kind::TotalTimeInGame); }

    /// These two, and nothing else, dispatch `OnGoldChanged` and `OnGemChanged`, with the value as stored.
    static void SetMoney(int value);
    static void SetGems(int value);
    static void SetAllRecievedGems(int value) { Put(Kind::AllReceivedGems, value); }
    static void SetExperience(int value) { Put(Kind::Experience, value); }
    static void SetLevel(int value) { Put(Kind::LvL, value); }
    static void SetVipLevel(int value) { Put(Kind::VipLvL, value); }
    static void SetUpgradePoints(int value) { Put(Kind::UpgradePoints, value); }
    static void SetTotalReceivedMoney(int value) { Put(Kind::TotalReceivedMoney, value); }
    static void SetTotalSpentMoney(int value) { Put(Kind::TotalSpentMoney, value); }
    static void SetTotalTimeInGame(int value) { Put(Kind::TotalTimeInGame, value); }

    /// Gems if `inGems`, else money. `AddToBalance` goes through the two setters, cannot overflow, and returns how far
    /// the balance moved, which the bounds may make less than `amount`.
    static int Balance(bool inGems) { return inGems ? Gems() : Money(); }
    static int AddToBalance(bool inGems, int amount);

    int GetInfoValue(Kind kind) const { return InfoItems.at(kind).currentValue; }
    void SetInfoValue(Kind kind, int value);
    /// The road of rewards and pick-ups. Returns how far the value moved: the amount with its bonus, within the bounds.
    int ChangeInfoValue(Kind kind, int amount, bool useVipMultipler = false);
    int GetMaxValue(Kind kind) const { return InfoItems.at(kind).maxValue; }
    void AddSpendMoney(int money) { SetTotalSpentMoney(TotalSpentMoney() + money); }

    /// The bonus in percent.
    float GetVipMult(Kind kind) const { return GetVipMult(kind, GetInfoValue(Kind::VipLvL)); }
    float GetVipMult(Kind kind, int vipLevel) const;
    /// The bonus alone.
    int GetVipAmount(Kind kind, int amount) const;

    /// Listeners hear every change, whether or not the value moved, and are all dropped when the game or the menu
    /// scene is unloaded.
    void AddOnValueChangedEvent(Kind kind, OnInfoValueChanged listener) { infoEvents[kind].Add(std::move(listener)); }
    void RemoveOnValueChangedEvent(Kind kind, const OnInfoValueChanged& listener) { infoEvents[kind].Remove(listener); }

    void SaveAllInfoValues();
    /// Takes the values from the store again, or their defaults.
    void InitInfoDictionary();
    /// The progress reset. It keeps the totals, and leaves the player every gem he ever received.
    static void ClearPlayerInfo();

private:
    static int Of(Kind kind) { return Instance()->GetInfoValue(kind); }
    static void Put(Kind kind, int value) { Instance()->SetInfoValue(kind, value); }

    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    void CallChangeEvents(Kind kind);
    void OnSceneLoaded(const std::string& scene);
    void OnSceneUnloaded(const std::string& scene);
    void CountReceivedGems(int);
    void CountReceivedMoney(int);

    std::map<Kind, InfoItem> InfoItems;
    std::map<Kind, Event<int>> infoEvents;
};

}  // namespace Veltrane::inline Hero
