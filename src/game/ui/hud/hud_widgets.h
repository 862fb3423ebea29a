#pragma once

#include "engine/render/fwd.h"
#include "game/ui/fwd.h"

namespace Veltrane {

/// Something that a badge counts.
class CountScriptable : public Asset {
public:
    float updateDelay = 0;  ///< Real seconds between two looks.

    float UpdateDelay() const { return updateDelay; }
    virtual bool NeedShow() = 0;
    virtual std::string GetValue() = 0;
};

/// A badge that slides and fades in, in real time, while something waits for the player.
class GameSimpleCountShow : public Component {
public:
    Ref<CountScriptable> m_Counter;
    Ref<UiText> m_CountLabel;
    Ref<UiGroup> m_CanvasGroup;
    Ref<SceneObject> m_ViewHolder;  ///< It comes to rest on its parent's pivot.
    Curve m_AlphaCurve;
    float m_AnimationSpeed = 1;

private:
    void OnEnable() override;
    void OnFrame() override;

    float m_AnimaitonProgress = 0;
    float lastUpdate = 0;  ///< When the next look is due.
    bool visible = false;
};

class GameUIHiderCompo : public Component {
public:
    Ref<UiGroup> m_CanvasGroup;

    void SetVisible(bool visible);
};

class GameUIPopupHide : public Component {
public:
    Ref<UiGroup> m_AnimationTarget;  ///< The one on its own object when not set.
    std::vector<Ref<SceneObject>> m_ObservObjects;
    bool hide = false;

private:
    void OnEnable() override;
};

class BonusInfoPanelManager : public Component {
public:
    Ref<SceneObject> InfoPrimitivePrefab, GetBonusButton, ContentContainer;

    static Ref<BonusInfoPanelManager> Instance();
    /// Empties the panel, whatever it is given.
    void ShowInfo(const std::map<std::string, SpritePtr>& output, bool isAvailable);
};

/// Says for a moment, beside a control on screen, why pressing it did nothing. Says nothing in a scene without the
/// tooltip.
void HintBesideControl(const Ref<SceneObject>& control, const std::string& text);

/// The one tooltip. It sits diagonally beside an element, toward the middle of the screen.
class GameUIDescriptorCore : public Component {
public:
    Ref<UiRect> Container;
    Ref<UiText> DescriptionText;

    static Ref<GameUIDescriptorCore> Instance() { return *instance; }

    /// For `showedTime` real seconds.
    void ShowInfo(const Ref<UiRect>& showedRectTransform, const std::string& description, float showedTime);
    void HideInfo();

private:
    void OnCreate() override;
    void OnDisable() override { HideInfo(); }

    static inline RunStatic<Ref<GameUIDescriptorCore>> instance;
    Ref<UiRect> myRectTransform;
    Ref<SceneObject> home;
    RoutineHandle hideTimer;
};

/// A sheet that pulses, in game time, while the hero is in danger. Build its panel switched off.
class DangerIndicator : public Component {
public:
    Ref<SceneObject> Panel;
    float Duration = 1;
    float MaxAlpha = 1, MinAlpha = 0;
    bool IsActive = false;

    static Ref<DangerIndicator> Instance();

    /// Both may be called at every step.
    void Activate();
    void Deactivate();

private:
    void OnCreate() override;
    void OnFrame() override;

    static inline RunStatic<Ref<DangerIndicator>> instance;
    Ref<UiImage> panelImage;
    bool increase = true;
};

}  // namespace Veltrane
