/*
 * Turns script lines into touches, keys, mouse moves, wheel turns, focus changes and new screen
 * sizes. Taps, holds and drags on named controls go through the driver, while the rest write to
 * InputFeed, Loop or Screen and then run frames, so that the game meets the change before the next
 * script line. Strokes and timed slides are cut into one step per frame, counted from a duration.
 * Fingers put down by number stay down between commands, and their last places are kept in one
 * shared map.
 */
#include <map>

#include "driver.h"
#include "engine/input/input.h"

// Commands that do what a player's hands do.

namespace Playtest {
namespace {

constexpr float kKeySeconds = 0.1f;        // As long as a quick press, at any frame rate.
constexpr float kStrokeSeconds = 1 / 6.f;  // A flick of the mouse or a finger takes as long at any frame rate.

// At least one, since callers divide by it. At 60 frames a second a stroke takes about 10 frames.
int StrokeFrames(const Driver& driver) { return std::max(driver.FramesIn(kStrokeSeconds), 1); }

const Command kTap("tap", "NAME", [](Driver& driver, const Args& args) { driver.Tap(args.Rest(0)); });

const Command kTapAt("tap-at", "X Y  (pixels from the bottom left)",
                     [](Driver& driver, const Args& args) { driver.TapPoint({args.Number(0), args.Number(1)}); });

const Command kHold("hold", "NAME [DX DY]  (keeps the finger down, moved by so many pixels)",
                    [](Driver& driver, const Args& args) {
                        driver.Hold(args.Text(0), {args.Number(1, 0), args.Number(2, 0)});
                    });

const Command kRelease("release", "NAME", [](Driver& driver, const Args& args) { driver.Release(args.Rest(0)); });

const Command kDrag("drag", "NAME DX DY  (y up; a finger that was held stays down)",
                    [](Driver& driver, const Args& args) {
                        const std::string& control = args.Text(0);
                        // Asked before the loop, because the first Hold puts a finger down and the
                        // answer would then be yes for every drag.
                        const bool wasHeld = driver.IsHeld(control);
                        const Vec2 stroke{args.Number(1), args.Number(2)};
                        const int steps = StrokeFrames(driver);
                        // Each Hold gets the whole offset so far, not the part added since the
                        // last one. With 10 steps, a stroke of 100 pixels goes 10, 20 and so on,
                        // and the last step lands on exactly 100.
                        for (int step = 1; step <= steps; ++step)
                            driver.Hold(control, stroke * (static_cast<float>(step) / static_cast<float>(steps)));
                        if (!wasHeld) driver.Release(control);
                    });

// Where each finger that the script put down stands, by its source.
std::map<int64_t, Vec2>& FingersDown() {
    static std::map<int64_t, Vec2> down;
    return down;
}

const Command kFinger("finger",
                      "N X Y [SECONDS] | N up  (a finger anywhere on the screen; one that is down slides there)",
                      [](Driver& driver, const Args& args) {
                          // Numbers from zero up become negative sources: 0 gives -1 and 3 gives
                          // -4.
                          const int64_t source = -args.Int(0) - 1;
                          auto& down = FingersDown();
                          if (!args.IsNumber(1)) {
                              InputFeed::LiftFinger(source);
                              down.erase(source);
                              return driver.RunFrames();
                          }
                          const Vec2 to{args.Number(1), args.Number(2)};
                          const auto at = down.find(source);
                          // A finger that is not down yet has no place to slide from, so it starts
                          // at its target and stays there for all the steps.
                          const Vec2 from = at != down.end() ? at->second : to;
                          // A slide takes as long at any frame rate, its finger moving evenly from frame to frame.
                          const int steps = args.IsNumber(3) ? std::max(driver.FramesIn(args.Number(3)), 1) : 1;
                          // Counts from 1 so that the last step puts the finger on the target
                          // itself; with 4 steps it passes a quarter, a half and three quarters of
                          // the way.
                          for (int step = 1; step <= steps; ++step) {
                              InputFeed::PutFinger(source, Mix(from, to, static_cast<float>(step) / steps));
                              driver.RunFrames();
                          }
                          down[source] = to;
                      });

const Command kKey("key", "KEY down|up|press  (SDL's names, and Mouse Left, Mouse Right, Mouse Middle)",
                   [](Driver& driver, const Args& args) {
                       const std::string words = args.Rest(0);
                       // A key's name may hold spaces, so the action is what follows the last one:
                       // "Mouse Left press" splits into "Mouse Left" and "press". A lone word has
                       // no space, lands in both parts and fails as an action.
                       const size_t space = words.rfind(' ');
                       const std::optional<Key> key = ParseKey(words.substr(0, space));
                       const std::string action = words.substr(space + 1);
                       if (!key) Fail("there is no such key");
                       if (action != "down" && action != "up" && action != "press") Fail("say down, up or press");
                       InputFeed::SetKey(*key, action != "up");
                       // A press holds the key for about six frames at 60 a second, and for one at
                       // the least, however slow the frames. After down the key stays down until a
                       // later up.
                       driver.RunFrames(action == "press" ? std::max(driver.FramesIn(kKeySeconds), 1) : 1);
                       if (action != "press") return;
                       InputFeed::SetKey(*key, false);
                       driver.RunFrames(2);
                   });

const Command kMouse("mouse", "DX DY  (pixels, y down as on a desk)", [](Driver& driver, const Args& args) {
    const int steps = StrokeFrames(driver);
    // The script counts y downwards and the game upwards, hence the sign. With 10 steps, "mouse
    // 100 50" moves by 10 and -5 in each frame.
    const Vec2 motion = Vec2{args.Number(0), -args.Number(1)} / static_cast<float>(steps);
    for (int step = 0; step < steps; ++step) {
        // A locked cursor keeps its position and passes on the motion alone. The mode is read anew
        // each frame, since the game may lock or free the cursor during the stroke.
        InputFeed::MoveMouse(Input::MousePosition() + (Input::Cursor() == CursorMode::Locked ? Vec2{} : motion),
                             motion);
        driver.RunFrames();
    }
});

const Command kMouseAt("mouse-at", "X Y  (pixels from the bottom left)", [](Driver& driver, const Args& args) {
    // The pointer jumps there with zero motion, so whatever reads motion sees no stroke.
    InputFeed::MoveMouse({args.Number(0), args.Number(1)}, {});
    driver.RunFrames();
});

const Command kWheel("wheel", "NOTCHES", [](Driver& driver, const Args& args) {
    InputFeed::TurnWheel(args.Number(0));
    driver.RunFrames();
});

const Command kFocus("focus", "on|off", [](Driver& driver, const Args& args) {
    const bool focused = args.Text(0) == "on";
    // Held input is let go before the game hears that it has lost focus.
    if (!focused) InputFeed::ReleaseAll();
    Loop::NotifyFocus(focused);
    driver.RunFrames();
});

const Command kResize("resize", "WIDTH HEIGHT", [](Driver& driver, const Args& args) {
    Screen::SetSize(args.Int(0), args.Int(1));
    driver.RunFrames(2);
});

}  // namespace
}  // namespace Playtest
