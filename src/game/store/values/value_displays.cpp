/*
 * Shows the player's values on screen by two routes. The info displays listen to one kind inside
 * CharacterInfoControl and redraw at once, while the balance counters listen to the gold or gem
 * event and count toward the new figure.
 */
#include "game/store/values/value_displays.h"

#include "engine/ui/ui.h"
#include "game/core/util/helper.h"
#include "game/store/values/level_control.h"

namespace Veltrane {
namespace {

// The pulse grows and shrinks in 0.25 seconds each, which together match the 0.5 seconds of the
// count.
constexpr float kCountSeconds = 0.5f, kPulseSeconds = 0.25f, kPulseScale = 1.3f;

}  // namespace

using StringsUtility::FormatNumber;

void GameCharInfoShowBase::OnCreate() {
    CharacterInfoControl& values = *CharacterInfoControl::Instance();
    values.AddOnValueChangedEvent(GetInfoType(), {this, &GameCharInfoShowBase::OnChangeValue});
    // Draws the present value, since subscribing alone shows nothing until the next change.
    OnChangeValue(values.GetInfoValue(GetInfoType()));
}

void GameCharInfoShowBase::OnChangeValue(int newValue) {
    InfoValue = newValue;
    Display();
}

void GameChantInfoDisplay::Display() {
    TextLink->text = m_Prefix + FormatNumber(InfoValue);
    // Runs after the text is set, so OnMax can still replace it, and again on each redraw at the
    // maximum.
    if (InfoValue == CharacterInfoControl::Instance()->GetMaxValue(InfoType)) OnMax();
}

void GameCharrExperienceShow::Display() {
    const int threshold = GameLvControl::Instance()->ExpForNextLevel;
    if (TextLink) TextLink->text = FormatNumber(InfoValue) + "/" + FormatNumber(threshold);
    if (!SliderLink) return;
    SliderLink->SetMax(static_cast<float>(threshold));
    SliderLink->SetValue(static_cast<float>(InfoValue));
}

// Adding and removing both come here, so inGems must not change while the counter is enabled.
BaseEvent<int>& BalanceCounter::Channel() const {
    if (inGems) return Server::Get<OnGemChanged>();
    return Server::Get<OnGoldChanged>();
}

void BalanceCounter::OnEnable() {
    // Set before the first call, so the counter opens on the balance instead of counting up to it.
    currencyValue = CharacterInfoControl::Balance(inGems);
    Channel().AddListener(this, &BalanceCounter::OnBalanceChanged);
    OnBalanceChanged(currencyValue);
}

void BalanceCounter::OnDisable() { Channel().RemoveListener(this, &BalanceCounter::OnBalanceChanged); }

void BalanceCounter::OnStart() { OnBalanceChanged(CharacterInfoControl::Balance(inGems)); }

void BalanceCounter::OnBalanceChanged(int value) {
    TweenInt(this, currencyValue, value, kCountSeconds, [this](int shown) {
        // Keeps the start of the next count at the number on screen: a change that arrives at 150,
        // on the way from 100 to 200, counts on from 150.
        currencyValue = shown;
        txtCoin->text = std::to_string(shown);
    }).InRealTime();
}

// In real time, as the counter is only ever seen in a pause.
void GoldValidate::OnBalanceChanged(int value) {
    // Ends a pulse still running, so that two tweens do not scale the same label.
    tween.Kill();
    tween = TweenScale(txtCoin->Object(), kOne * kPulseScale, kPulseSeconds)
                .InRealTime()
                .OnDone({this, &GoldValidate::EndPulse});
    BalanceCounter::OnBalanceChanged(value);
}

// Kept in the same handle, so a new change can also cut the shrinking short.
void GoldValidate::EndPulse() { tween = TweenScale(txtCoin->Object(), kOne, kPulseSeconds).InRealTime(); }

}  // namespace Veltrane
