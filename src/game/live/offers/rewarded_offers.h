#pragma once

// Popups that offer one thing for one video. None of them pays or touches the time scale: each tells its caller
// whether the video was watched.

#include "game/core/timing/timers.h"
#include "game/live/offers/offer_popup.h"

namespace Engine {
class ClipPlayer;
}

namespace Veltrane {

class PopupFreeGem : public OfferPopup<PopupFreeGem>, public DropInLayout {
public:
    static constexpr int kGems = 150;  ///< What its callers pay.

    static void Show(Callback<void(bool)> onAddGem);
    void Init() override;
    void ButtonVideo() { AnswerByVideo(&PopupFreeGem::OnWatched); }
    void ButtonClose();

private:
    void OnCreate() override;
    void OnWatched();
    void OnFadedOut();

    Callback<void(bool)> onAddGem;
};

/// Offers rounds for the hero's current firearm. After a video it stays open: the caller dismisses it.
class PopupAddBullet : public OfferPopup<PopupAddBullet> {
public:
    Ref<AnimatorEventConfig> animatorEventConfig;
    Ref<UiText> txtTitles, txtAmmo;
    Ref<UiImage> imgWeaponIcon;

    /// The callback also gets the bonus: half a stack, or the last showing's when the hero holds no firearm.
    static void Show(Callback<void(bool, int)> onAddSuccess);
    void Init() override;
    void OnEvent(const std::string& eventName);
    void ButtonAddBullet();
    void ButtonClose();

private:
    void OnWatched();
    Routine WriteTitle();

    Callback<void(bool, int)> onAddSuccess;
    int ammoBonus = 0;
    RoutineHandle titleWriter;
};

class PopupAddStamina : public OfferPopup<PopupAddStamina> {
public:
    Ref<AnimatorEventConfig> animatorEventConfig;
    Ref<UiText> txtTitles;

    static void Show(Callback<void(bool)> onAddStamina);
    void Init() override;
    void OnEvent(const std::string& eventName);
    void ButtonVideo() { AnswerByVideo(&PopupAddStamina::OnWatched); }
    void ButtonClose();

private:
    void OnWatched();

    Callback<void(bool)> onAddStamina;
};

/// Offers to revive the hero until its countdown clip, "animation", ends.
class PopupRevival : public OfferPopup<PopupRevival> {
public:
    Ref<ClipPlayer> anim;
    Ref<UiText> txtTimeCoolDown;
    Ref<UiGroup> canvasGroup;
    Ref<UiButton> btnRevival;
    Ref<SceneObject> objButtonBack;
    float maxTime = 6;  ///< Real seconds until the offer can be declined.
    float currentTime = 6;

    static void Show(Action OnRevival, Action OnClose);
    void Init() override;
    void ButtonOnRevival();
    void ButtonClose();

private:
    void OnDisable() override;
    void Complete(const std::string& clip);
    void OnWatched();
    Routine ShowButtons();

    Action OnRevival, OnClose;
    bool isRevival = false;
};

/// A stand-in for a video: its button reports success without one.
class PopupAdsReward : public OfferPopup<PopupAdsReward> {
public:
    enum class AdsType : int { popup, video };

    Ref<UiText> txtVideoType;

    static void Show(AdsType adsType, Callback<void(bool)> videoEnded);
    void ButtonVideo();
    void ButtonClose() { Dismiss(); }

private:
    Callback<void(bool)> videoEnded;
};

/// Offers the end of all unasked ads, for a video.
class PopupNoAds : public OfferPopup<PopupNoAds> {
public:
    /// Exactly one of the two runs.
    static void Show(Action onBuyRemoveAllAds, Action onClose);
    void ButtonTake() { AnswerByVideo(&PopupNoAds::OnWatched); }
    void ButtonClose();

private:
    void OnWatched();

    Action onBuyRemoveAllAds, onClose;
};

/// Counts down in half seconds of real time, and then runs its callback.
class PopupDelayInterstitial : public SinglePopup<PopupDelayInterstitial> {
public:
    int maxTime = 3;

    /// With no callback it stays open.
    static void Show(Action callBack);
    void Init() override;
    void ButtonClose();

private:
    Routine CountDown();

    Action callBack;
    int curTime = 0;
};

/// A button that plays a video and grants nothing.
class FreeBullet : public Component {
public:
    void ButtonClickFreeBullet();
    void UpdateFreeBullet() {}
};

/// A countdown shown as an image that drains smoothly.
class CoolDownTimeVideo : public TimeCoolDownBase {
public:
    Ref<UiImage> img;
    int maxTime = 0;

private:
    void UpdateUI_Time(int time) override;
};

}  // namespace Veltrane
