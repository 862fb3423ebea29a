#include "driver.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/ui/query.h"
#include "game/core/core.h"
#include "game/hero/player/player.h"

namespace Playtest {
namespace {

constexpr Key kPlayKeys[] = {Key::A,        Key::S, Key::D, Key::Space, Key::Space, Key::LeftShift, Key::LeftCtrl,
                             Key::LeftCtrl, Key::E, Key::E, Key::E,     Key::F,     Key::G,         Key::V,
                             Key::C,        Key::X, Key::Z, Key::R,     Key::T,     Key::Q,         Key::MouseRight};
constexpr float kShortestHold = 0.1f, kLongestHold = 1.5f;
constexpr float kLongestDeadEndSeconds = 30;
constexpr float kBottomOfWorld = -300;

/// Plays at random: mostly running, steering and fighting, with now and then a tap on anything that the screen offers.
class Monkey {
public:
    Monkey(Driver& driver, uint64_t seed) : driver(driver), dice(seed) {}

    /// Plays for so many simulated seconds. A game that quits is started again, as a player would; one that stops
    /// running frames, or that stands still with nothing to press, fails.
    void Play(float seconds) {
        for (const double end = driver.SimulatedSeconds() + seconds; driver.SimulatedSeconds() < end;) {
            const double before = driver.SimulatedSeconds();
            constexpr float kCuriosity = 0.03f;
            IsPlaying() && !dice.Chance(kCuriosity) ? UseKeys() : TapSomething();
            if (Loop::QuitRequested()) StartAgain();
            if (driver.SimulatedSeconds() == before) Fail("the game has stopped running frames");
            CheckHero();
            CheckBodies();
            CheckCamera();
            CheckHeroInside();
        }
        InputFeed::ReleaseAll();
        driver.RunFrames(2);
    }

private:
    static bool IsPlaying() {
        return Scenes::Current().Name() == SceneKeys::GameMode && Clock::TimeScale() > 0 && !Loop::Suspended() &&
               Input::Cursor() == CursorMode::Locked;
    }

    void UseKeys() {
        constexpr float kForwardOdds = 0.8f;
        constexpr Vec2 kWidestLook{250, 40};
        const Key key = dice.Pick(kPlayKeys);
        InputFeed::SetKey(Key::W, dice.Chance(kForwardOdds));
        InputFeed::SetKey(key, true);
        InputFeed::MoveMouse(Input::MousePosition(), dice.InDisc() * kWidestLook);
        driver.RunSeconds(dice.Float(kShortestHold, kLongestHold));
        InputFeed::SetKey(key, false);
    }

    void TapSomething() {
        constexpr float kBackOdds = 0.15f, kReadingSeconds = 0.3f;
        std::vector<Vec2> points;
        for (const UiQuery::Control& control : UiQuery::Controls())
            if (control.point && control.interactable) points.push_back(*control.point);
        if (!points.empty() || Clock::Now() != lastGameTime) lastChoiceAt = driver.SimulatedSeconds();
        lastGameTime = Clock::Now();
        if (driver.SimulatedSeconds() - lastChoiceAt > kLongestDeadEndSeconds)
            Fail("the game stands still with nothing to press");

        if (!points.empty()) driver.TapPoint(dice.Pick(points));
        driver.Execute(!IsPlaying() && dice.Chance(kBackOdds) ? "key Escape press" : "key W press");
        driver.RunSeconds(kReadingSeconds);
    }

    void StartAgain() {
        InputFeed::ReleaseAll();
        driver.Restart(Calendar::Local());
        lastChoiceAt = driver.SimulatedSeconds();
        Log::Info("monkey: the game was quit and has started again");
    }

    static void CheckHero() {
        for (const Ref<Player>& hero : Scenes::FindAll<Player>()) {
            const Vec3 position = hero->Object().Position();
            if (!position.IsFinite() || position.y < kBottomOfWorld)
                Fail("the hero has left the world, at " + ToJson(position).Text());
        }
    }

    /// Every frame whose view was buried in a wall or a body is a failure.
    void CheckCamera() {
        if (CameraInsideFrames() > insideFrames)
            Fail(Format("{} more frames buried the view; {}", CameraInsideFrames() - insideFrames, LastCameraInside()));
    }

    /// So is every frame in which the hero had stayed inside the world's solids.
    void CheckHeroInside() {
        if (HeroInsideFrames() > heroInsideFrames)
            Fail(Format("{} more frames held the hero inside the world; {}", HeroInsideFrames() - heroInsideFrames,
                        LastHeroInside()));
    }

    /// A number gone bad in the simulation spreads from the body that first holds it, whoever's it is.
    static void CheckBodies() {
        for (const Ref<Body>& body : Scenes::FindAll<Body>())
            if (!body->Object().Position().IsFinite() || !body->Velocity().IsFinite() || !body->Spin().IsFinite())
                Fail(Format("{} holds a position or a speed that is no number, at {}", body->Object().Name(),
                            ToJson(body->Object().Position()).Text()));
    }

    Driver& driver;
    Dice dice;
    double lastChoiceAt = driver.SimulatedSeconds();
    float lastGameTime = Clock::Now();
    int64_t insideFrames = CameraInsideFrames();
    int64_t heroInsideFrames = HeroInsideFrames();
};

const Command kMonkey("monkey", "SECONDS  (seeded random play)", [](Driver& driver, const Args& args) {
    Monkey(driver, Run::Settings().seed + static_cast<uint64_t>(Clock::FrameNumber())).Play(args.Number(0));
});

}  // namespace
}  // namespace Playtest
