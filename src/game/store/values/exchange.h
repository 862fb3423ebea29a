#pragma once

#include "engine/ui/fwd.h"
#include "game/store/values/player_values.h"

// Trading one currency for another in whole steps.

namespace Veltrane::inline GameConvert {

class GameConvertSetup2 : public Asset {
public:
    int currencyCount = 1;  ///< Paid for a step.
    int rate = 1;           ///< Received for a step.

    int CurrencyMultiplier() const { return currencyCount; }
    int ExchangeRate() const { return rate; }
};

/// Holds the number of steps chosen.
class GameConvertCurrency : public Asset {
public:
    Ref<GameConvertSetup2> m_Config;

    /// As many whole steps as `value` pays for.
    void SetCurrency(int value);
    int GetCurrency() const { return m_InnerCurrency * GetStepCurrency(); }
    void ProcessExchange() { m_OutCurrency = m_InnerCurrency * m_Config->rate; }
    int GetExchangeCurrency() const { return m_OutCurrency; }
    int GetStepCurrency() const { return m_Config->currencyCount; }
    void Reset() { m_InnerCurrency = m_OutCurrency = 0; }
    int GetCurrencyForSpecificOutCurrencyNumber(int number) const;

private:
    int m_InnerCurrency = 0, m_OutCurrency = 0;
};

/// The exchange panel. Bind the slider to `OnSliderValueChanged`.
class GameConvertViewManager : public Component {
public:
    GameCharInfoType m_InCurrencyType = GameCharInfoType::Gems, m_OutCurrencyType = GameCharInfoType::Money;
    Ref<GameConvertCurrency> m_Processor;
    Ref<UiText> m_BalanceInCurrencyLabel, m_BalanceOutCurrencyLabel, m_InCurrencyLabel, m_OutCurrencyLabel,
        m_ProfitLabel, m_RemainigBonusOutCurrencyLabel;
    Ref<SceneObject> m_RemainigBalanceRect, m_VipObject, m_GetVipButton, m_GetGemButton;
    Ref<UiSlider> m_ExchangeSlider;
    Ref<UiButton> m_ExchangeButton, m_PlusButton, m_MinusButton;
    /// "{g}" and "{m}" become the balances that would remain.
    std::string m_ProfitLabelFormat = "{gem}  {g} {down}  {money}  {m} {up}";

    void Increase() const;
    void Decrease() const;
    bool CanIncrease() const { return m_CurrentInCurrency >= m_InCurrency + m_StepCurrency; }
    bool CanDecrease() const { return m_InCurrency - m_StepCurrency >= 0; }
    void Exchange();
    virtual void OnSliderValueChanged(float value);
    void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnValueChanged(int);
    void CalculateCurrency();
    void UpdateViews();
    void UpdateLabels() const;
    void UpdateSlider();

    int m_CurrentInCurrency = 0, m_CurrentOutCurrency = 0;  ///< The balances.
    int m_InCurrency = 0, m_OutCurrency = 0, m_OutBonusCurrency = 0;
    int m_RemainingInCurrency = 0, m_RemainingOutCurrency = 0;
    int m_StepCurrency = 1;
};

/// The panel as the store opens it for a shortfall: preselected, with a button that exchanges and then buys.
class GameExtendedConvertManager : public GameConvertViewManager {
public:
    using ExtendedExchangeEvent = Action;

    Ref<SceneObject> m_ExtendedButton;

    /// Set these two before the panel opens; closing forgets them. A cost of 0 or less is ignored.
    void SetTargetCost(int cost);
    void SetOnExchangeEvent(ExtendedExchangeEvent callback) { onExchangeEvent = std::move(callback); }
    void DoOnExchangeEvent() const { onExchangeEvent(); }
    void OnSliderValueChanged(float value) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    int m_targetCost = 0, m_targetSliderValue = 0;
    ExtendedExchangeEvent onExchangeEvent;
};

class GameConvertRateView : public Component {
public:
    Ref<GameConvertSetup2> m_Config;
    std::string m_GemIconId, m_MoneyIconId, m_Delimer;
    Ref<UiText> m_Label;

private:
    void OnEnable() override;
};

}  // namespace Veltrane::inline GameConvert
