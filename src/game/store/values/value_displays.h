#pragma once

#include "engine/render/fwd.h"
#include "engine/ui/fwd.h"
#include "game/core/wiring/event_hub.h"
#include "game/store/values/player_values.h"

namespace Veltrane {

/// Shows one of the player's values, from its creation on and also while it is hidden.
class GameCharInfoShowBase : public Component {
public:
    int InfoValue = 0;

    virtual GameCharInfoType GetInfoType() const = 0;
    virtual void Display() = 0;

private:
    void OnCreate() override;
    void OnChangeValue(int newValue);
};

class GameChantInfoDisplay : public GameCharInfoShowBase {
public:
    GameCharInfoType InfoType = GameCharInfoType::Money;
    Ref<UiText> TextLink;
    std::string m_Prefix;
    Event<> OnMax;  ///< On every redraw at the value's maximum.

    GameCharInfoType GetInfoType() const override { return InfoType; }
    void Display() override;
};

class GameCharrExperienceShow : public GameCharInfoShowBase {
public:
    Ref<UiSlider> SliderLink;  ///< Both are optional.
    Ref<UiText> TextLink;

    GameCharInfoType GetInfoType() const override { return GameCharInfoType::Experience; }
    void Display() override;
};

/// Follows the VIP rank and leaves its image as it was authored.
class GameCharVipLevelShow : public GameCharInfoShowBase {
public:
    Ref<UiImage> ImageLink;

    GameCharInfoType GetInfoType() const override { return GameCharInfoType::VipLvL; }
    void Display() override {}
};

/// Shows its object while upgrade points are unspent. Build it switched on.
class GameLvUpedBtn : public GameCharInfoShowBase {
public:
    GameCharInfoType GetInfoType() const override { return GameCharInfoType::UpgradePoints; }
    void Display() override { Object().SetActive(InfoValue > 0); }
};

/// A balance that counts up or down to each new value. It hears only the changes that go through the event hub, and
/// so misses pick-ups and rewards: it is for the shop popups.
class BalanceCounter : public Component {
public:
    Ref<UiText> txtCoin;

protected:
    explicit BalanceCounter(bool inGems) : inGems(inGems) {}

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    virtual void OnBalanceChanged(int value);

private:
    BaseEvent<int>& Channel() const;

    bool inGems;
    int currencyValue = 0;
};

/// The money counter, which also pulses.
class GoldValidate : public BalanceCounter {
public:
    GoldValidate() : BalanceCounter(false) {}

private:
    void OnBalanceChanged(int value) override;
    void EndPulse();

    Tween tween;
};

class GemValidate : public BalanceCounter {
public:
    GemValidate() : BalanceCounter(true) {}

    /// A tap on the counter has no effect.
    void OnClick() {}
};

}  // namespace Veltrane
