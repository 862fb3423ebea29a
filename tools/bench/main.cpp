// Plays fixed, seeded scenes of the real game and prints one "name value" line for each figure. docs/performance.md
// says what they mean.

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>

#include "content/city/city_plan.h"
#include "content/scenes/layers.h"
#include "content/templates/combat/npcs.h"
#include "content/templates/combat/ordnance.h"
#include "engine/base/thread_time.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "game/combat/effects/explosion.h"
#include "game/combat/factions/factions_control.h"
#include "game/combat/factions/relations.h"
#include "game/core/app/manager.h"
#include "game/core/core.h"
#include "game/core/save/save_sections.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"
#include "playtest/driver.h"
#include "playtest/temporary_folder.h"
#include "yardsticks.h"

namespace Bench {
namespace {

using namespace Veltrane;
using Playtest::Driver;

constexpr int kFramesPerSecond = 60;
/// Northward along a downtown avenue: its pavement, and its lane from the edge of the city.
constexpr const char *kOnPavement = "teleport -31 0.2 -190 0", *kBesideLane = "teleport -40.5 0.2 -300 0";
constexpr Vec3 kLaneStart{-38, 0.5f, -300};
constexpr float kTrafficGatherSeconds = 20;

/// R's steps crowd the scene's code and data out of the processor's caches, so the frame after them is slower than
/// the frames a player gets: taken a second's worth at a time, once a second, they make one frame in sixty cold.
constexpr int kFramesBetweenReferenceSteps = 60, kReferenceStepsAtATime = 60;

void Print(const char* name, double value) { std::printf("%s %.4g\n", name, value); }

/// R, taken between the frames of each scene.
ReferenceStep& Reference() {
    static ReferenceStep reference;
    return reference;
}

/// The main thread's processor time and the time it spent waiting for other threads' work, which a player waits for
/// too.
double MainThreadSeconds() { return ThreadCpuSeconds() + WaitedSeconds(); }

/// Drawn frames: each one's wall time and the main thread's processor time.
struct DrawnFrames {
    std::vector<double> wall, main;
};

/// A new game on a data folder of its own.
class Game {
public:
    explicit Game(uint64_t seed = 1, std::string scene = {})
        : driver(
              {.run = {.seed = seed, .date = Moment::Of(2025, 6, 11, 12), .dataFolder = folder.path, .lockstep = true},
               .width = kPictureWidth,
               .height = kPictureHeight,
               .scene = std::move(scene)}) {
        driver.WatchFrames(false);
    }

    /// The frame after R's steps runs half as slow again or more: a figure that R does not divide leaves them out, or
    /// that frame in sixty would be its slowest.
    bool takesReference = true;
    /// Draws and presents each frame that `Play` plays, off the clock, when set.
    Renderer* drawing = nullptr;

    void Do(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) driver.Execute(line);
    }

    /// Into the city, with no ad to interrupt, and on to a street that has had time to fill.
    void GoTo(std::string_view teleport) {
        Do({"enter-city"});
        Manager::Instance()->isNoAds = true;
        Do({teleport});
        Play(kTrafficGatherSeconds);
    }

    /// The main thread's time for each frame, with R's steps taken between them unless `takesReference` is cleared.
    /// `arrange` runs before each, off the clock.
    std::vector<double> Play(float seconds, const std::function<void(int frame)>& arrange = {}) {
        std::vector<double> frames;
        for (int frame = 0; frame < RoundInt(seconds * kFramesPerSecond); ++frame) {
            if (takesReference && frame % kFramesBetweenReferenceSteps == 0) Reference().Take(kReferenceStepsAtATime);
            KeepHeroGoing();
            if (arrange) arrange(frame);
            const double start = MainThreadSeconds();
            driver.RunFrames();
            frames.push_back(MainThreadSeconds() - start);
            if (drawing) drawing->DrawFrame();
            GoOnReading();
        }
        return frames;
    }

