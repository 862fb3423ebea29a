/*
 * Plays script lines against a running game session. `Execute` splits a line into words and calls
 * the command of that name from a registry, which `Command` constants fill as they are
 * constructed; state sources and watches register in the same way. Commands move the game on
 * through `RunFrames`, which stops at the first callback that threw and then lets the watches
 * look. Touches are fed in as numbered fingers, with frames run after each change so that the game
 * notices it. `Restart` ends the session before `Start` builds the next from the same options.
 */
#include "driver.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>

#include "engine/anim/skeleton.h"
#include "engine/input/input.h"
#include "engine/nav/navigation.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/storage/preferences.h"
#include "engine/ui/query.h"

namespace Playtest {
namespace {

constexpr float kPressSeconds = 4.f / 60;  // A finger's tap, at any frame rate.

// A static inside a function is made at its first use, so constants in other files can register
// whatever order the files are initialised in. The same holds for the lists below and for
// `Command::All`.
std::vector<StateSource::Body>& StateSources() {
    static std::vector<StateSource::Body> sources;
    return sources;
}

std::vector<FrameWatch::Body>& FrameWatches() {
    static std::vector<FrameWatch::Body> watches;
    return watches;
}

std::vector<DrawWatch::Body>& DrawWatches() {
    static std::vector<DrawWatch::Body> watches;
    return watches;
}

/// A "#" that starts a word starts a comment.
std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    while (!(line = Trim(line)).empty() && line.front() != '#') {
        const bool quoted = line.front() == '"';
        if (quoted) line.remove_prefix(1);
        // A quote left open runs to the end of the line. The "#" is looked for only where a word
        // starts, so a#b stays one word, and a pair of quotes with nothing between gives an empty
        // word, as `until ads.card == ""` needs.
        const size_t end = std::min(line.find_first_of(quoted ? "\"" : " \t"), line.size());
        words.emplace_back(line.substr(0, end));
        line.remove_prefix(std::min(end + 1, line.size()));
    }
    return words;
}

Vec2 PointOn(const std::string& control) {
    const Ref<SceneObject> object = UiQuery::Find(control);
    if (!object) Fail(Format("\"{}\" is not on the screen", control));
    const std::optional<Vec2> point = UiQuery::PointHitting(*object);
    if (!point) Fail(Format("\"{}\" is hidden or covered", control));
    return *point;
}

/// The process's memory in use now, as the system counts it.
int ResidentMebibytes() {
    long pages = 0, resident = 0;
    // The first two figures are the total and the resident size, in pages: 25600 resident pages of
    // 4096 bytes give 100. If they cannot be read, the result is 0.
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<int>(resident * sysconf(_SC_PAGESIZE) / (1024 * 1024));
}

}  // namespace

int64_t HeapInUseBytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped on their own, outside the arenas that the first figure covers, so
    // both have to be added.
    return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
}

const std::string& Args::Text(int index) const {
    if (index >= Size()) Fail("a word is missing");
    return words[index];
}

std::string Args::Rest(int index) const {
    // Called only for its check: an index past the last word fails here, before the range below is
    // formed.
    Text(index);
    return Join({words.begin() + index, words.end()}, " ");
}

float Args::Number(int index) const {
    // The finite test turns away words such as "nan" or "inf", which a parser may take for
    // numbers.
    const std::optional<float> number = ParseFloat(Text(index));
    if (!number || !std::isfinite(*number)) Fail(Format("\"{}\" is no number", Text(index)));
    return *number;
}

int Args::Int(int index) const {
    const std::optional<int> number = ParseInt(Text(index));
    if (!number) Fail(Format("\"{}\" is no whole number", Text(index)));
    return *number;
}

Command::Command(std::string name, std::string usage, Body body) : usage(std::move(usage)), body(body) {
    // The registry keeps a pointer to this object, so a command must live as long as the program
    // runs.
    if (!All().emplace(name, this).second) Fail(Format("the command {} is defined twice", name));
}

std::map<std::string, const Command*>& Command::All() {
    static std::map<std::string, const Command*> commands;
    return commands;
}

StateSource::StateSource(Body body) { StateSources().push_back(body); }

FrameWatch::FrameWatch(Body body) { FrameWatches().push_back(body); }

DrawWatch::DrawWatch(Body body) { DrawWatches().push_back(body); }

// Rounding in double keeps the decimals short: 0.1f is about 0.1000000015, and becomes 0.1.
Json ToJson(float number) { return std::round(static_cast<double>(number) * 1000) / 1000; }
Json ToJson(Vec3 v) { return Json::Array{ToJson(v.x), ToJson(v.y), ToJson(v.z)}; }

Driver::Driver(App::SessionOptions options, float frameSeconds)
    : options(std::move(options)), frameSeconds(frameSeconds) {
    Start();
}

// Defined here because the header only declares `Window` and `Renderer`, and their owners need the
// full types to delete them.
Driver::~Driver() = default;

void Driver::Start() {
    session = std::make_unique<App::Session>(options);
    WatchDrawing();
    RunFrames(2);  // The first loads the scene and the second starts it.
}

