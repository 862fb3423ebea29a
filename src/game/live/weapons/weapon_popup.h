#pragma once

#include "game/live/offers/offer_popup.h"
#include "game/live/weapons/reveal.h"

namespace Veltrane {

/// For a video, as a gift, or on trial for a minute.
enum class FreeWeaponType : int { Video, Claim, Trial };

/// Presents a weapon. Taken, it is given (except on trial) and put in the hero's hand.
class PopupWeaponBox : public OfferPopup<PopupWeaponBox>, public RevealLayout {
public:
    using FreeWeaponType = Veltrane::FreeWeaponType;

    Ref<SceneObject> objTrial;

    /// The callback hears whether the weapon was taken.
    static void Show(FreeWeaponType freeWeaponType, const FreeWeaponData& freeWeaponData,
                     Callback<void(bool)> onCloseAndClaimReward, bool claimHasAnimation);
    /// Pauses and offers a weapon: on trial until the player has taken a first one, then for a video. It resumes the
    /// game before it calls `answered`.
    static void ShowPaused(const FreeWeaponData& offer, Callback<void(bool)> answered);

    void Init() override;
    void ButtonVideo();
    void ButtonClaim();
    void ButtonTrial();
    void ButtonClose();

private:
    void OnCreate() override;
    void UpdateUI();
    void DelayUpdateUI_Effect();
    void OnWatched();
    void OnClaim(void (PopupWeaponBox::*landed)());
    void AfterGiftLanded();
    void FinishKeeping();
    void FinishTrial();
    void ExcuteAnimationClaimed(Action onComplete, bool temporary);
    void EquipWeapon(bool temporary);

    FreeWeaponType freeWeaponType = FreeWeaponType::Video;
    bool claimHasAnimation = false;
};

/// Presents a vehicle, and gives it for a video or as a gift.
class PopupVehicle : public OfferPopup<PopupVehicle>, public RevealLayout {
public:
    enum class FreeVehicleType : int { Video, Claim };

    static void Show(FreeVehicleType freeWeaponType, const FreeWeaponData& freeWeaponData,
                     Callback<void(bool)> onCloseAndClaimReward);
    void Init() override;
    void ButtonVideo() { AnswerByVideo(&PopupVehicle::Give); }
    void ButtonClaim();
    void ButtonClose();

    void OnClaim(Action onComplete) { StartRoutine(FlyToHud(std::move(onComplete))); }
    void ExcuteAnimationClaimed(Action onComplete, bool /*temporary*/) { onComplete(); }

private:
    void OnCreate() override;
    void Give();

    FreeVehicleType freeWeaponType = FreeVehicleType::Video;
};

/// Presents an outfit. It gives nothing, and has no use for a video.
class PopupSkin : public OfferPopup<PopupSkin>, public RevealLayout {
public:
    enum class FreeSkinType : int { Video, Claim };

    static void Show(FreeSkinType freeWeaponType, const FreeWeaponData& freeWeaponData,
                     Callback<void(bool)> onCloseAndClaimReward);
    void Init() override;
    void ButtonClaim() { Answer(true); }
    void ButtonClose() { Answer(false); }

private:
    void OnCreate() override;
    void Answer(bool taken);

    FreeSkinType freeWeaponType = FreeSkinType::Video;
};

}  // namespace Veltrane