    /// One frame as a player gets it, drawn and presented by `renderer`, into `frames`; settled by `reference` when D
    /// is timed beside it.
    void PlayDrawn(Renderer& renderer, DrawnFrames& frames, ReferenceDraw* reference = nullptr) {
        KeepHeroGoing();
        const Stopwatch watch;
        const double start = ThreadCpuSeconds();
        driver.RunFrames();
        renderer.DrawFrame();
        if (reference) reference->Settle();
        frames.wall.push_back(watch.Seconds());
        frames.main.push_back(ThreadCpuSeconds() - start);
        GoOnReading();
    }

private:
    static void KeepHeroGoing() {
        Player& hero = *PlayerManager::Instance()->Player;
        hero.Health->Set(hero.Health->Max);
        hero.stats.stamina.Set(hero.stats.stamina.Max);
    }

    void GoOnReading() {
        if (Clock::TimeScale() == 0) Do({"read-on"});
    }

    Playtest::TemporaryFolder folder;
    Driver driver;
};

double Mean(const std::vector<double>& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

Vec3 HeroPosition() { return PlayerManager::Instance()->Player->Object().Position(); }

/// Plays with the forward key held, and fails if that does not carry the hero as far as the scene is meant to.
std::vector<double> GoForward(Game& game, float seconds, float leastMetres) {
    const Vec3 start = HeroPosition();
    game.Do({"key W down"});
    std::vector<double> frames = game.Play(seconds);
    const float metres = Distance(start, HeroPosition());
    if (metres < leastMetres) Fail(Format("the hero got stuck after {:.0f} m", metres));
    return frames;
}

/// R is taken before and after.
double LoadInReferences() {
    constexpr int kSteps = 500;
    Reference().Restart();
    Reference().Take(kSteps);
    const Stopwatch watch;
    {
        const Game game(1, SceneKeys::GameMode);
    }
    const double seconds = watch.Seconds();
    Reference().Take(kSteps);
    return seconds / Reference().Seconds();
}

constexpr uint64_t kStreetSeeds = 5;

struct Street {
    double frameSeconds = 0;  ///< The mean frame.
    double bakeShare = 0;     ///< The navigation baker's processor time over the main thread's.
};

Street RunDownStreet(uint64_t seed) {
    Game game(seed);
    game.GoTo(kOnPavement);
    const double bakedBefore = NavMesh::BakeAheadSeconds();
    const std::vector<double> frames = GoForward(game, 20, 50);
    const double main = std::accumulate(frames.begin(), frames.end(), 0.0);
    return {Mean(frames), (NavMesh::BakeAheadSeconds() - bakedBefore) / main};
}

double StreetSeconds(uint64_t seed) { return RunDownStreet(seed).frameSeconds; }

/// Over several seeds, as who happens to be about changes a frame's cost by a third. Each seed in the R taken
/// between its own frames.
void MeasureStreet() {
    std::vector<double> ratios, bakeShares, references;
    for (uint64_t seed = 1; seed <= kStreetSeeds; ++seed) {
        Reference().Restart();
        const Street street = RunDownStreet(seed);
        references.push_back(Reference().Seconds());
        ratios.push_back(street.frameSeconds / references.back());
        bakeShares.push_back(street.bakeShare);
    }
    Print("reference_step_ms", Mean(references) * 1000);
    Print("street_vs_reference", Mean(ratios));
    Print("street_bake_share", Mean(bakeShares));
}

/// The two cities take turns on each seed, so that both meet the same noise.
double LargerCityRatio() {
    std::vector<double> standard, larger;
    for (uint64_t seed = 1; seed <= kStreetSeeds; ++seed) {
        standard.push_back(StreetSeconds(seed));
        Content::City::SetCitySize(2 * Content::City::kStandardBlocksPerSide + 1);
        larger.push_back(StreetSeconds(seed));
        Content::City::SetCitySize(Content::City::kStandardBlocksPerSide);
    }
    return Mean(larger) / Mean(standard);
}

/// Where an officer can stand on the ring about the hero at `degrees`: the ring's own place, or, where that lies in a
/// building or against some other scenery, the first clear spot on the way in to the hero. The street beside the lane
/// is narrower than the ring, and an officer placed inside a wall would fall there and lie squeezed in it for good.
Vec3 StandingOnRing(float degrees, float ringMetres) {
    constexpr float kStepInMetres = 0.5f, kRadius = 0.4f, kFeetAbove = 0.3f, kHeadAbove = 1.8f;
    const Vec3 hero = HeroPosition(), outward = Quat::FromYaw(degrees) * Vec3{0, 0, 1};
    for (float metres = ringMetres; metres > 0; metres -= kStepInMetres) {
        const Vec3 feet = hero + outward * metres + Vec3{0, kFeetAbove, 0};
        const Vec3 low = feet + Vec3{0, kRadius, 0}, high = feet + Vec3{0, kHeadAbove - kRadius, 0};
        if (Physics::InCapsule(low, high, kRadius, Physics::Solids(Content::LayerSets::kScenery)).empty()) return feet;
    }
    Fail(Format("no room to stand about the hero at {:.0f} degrees", degrees));
}

/// Five stars, with twenty police on a ring 12 m about the hero and a blast every two seconds: what to arrange before
/// each frame of the fight.
std::function<void(int frame)> StartFight(Game& game) {
    constexpr int kFighters = 20;
    GameHeroFactionsControl::Instance()->ChangePlayerRelations(GameHeroFaction::Police, GameHRelations::Hostile);
    game.Do({"expect stars == 5"});
    return [police = Content::NpcTemplatesOf(GameHeroFaction::Police),
            fighters = std::vector<Ref<SceneObject>>(kFighters)](int frame) mutable {
        constexpr int kFramesBetweenBlasts = 2 * kFramesPerSecond;
        constexpr float kRingMetres = 12, kBlastDamage = 400, kBlastMetres = 6;
        const auto onRing = [](float degrees) { return StandingOnRing(degrees, kRingMetres); };
        if (frame % kFramesBetweenBlasts != 0) return;
        GamePoolControl& pool = *GamePoolControl::Instance();
        SceneObject& blast = Content::ExplosionTemplate(Content::ExplosionKind::Projectile);
        pool.GetFromPool<GameExplosionOk>(Ref(blast), onRing(Random::Float(0, 360)))
            ->Init(PlayerManager::Instance()->Player, kBlastDamage, kBlastMetres);
        for (int i = 0; i < kFighters; ++i) {
            if (fighters[i] && fighters[i]->Active()) continue;
            fighters[i] = pool.GetFromPool(Random::Pick(police), onRing(360.f * static_cast<float>(i) / kFighters));
        }
    };
}

double FightInReferences() {
    Game game;
    game.GoTo(kBesideLane);
    const std::function<void(int)> arrange = StartFight(game);
    Reference().Restart();
    const double mean = Mean(game.Play(20, arrange));
    return mean / Reference().Seconds();
}

/// Where the drive's frames are written, one a line in milliseconds, if anywhere.
std::string& DriveFramesPath() {
    static std::string path;
    return path;
}

void WriteFrames(const std::string& path, const std::vector<double>& frames) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) Fail(Format("cannot write {}", path));
    for (const double seconds : frames) std::fprintf(file, "%.3f\n", seconds * 1000);
    std::fclose(file);
}

