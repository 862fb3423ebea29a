#pragma once

#include "game/core/wiring/event_hub.h"
#include "game/ui/fwd.h"

namespace Quenfel::Framework {

enum class PopupType : int {
    POPUP,          ///< Modal: it takes the backdrop and the closing cover.
    PANEL,          ///< No overlays, but it can be the top popup.
    PANEL_SUPPORT,  ///< No overlays, and never the top popup.
};

/// The root of a popup. It opens and closes in real time and leaves the time scale to whoever shows it.
/// An override of any of its operations calls the base one first.
class BasePopup : public Component {
public:
    Ref<SceneObject> bgScale;  ///< The panel that scales. Without one the popup comes and goes at once.
    Ease animShow = Ease::Linear, animHide = Ease::Linear;
    float animDuration = 0.75f;
    PopupType popupType = PopupType::POPUP;
    Vec3 customScale = kOne * 0.25f;  ///< What `bgScale` grows from.

    virtual void Init() { PopupScaleShow(); }
    virtual void Hide() { PopupScaleHide(); }
    /// It is on top again, because another popup has closed.
    virtual void OnActiveInHierarchy() {}

    /// From `Hide` until the next `Init` its buttons answer neither a click nor the back key.
    bool IsClosing() const { return closing; }

    float AlphaValue() const { return alphaValue; }
    void SetAlphaValue(float value);

    /// Routines for the caller to start on the popup.
    Routine DelayCallback(float time, Action callback);
    Routine DelayCallbackRealTime(float time, Action callback);
    Routine DelayCallbackEndOfFrame(Action callback);

protected:
    void OnCreate() override;
    void OnStart() override { AddListener(); }
    void OnDestroy() override { RemoveListener(); }
    void OnEnable() override;

    /// For subscriptions that last for the popup's whole life.
    virtual void AddListener() {}
    virtual void RemoveListener() {}

    virtual void PopupScaleShow();
    virtual void PopupScaleHide();
    void ShowAlpha() { Fade(0, 1, animShow); }
    void HideAlpha() { Fade(1, 0, animHide); }

    Ref<UiGroup> canvasGroup;

private:
    void Fade(float from, float to, Ease ease);
    /// A modal one puts the backdrop and the closing cover behind its content.
    void TakeOverlays();
    void SetClosing(bool value);
    void FinishHiding();

    std::optional<Tween> tween;  ///< The latest scale tween, kept after its end.
    float alphaValue = 0;
    bool closing = false;
};

class BaseManager : public Component {
public:
    Ref<SceneObject> Group;  ///< The parent of what it creates; its own object when not set.

protected:
    void OnCreate() override;
    virtual void GetAllChilds() {}
};

/// Makes a scene's popups from the templates under "Popups/" and keeps them, as its children, for the next showing. It
/// keeps the backdrop and the closing cover under the topmost modal one.
class PopupManager : public BaseManager {
public:
    /// Before its popups, so that those placed in the scene are switched off without ever waking.
    static constexpr int kOrder = Veltrane::CreationOrder::kSceneServices;

    static Ref<PopupManager> Instance() { return *instance; }

    /// The popup of that class name, on top of the others. A new one carries that name.
    Ref<SceneObject> CreatePopup(const std::string& popupName);
    void DestroyPopup(const Ref<SceneObject>& popup);

    /// The first and the last step of a close.
    void OnHidePopup(PopupType popupType);
    void HidePopupComplete(const Ref<SceneObject>& popup, PopupType popupType);

    void ShowMask(const Ref<SceneObject>& popup);
    void ShowMaskClose(const Ref<SceneObject>& basePopup);
    Ref<SceneObject> CreateMaskClose(const Ref<SceneObject>& basePopup);

    /// The popups that are up and not closing, from the bottom to the top.
    std::vector<Ref<BasePopup>> OpenPopups() const;

    /// Places a copy of every popup that the library defines, but those named in `leftOut`, under `root`, the object of
    /// a manager that has yet to wake, which then keeps them as popups placed in the scene: a scene that shows many of
    /// them builds them with the rest of the scene rather than each when it is first shown.
    static void PlacePopups(SceneObject& root, std::span<const std::string_view> leftOut);

private:
    void OnCreate() override;
    void GetAllChilds() override;

    static inline RunStatic<Ref<PopupManager>> instance;
    std::map<std::string, Ref<SceneObject>> popupsDict;
    Ref<SceneObject> maskRef, maskCloseRef;
};

/// What every popup class has in common. T's template is "Popups/" and its class name.
///
///     class PopupHint : public SinglePopup<PopupHint> {
///         static void Show(std::string hint) { Fetch().hint = std::move(hint); Open(); }
///         void Init() override { BasePopup::Init(); label->text = hint; }
template <class T>
class SinglePopup : public BasePopup {
public:
    /// Set from `Show` to `Dismiss`.
    static Ref<T> Instance() { return *instance; }

    /// Does nothing unless it is open.
    static void Dismiss() {
        if (!*instance) return;
        (*instance)->Hide();
        *instance = nullptr;
    }

protected:
    /// The open popup, or else the one from the manager, which then counts as open.
    static T& Fetch() {
        if (!*instance) *instance = PopupManager::Instance()->CreatePopup(ClassName(typeid(T)))->template Get<T>();
        return **instance;
    }

    /// Switches the fetched popup on and runs its `Init`.
    static void Open() {
        BasePopup& popup = **instance;
        popup.Object().SetActive(true);
        popup.Init();
    }

    /// A `Dismiss` after which the next `Show` starts from the template.
    static void DismissAndDestroy() {
        const Ref<T> popup = *instance;
        Dismiss();
        if (popup) PopupManager::Instance()->DestroyPopup(popup->Object());
    }

    static inline RunStatic<Ref<T>> instance;
};

/// True shows the overlays in their own colour; false makes them clear.
struct OnOpacityMaskChanged : Veltrane::BaseEvent<bool> {};

/// Beside the image of an overlay.
class Mask : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetOpaque(bool opaque);

    Ref<UiImage> img;
    Color defaultColor, hideColor;
};

}  // namespace Quenfel::Framework

namespace Veltrane {
using Quenfel::Framework::SinglePopup;
}
