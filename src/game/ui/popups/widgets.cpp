/*
 * Runs small interface widgets by switching objects on and off or by moving them with tweens. The
 * toggle and the drop-down keep a flag, and UpdateUI brings their objects into line with it. The
 * tab row and the panel entrance set a starting look in OnEnable, and OnFrame then carries it on
 * by real time.
 */
#include "game/ui/popups/widgets.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"

namespace Quenfel::Framework {

void ToggleCustom::Init(bool on) {
    isOn = on;
    UpdateUI();
}

void ToggleCustom::SetIsOn(bool on) {
    Init(on);
    onChanged();
}

void ToggleCustom::OnClick() {
    SetIsOn(!isOn);
    UpdateUI();
}

void SwapSprite::ChangeSprite(bool isOn) {
    objOn->SetActive(isOn);
    objOff->SetActive(!isOn);
}

void SettingDropDown::OnEnable() {
    // While acceptUpdate is false the fold takes effect at once, so the buttons do not slide when
    // the widget appears. Later presses animate.
    isOn = acceptUpdate = false;
    UpdateUI();
    acceptUpdate = true;
}

void SettingDropDown::ButtonSetting() {
    isOn = !isOn;
    UpdateUI();
}

void SettingDropDown::UpdateUI() {
    swapSpriteButtonSetting->ChangeSprite(isOn);
    // The list is emptied as its tweens are killed. A fold left running would end by hiding a
    // button that a quick second press is bringing back.
    for (const Tween& move : std::exchange(moves, {})) move.Kill();
    const Vec3 folded = swapSpriteButtonSetting->Object().LocalPosition();
    for (const auto& child : objButtonChildrens) {
        const Ref<SceneObject> button = child->Object();
        if (isOn) {
            button->SetActive(true);
            button->SetLocalPosition(folded);
            moves.push_back(TweenLocalPosition(button, child->awakeLocalPosition, duration).InRealTime());
        } else if (acceptUpdate) {
            const auto hide = [button] { button->SetActive(false); };
            moves.push_back(TweenLocalPosition(button, folded, duration).InRealTime().OnDone(hide));
        } else {
            button->SetActive(false);
        }
    }
}

void SwapGroupEffect::OnCreate() {
    // Taken once, so a Swap that starts while an object is still on its way knows the proper
    // places.
    positionObj_1 = obj_1->Position();
    positionObj_2 = obj_2->Position();
}

void SwapGroupEffect::Swap(bool isOn, Action onComplete) {
    const Ref<SceneObject> mover = isOn ? obj_2 : obj_1;
    const Vec3 home = isOn ? positionObj_2 : positionObj_1;
    TweenPosition(mover, isOn ? positionObj_1 : positionObj_2, duration).OnDone([=] {
        // The mover goes home before onComplete runs, so the callback finds it in its own place.
        mover->SetPosition(home);
        onComplete();
    });
}

}  // namespace Quenfel::Framework

namespace Veltrane {

void TabViewController::AddTabObserver(Ref<UiImage> image, Ref<SceneObject> tr, Ref<SceneObject> observobject) {
    m_Images.push_back({image, tr, observobject});
}

void TabViewController::DeselectAll() {
    // The normal look is set without easing, and OnFrame then eases the selected tab up from it.
    m_CurrentTab = 0;
    for (const ObserveImage& tab : m_Images) {
        tab.buttonImage->color = m_ColorNormal;
        tab.transformImage->SetLocalScale(m_ScaleNormal);
    }
}

void TabViewController::OnFrame() {
    if (m_AnimationBlocker && m_AnimationBlocker->Active()) return;
    // This is the share of the remaining gap closed in a frame: a scale of 5 and a frame of 0.02 s
    // give 0.1.
    const float t = Clock::RealDelta() * m_AnimationDurationScale;
    for (int index = 0; const ObserveImage& tab : m_Images) {
        const bool selected = m_AutoControlTabs ? tab.observeObject->Active() : index == m_CurrentTab;
        tab.buttonImage->color = Lerp(tab.buttonImage->color, selected ? m_ColorSelect : m_ColorNormal, t);
        tab.transformImage->SetLocalScale(
            Lerp(tab.transformImage->LocalScale(), selected ? m_ScaleSelect : m_ScaleNormal, t));
        ++index;
    }
}

void GamePresentationUICompo::OnEnable() {
    if (!m_AnimationTarget) m_AnimationTarget = Get<UiGroup>();
    m_AnimationProgress = m_AnimationTarget->alpha = m_Delay = 0;
}

void GamePresentationUICompo::OnFrame() {
    if (m_Delay > 0) {
        m_Delay -= Clock::RealDelta();
        m_AnimationTarget->alpha = 0;
        return;
    }
    // The last step may pass 1: at 0.98, a speed of 2 and 0.02 s give 1.02, and progress then
    // stays there.
    if (m_AnimationProgress <= 1) m_Config->IncreaseAnimationProgress(m_AnimationProgress, Clock::RealDelta());
    SetAnimationProgress(m_Config->EvaluateAnimation(m_AnimationProgress));
}

void GamePresentationUICompo::SetAnimationProgress(float value) {
    m_AnimationTarget->alpha = value;
    const Vec3 axis = m_Config->Axis() == GamePresentationSetup::MoveAxis::X ? kRight : kUp;
    // The offset shrinks as the alpha grows: with a DeltaPosition of 200, a value of 0.25 leaves
    // 150, and 1 leaves none.
    m_AnimationTarget->Object().SetLocalPosition(axis * ((1 - value) * m_Config->DeltaPosition()));
}

}  // namespace Veltrane