/// A racer driven 250 m or more across sectors for twenty seconds, from the lane at the edge of the city.
std::vector<double> Drive(Game& game) {
    game.Do({kBesideLane, Format("spawn Vehicles/Racer {} {} {}", kLaneStart.x, kLaneStart.y, kLaneStart.z), "wait 1",
             "key E press", "wait 4"});
    std::vector<double> frames = GoForward(game, 20, 250);
    game.Do({"key W up", "key E press", "wait 2"});
    return frames;
}

double DriveHitches() {
    Game game;
    game.takesReference = false;
    game.GoTo(kBesideLane);
    const std::vector<double> frames = Drive(game);
    if (!DriveFramesPath().empty()) WriteFrames(DriveFramesPath(), frames);
    return Quantile(frames, 0.999) / Quantile(frames, 0.5);
}

double PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double WallSeconds(const std::function<void()>& work) {
    const Stopwatch watch;
    work();
    return watch.Seconds();
}

struct Level {
    QualityType type;
    const char *figure, *mainFigure;
};
constexpr Level kLevels[] = {{QualityType::High, "draw_vs_reference", "draw_main_ms"},
                             {QualityType::Medium, "draw_medium_vs_reference", "draw_medium_main_ms"},
                             {QualityType::Low, "draw_low_vs_reference", "draw_low_main_ms"}};

