/*
 * Pins down when component hooks run, and what scenes, clones, events and random streams keep or
 * drop. Witness components write a line for each hook into a shared log; a test makes a change,
 * runs frames where the effect needs them, then takes the log and compares it line by line, so
 * order counts as much as content. Scripted and Holder serve the tests that need their own code in
 * a hook, or references and events to follow.
 */
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using Lines = std::vector<std::string>;
RunStatic<Lines> calls;

// Empties the log as it reads it, so each check sees only what happened since the one before.
Lines TakeCalls() { return std::exchange(*calls, {}); }

class Witness : public Component {
    void Note(const char* hook) const { calls->push_back(Object().Name() + " " + hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    // Tells two causes apart: the component was switched off on an object still active, or the
    // object itself went inactive, which is also what a destroyed one reports.
    void OnDisable() override { Note(Object().Active() ? "disable" : "deactivate"); }
    void OnDestroy() override { Note("destroy"); }
};

// The lower order wakes and runs it before a plain Witness, even one that was added first.
struct EarlyWitness : Witness {
    static constexpr int kOrder = -1;
};

// All three actions are called even where a test sets just one. Setting create after Add is in
// time only inside Scenes::Assemble, which holds creation back until its builder is done.
struct Scripted : Component {
    Action create, step, frame;
    void OnCreate() override { create(); }
    void OnPhysicsStep() override { step(); }
    void OnFrame() override { frame(); }
};

struct Sketch : Component {
    void OnGizmos(bool) override {}
};

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, HooksFollowTheEffectiveState) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    const Ref<Witness> witness = parent.AddChild("a").Add<Witness>();
    EXPECT_EQ(TakeCalls(), Lines{});

    // Create and enable run inside this call, before any frame; start waits for the next frame and
    // comes just before the first frame hook.
    parent.SetActive(true);
    EXPECT_EQ(TakeCalls(), (Lines{"a create", "a enable"}));
    RunFrames(2);
    EXPECT_EQ(TakeCalls(), (Lines{"a start", "a frame", "a frame"}));

    witness->SetEnabled(false);
    RunFrames();
    witness->SetEnabled(true);
    parent.SetActive(false);
    // The frame run while the witness was disabled left no line.
    EXPECT_EQ(TakeCalls(), (Lines{"a disable", "a enable", "a deactivate"}));

    parent.Destroy();
    // Destroy only marks the object: the reference holds until the frame has run. Being inactive
    // already, the witness then gets its destroy without a second deactivate.
    EXPECT_TRUE(witness);
    RunFrames();
    EXPECT_FALSE(witness);
    EXPECT_EQ(TakeCalls(), Lines{"a destroy"});
    EXPECT_THROW(witness->SetEnabled(true), Failure);
}

TEST_F(LifecycleTest, ASceneWakesInOrderAfterTheOldOneIsGone) {
    SceneObject::Create("old").Add<Witness>();
    SceneObject& kept = SceneObject::Create("kept");
    Scenes::KeepAcrossLoads(kept);
    Scenes::Define("Next", [] {
        SceneObject::Create("late").Add<Witness>();
        SceneObject::Create("early").Add<EarlyWitness>();
    });
    Scenes::Loaded().Add([](const std::string& name) { calls->push_back(name + " loaded"); });
    RunFrames();
    TakeCalls();

    // Load only asks for the change: the old scene still gets a whole frame, and is destroyed
    // before the new one creates anything.
    Scenes::Load("Next");
    RunFrames(2);
    EXPECT_EQ(TakeCalls(),
              (Lines{"old frame", "old deactivate", "old destroy", "early create", "early enable", "late create",
                     "late enable", "Next loaded", "early start", "late start", "early frame", "late frame"}));
    EXPECT_EQ(Scenes::Find("kept"), &kept);
    // EarlyWitness is found through its base type, so the two are late and early.
    EXPECT_EQ(Scenes::FindAll<Witness>().size(), 2u);
}

