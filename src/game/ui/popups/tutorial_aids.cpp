/*
 * Plays the weapon carousel lesson, passes touches through an overlay and animates a ring. The
 * lesson opens as a chain of tweens, each starting the next, and a tap or a press on the carousel
 * cuts it short with a fade. The overlay looks up the controls under each pointer event and
 * remembers who got a press or drag, so that it can end them later. The ring needs no state
 * between frames.
 */
#include "game/ui/popups/tutorial_aids.h"

#include "engine/render/view.h"
#include "engine/ui/ui.h"
#include "game/ui/hud/weapon_select.h"

namespace Veltrane {
namespace {

constexpr float kWideOpenScale = 50;

// The tween is returned so that the caller can keep it, delay it or attach the next step.
Tween GrowIn(const SceneObjectConfig& config) {
    config.obj->SetActive(true);
    config.obj->SetLocalScale({});
    return TweenScale(config.obj, kOne, config.duration_1).With(config.ease_1).InRealTime();
}

}  // namespace

void TutorialUseWeapon::Init(Action onCloseAction) {
    // Listening starts before the opening plays, so the player can end the lesson by using the
    // carousel at any stage.
    weaponSelect->onWeaponSelectState = {this, &TutorialUseWeapon::OnWeaponSelectState};
    onClose = std::move(onCloseAction);
    imgHand.img->SetAlpha(0);
    SceneObject& background = bgTutorial->Object();
    background.SetActive(true);
    objButtonTapToContinue.obj->SetActive(false);
    objSwipe.obj->SetActive(false);
    canvasGroup->alpha = 0;
    // The fade runs beside the chain and is not kept in `step`; with the defaults it ends at 0.3
    // seconds, while the background closes in until 0.5.
    TweenAlpha(canvasGroup, 1, durationAlpha).InRealTime();
    background.SetLocalScale(kOne * kWideOpenScale);
    step = TweenScale(background, kOne, duration).InRealTime().OnDone({this, &TutorialUseWeapon::ShowSwipe});
    canvasWeaponSelect->overrideSorting = true;
}

// `step` is replaced at each stage, so killing it stops the running tween and with it all the
// stages that would follow.
void TutorialUseWeapon::ShowSwipe() { step = GrowIn(objSwipe).OnDone({this, &TutorialUseWeapon::ShowHand}); }

void TutorialUseWeapon::ShowHand() {
    step = TweenAlpha(imgHand.img, 1, imgHand.duration_1).With(imgHand.ease_1).InRealTime();
    step.OnDone({this, &TutorialUseWeapon::ShowTapButton});
}

void TutorialUseWeapon::ShowTapButton() {
    // The button is activated at once at zero scale; the delay holds back only its growth.
    step = GrowIn(objButtonTapToContinue).Delayed(objButtonTapToContinue.delay_1);
}

void TutorialUseWeapon::ButtonTapToContinue() {
    // The handler is removed before the fade, or a release of the carousel during it would call
    // `Close` a second time.
    weaponSelect->onWeaponSelectState = nullptr;
    FadeOut({this, &TutorialUseWeapon::Close});
}

void TutorialUseWeapon::OnWeaponSelectState(WeaponSelectState state) {
    // The press only starts the fade and keeps the handler, since the release is what closes. A
    // release 0.1 seconds later runs `onClose` at once, while the fade of 0.3 seconds goes on and
    // tidies up at its end.
    if (state == WeaponSelectState::MouseDown) FadeOut({});
    if (state != WeaponSelectState::MouseUp) return;
    weaponSelect->onWeaponSelectState = nullptr;
    Close();
}

// An opening that went on would bring the tap button back, unseen but in the way.
void TutorialUseWeapon::FadeOut(Action then) {
    step.Kill();
    TweenAlpha(canvasGroup, 0, durationAlpha).InRealTime().OnDone([self = Self(this), then] {
        self->canvasWeaponSelect->overrideSorting = false;
        self->bgTutorial->Object().SetActive(false);
        self->objButtonTapToContinue.obj->SetActive(false);
        then();
    });
}

template <class Handler>
std::vector<Ref<Handler>> GameClickableReverseCore::PassOn(void (Handler::*method)(const PointerEvent&),
                                                           const PointerEvent& event) const {
    // All receivers are gathered before any is called, because a handler may change the scene;
    // those gone by their turn are skipped. The overlay leaves itself out, or it would pass the
    // event to itself without end.
    std::vector<Ref<Handler>> receivers;
    for (const Ref<SceneObject>& hit : RootRaycaster->HitsAt(event.position))
        if (hit != &Object()) std::ranges::copy(hit->GetAll<Handler>(), std::back_inserter(receivers));
    for (const Ref<Handler>& receiver : receivers)
        if (receiver) (*receiver.*method)(event);
    return receivers;
}

void GameClickableReverseCore::OnPointerDown(const PointerEvent& event) {
    // The receivers and the event are kept so that `EndPress` can release them if the pointer
    // leaves or the overlay is disabled.
    downPressedComponents = PassOn(&PressHandler::OnPointerDown, event);
    downEventData = event;
}

void GameClickableReverseCore::OnPointerUp(const PointerEvent& event) {
    // The release goes to what is under the pointer now. Emptying the list keeps a later exit from
    // releasing the same controls again.
    PassOn(&PressHandler::OnPointerUp, event);
    downPressedComponents.clear();
}

void GameClickableReverseCore::OnPointerClick(const PointerEvent& event) {
    PassOn(&ClickHandler::OnPointerClick, event);
}

void GameClickableReverseCore::OnDrag(const PointerEvent& event) {
    // Receivers add up over the whole drag, so controls the pointer has already left also get
    // `OnDragEnd`.
    for (const Ref<DragHandler>& receiver : PassOn(&DragHandler::OnDrag, event))
        if (!Has(dragedComponents, receiver)) dragedComponents.push_back(receiver);
    dragEventData = event;
}

void GameClickableReverseCore::OnDisable() {
    // Without this, controls below would stay pressed or dragged when the overlay is disabled in
    // the middle of a touch.
    EndPress();
    EndDrag();
}

void GameClickableReverseCore::EndPress() {
    // The list is emptied before the first call, so a handler that leads back here finds nothing
    // left to release.
    for (const Ref<PressHandler>& receiver : std::exchange(downPressedComponents, {}))
        if (receiver) receiver->OnPointerUp(downEventData);
}

void GameClickableReverseCore::EndDrag() {
    for (const Ref<DragHandler>& receiver : std::exchange(dragedComponents, {}))
        if (receiver) receiver->OnDragEnd(dragEventData);
}

void CircleHighlight::OnFrame() {
    // The remainder runs from 0 up to 1 and starts over: at 7.25 seconds a speed of 2 gives 14.5,
    // so the ring is at 0.5.
    m_Renderer->properties.SetFloat(kProgressProperty, std::fmod(Clock::RealNow() * m_Speed, 1.f));
    if (m_ControlSpriteRender) m_Renderer->properties.SetColor(kColorProperty, m_ControlSpriteRender->color);
}

}  // namespace Veltrane
