#pragma once

#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace Engine {

/// A canvas of 1000 x 500 units on a screen of the same size in pixels.
class UiTest : public EngineTest {
protected:
    UiTest() {
        Screen::SetSize(1000, 500);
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

    std::string TakeEvents() { return Join(std::exchange(events, {}), ", "); }

    Ref<SceneObject> canvas;
    std::vector<std::string> events;
};

}  // namespace Engine