// The run that the session has just begun holds the frame's phases, and lets go of what joins them when it ends.
void Driver::WatchDrawing() {
    Loop::At(Phase::Draw).Add([this] {
        if (watching)
            for (const DrawWatch::Body watch : DrawWatches()) watch(*this);
    });
}

void Driver::Restart(Moment date, const std::function<void(const std::string& dataFolder)>& whileStopped, bool killed) {
    if (killed)
        Preferences::Abandon();  // What the dying game stores from here on stays in memory, and goes with it.
    else
        Loop::NotifyQuit();
    // Checked after the quit as well, since the game's quit callbacks may have thrown.
    if (Loop::FailureCount() > 0) Fail("a callback threw: " + Loop::LastFailure());
    // The old session must be gone before `whileStopped` touches the data folder and before
    // `Start` makes a new one.
    session.reset();
    fingers.clear();
    if (whileStopped) whileStopped(options.run.dataFolder);
    options.run.date = date;
    Start();
}

void Driver::Execute(std::string_view line) {
    std::vector<std::string> words = SplitWords(line);
    if (words.empty()) return;
    const auto command = Command::All().find(words.front());
    if (command == Command::All().end()) Fail("there is no such command; --help lists them");
    words.erase(words.begin());
    command->second->body(*this, Args(std::move(words)));
    // A command may reach callbacks without running a frame, so `RunFrames` alone would not notice
    // each failure.
    if (Loop::FailureCount() > 0) Fail("a callback threw: " + Loop::LastFailure());
}

void Driver::RunFrames(int count) {
    while (count-- > 0 && !Loop::QuitRequested()) {
        Loop::RunFrame(frameSeconds);
        ++framesRun;
        if (Loop::FailureCount() > 0) Fail("a callback threw: " + Loop::LastFailure());
        if (watching)
            for (const FrameWatch::Body watch : FrameWatches()) watch(*this);
    }
    // As the windowed game does when the player quits. Only `restart` runs frames again.
    if (Loop::QuitRequested()) Loop::NotifyQuit();
}

void Driver::RunUntil(const std::function<bool()>& condition, std::string_view what, float limit) {
    // The condition is tested before the first frame and after the last. The countdown goes on
    // even if the game has quit and no frame runs, so the wait still ends; the limit must not be
    // negative.
    for (int left = FramesIn(limit); !condition(); --left) {
        if (left == 0) Fail(Format("waited {} s in vain for {}", limit, what));
        RunFrames();
    }
}

void Driver::SaveScreenshot(const std::string& file) {
    // The window and renderer are made only for the first picture, and kept for later ones and
    // across restarts.
    if (!Renderer::Current()) {
        window = std::make_unique<Window>(
            WindowOptions{.width = options.width, .height = options.height, .offscreen = true});
        renderer = std::make_unique<Renderer>(*window);
    }
    if (!Renderer::Current()->SavePng(file)) Fail("cannot write " + file);
}

Json Driver::State() const {
    Json state;
    state.Set("scene", Scenes::Current().Name());
    state.Set("sceneSeconds", static_cast<int>(Clock::SceneNow()));
    state.Set("time", ToJson(Clock::RealNow()));
    state.Set("timeScale", ToJson(Clock::TimeScale()));
    // The sources add to one object in the order they registered, which is not fixed between
    // files, so none may rely on another's members.
    for (const StateSource::Body source : StateSources()) source(state);
    state.Set("objects", Loop::ObjectCount());
    state.Set("assets", Library::AssetCount());
    state.Set("residentMiB", ResidentMebibytes());
    state.Set("heapKiB", HeapInUseBytes() / 1024);
    state.Set("navKiB", Navigation::HeldBytes() / 1024);
    state.Set("skeletonKiB", Skeleton::HeldBytes() / 1024);
    state.Set("failures", Loop::FailureCount());
    return state;
}

void Driver::Hold(const std::string& control, Vec2 offset) {
    if (!fingers.contains(control)) {
        const HeldFinger finger{++fingersUsed, PointOn(control)};
        fingers.emplace(control, finger);
        InputFeed::PutFinger(finger.source, finger.landedAt);
        RunFrames();
    }
    // The offset counts from where the finger landed, not from where it is: holds at 50 and then
    // 80 leave it 80 away, not 130.
    InputFeed::PutFinger(fingers.at(control).source, fingers.at(control).landedAt + offset);
    RunFrames();
}

void Driver::Release(const std::string& control) {
    if (!fingers.contains(control)) Fail(Format("no finger is on \"{}\"", control));
    InputFeed::LiftFinger(fingers.extract(control).mapped().source);
    RunFrames(2);
}

void Driver::Tap(const std::string& control) { TapPoint(PointOn(control)); }

void Driver::TapPoint(Vec2 point) {
    const int64_t source = ++fingersUsed;
    InputFeed::PutFinger(source, point);
    // At 60 frames a second a tap lasts 4 frames. At 5 it would round to 0, so it gets at least
    // one, or the game would never see the finger down.
    RunFrames(std::max(FramesIn(kPressSeconds), 1));
    InputFeed::LiftFinger(source);
    RunFrames(2);
}

}  // namespace Playtest