struct Marker : Asset {
    void OnUnload() override { calls->push_back(AssetName() + " unload"); }
};
RunStatic<Ref<Marker>> ownMarker, lastingMarker;
RunStatic<Ref<SceneObject>> ownShape;

TEST_F(LifecycleTest, WhatASceneBuilderMakesWithoutAPathGoesWithTheScene) {
    Scenes::Define("Next", [] {
        *ownMarker = Library::MakeAsset<Marker>("own");
        *ownShape = Library::MakeTemplate("shape");
        // Runs for the first load only; at the second the reference still holds, which shows that
        // the lasting asset outlived its scene.
        if (!*lastingMarker)
            *lastingMarker = Library::Lasting([] { return Ref(Library::MakeAsset<Marker>("lasting")); });
    });
    Scenes::Load("Next");
    RunFrames(2);
    // Copies taken now, because the second load writes its own objects over the statics.
    const Ref<Marker> first = *ownMarker, firstLasting = *lastingMarker;
    const Ref<SceneObject> firstShape = *ownShape;
    const int assets = Library::AssetCount();
    ASSERT_TRUE(first && firstLasting && firstShape);

    Scenes::Load("Next");
    RunFrames(2);
    EXPECT_EQ(TakeCalls(), Lines{"own unload"});
    EXPECT_EQ(Library::AssetCount(), assets);
    EXPECT_FALSE(first || firstShape);
    EXPECT_TRUE(*ownMarker && *ownShape && firstLasting == *lastingMarker);
}

TEST_F(LifecycleTest, AHeldLoadWaitsWhenReadyAndGoesWhenDone) {
    Scenes::Define("Next", SceneRecipe{.build = [] {}, .prepare = {[] {}}});
    const Ref<SceneLoad> load = &Scenes::LoadInBackground("Next");
    bool completed = false;
    // Records the state at the moment of the event: the load must already count as done while its
    // handlers run.
    load->completed.Add([&] { completed = load->IsDone(); });
    load->held = true;
    RunFrames(10);
    EXPECT_EQ(load->Progress(), SceneLoad::kReadyProgress);
    load->held = false;
    RunFrames();
    EXPECT_TRUE(completed);
    EXPECT_FALSE(load);  // Each trip between scenes would otherwise leave one behind.
    EXPECT_EQ(Scenes::Current().Name(), "Next");
}

TEST_F(LifecycleTest, AHookThatNothingWalksForgetsThoseWhoLeft) {
    const auto listed = [] { return Detail::world->ListedCount(Hook::Gizmos); };
    const size_t before = listed();
    for (int i = 0; i < 50; ++i) {
        SceneObject::Create("sketch").Add<Sketch>();
        RunFrames();
        // Each round destroys the sketch it made, so an entry left in the list would put the count
        // up by as much as 50.
        Scenes::FindFirst<Sketch>()->Object().Destroy();
        RunFrames();
    }
    EXPECT_EQ(listed(), before);  // Only the developer's view walks gizmos.
}

TEST_F(LifecycleTest, WhatDestroysItselfOnCreationNeverStarts) {
    Scenes::Assemble([] {
        SceneObject& twin = SceneObject::Create("twin");
        // The builder adds both components before any hook runs. The first one's create then
        // destroys the twin, so the witness gets no hook at all, not even destroy.
        twin.Add<Scripted>().create = [&twin] { twin.Destroy(); };
        twin.Add<Witness>();
    });
    RunFrames(2);
    EXPECT_EQ(TakeCalls(), Lines{});
    EXPECT_FALSE(Scenes::Find("twin"));
}

TEST_F(LifecycleTest, AFailureEndsOnlyItsCallback) {
    Spawn<Scripted>().frame = [] { Fail("broken"); };
    SceneObject::Create("b").Add<Witness>();
    RunFrames();
    // The failing component was added first, yet b still gets its frame in that same frame.
    EXPECT_EQ(TakeCalls().back(), "b frame");
    EXPECT_EQ(TakeFailures(), 1);
    EXPECT_TRUE(Logged("Scripted on \"Scripted\": broken"));
}

