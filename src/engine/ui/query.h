#pragma once

#include "engine/kernel.h"

/// What a player could see and press at this moment, for tests and scripted play.
namespace Engine::UiQuery {

struct Control {
    Ref<SceneObject> object;
    std::string caption;        ///< The visible texts on it, joined by spaces.
    std::optional<Vec2> point;  ///< Where a finger reaches it; nothing while it is covered.
    bool interactable = true;
};

struct Text {
    Ref<SceneObject> object;
    std::string text;  ///< Without tags.
    Rect area;         ///< What the letters take up, in screen pixels.
};

/// The objects on screen that handle presses, clicks or drags, and the visible texts, both in painting order.
std::vector<Control> Controls();
std::vector<Text> Texts();

/// The topmost object on screen with this name, or whose path ends in it ("PopupPause/Close"; steps may be skipped,
/// and "(Clone)" left out). One that a finger can reach wins over one that is covered.
Ref<SceneObject> Find(std::string_view name);
/// Whether it, or anything below it, is on screen: visible, or a clear area that catches pointers.
bool IsShown(const SceneObject& object);
/// The box round what can be seen of it and of what lies below it, texts by their letters, in screen pixels; nothing
/// when none of it can be seen.
std::optional<Rect> Footprint(const SceneObject& object);
/// A screen point at which the real hit test reaches the object; nothing if it is hidden or covered.
std::optional<Vec2> PointHitting(const SceneObject& object);
/// Whether none of it can be seen: it is hidden, or each of its visible graphics has an opaque graphic painted over
/// its middle. Unlike a hit test, this counts graphics that take no pointers, such as markers and fades.
bool IsCovered(const SceneObject& object);

}  // namespace Engine::UiQuery
