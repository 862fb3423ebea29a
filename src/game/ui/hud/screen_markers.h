#pragma once

#include "engine/render/fwd.h"
#include "game/core/wiring/list_asset.h"
#include "game/ui/fwd.h"

namespace Veltrane {

/// The look of one type of screen marker.
struct GameIconMarkDetails {
    std::string markType;
    SpritePtr icon;
    Color color;
    Vec3 scale;
    Vec2 offset;             ///< Added to the target's world x and y.
    float hideDistance = 0;  ///< It hides while the hero is nearer than this.
};

class GameMarkListBaseCore : public BaseListScriptable<GameIconMarkDetails> {
public:
    /// -1 for an unknown type.
    int GetIndexByType(std::string_view type) const;
    /// An unknown type fails.
    const GameIconMarkDetails& GetMarkByType(std::string_view type) const { return Item(GetIndexByType(type)); }
};

/// What a marker shows.
class GameUIMarkShowBase : public Component {
public:
    Ref<UiImage> m_Image;
    Ref<UiGroup> m_CanvasGroup;

    Ref<UiRect> Rect();
    Color IconColor() const;
    void SetIconColor(Color color);
    void SetIconSprite(SpritePtr pic);
    void Hide(bool value);

private:
    Ref<UiRect> m_Rect;
};

/// A marker that pulses, in real time, and tells the distance.
class GameUIMarkShow : public GameUIMarkShowBase {
public:
    Ref<UiText> m_DistanceLabel;
    Color m_ColorA, m_ColorB;
    Curve m_Curve;

    void UpdateDistanceLabel(float dist);

private:
    void OnFrame() override;

    int lastDistance = 0;
};

/// One marker: a view and what it hangs over.
class GameMarkContainerOk {
public:
    GameMarkContainerOk() = default;
    GameMarkContainerOk(Ref<GameUIMarkShowBase> markView, Ref<SceneObject> targetTransform,
                        const GameIconMarkDetails& details);

    Ref<GameUIMarkShowBase> mark;
    Ref<SceneObject> target;
    float MinDistanceView = 3;  ///< 0 never hides it.
    Vec3 offset;

    Ref<SceneObject> Target() const { return target; }
    void SetTarget(Ref<SceneObject> value) { target = value; }
    void SetupMark(const GameIconMarkDetails& details);
    /// Forgets the target and destroys the view.
    void FreeResources();
};

using GameMarkHandle = std::shared_ptr<GameMarkContainerOk>;

/// Hangs the HUD's markers over their targets: the one of the quest, and any number of dynamic ones.
class GameUIMarkControl : public Component {
public:
    static constexpr int kOrder = CreationOrder::kSceneServices;
    static constexpr Vec3 CenterViewPort{0.5f, 0.5f, 0};

    Ref<Camera> m_Camera;
    GameMarkContainerOk m_StaticMark;
    Rect m_RectView{0.1f, 0.1f, 0.8f, 0.8f};  ///< In viewport units.
    bool holdOnEdge = false;                  ///< A marker that would leave `m_RectView` stays on its edge.
    Ref<SceneObject> m_DialogWindow;
    Ref<GameMarkListBaseCore> m_MarksData;
    Ref<SceneObject> m_MarkParent;
    Ref<GameUIMarkShowBase> m_UIMarkSimplePrefab;

    static Ref<GameUIMarkControl> Instance() { return *instance; }
    static bool InstanceExist() { return static_cast<bool>(*instance); }

    /// Not during a dialogue.
    bool IsCanViewMark() const { return !m_DialogWindow || !m_DialogWindow->ActiveSelf(); }

    Ref<SceneObject> TargetStaticMark() const { return m_StaticMark.target; }
    void SetTargetStaticMark(Ref<SceneObject> target) { m_StaticMark.target = target; }
    void ActivateStaticMark(bool value) { m_StaticMark.mark->Object().SetActive(value); }

    /// The target may be given later. An unknown type fails.
    GameMarkHandle AddDinamicMark(Ref<SceneObject> target, std::string_view typeMark);
    void RemoveDinamicMarks(const GameMarkHandle& mark);
    void RemoveNullMarks() { std::erase(m_DinamicMarks, nullptr); }

    void HideMark(const GameMarkContainerOk& markContainer, bool value) { markContainer.mark->Hide(value); }
    void UpdateMarkDistanceLabel(const GameMarkContainerOk& markContainer, float dist);
    void UpdateMarkPosition(const GameMarkContainerOk& markContainer);
    /// From the hero; 0 without a target.
    float GetDistance(const GameMarkContainerOk& markContainer) const;

    /// Where a marker of that world point goes, in viewport units. `unshifted` is the point without its offset.
    Vec3 ViewportPlaceOf(Vec3 point, Vec3 unshifted) const;
    /// Puts a marker's view on the screen for that world point, at the nearest spot where it covers neither the HUD's
    /// panels and buttons nor a marker placed before it in this frame.
    void PlaceView(SceneObject& view, Vec3 point, Vec3 unshifted);

private:
    void OnCreate() override { *instance = this; }
    void OnFrame() override;
    /// Returns whether the marker is shown.
    bool Show(const GameMarkContainerOk& markContainer, bool allowed);
    Vec3 ProjectedPlaceOf(Vec3 point, Vec3 unshifted) const;
    bool IsHeld(Vec3 projected) const;

    static inline RunStatic<Ref<GameUIMarkControl>> instance;
    std::vector<GameMarkHandle> m_DinamicMarks;
    std::vector<Rect> placed;  ///< What the markers placed in this frame take up, in screen pixels.
};

/// While it is enabled, markers keep off its object's rectangle.
class MarkerKeepClear : public Component {
public:
    static const std::vector<Ref<MarkerKeepClear>>& Shown() { return *shown; }

private:
    void OnEnable() override { shown->emplace_back(this); }
    void OnDisable() override { std::erase(*shown, this); }

    static inline RunStatic<std::vector<Ref<MarkerKeepClear>>> shown;
};

/// While it is enabled, the HUD points its object out: with a box when it is in view, and an arrow when it is not.
class Target : public Component {
public:
    Color targetColor = Colors::kRed;
    bool needBoxIndicator = true, needArrowIndicator = true, needDistanceText = true;
    float height = 2.5f;  ///< Of the box above the object.
    float range = 90;     ///< Metres from the hero beyond which nothing is shown.

    static const std::vector<Ref<Target>>& Shown() { return *shown; }

private:
    void OnEnable() override { shown->emplace_back(this); }
    void OnDisable() override { std::erase(*shown, this); }

    static inline RunStatic<std::vector<Ref<Target>>> shown;
};

/// What is shown for one `Target`.
class TargetIndicator : public Component {
public:
    Ref<UiImage> box, arrow;  ///< The arrow's picture points up.
    Ref<UiText> distance;
};

/// Gives every `Target` an indicator, placed as the scene's markers are.
class OffScreenIndicator : public Component {
public:
    Ref<TargetIndicator> indicatorPrefab;

private:
    void OnLateFrame() override;
    /// Returns whether anything is shown.
    bool Show(const Veltrane::Target& target, TargetIndicator& indicator) const;

    std::vector<Ref<TargetIndicator>> indicators;
};

}  // namespace Veltrane
