/*
 * Guides the player to one control with a dim sheet, a hole, a text, a tap prompt and a hand.
 * `Show` clears the step before, opens the popup and waits; only then does it fill the parts and
 * lift the target above the cover. The lift is a canvas, a hit tester and a small move, all noted
 * through `parent`. `RemoveCanvas` undoes it and has to run before the target is forgotten.
 */
#include "game/ui/popups/tutorial.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"

namespace Veltrane {
namespace {

constexpr float kWideOpenScale = 50;
constexpr int kLiftedOrder = 15;
// `AddCanvas` adds this offset and `RemoveCanvas` subtracts it, so the two have to stay paired or
// the control drifts in depth.
constexpr Vec3 kLift{0, 0, -0.1f};

}  // namespace

void HandTut::SetData(const Ref<SceneObject>& parent, const std::optional<HandTutData>& handTutData) {
    if (!handTutData || !handTutData->showHand) return Hide();
    bg->SetActive(true);
    Object().SetParent(handTutData->newParent ? handTutData->newParent : parent);
    // Under a new parent the hand would otherwise keep an offset and scale that belonged to the
    // old one.
    Object().SetLocalPosition({});
    Object().SetLocalScale(kOne);
    // The list position is the enum value: `none` is entry 0 and `type_3` is entry 3. A value
    // beyond the list shows no hand variant.
    for (int index = 0; const Ref<SceneObject>& variant : objHandTutAllTypes)
        variant->SetActive(index++ == static_cast<int>(handTutData->handTutorialType));
}

void TutorialContent::SetData(const std::optional<TutorialContentData>& data) {
    bg->SetActive(data.has_value());
    if (!data) return;
    txtContent->text = data->content;
    Object().SetPosition({data->position.x, data->position.y, 0});
}

void TapContinue::SetData(const std::optional<TapContinueData>& data) {
    // Kept for `ButtonTapToStart`, which takes the callback from here when the player taps.
    tapContinueData = data;
    bg->SetActive(data.has_value());
    if (data) objPromptText->SetPosition({data->position.x, data->position.y, 0});
}

void HoleMask::SetData(const std::optional<HoleMaskData>& data) {
    bg->SetActive(data.has_value());
    if (!data) return;
    // The data is flat, so the sheet keeps its own depth.
    Object().SetPosition({data->Position().x, data->Position().y, Object().Position().z});
    // The hole starts wide open at 50 and closes to the given scale; for (2, 3) it ends 2 wide and
    // 3 high.
    Object().SetLocalScale(kOne * kWideOpenScale);
    // A tween still closing onto an earlier target would write to the same scale.
    tween.Kill();
    tween = TweenScale(Object(), {data->scale.x, data->scale.y, 0}, data->duration);
    imgHoleMask->material = data->holeMaskType == HoleMaskType::Circle ? material_Circle : material_Retangle;
}

void HoleMask::Hide() {
    // Unlike `Hide` in the other parts, this leaves the sheet on; only `SetData` without data
    // turns it off.
    bg->SetActive(true);
    Object().SetLocalScale(kOne * kWideOpenScale);
}

void PopupTutorial::Show(const Ref<SceneObject>& parent, std::optional<HandTutData> handTutData,
                         std::optional<TutorialContentData> tutorialContentData,
                         std::optional<HoleMaskData> holeMaskData, std::optional<TapContinueData> tapContinueData,
                         std::optional<DelayData> delayData) {
    const Ref<PopupTutorial> popup = Fetch();
    popup->tapContinue->Hide();
    popup->tutorialContent->Hide();
    popup->holeMask->Hide();
    popup->HandTut->Hide();
    Open();
    // The earlier target is lowered now, not after the delay, so it does not stay above the cover
    // during the wait.
    popup->RemoveCanvas();

    const DelayData delay = delayData.value_or(DelayData{popup->timeDelayDefault, {}});
    // The arguments are captured by value because this runs long after `Show` has returned and the
    // caller's references may be gone.
    popup->StartRoutine(popup->DelayCallbackRealTime(delay.timeDelay, [=] {
        popup->tapContinue->SetData(tapContinueData);
        popup->tutorialContent->SetData(tutorialContentData);
        popup->holeMask->SetData(holeMaskData);
        popup->AddCanvas(parent, parent, handTutData);
        popup->HandTut->Object().SetActive(true);
        // This has to follow `AddCanvas`, which hides the hand when it lowers another target.
        popup->HandTut->SetData(parent, handTutData);
        delay.OnComplete();
    }));
}

void PopupTutorial::Dismiss() {
    const Ref<PopupTutorial> popup = Instance();
    if (!popup) return;
    // The waiting routine has to stop before the target is lowered, or it could lift a control
    // after the popup is gone.
    popup->StopRoutines();
    popup->RemoveCanvas();
    if (popup->HandTut) popup->HandTut->Object().SetActive(false);
    SinglePopup::Dismiss();
}

void PopupTutorial::AddCanvas(const Ref<SceneObject>& obj, const Ref<SceneObject>& handOwner,
                              const std::optional<HandTutData>& handTutData) {
    // `parent` notes just one target, so another that is still lifted has to be lowered before it
    // is overwritten.
    if (obj != parent) RemoveCanvas();
    AddHandWorldSpace(obj, handOwner);
    auto& canvas = obj->Require<UiCanvas>();
    canvas.overrideSorting = true;
    canvas.sortingLayer = SortingLayer::Top;
    canvas.sortingOrder = kLiftedOrder;
    obj->Move(kLift);
    obj->Require<UiHitTester>().SetEnabled(handTutData && handTutData->showHand);
}

void PopupTutorial::RemoveCanvas() {
    // No target means nothing is lifted, so a repeated call does not move a control back twice.
    if (!parent) return;
    if (const Ref<UiHitTester> tester = parent->Get<UiHitTester>()) tester->DestroyNow();
    if (const Ref<UiCanvas> canvas = parent->Get<UiCanvas>()) canvas->DestroyNow();
    parent->Move(-kLift);
    if (HandTut) HandTut->SetData(parent, {});
    RemoveHandWorldSpace();
}

void PopupTutorial::AddHandWorldSpace(const Ref<SceneObject>& obj, const Ref<SceneObject>& handOwner) {
    parent = obj;
    handParent = handOwner;
}

}  // namespace Veltrane
