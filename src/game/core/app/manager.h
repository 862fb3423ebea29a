#pragma once

#include "game/core/wiring/singleton.h"

namespace Veltrane {

/// The app-wide state of a run: the kind of scene, the pause switch of the popups, the picture size, and above all the
/// pacing of full-screen ads. Nothing here is saved.
class Manager : public SingletonDontDestroy<Manager> {
public:
    enum class SceneType : int { MainMenu, GameMode };

    struct Resolution {
        int width = 0, height = 0;
    };

    static constexpr const char *Horizontal = "Horizontal", *Vertical = "Vertical";

    float curTimeShowInter = 0;    ///< Game seconds until the next attempt at an interval ad.
    float maxTimeShowInter_2 = 5;  ///< Between attempts, once the interval has run out.
    bool outOfTimeShowInter = false;
    int countShowInter = 0;  ///< Interstitial slots used, real or replaced by a video.
    bool isShowDailyRewardOneTime = false;
    int questCount = 0;
    std::string questName;
    int numberVideoPack1 = 0;
    int numberSkill = 5;  ///< The charges that a video grants.
    bool popupAddBulletIsShowing = false;
    bool acceptShowInAppReview = false;
    bool isSprint = false;
    int countInter = 0, countReward = 0;
    bool isShowReward = false;
    bool isNoAds = false;  ///< No ad is shown, and every request completes at once.
    bool isTrial = false;
    Resolution highQuality, mediumQuality, lowQuality;
    std::vector<std::string> questsShowWeaponPack = {"First Blood",      "Killer contract 1", "Killer contract 2",
                                                     "Killer conract 3", "Killer contract 4", "Break down mafia",
                                                     "Break down yakuza"};
    bool isShowWeaponPack = false;
    SceneType curSceneType = SceneType::MainMenu;  ///< Go to `MainMenu` through `ChangeSceneType`.
    bool isIntro = false;
    Moment preTimeUseFly;  ///< When the present stretch of flight time began.

    // Time, scenes and settings.

    void ChangeTimeScale(bool isPause) { Clock::SetTimeScale(isPause ? 0 : 1); }
    bool IsPause() const { return Clock::TimeScale() == 0; }
    void LoadScene(std::string_view sceneName) { Scenes::Load(sceneName); }
    /// `MainMenu` also ends what only the game scene can end: a sprint, a weapon trial, an open ammunition offer.
    void ChangeSceneType(SceneType sceneType);
    /// False when that is the quality already and `force` is not set.
    bool ChangeQualityType(QualityType qualityType, bool force);

    /// True the first time in a run.
    bool IsShowInappReview() { return !std::exchange(acceptShowInAppReview, true); }
    bool CheckItemUnlocked(int itemId) const;
    void CheckShowWeaponPack(const std::string& name);
    void ResetShowWeaponPack() { isShowWeaponPack = false; }
    void ShowPack();
    void ShowDailyReward();
    void ButtonDailyReward() { ShowDailyReward(); }
    /// The winter event has no popup.
    void ShowPopupEventNoel() {}
    Routine DelayCallback(float time, Action onComplete);

    /// Whether the player is in the middle of something that an ad should not cut into.
    bool IsSetInteracing() const;
    bool DisableShowInterInterval() const { return curSceneType == SceneType::MainMenu || IsSetInteracing(); }

    // Interstitials. Each placement has its own least distance from the last ad. `where` is only a label, and
    // `onComplete` runs only when `isNoAds` is set.

    void ShowInterstitialAdQuestStart(const std::string& adUnitId, std::string_view where, Action onComplete = {});
    void ShowInterstitialAdLevelPassed(const std::string& adUnitId, std::string_view where, Action onComplete = {});
    void ShowInterstitialAdDefault(const std::string& adUnitId, std::string_view where, Action onComplete = {});
    void ShowInterstitialAdForce(const std::string& adUnitId, std::string_view where, Action onComplete = {});
    void ShowInterstitialAdInterval(const std::string& adUnitId, std::string_view where, Action onComplete = {});
    /// Re-arms the countdown to the next interval ad.
    void ResetTimeInter();
    /// Steps the alternation of the slots: true for a real interstitial, false for a video in its place.
    bool IsShowInter();

    /// Runs `onComplete` once the video has closed. Never runs it when there is no video, or during a sprint.
    void ShowRewardedAd(const std::string& adUnitId, Action onComplete);

    /// Takes the banner away and ends all unasked ads for good.
    void RemoveAllAds();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void MeasureScreen();
    void OnShowInter();
    bool IsSprintingUnpaused() const { return isSprint && !IsPause(); }
    void ShowInterstitialAd(const std::string& adUnitId, Action onComplete, bool isShowFreeGem);
    void ShowSlot(const std::string& adUnitId, bool afterOffer);
    void ShowRewardedAd_Fake(const std::string& adUnitId, Action onComplete);
    bool CheckShowPopupRemoveAds();
    void ShowPopupNoAds();

    void ShowPopupDelayShowInterInInterval(Action onShowInter);
    bool OfferStamina(Action onDeclined);
    bool OfferAmmunition(Action onDeclined);
    bool OfferWeapon(Action onDeclined);
    void OfferGems(Action onDeclined);
};

}  // namespace Veltrane