/// Frames of play drawn at a level before each of its timed frames: a player's frames are all drawn, one after
/// another at one level, and the first frames after a change of level pay for the change (pictures of the new size).
constexpr int kFramesDrawnBefore = 4;

/// One frame drawn and finished, then D.
void TimeDrawnFrame(Renderer& renderer, ReferenceDraw& reference, DrawnFrames& into, std::vector<double>& references) {
    const double start = ThreadCpuSeconds();
    into.wall.push_back(WallSeconds([&] {
        renderer.DrawFrame();
        reference.Settle();
    }));
    into.main.push_back(ThreadCpuSeconds() - start);
    references.push_back(reference.Seconds());
}

// Each level's frame and the yardstick take turns, so that all meet the same noise. Each level's timed frame follows
// play of its own, every frame of it drawn at that level, as in a player's session. R is not taken between them: no
// figure here is divided by it, and its steps would crowd the frames' code and data out of the processor's caches.
void MeasureDrawing() {
    constexpr int kSamples = 40;
    Game game;
    game.takesReference = false;
    game.GoTo(kOnPavement);
    game.Do({"key W down"});
    Window window({.width = kPictureWidth, .height = kPictureHeight, .offscreen = true});
    Renderer renderer(window);
    ReferenceDraw reference;
    std::vector<double> references, calls, triangles;
    std::array<DrawnFrames, std::size(kLevels)> frames;
    for (int sample = 0; sample < kSamples; ++sample) {
        for (std::size_t level = 0; level < std::size(kLevels); ++level) {
            Manager::Instance()->ChangeQualityType(kLevels[level].type, true);
            game.drawing = &renderer;
            game.Play(static_cast<float>(kFramesDrawnBefore) / kFramesPerSecond);
            game.drawing = nullptr;
            game.Play(1.f / kFramesPerSecond);
            TimeDrawnFrame(renderer, reference, frames[level], references);
            if (level == 0) {
                calls.push_back(renderer.Stats().drawCalls);
                triangles.push_back(renderer.Stats().triangles);
            }
        }
    }
    const double median = Quantile(references, 0.5);
    Print("reference_draw_ms", median * 1000);
    Print("draw_ms", Quantile(frames[0].wall, 0.5) * 1000);
    for (std::size_t level = 0; level < std::size(kLevels); ++level) {
        Print(kLevels[level].figure, Quantile(frames[level].wall, 0.5) / median);
        Print(kLevels[level].mainFigure, Quantile(frames[level].main, 0.5) * 1000);
    }
    Print("draw_calls", Quantile(calls, 0.5));
    Print("draw_triangles", Quantile(triangles, 0.5));
}

/// Seconds of the fight that the drawn run draws: the police come in and fall within them.
constexpr float kDrawnFightSeconds = 10;

/// The first frames drawn in the city, where what is made when first drawn is made: the first, which also compiles
/// the shaders, and the worst of the rest.
void MeasureEarlyFrames(Game& game, Renderer& renderer, int count) {
    DrawnFrames frames;
    for (int sample = 0; sample < count; ++sample) game.PlayDrawn(renderer, frames);
    Print("first_drawn_frame_ms", frames.wall.front() * 1000);
    Print("early_frame_worst_ms", *std::max_element(frames.wall.begin() + 1, frames.wall.end()) * 1000);
}

/// Whole frames timed one after another between two D's. The frame just after a D is played and drawn off the clock:
/// D's triangles and pixels have crowded its code and data out of the processor's caches, and it costs the main
/// thread some 2 to 4 ms more than a frame of a session, where no D comes between frames.
constexpr int kWindowFramesAtATime = 5;

