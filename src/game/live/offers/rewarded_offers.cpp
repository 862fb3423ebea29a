/*
 * Runs the popups that trade a video for gems, ammo, stamina, a revival or an end to ads, along
 * with a delayed callback and two small components. A static Show stores the caller's callbacks in
 * the popup and then opens it. Where a video is at stake, AnswerByVideo leads to OnWatched and the
 * close button takes the other way out. Both go through TakeAnswer, so whichever comes first
 * settles the showing and the later one reports nothing.
 */
#include "game/live/offers/rewarded_offers.h"

#include "engine/anim/clip_player.h"
#include "engine/ui/ui.h"
#include "game/combat/weapons/ammo.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/core/keys.h"
#include "game/core/util/helper.h"
#include "game/core/util/small_components.h"
#include "game/live/hero_weapon.h"
#include "game/live/telemetry/telemetry.h"
#include "game/store/items/items.h"
#include "game/store/items/registry.h"

namespace Veltrane {
namespace {

constexpr float kSecondsPerLetter = 0.02f;
constexpr float kTitleOutSeconds = 0.3f, kTitleInSeconds = 0.5f;
constexpr float kRevivalFadeSeconds = 0.5f, kRevivalButtonSeconds = 0.35f;
constexpr float kCountdownStepSeconds = 0.5f;

}  // namespace

void PopupFreeGem::Show(Callback<void(bool)> onAddGem) {
    Fetch().onAddGem = std::move(onAddGem);
    Open();
}

void PopupFreeGem::OnCreate() {
    BasePopup::OnCreate();
    // Noted once at creation, because PlayDropIn moves the picture at each opening; a position
    // read later could be one from the middle of a drop.
    NoteRestingPlace();
}

void PopupFreeGem::Init() {
    OfferPopup::Init();
    PlayDropIn();
}

void PopupFreeGem::OnWatched() {
    Dismiss();
    onAddGem(true);
    ReportRewarded("add_gem");
}

void PopupFreeGem::ButtonClose() {
    // The answer is taken at the press, not after the fade. A second press or a video that ends
    // during the 0.3 s fade then changes nothing, and the caller hears false once the popup is
    // gone.
    if (TakeAnswer()) FadeOut({this, &PopupFreeGem::OnFadedOut});
}

void PopupFreeGem::OnFadedOut() {
    Dismiss();
    onAddGem(false);
}

void PopupAddBullet::Show(Callback<void(bool, int)> onAddSuccess) {
    Fetch().onAddSuccess = std::move(onAddSuccess);
    Open();
}

void PopupAddBullet::Init() {
    OfferPopup::Init();
    animatorEventConfig->onEvent = {this, &PopupAddBullet::OnEvent};
    txtTitles->text.clear();
    txtAmmo->text = Format(StringKeys::times, 0, 0);

    const Ref<GameRangedWeapon> firearm = HeroWeapon().As<GameRangedWeapon>();
    imgWeaponIcon->Object().SetActive(bool(firearm));
    if (!firearm) return;
    imgWeaponIcon->sprite = firearm->image;
    const auto stack = StackSizeOf(*firearm);
    if (!stack) return;
    // With a stack of 90 and a cartridge capacity of 30, the label gets 30 and 60 and the bonus is
    // 45. An early return above leaves ammoBonus as it was.
    txtAmmo->text = Format(StringKeys::times, firearm->AmmoCartridgeCapacity, *stack - firearm->AmmoCartridgeCapacity);
    ammoBonus = *stack / 2;
}

void PopupAddBullet::OnEvent(const std::string&) { Restart(titleWriter, WriteTitle()); }

Routine PopupAddBullet::WriteTitle() {
    co_await Helper::DoText(txtTitles, Format(LocalizeKeys::bonusAmmo_1, ammoBonus), kSecondsPerLetter, true);
    // As one chain of tweens, so that closing the popup halfway cannot leave the title clear.
    TweenAlpha(txtTitles, 0, kTitleOutSeconds).InRealTime().OnDone([title = txtTitles, bonus = ammoBonus] {
        title->text = Format(LocalizeKeys::bonusAmmo_2, bonus);
        TweenAlpha(title, 1, kTitleInSeconds).InRealTime();
    });
}

void PopupAddBullet::ButtonAddBullet() {
    AnswerByVideo(&PopupAddBullet::OnWatched);
    // Logged at each press, even when the answer has been taken and no video starts.
    TelemetryManager::Instance()->LogEvent_ClickButton("free_ammo");
}

void PopupAddBullet::OnWatched() {
    onAddSuccess(true, ammoBonus);
    ReportRewarded("free_ammo");
}

void PopupAddBullet::ButtonClose() {
    // Dismisses whatever the answer, because the popup is still open after a watched video. In
    // that case TakeAnswer fails, and the caller does not get a false after its true.
    Dismiss();
    if (TakeAnswer()) onAddSuccess(false, ammoBonus);
}

void PopupAddStamina::Show(Callback<void(bool)> onAddStamina) {
    Fetch().onAddStamina = std::move(onAddStamina);
    Open();
}

void PopupAddStamina::Init() {
    OfferPopup::Init();
    txtTitles->text.clear();
    animatorEventConfig->onEvent = {this, &PopupAddStamina::OnEvent};
}

void PopupAddStamina::OnEvent(const std::string&) {
    Helper::DoText(txtTitles, Terms::Text("Content/watch1VideoToGetFullStamina"), kSecondsPerLetter, true);
}

void PopupAddStamina::OnWatched() {
    Dismiss();
    onAddStamina(true);
    ReportRewarded("add_stamina");
}

void PopupAddStamina::ButtonClose() {
    if (!TakeAnswer()) return;
    Dismiss();
    onAddStamina(false);
}

void PopupRevival::Show(Action OnRevival, Action OnClose) {
    Fetch().OnRevival = std::move(OnRevival);
    Fetch().OnClose = std::move(OnClose);
    Open();
}

void PopupRevival::Init() {
    OfferPopup::Init();
    isRevival = false;
    currentTime = maxTime;
    // Undoes the freeze that ButtonOnRevival may have left from an earlier showing; at speed 0 the
    // countdown would never complete.
    anim->speed = 1;
    anim->completed.Set(this, &PopupRevival::Complete);
    anim->Replay("animation");
    // A ShowButtons still waiting from an earlier showing would reveal the back button too soon.
    // Reopened after 2 of 6 seconds, it would appear after 4.
    StopRoutines();
    StartRoutine(ShowButtons());
}

Routine PopupRevival::ShowButtons() {
    SceneObject& revive = btnRevival->Object();
    revive.SetActive(false);
    FadeIn(canvasGroup, kRevivalFadeSeconds).OnDone([button = Ref(revive)] { PopIn(button, kRevivalButtonSeconds); });
    objButtonBack->SetActive(false);
    co_await WaitReal(maxTime);
    objButtonBack->SetActive(true);
}

void PopupRevival::OnDisable() {
    if (anim) anim->completed.Remove(this, &PopupRevival::Complete);
}

void PopupRevival::Complete(const std::string&) {
    if (!isRevival) ButtonClose();
}

void PopupRevival::ButtonOnRevival() {
    // Freezes the countdown, so that the clip cannot end during the video and decline the offer
    // through Complete.
    anim->speed = 0;
    AnswerByVideo(&PopupRevival::OnWatched);
}

void PopupRevival::OnWatched() {
    isRevival = true;
    Dismiss();
    OnRevival();
    ReportRewarded("revival");
}

void PopupRevival::ButtonClose() {
    if (!TakeAnswer()) return;
    Dismiss();
    OnClose();
}

void PopupAdsReward::Show(AdsType adsType, Callback<void(bool)> videoEnded) {
    Fetch().videoEnded = std::move(videoEnded);
    Open();
    Instance()->txtVideoType->text = EnumName(adsType);
}

void PopupAdsReward::ButtonVideo() {
    if (!TakeAnswer()) return;
    videoEnded(true);
    Dismiss();
}

void PopupNoAds::Show(Action onBuyRemoveAllAds, Action onClose) {
    Fetch().onBuyRemoveAllAds = std::move(onBuyRemoveAllAds);
    Fetch().onClose = std::move(onClose);
    Open();
}

void PopupNoAds::OnWatched() {
    Dismiss();
    onBuyRemoveAllAds();
}

void PopupNoAds::ButtonClose() {
    if (!TakeAnswer()) return;
    Dismiss();
    onClose();
}

void PopupDelayInterstitial::Show(Action callBack) {
    Fetch().callBack = std::move(callBack);
    Open();
}

void PopupDelayInterstitial::Init() {
    BasePopup::Init();
    curTime = maxTime;
    StopRoutines();
    StartRoutine(CountDown());
}

Routine PopupDelayInterstitial::CountDown() {
    // The wait comes before the test, so a maxTime of 3 gives three waits, 1.5 s in all, and a
    // maxTime of 0 still gives one.
    do co_await WaitReal(kCountdownStepSeconds);
    while (--curTime > 0);
    if (!callBack) co_return;
    Dismiss();
    callBack();
}

void PopupDelayInterstitial::ButtonClose() {
    // Ends the countdown first, so closing by hand never runs callBack.
    StopRoutines();
    Dismiss();
}

void FreeBullet::ButtonClickFreeBullet() {
    PlayRewardedVideo([] { ReportRewarded("free_bullet_z"); });
}

void CoolDownTimeVideo::UpdateUI_Time(int time) {
    // Each update sets the exact share and then drains to the next one over a second. At time 3
    // with a maxTime of 5, the fill goes from 0.6 to 0.4. The casts keep the division from being
    // cut to whole numbers.
    const auto share = [this](int seconds) { return static_cast<float>(seconds) / static_cast<float>(maxTime); };
    img->SetFillAmount(share(time));
    TweenFill(img, share(time - 1), 1).With(Ease::Linear);
}

}  // namespace Veltrane
