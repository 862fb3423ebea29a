#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/session.h"
#include "content/content.h"
#include "engine/storage/json.h"

namespace Engine {
class Renderer;
class Window;
}  // namespace Engine

namespace Veltrane {
class Player;
}  // namespace Veltrane

/// Plays the real game from a script, with no display, at a simulated steady frame rate (60 frames a second unless
/// told otherwise).
namespace Playtest {

using namespace Content;

/// The words after a command's name. Double quotes hold words together. A missing or malformed word fails.
class Args {
public:
    explicit Args(std::vector<std::string> words) : words(std::move(words)) {}

    int Size() const { return Count(words); }
    const std::string& Text(int index) const;
    /// The words from `index` on, joined by spaces.
    std::string Rest(int index) const;
    float Number(int index) const;
    float Number(int index, float fallback) const { return index < Size() ? Number(index) : fallback; }
    int Int(int index) const;
    Vec3 Point(int index) const { return {Number(index), Number(index + 1), Number(index + 2)}; }
    bool IsNumber(int index) const { return index < Size() && ParseFloat(words[index]); }
    /// The words from `index` on.
    Args From(int index) const { return Args({words.begin() + std::min(index, Size()), words.end()}); }

private:
    std::vector<std::string> words;
};

class Driver {
public:
    static constexpr float kDefaultFramesPerSecond = 60;
    static constexpr float kPatienceSeconds = 60;

    /// Every frame lasts `frameSeconds`.
    explicit Driver(App::SessionOptions options, float frameSeconds = 1 / kDefaultFramesPerSecond);
    ~Driver();

    /// Runs one line of a script. Whatever goes wrong is thrown.
    void Execute(std::string_view line);

    /// Whether each `FrameWatch` and `DrawWatch` looks at the frames run from now on. A measure that times frames turns
    /// them off, or it would time their looks too, which a player's frames do not make.
    void WatchFrames(bool on) { watching = on; }

    /// These fail as soon as a callback of the game has thrown.
    void RunFrames(int count = 1);
    void RunSeconds(float seconds) { RunFrames(FramesIn(seconds)); }
    /// Seconds of play that frames have simulated since the driver began, restarts included. It stands still while
    /// the game has quit.
    double SimulatedSeconds() const { return static_cast<double>(framesRun) * frameSeconds; }
    float FrameSeconds() const { return frameSeconds; }
    /// How many frames come closest to `seconds`.
    int FramesIn(float seconds) const { return RoundInt(seconds / frameSeconds); }
    /// Fails, saying that `what` did not happen, when the limit is reached.
    void RunUntil(const std::function<bool()>& condition, std::string_view what, float limit = kPatienceSeconds);

    /// Quits and starts again on the same data; the calendar goes on from `date`. `whileStopped` is given the data
    /// folder between the two, when no game holds it. Killed, the game does not quit: it dies right after a frame,
    /// before the save handed to the disk at that frame's end is done, and only what was on the disk before is there
    /// for the next start.
    void Restart(Moment date, const std::function<void(const std::string& dataFolder)>& whileStopped = {},
                 bool killed = false);
    void SaveScreenshot(const std::string& file);
    Json State() const;

    /// Fingers on controls, named as for `UiQuery::Find`. A hidden or covered control fails.
    void Tap(const std::string& control);
    void Hold(const std::string& control, Vec2 offset = {});
    void Release(const std::string& control);
    bool IsHeld(const std::string& control) const { return fingers.contains(control); }
    void TapPoint(Vec2 point);

private:
    struct HeldFinger {
        int64_t source;
        Vec2 landedAt;
    };

    void Start();
    void WatchDrawing();

    App::SessionOptions options;
    float frameSeconds;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<App::Session> session;
    std::map<std::string, HeldFinger> fingers;
    int64_t fingersUsed = 0;
    int64_t framesRun = 0;
    bool watching = true;
};

/// A command of the script language. Define one as a constant in any file of this folder.
struct Command {
    using Body = void (*)(Driver&, const Args&);
    Command(std::string name, std::string usage, Body body);

    static std::map<std::string, const Command*>& All();

    std::string usage;
    Body body;
};

/// Adds members to what `state` prints and `expect` reads. It must work in every scene and change nothing.
struct StateSource {
    using Body = void (*)(Json& state);
    explicit StateSource(Body body);
};

/// Looks at the game after each frame that a script plays. It must change nothing.
struct FrameWatch {
    using Body = void (*)(const Driver& driver);
    explicit FrameWatch(Body body);
};

/// Looks at the game as each frame that a script plays draws it: before the frame's end-of-frame routines, whose
/// changes the next frame's cameras and fades see to before that one is drawn. It must change nothing.
struct DrawWatch {
    using Body = void (*)(const Driver& driver);
    explicit DrawWatch(Body body);
};

/// Whether a condition of `until` and `expect` holds.
bool Holds(const Driver& driver, const Args& condition);

/// The heap's bytes handed out and not yet freed: unlike the resident size, blind to pages that the allocator keeps for
/// later.
int64_t HeapInUseBytes();

/// The frames in which a corner of the main camera's near plane lay inside a solid collider, or inside a person or a
/// loose thing while it was drawn, and what the last of them was in.
int64_t CameraInsideFrames();
const std::string& LastCameraInside();
/// The hero of the scene, if it has one.
Ref<Veltrane::Player> FindHero();

/// The frames in which the middle of the hero's body, ragdoll or driven vehicle had been inside a solid piece of the
/// world, or under its ground with nothing beneath, for longer than a moment, and what the last of them found.
int64_t HeroInsideFrames();
const std::string& LastHeroInside();
/// Metres from which nothing of a vehicle could fill the picture.
constexpr float kFarFromHisVehicle = 30;
/// How near the eye the drawn vehicle that the hero gets into, drives or leaves comes, or `kFarFromHisVehicle` if he
/// has none or it is further.
float ToHisVehicle(Vec3 eye);
/// Whether a part of that vehicle that is not thinned out to be seen through lies between `eye` and `point`.
bool HisVehicleHides(Vec3 eye, Vec3 point);

Json ToJson(Vec3 v);
/// Rounded to three decimals.
Json ToJson(float number);

}  // namespace Playtest
