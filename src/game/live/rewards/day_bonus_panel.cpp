/*
 * Shows a list of day bonuses and pays the one that is due, then moves on to the next, starting
 * over after the last. The profile holds the index of the next bonus and the day of the last
 * claim. Opening the panel pauses the game, builds the tiles, selects the current one and reveals
 * them one by one. Selecting a tile only changes which rewards are listed; ProceedCurrentBonus
 * pays by the stored index. The list of bonuses must not be empty.
 */
#include "game/live/rewards/day_bonus_panel.h"

#include "engine/ui/graphics.h"
#include "game/core/save/base_profile.h"
#include "game/core/util/helper.h"
#include "game/live/rewards/reward_popup.h"
#include "game/quests/screens/bonus_line.h"
#include "game/store/items/items.h"
#include "game/store/items/registry.h"
#include "game/store/property/time_manager.h"
#include "game/store/shop/store_control.h"
#include "game/ui/hud/level_ui.h"

namespace Veltrane {
namespace {

// Names under which the progress is stored; with other names, existing players would start the
// list again.
constexpr const char *kIndexKey = "BonusIndex", *kTimeKey = "BonusReceiving";
constexpr Vec3 kSelectedScale{1.1f, 1.1f, 1};
constexpr float kRevealSeconds = 0.3f;

}  // namespace

void DailyBonusUIButton::SetIcon(SpritePtr icon) { m_Icon->sprite = std::move(icon); }

void DailyBonusUIButton::SetBackgroundColor(Color color) { m_BackGround->color = color; }

void DailyBonusUIButton::SetTaken(bool taken) {
    m_Checkmark->SetActive(taken);
    m_Icon->Object().SetActive(!taken);
    m_Border->SetActive(!taken);
}

void DailyBonusUIButton::OnClick() { m_Manager->Select(this); }

// A profile without the key yields 0, a day in 1601, so a new player's first bonus is due at once.
void DailyBonusesManager::OnCreate() { bonusReceivingTime = BaseProfile::ResolveValue(kTimeKey, int64_t{0}); }

/// Read where it is used: the list is filled in after the manager is created, and a stored index past its end is
/// damage, replaced by the first day.
int DailyBonusesManager::StoredIndex() const {
    return BaseProfile::ResolveValue(kIndexKey, 0, BaseProfile::Range{0, Count(Bonuses) - 1});
}

bool DailyBonusesManager::SomeBonusAvailable() const { return TimeManager::AnotherDay(bonusReceivingTime); }

void DailyBonusesManager::ShowBonusesPanel() {
    // The panel also works in a scene without the game's interface, where there is nothing to
    // pause.
    if (const auto gameUi = GameUIGame::Instance()) gameUi->Pause();
    BuildList();
    m_ViewPanel->SetActive(true);
}

void DailyBonusesManager::HideBonusesPanel() {
    if (const auto gameUi = GameUIGame::Instance()) gameUi->Resume();
    m_ViewPanel->SetActive(false);
    m_ButtonBonusContainer->DestroyChildren();
    m_InfoRewardContainer->DestroyChildren();
}

void DailyBonusesManager::BuildList() {
    m_ButtonBonusContainer->DestroyChildren();
    std::vector<Ref<DailyBonusUIButton>> tiles;
    const int currentBonusIndex = StoredIndex();
    for (int index = 0; index < Count(Bonuses); ++index) {
        DailyBonusUIButton& tile = *m_BonusButtonObject->Clone(m_ButtonBonusContainer).Get<DailyBonusUIButton>();
        tile.Object().SetLocalScale(kOne);
        tile.BonusID = index;
        tile.m_Manager = this;
        tile.SetIcon(Bonuses[index].Icon);
        // With a current index of 2, tiles 0 and 1 are ticked, tile 2 is plain and the later ones
        // are grey.
        tile.SetTaken(index < currentBonusIndex);
        tile.SetGray(index > currentBonusIndex);
        tile.SetShown(false);
        tiles.emplace_back(tile);
    }
    Select(tiles.at(currentBonusIndex));
    // Ends a reveal still running from an earlier opening, whose tiles have just been destroyed.
    StopRoutines();
    StartRoutine(Reveal(std::move(tiles)));
}

Routine DailyBonusesManager::Reveal(std::vector<Ref<DailyBonusUIButton>> tiles) {
    for (const Ref<DailyBonusUIButton>& tile : tiles) {
        if (!tile) co_return;  // The panel has been closed.
        tile->SetShown(true);
        // Real time, as the panel has paused the game. The fourth tile appears about 0.9 seconds
        // after the first.
        co_await WaitReal(kRevealSeconds);
    }
}

void DailyBonusesManager::Select(const Ref<DailyBonusUIButton>& tile) {
    // Empty on the first selection, and also once the selected tile was destroyed with the panel.
    if (currentSelected) {
        currentSelected->Object().SetLocalScale(kOne);
        currentSelected->SetBackgroundColor(m_UnSelectColor);
    }
    currentSelected = tile;
    tile->Object().SetLocalScale(kSelectedScale);
    tile->SetBackgroundColor(m_SelectColor);

    m_InfoRewardContainer->DestroyChildren();
    const auto addLine = [this](const Ref<SceneObject>& line) {
        return line->Clone(m_InfoRewardContainer).Get<BonusInfoPrimitive>();
    };
    const GameDailyBonus& bonus = Bonuses.at(tile->BonusID);
    // An amount of zero and a missing item get no line.
    if (bonus.Money != 0) addLine(m_InfoPrimitiveMoneyObject)->SetLabel(StringsUtility::FormatNumber(bonus.Money));
    if (bonus.Gems != 0) addLine(m_InfoPrimitiveGemObject)->SetLabel(StringsUtility::FormatNumber(bonus.Gems));
    if (bonus.Item) addLine(m_InfoPrimitiveItemObject)->SetIcon(bonus.Item->ShopVariables.ItemIcon);
}

void DailyBonusesManager::ProceedCurrentBonus() {
    // The panel opens whether or not a bonus is due, so the check is made here, before anything is
    // paid.
    if (!SomeBonusAvailable()) return;
    const int todayBonusIndex = StoredIndex();
    const GameDailyBonus& bonus = Bonuses.at(todayBonusIndex);
    PayReward({CurrencyType::coin, bonus.Money});
    PayReward({CurrencyType::gem, bonus.Gems});
    if (bonus.Item) GameStoreControl::Instance()->Give(bonus.Item, false);

    // Stores the start of the local day in universal time, so the hour of the claim does not
    // matter. At two hours ahead of universal time, this is 22:00 of the previous universal day.
    bonusReceivingTime = Calendar::ToUniversal(Calendar::Local().Midnight()).ticks - Moment::kTicksAt1601;
    // Wraps after the last bonus: with seven of them, index 6 is followed by 0.
    BaseProfile::StoreValue((todayBonusIndex + 1) % Count(Bonuses), kIndexKey);
    BaseProfile::StoreValue(bonusReceivingTime, kTimeKey);
    HideBonusesPanel();
}

}  // namespace Veltrane
