#pragma once

#include "engine/render/fwd.h"
#include "game/core/timing/timers.h"
#include "game/ui/popups/base_popup.h"

// Positions in these records are screen pixels.

namespace Veltrane {

enum class HandTutorialType : int {
    none,
    type_1,
    type_2,
    type_3,
    type_4,
    type_5,
    type_6,
    type_7,
    type_8,
    type_9,
    type_10
};

struct HandTutData {
    bool showHand = false;
    HandTutorialType handTutorialType = HandTutorialType::none;
    Ref<SceneObject> newParent = {};  ///< Optional: the hand goes here instead of onto the target.
};

struct TutorialContentData {
    std::string content;
    Vec2 position;
};

struct TapContinueData {
    Action callback;
    Vec2 position;
};

enum class HoleMaskType : int { Circle, Retangle };

struct HoleMaskData {
    Vec2 position;
    Vec2 scale;
    HoleMaskType holeMaskType = HoleMaskType::Circle;
    float duration = 0;
    Ref<SceneObject> point = {};  ///< Optional: it stands in for `position`.

    Vec2 Position() const { return point ? point->Position().XY() : position; }
    void SetPosition(Vec2 value) { position = value; }
};

/// The pointing hand.
class HandTut : public Component {
public:
    Ref<SceneObject> bg;
    std::vector<Ref<SceneObject>> objHandTutAllTypes;  ///< By `HandTutorialType`.

    void SetData(const Ref<SceneObject>& parent, const std::optional<HandTutData>& handTutData);
    void Hide() { bg->SetActive(false); }
};

/// The text box.
class TutorialContent : public Component {
public:
    Ref<UiText> txtContent;
    Ref<SceneObject> bg;

    void SetData(const std::optional<TutorialContentData>& data);
    void Hide() { bg->SetActive(false); }
};

class TapContinue : public Component {
public:
    Ref<SceneObject> bg, objPromptText;

    void SetData(const std::optional<TapContinueData>& data);
    void Hide() { bg->SetActive(false); }
    void ButtonTapToStart() { tapContinueData.value().callback(); }

private:
    std::optional<TapContinueData> tapContinueData;
};

/// A dim sheet whose hole shrinks onto a point, in game time.
class HoleMask : public Component {
public:
    Ref<SceneObject> bg;
    Ref<UiImage> imgHoleMask;
    MaterialPtr material_Circle, material_Retangle;

    void SetData(const std::optional<HoleMaskData>& data);
    /// Opens the hole wider than the screen.
    void Hide();

private:
    Tween tween;
};

/// Covers the screen and, after a delay in real time, lifts one control above the cover.
class PopupTutorial : public SinglePopup<PopupTutorial> {
public:
    Ref<Veltrane::HandTut> HandTut;
    Ref<TutorialContent> tutorialContent;
    Ref<HoleMask> holeMask;
    Ref<TapContinue> tapContinue;
    float timeDelayDefault = 1;

    /// The lifted control takes touches only if a hand points at it.
    static void Show(const Ref<SceneObject>& parent, std::optional<HandTutData> handTutData = {},
                     std::optional<TutorialContentData> tutorialContentData = {},
                     std::optional<HoleMaskData> holeMaskData = {}, std::optional<TapContinueData> tapContinueData = {},
                     std::optional<DelayData> delayData = {});
    /// Also drops a lift that is still to come.
    static void Dismiss();
    void ButtonClose() { Dismiss(); }

    void AddCanvas(const Ref<SceneObject>& obj, const Ref<SceneObject>& handOwner,
                   const std::optional<HandTutData>& handTutData);
    void RemoveCanvas();
    /// These two note and forget a target without lifting it.
    void AddHandWorldSpace(const Ref<SceneObject>& obj, const Ref<SceneObject>& handOwner);
    void RemoveHandWorldSpace() { parent = handParent = nullptr; }

private:
    Ref<SceneObject> parent, handParent;
};

}  // namespace Veltrane