/// Whole frames as a player gets them, at the level a new game starts with: simulated, drawn and presented, one after
/// another, with D between runs of them. Before them, the street, the drive and the fight are drawn in turn, and the
/// peak of resident memory is read after them: the game's and its driver's, without the yardsticks': D's mesh and
/// binned triangles come to some 45 MiB, and R, which no figure of this process is divided by, is never built in it
/// (its world holds 5.6 MB).
void MeasureWindow() {
    constexpr int kSamples = 60;
    // A player's first start finds no compiled shaders on disk; without this, every run after the first would time
    // the early frames with the driver's cache of the last run's shaders.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    Game game;
    game.takesReference = false;
    game.GoTo(kOnPavement);
    game.Do({"key W down"});
    Window window({.width = kPictureWidth, .height = kPictureHeight, .offscreen = true});
    Renderer renderer(window);
    MeasureEarlyFrames(game, renderer, kSamples);
    game.Do({"key W up"});
    game.drawing = &renderer;
    Drive(game);
    // The blasts would kill him, and every frame after would show the revival offer over a dimmed street.
    game.Do({kBesideLane, "tough"});
    game.Play(kDrawnFightSeconds, StartFight(game));
    game.Do({"calm-cops"});
    game.drawing = nullptr;
    Print("drawn_peak_mib", PeakMebibytes());

    game.Do({kOnPavement});
    game.Play(kTrafficGatherSeconds);
    game.Do({"key W down"});
    DrawnFrames frames, afterReference;
    for (int sample = 0; sample < kSamples; ++sample) game.PlayDrawn(renderer, frames);
    frames = {};
    ReferenceDraw reference;
    std::vector<double> references;
    for (int sample = 0; sample < kSamples; sample += kWindowFramesAtATime) {
        game.PlayDrawn(renderer, afterReference, &reference);
        for (int frame = 0; frame < kWindowFramesAtATime; ++frame) game.PlayDrawn(renderer, frames, &reference);
        references.push_back(reference.Seconds());
    }
    if (PlayerManager::Instance()->Player->IsDead()) Fail("the hero died before the window's frames");
    Print("window_reference_ms", Quantile(references, 0.5) * 1000);
    Print("window_ms", Quantile(frames.wall, 0.5) * 1000);
    Print("window_main_ms", Quantile(frames.main, 0.5) * 1000);
    Print("window_vs_reference", Quantile(frames.wall, 0.5) / Quantile(references, 0.5));
}

/// The whole frames in a process of their own, so that its peak of resident memory is that of a run that draws.
void MeasureWindowApart() {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    if (Contains(self, "'")) Fail("the bench's path holds a quote");
    std::FILE* child = popen(Format("'{}' window", self).c_str(), "r");
    if (!child) Fail("cannot start the bench again");
    std::array<char, 256> line{};
    while (std::fgets(line.data(), line.size(), child)) {
        if (!std::string_view(line.data()).starts_with("peak_mib")) std::fputs(line.data(), stdout);
    }
    if (pclose(child) != 0) Fail("the drawn run failed");
}

/// The order matters: the load comes first, while no art is cached, and memory is read before the larger city and the
/// graphics driver add to it.
void Measure(const std::vector<std::string>& wanted) {
    const auto wants = [&](const char* part) { return wanted.empty() || Has(wanted, part); };
    if (wants("load")) Print("load_vs_reference", LoadInReferences());
    if (wants("street")) MeasureStreet();
    if (wants("fight")) Print("fight_vs_reference", FightInReferences());
    if (wants("drive")) Print("drive_p999_vs_median", DriveHitches());
    Print("peak_mib", PeakMebibytes());
    if (wants("city4x")) Print("city4x_vs_city1x", LargerCityRatio());
    if (wanted.size() == 1 && wants("window")) {
        MeasureWindow();
    } else if (wants("window")) {
        MeasureWindowApart();
    }
    if (wants("draw")) MeasureDrawing();
}

}  // namespace
}  // namespace Bench

int main(int argc, char** argv) {
    std::vector<std::string> wanted(argv + 1, argv + argc);
    if (wanted.size() >= 2 && wanted[0] == "--drive-frames") {
        Bench::DriveFramesPath() = wanted[1];
        wanted.erase(wanted.begin(), wanted.begin() + 2);
    }
    for (const std::string& part : wanted) {
        if (Engine::Has(std::array{"load", "street", "fight", "drive", "city4x", "window", "draw"}, part)) continue;
        std::fprintf(stderr,
                     "usage: bench [--drive-frames FILE] [load] [street] [fight] [drive] [city4x] [window] [draw]\n");
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Engine::Log::SetSink([](Engine::Log::Level, std::string_view) {});
    try {
        Bench::Measure(wanted);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 1;
    }
}
