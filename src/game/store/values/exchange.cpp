/*
 * Runs the screen that exchanges one of the player's currencies for another. The slider counts
 * whole steps; its handler passes the amount to the processor, recomputes the figures and redraws
 * the views, which sets the slider again. That circle ends when the handler finds the chosen
 * amount unchanged. The extended screen adds a target cost, for which it picks the slider's
 * position on opening.
 */
#include "game/store/values/exchange.h"

#include "engine/ui/ui.h"
#include "game/core/save/data_manager.h"
#include "game/core/util/helper.h"

namespace Veltrane::inline GameConvert {

using StringsUtility::FormatNumber;

void GameConvertCurrency::SetCurrency(int value) {
    // Holds a number of whole steps and not an amount: with a step of 10, a value of 35 gives 3. A
    // negative value or a step of 0 gives none.
    m_InnerCurrency = value < 0 || GetStepCurrency() == 0 ? 0 : value / GetStepCurrency();
    ProcessExchange();
}

int GameConvertCurrency::GetCurrencyForSpecificOutCurrencyNumber(int number) const {
    if (number <= 0) return 0;
    const int perStep = m_Config->currencyCount * m_Config->rate;
    // Division rounded up: with 10 to a step, 20 needs 2 and 21 needs 3. Taking one off first,
    // instead of adding to `number`, keeps large numbers from overflowing.
    return perStep == 0 ? number : (number - 1) / perStep + 1;
}

void GameConvertViewManager::OnEnable() {
    CharacterInfoControl& values = *CharacterInfoControl::Instance();
    // The VIP level is watched as well, since the bonus and the VIP views depend on it.
    // `OnDisable` must remove the same three.
    for (const GameCharInfoType kind : {m_InCurrencyType, m_OutCurrencyType, GameCharInfoType::VipLvL}) {
        values.AddOnValueChangedEvent(kind, {this, &GameConvertViewManager::OnValueChanged});
    }
    Reset();
}

void GameConvertViewManager::OnDisable() {
    const Ref<CharacterInfoControl> values = CharacterInfoControl::Existing();
    if (!values) return;
    for (const GameCharInfoType kind : {m_InCurrencyType, m_OutCurrencyType, GameCharInfoType::VipLvL}) {
        values->RemoveOnValueChangedEvent(kind, {this, &GameConvertViewManager::OnValueChanged});
    }
}

void GameConvertViewManager::OnValueChanged(int) {
    // The figures come first, as the views are drawn from them. The value passed in is not used;
    // balances are read afresh.
    CalculateCurrency();
    UpdateViews();
}

void GameConvertViewManager::Increase() const {
    m_ExchangeSlider->SetValue(m_ExchangeSlider->Value() + static_cast<float>(m_StepCurrency));
}

void GameConvertViewManager::Decrease() const {
    m_ExchangeSlider->SetValue(m_ExchangeSlider->Value() - static_cast<float>(m_StepCurrency));
}

void GameConvertViewManager::OnSliderValueChanged(float value) {
    // With a step of 10, slider position 3 stands for an amount of 30.
    m_Processor->SetCurrency(m_StepCurrency * static_cast<int>(value));
    // Setting the slider in `UpdateSlider` can call this handler again; an unchanged choice stops
    // here, or the two could go on calling each other.
    if (m_Processor->GetCurrency() == m_InCurrency) return;
    m_InCurrency = m_Processor->GetCurrency();
    CalculateCurrency();
    UpdateViews();
}

void GameConvertViewManager::Exchange() {
    // Paying shortens the slider, which may lower the choice: what is owed is noted first.
    const int paid = m_InCurrency, received = m_OutCurrency;
    CharacterInfoControl& values = *CharacterInfoControl::Instance();
    values.ChangeInfoValue(m_InCurrencyType, -paid);
    values.ChangeInfoValue(m_OutCurrencyType, received, true);
    // Saved after both balances have changed, so that this save holds the payment together with
    // what it bought.
    DataManager::SavePaidState();
    Reset();
}

void GameConvertViewManager::Reset() {
    m_Processor->Reset();
    // Cleared before the slider moves, so its handler finds no change and returns early. That is
    // why the figures and views are brought up to date directly below.
    m_InCurrency = m_OutCurrency = m_OutBonusCurrency = 0;
    m_ExchangeSlider->SetValue(0);
    CalculateCurrency();
    UpdateViews();
}

void GameConvertViewManager::CalculateCurrency() {
    const CharacterInfoControl& values = *CharacterInfoControl::Instance();
    m_CurrentInCurrency = values.GetInfoValue(m_InCurrencyType);
    m_CurrentOutCurrency = values.GetInfoValue(m_OutCurrencyType);
    m_OutCurrency = m_Processor->GetExchangeCurrency();
    m_OutBonusCurrency = values.GetVipAmount(m_OutCurrencyType, m_OutCurrency);
    m_RemainingInCurrency = m_CurrentInCurrency - m_InCurrency;
    // Capped so that the sum cannot overflow: with 2,147,483,600 held and 100 to come, just 47 is
    // added. The VIP bonus is left out here and has its own label.
    m_RemainingOutCurrency =
        m_CurrentOutCurrency + std::min(m_OutCurrency, std::numeric_limits<int>::max() - m_CurrentOutCurrency);
}

void GameConvertViewManager::UpdateViews() {
    m_ExchangeButton->interactable = m_OutCurrency > 0;
    m_RemainigBalanceRect->SetActive(m_OutCurrency > 0);
    UpdateLabels();
    const bool isVip = CharacterInfoControl::VipLevel() > 0;
    m_GetVipButton->SetActive(!isVip);
    m_VipObject->SetActive(isVip);
    m_RemainigBonusOutCurrencyLabel->Object().SetActive(isVip);
    // Offered when the player has none of the currency to pay with.
    m_GetGemButton->SetActive(m_CurrentInCurrency <= 0);
    UpdateSlider();
}

void GameConvertViewManager::UpdateLabels() const {
    m_BalanceInCurrencyLabel->text = FormatNumber(m_CurrentInCurrency);
    m_BalanceOutCurrencyLabel->text = FormatNumber(m_CurrentOutCurrency);
    m_InCurrencyLabel->text = FormatNumber(m_InCurrency);
    m_OutCurrencyLabel->text = FormatNumber(m_OutCurrency);
    m_ProfitLabel->text = ReplaceAll(ReplaceAll(m_ProfitLabelFormat, "{g}", FormatNumber(m_RemainingInCurrency)), "{m}",
                                     FormatNumber(m_RemainingOutCurrency));
    m_RemainigBonusOutCurrencyLabel->text = "+" + FormatNumber(m_OutBonusCurrency);
}

// Each change to the slider may come back through its handler before the next line runs.
void GameConvertViewManager::UpdateSlider() {
    m_StepCurrency = m_Processor->GetStepCurrency();
    const auto steps = [this](int amount) {
        // Whole steps: 35 held at a step of 10 gives a top of 3, and the remaining 5 cannot be
        // chosen. A step of 0 gives 0 and avoids the division.
        return static_cast<float>(m_StepCurrency == 0 ? 0 : amount / m_StepCurrency);
    };
    m_ExchangeSlider->SetMin(0);
    // When a shorter range lowers the slider, the handler lowers `m_InCurrency` too, and the next
    // line then reads the new choice.
    m_ExchangeSlider->SetMax(steps(m_CurrentInCurrency));
    m_ExchangeSlider->SetValue(steps(m_InCurrency));
    m_ExchangeSlider->interactable = CanIncrease() || CanDecrease();
    m_PlusButton->interactable = CanIncrease();
    m_MinusButton->interactable = CanDecrease();
}

void GameExtendedConvertManager::SetTargetCost(int cost) {
    // Has to be set before the screen is enabled, because `OnEnable` reads it and `OnDisable`
    // clears it.
    if (cost > 0) m_targetCost = cost;
}

void GameExtendedConvertManager::OnEnable() {
    // Goes first because it sets the slider's range, against which the target is checked, and puts
    // the slider at 0.
    GameConvertViewManager::OnEnable();
    const int target = m_Processor->GetCurrencyForSpecificOutCurrencyNumber(m_targetCost);
    if (m_ExchangeSlider->Max() >= static_cast<float>(target)) {
        // Stored before the slider moves, since the handler compares the new position with it.
        m_targetSliderValue = target;
        m_ExchangeSlider->SetValue(static_cast<float>(target));
    } else {
        // The target is out of reach, so the callback is dropped and the extended button stays
        // hidden.
        onExchangeEvent = {};
    }
    m_ExtendedButton->SetActive(static_cast<bool>(onExchangeEvent));
}

void GameExtendedConvertManager::OnDisable() {
    GameConvertViewManager::OnDisable();
    // Cleared so that the next opening does not inherit this one's callback and cost.
    onExchangeEvent = {};
    m_targetCost = 0;
    if (m_ExtendedButton) m_ExtendedButton->SetActive(false);
}

void GameExtendedConvertManager::OnSliderValueChanged(float value) {
    GameConvertViewManager::OnSliderValueChanged(value);
    // One step to either side is tolerated: with a target of 5, positions 4 to 6 keep the button,
    // while 3 or 7 hides it.
    if (std::abs(value - static_cast<float>(m_targetSliderValue)) > 1) m_ExtendedButton->SetActive(false);
}

void GameConvertRateView::OnEnable() {
    // A count of 1 and a rate of 100 read as gem icon, 1, equals sign, money icon, 100, with the
    // delimiter between the parts.
    m_Label->text =
        Join({m_GemIconId, FormatNumber(m_Config->currencyCount), "=", m_MoneyIconId, FormatNumber(m_Config->rate)},
             m_Delimer);
}

}  // namespace Veltrane::inline GameConvert