TEST_F(LifecycleTest, PausingInsideAStepCancelsTheFramesOtherSteps) {
    int steps = 0, frames = 0;
    Scripted& script = Spawn<Scripted>();
    script.step = [&] {
        EXPECT_EQ(Clock::Delta(), Clock::kStep);
        if (++steps == 51) Clock::SetTimeScale(0);
    };
    script.frame = [&] { ++frames; };
    RunSeconds(1);
    EXPECT_EQ(steps, 50);

    // Long enough for four steps. The first is number 51 and stops time, so the other three are
    // dropped. Frame hooks go on regardless: 60 in the second, then 1 and 9, make 70.
    Loop::RunFrame(4 * Clock::kStep);
    RunFrames(9);
    EXPECT_EQ(steps, 51);
    EXPECT_EQ(frames, 70);
    EXPECT_EQ(Clock::Delta(), 0);
}

// A frame is suspended from its start or not at all: one whose input suspends the game still runs its hooks, and one
// whose input resumes it runs none.
TEST_F(LifecycleTest, ASuspensionAskedForByAFramesInputStartsWithTheNextFrame) {
    int frames = 0;
    Spawn<Scripted>().frame = [&] { ++frames; };
    std::optional<bool> suspendNext;
    // This phase runs in suspended frames too, or nothing here could resume the game.
    Loop::At(Phase::Pointer).Add([&] {
        if (suspendNext) Loop::SetSuspended(*std::exchange(suspendNext, std::nullopt));
    });
    RunFrames();
    suspendNext = true;
    // The frame that suspends still counts, taking 1 to 2; the next two add nothing.
    for (const int expected : {2, 2, 2}) {
        RunFrames();
        EXPECT_EQ(frames, expected);
    }
    suspendNext = false;
    for (const int expected : {2, 3, 4}) {
        RunFrames();
        EXPECT_EQ(frames, expected);
    }
}

struct Holder : Component {
    std::vector<Ref<SceneObject>> objects;
    Event<> poked;
    int pokes = 0;
    void Poke() { ++pokes; }
};

TEST_F(LifecycleTest, CloningRemapsInnerReferencesAndSharesOuterOnes) {
    SceneObject& outside = SceneObject::Create("outside");
    Library::DefineTemplate("Things/Door", [&](SceneObject& root) {
        Holder& holder = root.Add<Holder>();
        // One reference inside the template and one outside: the copy must point to its own leaf
        // but to the same outside object.
        holder.objects = {root.AddChild("leaf"), outside};
        holder.poked.Add(&holder, &Holder::Poke);
        holder.poked.Add([self = Self(&holder)] { self->pokes += 10; });
        root.Add<Witness>();
    });
    SceneObject& original = Library::Template("Things/Door");
    EXPECT_EQ(TakeCalls(), Lines{});
    // A template is no part of the scene, so even a search for all passes it by.
    EXPECT_FALSE(Scenes::FindFirst<Holder>(Search::All));

    SceneObject& copy = original.Clone({1, 2, 3}, {});
    EXPECT_EQ(TakeCalls(), (Lines{"Door(Clone) create", "Door(Clone) enable"}));
    Holder& holder = *copy.Get<Holder>();
    EXPECT_EQ(holder.objects[0], &copy.At("leaf"));
    EXPECT_EQ(holder.objects[1], &outside);
    holder.poked();
    // Both handlers were bound to the template's holder and now reach the copy's: 1 from Poke and
    // 10 from the lambda.
    EXPECT_EQ(holder.pokes, 11);
    EXPECT_EQ(original.Get<Holder>()->pokes, 0);
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPoseAndClearedChildrenLeaveAtOnce) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetPose({10, 0, 0}, Quat::FromYaw(90));
    parent.SetLocalScale(kOne * 2);
    SceneObject& child = SceneObject::Create("child");
    child.SetPosition({14, 0, 0});

    child.SetParent(parent);
    // The child lies 4 along world x. The parent's yaw of 90 turns that into its own z, and its
    // scale of 2 halves it to 2.
    EXPECT_TRUE(Near(child.LocalPosition(), {0, 0, 2}));
    EXPECT_TRUE(Near(child.WorldScale(), kOne));
    parent.Move(kUp);
    EXPECT_TRUE(Near(child.Position(), {14, 1, 0}));
    // A parent cannot go below its own child, which would close a loop.
    EXPECT_THROW(parent.SetParent(child), Failure);

    parent.DestroyChildren();
    // The children are off the list at once, but the objects themselves go with the next frame,
    // leaving the parent alone.
    EXPECT_EQ(parent.ChildCount(), 0);
    RunFrames();
    EXPECT_EQ(Loop::ObjectCount(), 1);
}

