/*
 * Opens and closes popups with scale and fade tweens, and lets a manager reuse them. Order among
 * siblings decides what lies on top, so most steps here move an object to index 0 (bottom) or -1
 * (top). Enabling a modal popup pulls in the one backdrop and the one closing cover that all modal
 * popups share. Hiding raises the cover, and when the shrink ends `FinishHiding` settles the
 * overlays and switches the popup off.
 */
#include "game/ui/popups/base_popup.h"

#include <ranges>

#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "game/core/util/helper.h"

namespace Quenfel::Framework {

using Veltrane::Server;
namespace Utilss = Veltrane::Utilss;

namespace {

constexpr std::string_view kPopupFolder = "Popups/";

SceneObject& CloneFromPopups(const std::string& name, const Ref<SceneObject>& parent) {
    SceneObject& copy = Library::Template(Format("{}{}", kPopupFolder, name)).Clone(parent);
    copy.SetName(name);
    return copy;
}

void ResetPlacement(SceneObject& overlay) {
    overlay.SetLocalScale(kOne);
    overlay.SetLocalPosition({});
}

/// An overlay may have been destroyed with the popup that held it.
void PutBehindContent(const Ref<SceneObject>& overlay, const Ref<SceneObject>& popup) {
    if (!overlay) return;
    overlay->SetParent(popup);
    overlay->SetIndexInParent(0);
}

// An overlay whose destruction is pending can still be referenced, but would vanish with its old
// popup, so callers clone a new one.
bool IsUsable(const Ref<SceneObject>& object) { return object && !object->IsDoomed(); }

}  // namespace

void BasePopup::SetAlphaValue(float value) {
    alphaValue = value;
    canvasGroup->alpha = value;
}

Routine BasePopup::DelayCallback(float time, Action callback) {
    return Utilss::delayCoroutine(std::move(callback), time);
}

Routine BasePopup::DelayCallbackRealTime(float time, Action callback) {
    return Utilss::delayCoroutineRealtime(std::move(callback), time);
}

Routine BasePopup::DelayCallbackEndOfFrame(Action callback) { return Utilss::endFrameCoroutine(std::move(callback)); }

void BasePopup::OnCreate() {
    // Without a panel there is no group, so such a popup never fades; `Fade` and `SetClosing` test
    // for that.
    if (bgScale) canvasGroup = Object().Add<UiGroup>();
}

void BasePopup::OnEnable() { TakeOverlays(); }

void BasePopup::TakeOverlays() {
    if (popupType != PopupType::POPUP) return;
    PopupManager::Instance()->ShowMask(Object());
    PopupManager::Instance()->ShowMaskClose(Object());
}

void BasePopup::PopupScaleShow() {
    // Shown again before its close has ended, it has not been switched off, so it takes the overlays back here: the
    // closing cover must go behind its content again.
    if (closing && Object().Active()) TakeOverlays();
    SetClosing(false);
    if (!bgScale) return;
    bgScale->SetLocalScale(customScale);
    // A hide tween still running would end in `FinishHiding` and switch off the popup that has
    // just been shown again.
    if (tween) tween->Kill();
    tween = TweenScale(bgScale, kOne, animDuration).With(animShow).InRealTime();
    ShowAlpha();
}

void BasePopup::PopupScaleHide() {
    SetClosing(true);
    if (!bgScale) return FinishHiding();
    if (tween) {
        tween->Kill();
        // `tween` stays set after its end, so this runs on each animated hide that follows a show.
        // The popup drops to the bottom and the overlays pass to the next modal one before the
        // shrink begins. `FinishHiding` repeats the call, so `OnActiveInHierarchy` can run twice
        // for one close and must bear that.
        PopupManager::Instance()->HidePopupComplete(Object(), popupType);
    }
    PopupManager::Instance()->OnHidePopup(popupType);
    tween = TweenScale(bgScale, {}, animDuration).With(animHide).InRealTime().OnDone({this, &BasePopup::FinishHiding});
    HideAlpha();
}

void BasePopup::Fade(float from, float to, Ease ease) {
    if (!canvasGroup) return;
    canvasGroup->alpha = from;
    TweenProperty(
        this, [this] { return alphaValue; }, [this](float value) { SetAlphaValue(value); }, to, animDuration)
        .With(ease)
        .InRealTime();
}

void BasePopup::SetClosing(bool value) {
    closing = value;
    if (canvasGroup) canvasGroup->interactable = !closing;
}

void BasePopup::FinishHiding() {
    PopupManager::Instance()->HidePopupComplete(Object(), popupType);
    Object().SetActive(false);
}

void BaseManager::OnCreate() {
    if (!Group) Group = Object();
    GetAllChilds();
}

void PopupManager::OnCreate() {
    BaseManager::OnCreate();
    *instance = this;
}

void PopupManager::GetAllChilds() {
    for (SceneObject* child : std::vector(Object().Children()) | std::views::reverse) {
        if (!child->Get<BasePopup>()) continue;
        // Walking backwards stores the lowest child last, so of two children with the same name
        // the lower one is kept. Both are switched off.
        popupsDict[child->Name()] = child;
        child->SetActive(false);
    }
}

Ref<SceneObject> PopupManager::CreatePopup(const std::string& popupName) {
    // An entry can outlive its object, so the reference is tested too; an empty one is replaced by
    // a new copy below.
    if (const auto cached = popupsDict.find(popupName); cached != popupsDict.end() && cached->second) {
        cached->second->SetIndexInParent(-1);
        return cached->second;
    }
    SceneObject& popup = CloneFromPopups(popupName, Group);
    return popupsDict[popupName] = popup;
}

void PopupManager::PlacePopups(SceneObject& root, std::span<const std::string_view> leftOut) {
    for (const std::string& path : Library::Paths(kPopupFolder)) {
        // "Popups/PopupHint" becomes "PopupHint". The copy carries that name, which is the key
        // `GetAllChilds` files it under.
        const std::string name = path.substr(kPopupFolder.size());
        if (!Has(leftOut, name) && Library::Template(path).Get<BasePopup>()) CloneFromPopups(name, root);
    }
}

void PopupManager::DestroyPopup(const Ref<SceneObject>& popup) {
    const auto cached = popupsDict.find(popup->Name());
    if (cached == popupsDict.end() || !cached->second) return;
    // One that is closing will never finish, which would leave the closing cover over the popup below.
    if (const Ref<BasePopup> closing = cached->second->Get<BasePopup>(); closing && closing->IsClosing())
        HidePopupComplete(cached->second, closing->popupType);
    cached->second->Destroy();
    // With the entry gone, the next `CreatePopup` of this name clones the template again.
    popupsDict.erase(cached);
}

void PopupManager::OnHidePopup(PopupType popupType) {
    // The cover may already sit in the modal popup below. Moved last there, it lies over that
    // popup's content until `HidePopupComplete` puts it back at index 0.
    if (popupType == PopupType::POPUP && maskCloseRef) maskCloseRef->SetIndexInParent(-1);
}

void PopupManager::HidePopupComplete(const Ref<SceneObject>& popup, PopupType popupType) {
    const bool modal = popupType == PopupType::POPUP;
    if (modal && maskCloseRef) maskCloseRef->SetIndexInParent(0);
    popup->SetIndexInParent(0);

    Ref<BasePopup> top, holder;
    // Searches from the top down and stops at the first modal popup, which gets the overlays. With
    // closing A, modal B, a PANEL C and a PANEL_SUPPORT D from bottom to top, D is passed over, C
    // becomes `top` and B the holder. Activity is not tested: the search relies on closed popups
    // having been moved beneath the open ones.
    for (const SceneObject* child : Object().Children() | std::views::reverse) {
        holder = child->Get<BasePopup>();
        if (!holder) continue;
        if (!top && holder->popupType != PopupType::PANEL_SUPPORT) top = holder;
        if (holder->popupType == PopupType::POPUP) break;
    }
    if (modal && holder) {
        // The cover goes in last, so it ends at index 0 with the backdrop just above it, the same
        // order that `TakeOverlays` gives.
        PutBehindContent(maskRef, holder->Object());
        PutBehindContent(maskCloseRef, holder->Object());
    }
    if (top) top->OnActiveInHierarchy();
}

void PopupManager::ShowMask(const Ref<SceneObject>& popup) {
    if (!IsUsable(maskRef)) maskRef = CloneFromPopups("Mask", popup);
    PutBehindContent(maskRef, popup);
    ResetPlacement(*maskRef);
}

void PopupManager::ShowMaskClose(const Ref<SceneObject>& basePopup) {
    PutBehindContent(CreateMaskClose(basePopup), basePopup);
}

Ref<SceneObject> PopupManager::CreateMaskClose(const Ref<SceneObject>& basePopup) {
    if (!IsUsable(maskCloseRef)) maskCloseRef = CloneFromPopups("MaskClose", basePopup);
    ResetPlacement(*maskCloseRef);
    return maskCloseRef;
}

std::vector<Ref<BasePopup>> PopupManager::OpenPopups() const {
    std::vector<Ref<BasePopup>> open;
    for (const SceneObject* child : Object().Children())
        if (const Ref<BasePopup> popup = child->Get<BasePopup>(); popup && child->Active() && !popup->IsClosing())
            open.push_back(popup);
    return open;
}

void Mask::OnCreate() {
    img = Get<UiImage>();
    if (!img) return;
    defaultColor = img->color;
    hideColor = defaultColor.WithAlpha(0);
}

// It listens only while enabled, so a change sent while it is off does not reach it.
void Mask::OnEnable() { Server::Get<OnOpacityMaskChanged>().AddListener(this, &Mask::SetOpaque); }
void Mask::OnDisable() { Server::Get<OnOpacityMaskChanged>().RemoveListener(this, &Mask::SetOpaque); }

void Mask::SetOpaque(bool opaque) {
    if (img) img->color = opaque ? defaultColor : hideColor;
}

}  // namespace Quenfel::Framework
