#pragma once

// The ad layer that came before the mediator. No controller is ever registered with it, so its requests do nothing
// and it is never ready; the help offers and their callers rely on that.

#include "engine/ui/fwd.h"
#include "game/live/fwd.h"

namespace Veltrane {

enum class GameModeAdResult : int { Failed, Skipped, Finished };
using AdResultCallback = Callback<void(GameModeAdResult)>;

/// The source of the older layer's ads. This one has none to give.
class AdsController_Old : public Component {
public:
    static inline RunStatic<Ref<AdsController_Old>> instance;

    virtual bool IsFullscreenReady() const { return true; }
    virtual bool IsRewardReady() const { return true; }
    virtual void ShowRewardAd(AdResultCallback /*callback*/) {}
    virtual void ShowFullscreenAd(AdResultCallback /*callback*/) {}
    virtual void DropFullscreenCountdown() {}
    virtual void ToggleBanner(bool /*show*/) {}
    virtual void ReloadBanner() {}
    virtual void PauseByAds(bool /*paused*/) {}
};

/// The layer's front, and a strip at the bottom of the screen that it keeps free for a banner.
class GameModeAdControl_Old : public Component {
public:
    static inline RunStatic<bool> BannerEnabled{true};

    Ref<UiRect> BannerPanel, MainPanel;
    bool ActiveOnAwake = false;

    /// May be empty.
    static Ref<GameModeAdControl_Old> Instance();

    // These go to the registered controller.
    static void ShowFullscreenAd(AdResultCallback callback = {});
    static void ShowFullscreenAdLocal() { ShowFullscreenAd(); }
    static void ShowRewardAd(AdResultCallback callback);
    static bool IsFullscreenReady();
    static bool IsRewardReady();
    static void DropFullscreenCountdown();
    static void ReloadBanner();
    static void PauseByAds(bool paused);
    static void UpdateBanner();

    void ToggleBanner(bool show);
    void RemoveBanner() { SetStripSize(0); }

private:
    enum class Orientation { Unknown, LandscapeLeft, Portrait };

    void OnCreate() override;
    void OnPhysicsStep() override;
    void UpdateBannerSize();
    void SetStripSize(float size);

    Orientation currentOrientation = Orientation::Unknown;
    float dpxRatio = 1;
};

/// Keeps one copy of its object for the whole run.
class GameModeAdsPrefabManager : public Component {
private:
    void OnCreate() override;
};

/// A button's request for a video that grants nothing.
class RewardedAds : public Component {
public:
    void Click() { GameModeAdControl_Old::ShowRewardAd({}); }
};

/// A full-screen picture of the game's own whose close button appears after a while.
class OfflineAdsFullscreen : public Component {
public:
    Ref<SceneObject> CloseButton;

    void ShowAd(AdResultCallback result);
    /// Closes this screen and its siblings, and reports `Skipped`.
    void CloseButtonClick();
    virtual void Click() {}

private:
    void OnFrame() override;

    static inline RunStatic<AdResultCallback> callback;
    float timeToEnableCoseButton = 0;
};

class GameExternalLinkFullscreen : public OfflineAdsFullscreen {
public:
    std::string ExternalLink;

    void Click() override;
};

}  // namespace Veltrane
