#pragma once

#include "engine/ui/fwd.h"
#include "game/core/timing/timers.h"
#include "game/live/fwd.h"

namespace Veltrane {

enum class GameHelperAdsType : int {
    None,
    Heal,
    Time,
    Stamina,
    VehicleRepair,
    Money,
    Ammo,
    FreeMoney,
    FreeGems,
    Ressurect
};

/// One kind of help that a video can buy.
class GameHelperAds : public Component {
public:
    std::string Message;  ///< The question put to the player.

    virtual GameHelperAdsType HelpType() const { return GameHelperAdsType::None; }
    virtual void HelpAccepted() {}
};

class GameHPAds : public GameHelperAds {
public:
    float HealProcent = 0.25f;

    GameHelperAdsType HelpType() const override { return GameHelperAdsType::Heal; }
    void HelpAccepted() override;
};

class GameTimeAd : public GameHelperAds {
public:
    float ProcentTime = 0.25f;

    GameHelperAdsType HelpType() const override { return GameHelperAdsType::Time; }
    void HelpAccepted() override;
};

class GameSecondBreathAds : public GameHelperAds {
public:
    float RecoveryProcent = 0.5f;

    GameHelperAdsType HelpType() const override { return GameHelperAdsType::Stamina; }
    void HelpAccepted() override;
};

class GameRepairAds : public GameHelperAds {
public:
    float RepairProcent = 0.5f;

    GameHelperAdsType HelpType() const override { return GameHelperAdsType::VehicleRepair; }
    void HelpAccepted() override;
};

class GameMoneyAds : public GameHelperAds {
public:
    GameHelperAdsType AdsType = GameHelperAdsType::Money;
    int AddedMoney = 300;
    bool ByGems = false;

    GameHelperAdsType HelpType() const override { return AdsType; }
    void HelpAccepted() override;
};

class GameAmmoAds : public GameHelperAds {
public:
    GameHelperAdsType HelpType() const override { return GameHelperAdsType::Ammo; }
    void HelpAccepted() override;
};

class GameRessurectAds : public GameHelperAds {
public:
    GameHelperAdsType HelpType() const override { return GameHelperAdsType::Ressurect; }
};

/// Offers the help of its children for a video of the older ad layer. That layer is never ready, so in the game every
/// offer is answered with false at once.
class GemHelperAdsControl : public Component {
public:
    static constexpr int kOrder = CreationOrder::kSceneServices;

    float HelpTimerLength = 60;  ///< Game seconds between two offers.

    /// Empty, with a log line, when the scene has none.
    static Ref<GemHelperAdsControl> Instance();

    bool IsReady() const;
    void OfferAssistance(GameHelperAdsType helpType, Callback<void(bool)> helpCallback = {});
    Ref<GameHelperAds> GetAdsByType(GameHelperAdsType helpType) const;

private:
    void OnCreate() override;
    void OnAccepted();
    void OnDeclined();
    void OnVideoEnded(GameModeAdResult result);

    std::vector<Ref<GameHelperAds>> helps;
    float lastHelpTime = 0;
    Callback<void(bool)> lastCallback;
    Ref<GameHelperAds> lastHelpfulAds;
};

/// A button that asks the help offers for money or gems, shown while they are ready.
class GameFreeMoneyControl : public Component {
public:
    bool ByGems = false;
    Ref<SceneObject> MoneyButton;

    virtual void ButtonClick();
    float UpdateTime() const { return GemHelperAdsControl::Instance()->HelpTimerLength; }

protected:
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    virtual void SlowUpdate();
    static bool IsOfferReady();

private:
    GameSlowUpdateCore slowUpdateProc{{this, &GameFreeMoneyControl::SlowUpdate}, 1};
};

/// The same, but it can grey its button instead of hiding it, and does so at once after a click.
class GameFreeMoneyControlImproved : public GameFreeMoneyControl {
public:
    bool HideOnDeactivate = false;

    void ButtonClick() override;

private:
    void OnCreate() override;
    void SlowUpdate() override { SetAvailable(IsOfferReady()); }
    void SetAvailable(bool available);

    Ref<UiButton> button;
};

}  // namespace Veltrane