TEST_F(LifecycleTest, EventsWalkASnapshotAndSkipTheGone) {
    Holder &first = Spawn<Holder>(), &second = Spawn<Holder>(), &gone = Spawn<Holder>();
    Event<> event;
    event.Add([&] { event.Remove(&first, &Holder::Poke); });
    for (Holder* holder : {&first, &first, &second, &gone}) event.Add(holder, &Holder::Poke);
    gone.DestroyNow();

    event();
    event();
    event();
    // First is subscribed twice and each call removes one subscription, but the walk under way
    // still uses the list it began with: 2 pokes, then 1, then none.
    EXPECT_EQ(first.pokes, 2 + 1);
    EXPECT_EQ(second.pokes, 3);
    EXPECT_EQ(gone.pokes, 0);
}

TEST_F(LifecycleTest, StaticsAndDiceBelongToTheRun) {
    calls->push_back("left over");
    const float roll = Random::Unit();
    RestartRun();
    // A new run empties the statics and starts the shared dice over, so its first draw repeats the
    // earlier roll.
    EXPECT_EQ(*calls, Lines{});
    EXPECT_EQ(Random::Unit(), roll);
}

TEST_F(LifecycleTest, AnOwnStreamHangsOnlyOnTheSeedAndItsIdentity) {
    const uint64_t here = Random::PlaceIdentity({10, 0, 20}), there = Random::PlaceIdentity({10, 0, 20.01f});
    const uint32_t first = Random::Own(here).Bits();
    (void)Random::Unit();  // Whatever is drawn elsewhere.
    EXPECT_EQ(Random::Own(here).Bits(), first);
    EXPECT_NE(Random::Own(there).Bits(), first);
    // The second argument tells apart two streams asked for at the same place.
    EXPECT_NE(Random::Own(Random::PlaceIdentity({10, 0, 20}, 1)).Bits(), first);

    RestartRun();
    EXPECT_EQ(Random::Own(here).Bits(), first);
    ++settings.seed;
    RestartRun();
    EXPECT_NE(Random::Own(here).Bits(), first);
}

TEST_F(LifecycleTest, ADiceScopeLendsItsStreamAndLeavesTheSharedDiceAlone) {
    Dice own = Random::Own(1), outer = Random::Own(2);
    // Copies that draw in step with the originals and so foretell each value.
    Dice expectOwn = own, expectShared = Random::Shared();
    {
        const DiceScope lent(outer);
        {
            const DiceScope inner(own);
            EXPECT_EQ(Random::Unit(), expectOwn.Unit());
        }
        (void)Random::Unit();
    }
    // Own's second draw: the scope moved the lent dice itself, not a copy of it.
    EXPECT_EQ(own.Unit(), expectOwn.Unit()) << "the lent stream went on from where the scope left it";
    // Still the first shared draw, as both draws inside the scopes came from the lent streams.
    EXPECT_EQ(Random::Unit(), expectShared.Unit());
}

}  // namespace
}  // namespace Engine
