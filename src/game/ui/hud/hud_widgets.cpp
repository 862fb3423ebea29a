/*
 * Small HUD pieces that work apart from one another: a counting badge, a visibility switch, a
 * bonus panel, a tooltip and a danger sheet. The badge asks its counter at intervals but animates
 * at every frame. The tooltip moves under the element it describes and must return to its own
 * parent afterwards. The danger sheet is switched by others and, while active, reverses its fade
 * whenever it reaches a limit.
 */
#include "game/ui/hud/hud_widgets.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "game/core/util/helper.h"

namespace Veltrane {

void GameSimpleCountShow::OnEnable() {
    // A badge that is enabled again starts hidden, and the counter is first asked after one full
    // delay, so it cannot appear at once.
    m_AnimaitonProgress = m_CanvasGroup->alpha = 0;
    visible = false;
    lastUpdate = Clock::RealNow() + m_Counter->UpdateDelay();
}

void GameSimpleCountShow::OnFrame() {
    constexpr float kSlideDistance = 50;
    if (Clock::RealNow() > lastUpdate) {
        lastUpdate = Clock::RealNow() + m_Counter->UpdateDelay();
        visible = m_Counter->NeedShow();
        m_CountLabel->text = m_Counter->GetValue();
    }
    // With a speed of 2 and a frame of 0.02 seconds the step is 0.04, so a full fade takes about
    // 25 frames. The limits are tested before the step, so the progress can pass 0 or 1 by up to
    // one step.
    const float step = m_AnimationSpeed * Clock::RealDelta();
    if (visible && m_AnimaitonProgress <= 1) m_AnimaitonProgress += step;
    if (!visible && m_AnimaitonProgress >= 0) m_AnimaitonProgress -= step;
    m_CanvasGroup->alpha = m_AlphaCurve.At(m_AnimaitonProgress);
    // The slide follows the curve's alpha, not the raw progress: alpha 0 puts the holder 50 to the
    // side, 0.5 puts it at 25, and 1 at rest.
    m_ViewHolder->SetLocalPosition({(1 - m_CanvasGroup->alpha) * kSlideDistance, 0, 0});
}

void GameUIHiderCompo::SetVisible(bool visible) {
    m_CanvasGroup->alpha = visible ? 1 : 0;
    m_CanvasGroup->interactable = visible;
}

void GameUIPopupHide::OnEnable() {
    if (!m_AnimationTarget) m_AnimationTarget = Get<UiGroup>();
}

Ref<BonusInfoPanelManager> BonusInfoPanelManager::Instance() {
    static RunStatic<Ref<BonusInfoPanelManager>> instance;
    // The scene is searched only while no panel is held; if none is found, the next call searches
    // again.
    if (!*instance) *instance = Scenes::FindFirst<BonusInfoPanelManager>();
    return *instance;
}

void BonusInfoPanelManager::ShowInfo(const std::map<std::string, SpritePtr>&, bool) {
    ContentContainer->DestroyChildren();
}

void HintBesideControl(const Ref<SceneObject>& control, const std::string& text) {
    constexpr float kHintSeconds = 2;
    const Ref<GameUIDescriptorCore> tooltip = GameUIDescriptorCore::Instance();
    if (!tooltip || !control || !control->Active()) return;
    if (const Ref<UiRect> rect = control->Get<UiRect>()) tooltip->ShowInfo(rect, text, kHintSeconds);
}

void GameUIDescriptorCore::OnCreate() {
    *instance = this;
    myRectTransform = Get<UiRect>();
    home = Object().Parent();
}

void GameUIDescriptorCore::ShowInfo(const Ref<UiRect>& showedRectTransform, const std::string& description,
                                    float showedTime) {
    Container->Object().SetActive(true);
    Object().SetParent(showedRectTransform->Object());
    // The tooltip is first laid on the element itself, so that its own position tells which half
    // of the screen the element is in. On a 1920 by 1080 screen, an element at (1700, 200) gives
    // side (-1, 1). With a tooltip of 300 by 100 and an element of 100 by 100, the offset is then
    // (-200, 100).
    Object().SetLocalPosition({});
    const Vec2 onScreen = Object().Position().XY(), middle = Screen::Size() / 2;
    const Vec2 side{onScreen.x <= middle.x ? 1.f : -1.f, onScreen.y <= middle.y ? 1.f : -1.f};
    const Vec2 offset = side * (myRectTransform->Size() + showedRectTransform->Size()) / 2;
    Object().SetLocalPosition({offset.x, offset.y, 0});
    Object().SetLocalScale(kOne);
    DescriptionText->text = description;
    Restart(hideTimer, Utilss::delayCoroutineRealtime({this, &GameUIDescriptorCore::HideInfo}, showedTime));
}

// It leaves the element again, or it would be destroyed with the next list that is refilled.
void GameUIDescriptorCore::HideInfo() {
    // OnDisable comes here too, possibly during destruction, hence the tests for a container that
    // is gone and for an object that is doomed and must not be moved to another parent.
    if (Container) Container->Object().SetActive(false);
    hideTimer.Stop();
    if (home && !IsDoomed()) Object().SetParent(home);
}

Ref<DangerIndicator> DangerIndicator::Instance() {
    if (!*instance) *instance = Scenes::FindFirst<DangerIndicator>();
    return *instance;
}

void DangerIndicator::OnCreate() {
    if (!*instance) *instance = this;
    panelImage = Panel ? Panel->Get<UiImage>() : nullptr;
    if (!panelImage) Log::Error("Set panel for danger indicator and check that panel have component 'Image'");
    Deactivate();
}

void DangerIndicator::Activate() {
    // The exchange tells whether the state really changes, so repeated calls do not touch the
    // panel.
    if (!std::exchange(IsActive, true)) Panel->SetActive(true);
}

void DangerIndicator::Deactivate() {
    if (std::exchange(IsActive, false)) Panel->SetActive(false);
}

void DangerIndicator::OnFrame() {
    if (!IsActive) return;
    const float alpha = panelImage->renderAlpha;
    // The fade under way is left alone until the drawn alpha reaches its limit; only then does the
    // direction turn and a new fade start. With limits 0 and 1 and a duration of 1, a full pulse
    // takes about two seconds.
    if (increase ? alpha < MaxAlpha : alpha > MinAlpha) return;
    increase = !increase;
    panelImage->CrossFade(increase ? MaxAlpha : MinAlpha, Duration);
}

}  // namespace Veltrane
