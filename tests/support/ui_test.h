#pragma once

#include "engine/input/input.h"
#include "engine/ui/query.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace Engine {

/// A canvas whose units are the screen's pixels.
class UiTest : public EngineTest {
protected:
    explicit UiTest(int width = 1000, int height = 500) {
        Screen::SetSize(width, height);
        canvas = SceneObject::Create("Canvas");
        canvas->Add<UiHitTester>();
        canvas->Add<UiCanvas>();
    }

    /// An image that catches pointers, in an area measured from its parent's bottom-left corner.
    static SceneObject& Pad(SceneObject& parent, std::string name, Rect area) {
        auto& image = parent.AddChild(std::move(name)).Add<UiImage>();
        image.catchesPointers = true;
        return image.Box().Place(Side::kBottomLeft, area.Min(), area.Size()).Object();
    }

    /// A pad that writes its presses, releases and clicks to `events`.
    SceneObject& Recorder(SceneObject& parent, const std::string& name, Rect area) {
        auto& relay = Pad(parent, name, area).Add<UiPointerRelay>();
        relay.pressed.Add([=, this](const PointerEvent&) { events.push_back(name + " down"); });
        relay.released.Add([=, this](const PointerEvent&) { events.push_back(name + " up"); });
        relay.clicked.Add([=, this] { events.push_back(name + " click"); });
        return relay.Object();
    }

    static void Put(Vec2 point, int finger = 0) {
        InputFeed::PutFinger(finger, point);
        RunFrames();
    }
    static void Lift(int finger = 0) {
        InputFeed::LiftFinger(finger);
        RunFrames();
    }
    static void Tap(Vec2 point) {
        Put(point);
        Lift();
    }
    static void Swipe(Vec2 from, Vec2 to) {
        for (int step = 0; step <= 10; ++step) Put(Mix(from, to, static_cast<float>(step) / 10));
        Lift();
    }
    static void SetKey(Key key, bool down) {
        InputFeed::SetKey(key, down);
        RunFrames();
    }

    /// Runs `build` on a child of the canvas that wakes afterwards.
    template <class T>
    T& Build(const std::function<void(T&)>& build) {
        SceneObject& object = canvas->AddChild(ClassName(typeid(T))).Add<UiRect>().Stretch().Object();
        object.SetActive(false);
        T& component = object.Add<T>();
        build(component);
        object.SetActive(true);
        return component;
    }

    static UiText& AddText(const Component& owner) { return owner.Object().AddChild("Text").Add<UiText>(); }

    /// False if no finger can reach a control of that name.
    static bool TapOn(std::string_view name) {
        const Ref<SceneObject> control = UiQuery::Find(name);
        const std::optional<Vec2> point = control ? UiQuery::PointHitting(*control) : std::nullopt;
        if (point) Tap(*point);
        return point.has_value();
    }

    static void PressBack() {
        SetKey(Key::Escape, true);
        SetKey(Key::Escape, false);
    }

    Action Note(std::string event) {
        return [this, event] { events.push_back(event); };
    }

    std::string TakeEvents() { return Join(std::exchange(events, {}), ", "); }

    Ref<SceneObject> canvas;
    std::vector<std::string> events;
};

}  // namespace Engine
