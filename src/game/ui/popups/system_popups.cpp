/*
 * Runs the small system popups: a toast, an input block, a star rating and the pause menu with its
 * quality rows. Each `Show` stores its content or callbacks in the single popup before opening it,
 * and `Init` then builds the view from them. The quality rows report clicks to the pause popup,
 * which asks the manager for the change and moves the tick.
 */
#include "game/ui/popups/system_popups.h"

#include "engine/ui/ui.h"
#include "game/core/app/manager.h"
#include "game/core/save/data_manager.h"

namespace Veltrane {

void PopupNotification::Show(std::string content) {
    Fetch().content = std::move(content);
    Open();
}

void PopupNotification::Init() {
    BasePopup::Init();
    // A timer left from an earlier toast would dismiss this one before its own time is up.
    StopRoutines();
    txtContent->text = content;
    // While the object is inactive no timer is started, so the toast is dismissed at once instead
    // of being left open.
    if (Object().Active())
        StartRoutine(DelayCallbackRealTime(timeDelay, &Dismiss));
    else
        Dismiss();
    Slide();
}

// The slide of the toast before is ended, or it would carry this one off early.
void PopupNotification::Slide() {
    constexpr float kSlideSeconds = 0.5f, kStaySeconds = 2;
    slide.Kill();
    bgNoti->SetAnchoredPosition(point_1->AnchoredPosition());
    slide = TweenAnchoredPosition(bgNoti, point_2->AnchoredPosition(), kSlideSeconds).InRealTime();
    slide.OnDone([self = Self(this)] {
        // The way out is kept in the same member as the way in, so a new toast can end whichever
        // is running. The panel arrives after 0.5 seconds and starts to leave at 2.5.
        self->slide = TweenAnchoredPosition(self->bgNoti, self->point_3->AnchoredPosition(), kSlideSeconds)
                          .Delayed(kStaySeconds)
                          .InRealTime();
    });
}

void PopupBlockOperation::Show(float time, Action onComplete) {
    PopupBlockOperation& popup = Fetch();
    popup.time = time;
    popup.onComplete = std::move(onComplete);
    Open();
}

void PopupBlockOperation::Init() {
    BasePopup::Init();
    // Without a callback no timer is needed. The timer runs the callback but does not close the
    // popup.
    if (onComplete) StartRoutine(DelayCallback(time, [self = Self(this)] { self->onComplete(); }));
}

void PopupRating::Show(Action onRate) {
    Fetch().onRate = std::move(onRate);
    Open();
}

void PopupRating::Init() {
    BasePopup::Init();
    // Clears what an earlier rating left behind, so each opening starts with no star lit and the
    // button hidden.
    objButton->SetActive(false);
    LightStars(0);
}

void PopupRating::ButtonClickToStar(int starNumber) {
    LightStars(starNumber);
    objButton->SetActive(true);
}

void PopupRating::ButtonRate() {
    Dismiss();
    onRate();
}

void PopupRating::LightStars(int count) {
    // Indexes count from 0, so a count of 3 lights stars 0, 1 and 2 and darkens the rest. A count
    // of 0 darkens all of them.
    for (int index = 0; const Ref<SceneObject>& star : objStars) star->SetActive(index++ < count);
}

void ItemQuality::Init(Ref<Veltrane::PopupPause> popup, QualityType type, Action onClick) {
    PopupPause = popup;
    qualityType = type;
    OnClick = std::move(onClick);
    UpdateUI();
}

void ItemQuality::UpdateUI() {
    txtQualityName->text = EnumName(qualityType);
    // The tick follows the saved preference here; later choices move it through `Active` and
    // `InActive`.
    objTickOn->SetActive(DataManager::Instance()->GameInfoPrefs().qualityType == qualityType);
}

void PopupPause::Show(Action onYes, Action onClose) {
    PopupPause& popup = Fetch();
    popup.onYes = std::move(onYes);
    popup.onClose = std::move(onClose);
    Open();
}

void PopupPause::Init() {
    BasePopup::Init();
    itemQuality_Low->Init(this, QualityType::Low, {this, &PopupPause::OnClickQualityLow});
    itemQuality_Medium->Init(this, QualityType::Medium, {this, &PopupPause::OnClickQualityMedium});
    itemQuality_High->Init(this, QualityType::High, {this, &PopupPause::OnClickQualityHigh});
}

void PopupPause::ButtonYes() {
    // The callback runs while the popup is still open, whereas `ButtonClose` dismisses first and
    // calls back afterwards. Keep this in mind when a callback opens or closes popups.
    onYes();
    Dismiss();
}

void PopupPause::ButtonClose() {
    Dismiss();
    onClose();
}

void PopupPause::OnClickQualityLow() { ChooseQuality(QualityType::Low, itemQuality_Low); }
void PopupPause::OnClickQualityMedium() { ChooseQuality(QualityType::Medium, itemQuality_Medium); }
void PopupPause::OnClickQualityHigh() { ChooseQuality(QualityType::High, itemQuality_High); }

void PopupPause::ChooseQuality(QualityType type, const Ref<ItemQuality>& chosen) {
    // If the manager does not accept the change, the ticks stay as they were.
    if (!Manager::Instance()->ChangeQualityType(type, false)) return;
    // All three rows are set, so the tick leaves the old row without anyone having to remember
    // which it was.
    for (const Ref<ItemQuality>& row : {itemQuality_Low, itemQuality_Medium, itemQuality_High})
        row == chosen ? row->Active() : row->InActive();
}

}  // namespace Veltrane
