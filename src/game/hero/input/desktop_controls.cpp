#include "game/hero/input/desktop_controls.h"

#include "engine/input/input.h"
#include "engine/rig/orbit_rig.h"
#include "game/hero/input/sticks.h"

namespace Veltrane {
namespace {

/// A hit test walks the whole UI, and a popup takes longer than this to open. Real time, so that the cursor is let go
/// as soon at any frame rate, and in a pause too.
constexpr float kSecondsBetweenHitTests = 0.1f;

}  // namespace

void MouseLook::OnFrame() {
    hitTestIn -= Clock::RealDelta();
    if (hitTestIn <= 0) {
        // What the frame ran over is taken from the next wait, so that the tests keep to their period at any rate.
        hitTestIn = std::max(hitTestIn, -kSecondsBetweenHitTests) + kSecondsBetweenHitTests;
        covered = UiPointers::TopAt(Screen::Size() / 2) != &Object();
    }
    const bool playing = focused && !covered && Clock::TimeScale() > 0 && !Loop::Suspended();
    Input::SetCursor(playing && !Input::Held(freeingKey) ? CursorMode::Locked : CursorMode::Free);
}

void MouseLook::OnDisable() { Input::SetCursor(CursorMode::Free); }

void RigSteering::OnCreate() { Get<OrbitRig>()->steering = {this, &RigSteering::Read}; }

Vec2 RigSteering::Read() const { return CustomOnScreenStick::Read(controlPath) * perPadUnit; }

}  // namespace Veltrane
