/*
 * Builds a small figure and an animation graph in code, plays them, and checks bones, states,
 * events and root motion. Tests add states and transitions to the graph first and then call Begin,
 * which hands it to the player. From there Advance steps the player alone by an exact time, while
 * RunFrames and RunSeconds run the whole loop. Clip events and behaviours both report by messages
 * to the figure's object, where Listener gathers them in order. The last tests cover the simple
 * ClipPlayer and the resampling of clips ahead of play.
 */
#include "engine/anim/anim_player.h"
#include "engine/anim/baked_clip.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/skeleton.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using Texts = std::vector<std::string>;

// Gathers the name of each message sent to its object, whether from a clip's event or from a
// Tracer, so one list shows their order.
struct Listener : Component {
    Texts heard;
    void OnMessage(const Message& message) override { heard.push_back(message.name); }
};

// Counts entries in the instance, so the number in the message tells whether two states use the
// same Tracer or one each.
struct Tracer : AnimBehaviour {
    void OnEnter(AnimPlayer& player, const AnimStatus& status) override {
        player.Object().Send({Format("enter {} {}", status.name.Name(), ++entries)});
    }
    void OnUpdate(AnimPlayer& player, const AnimStatus&) override { player.Object().Send({"update"}); }
    int entries = 0;
};

Clip& MakeClip(std::string name, float length, bool loop) {
    Clip& clip = Library::MakeAsset<Clip>(std::move(name));
    clip.length = length;
    clip.loop = loop;
    return clip;
}

/// Holds both the spine and the left thigh at a yaw.
Ref<Clip> Turned(float degrees) {
    // The angle is part of the name, as in "Turned50" for 50, and tests use that name to override
    // the clip or to play it.
    Clip& clip = MakeClip(Format("Turned{}", degrees), 1, true);
    for (const char* bone : {"spine", "thigh.L"}) clip.Track(bone).rotation = {{0, Quat::FromYaw(degrees)}};
    return clip;
}

// Has no bone tracks and gives just root motion. The speed is per second whatever the length, so a
// half-second gait at 6 still travels 6 in a second.
Ref<Clip> Gait(float length, float speed) {
    Clip& clip = MakeClip("Gait", length, true);
    clip.Travel(kForward * speed);
    return clip;
}

class AnimTest : public EngineTest {
protected:
    AnimTest() {
        // The hips are 1 above the root, the chest 1.3 and the head 1.6. The arm hangs from the
        // chest in two pieces of 0.3, with the hand at 0.7. The IK test depends on these measures.
        SceneObject& hips = root.AddChild("metarig").AddChild("hips", kUp);
        hips.AddChild("thigh.L");
        SceneObject& chest = hips.AddChild("spine").AddChild("chest", kUp * 0.3f);
        chest.AddChild("head", kUp * 0.3f);
        chest.AddChild("upper_arm.L").AddChild("forearm.L", kUp * -0.3f).AddChild("hand.L", kUp * -0.3f);
    }

    void Begin() { player.SetGraph(graph); }
    // Reads the local rotation, so a turned parent does not show in the result.
    float YawOf(std::string_view bone) { return Heading(root.FindBelow(bone)->LocalRotation() * kForward); }

    /// Puts a second skeleton of one bone ahead of the first, binds the player anew, plays on and gives that bone.
    SceneObject& RebindToGuestWith(const char* bone) {
        SceneObject& guest = root.AddChild("metarig");
        SceneObject& guestBone = guest.AddChild(bone);
        guest.SetIndexInParent(0);
        player.Rebind();
        RunFrames();
        return guestBone;
    }

    // The order of these members matters: they are initialised from top to bottom, and the player
    // and listener need the root, as the base layer needs the graph. The constructor's body then
    // finds all of them ready.
    SceneObject& root = SceneObject::Create("Figure");
    AnimPlayer& player = root.Add<AnimPlayer>();
    Texts& heard = root.Add<Listener>().heard;
    AnimGraph& graph = Library::MakeAsset<AnimGraph>();
    AnimLayer& base = graph.AddLayer();
};

TEST_F(AnimTest, ATriggerWaitsForItsTransitionAndProgressCountsPastOne) {
    base.Add("Intro", Turned(0)).Then("Idle", 1, 0);
    base.Add("Idle", Turned(0)).To("Wave", {When::Fired("Greet")}, 0);
    base.Add("Wave", Turned(0));
    Begin();
    player.Fire("Greet");
    // The intro leaves at progress 1, so at 0.9 s the trigger is still waiting. At 1 s Idle is
    // entered and passes straight on to Wave, using the trigger up. At 3.5 s Wave has played for
    // 2.5 s of a one-second loop, so progress reads 2.5 and does not wrap.
    RunSeconds(0.9f);
    EXPECT_TRUE(player.State().Is("Intro"));
    EXPECT_TRUE(player.Flag("Greet"));
    RunSeconds(2.6f);
    EXPECT_TRUE(player.State().Is("Wave"));
    EXPECT_FALSE(player.Flag("Greet"));
    EXPECT_NEAR(player.State().progress, 2.5f, 0.06f);
}

TEST_F(AnimTest, AnyStateTransitionsSpareTheirTargetAndUninterruptedStates) {
    base.Add("Vault", Turned(0)).Uninterrupted().Then("Idle");
    base.Add("Idle");
    base.Add("Dead", Turned(0));
    base.AnyTo("Dead", {When::On("Die")});
    Begin();
    player.Set("Die", true);
    RunSeconds(0.5f);
    EXPECT_TRUE(player.State().Is("Vault"));
    RunSeconds(1.5f);
    EXPECT_TRUE(player.State().Is("Dead"));
    // Dead was entered about a second ago while Die is still set. Were the transition to take its
    // own target again, progress would keep going back to 0.
    EXPECT_GT(player.State().progress, 0.9f);
}

TEST_F(AnimTest, NoEventIsSkippedInALongFrameOrAFade) {
    Clip& loop = MakeClip("Loop", 0.5f, true);
    // Listed out of order on purpose: they must be sent by time.
    loop.events = {{0.5f, "end"}, {0, "start"}, {0.25f, "middle"}};
    Clip& once = MakeClip("Once", 1, false);
    once.events = {{0, "first"}, {1, "last"}};
    base.Add("Loop", Ref(loop)).To("Once", {When::On("Go")}, 0.3f);
    base.Add("Once", Ref(once));
    Begin();

    player.Advance(0.6f);
    // The step of 0.6 s passes the end of the 0.5 s loop, so the events at 0, 0.25 and 0.5 come,
    // followed by the start of the next round.
    EXPECT_EQ(heard, (Texts{"start", "middle", "end", "start"}));
    heard.clear();
    player.Set("Go", true);
    // A step of no length takes the transition, so the whole 0.35 s after it counts for the 0.3 s
    // fade. Loop stands at 0.1 and still sends "middle" at 0.25 while fading out, but is gone
    // before "end" at 0.5. Once does not loop, so the two long steps send "last" a single time.
    player.Advance(0);
    player.Advance(0.35f);
    player.Advance(5);
    player.Advance(5);
    EXPECT_EQ(heard, (Texts{"middle", "first", "last"}));
}

// An event is sent once a frame, after the time within it at which it fell: it says how long before, so that what it
// starts can go on from its time, at any frame rate and speed, in a clip, in a state, and from the simple player.
TEST_F(AnimTest, AnEventSaysHowLongAgoItFell) {
    struct Late : Component {
        std::vector<std::pair<std::string, float>> sent;  ///< Each event, and the game time at which it fell.
        void OnMessage(const Message& message) override {
            sent.emplace_back(message.name, Clock::Now() - message.lateSeconds);
        }
    };
    Late& late = root.Add<Late>();
    Clip& once = MakeClip("Once", 1, false);
    once.events = {{0.3f, "clip"}};
    base.Add("Once", Ref(once)).Speed(2).Sends(0.45f, "state");
    Clip& simple = MakeClip("Simple", 1, false);
    simple.events = {{0.6f, "simple"}};
    ClipPlayer& clips = root.Add<ClipPlayer>();
    clips.clips = {simple};
    clips.speed = 4;
    Begin();
    for (const int rate : {30, 60, 120}) {
        late.sent.clear();
        player.Rebind();
        clips.Replay("Simple");
        const float start = Clock::Now();
        for (int frame = 0; frame < rate; ++frame) Loop::RunFrame(1 / static_cast<float>(rate));
        // At twice its speed: the clip's event 0.15 s in, the state's 0.45 of its half-second cycle in; at four times
        // its speed, the simple player's 0.15 s in.
        const std::vector<std::pair<std::string, float>> due = {{"clip", 0.15f}, {"simple", 0.15f}, {"state", 0.225f}};
        ASSERT_EQ(late.sent.size(), due.size()) << rate << " fps";
        // The clip and the simple player both have an event due at 0.15 s, and their order within
        // a frame is not what is tested. Sorting by name matches the order of the list above.
        std::ranges::sort(late.sent);
        for (std::size_t i = 0; i < due.size(); ++i) {
            EXPECT_EQ(late.sent[i].first, due[i].first) << rate << " fps";
            EXPECT_NEAR(late.sent[i].second - start, due[i].second, 1e-4f) << rate << " fps, " << due[i].first;
        }
    }
}

TEST_F(AnimTest, RootMotionFollowsTheBlendAndMovesTheObjectOnlyWithoutListeners) {
    base.Add("Move", AnimMotion::Blend("Speed", {{0, Gait(1, 0)}, {1, Gait(1, 2)}, {2, Gait(0.5f, 6)}}));
    Begin();
    root.SetRotation(Quat::FromYaw(90));
    player.movesObject = true;
    player.Set("Speed", 0.5f);
    // Speed 0.5 lies halfway between gaits of 0 and 2, giving 1 a second and 3 in all, along x
    // because the figure is turned by 90 degrees.
    RunSeconds(3);
    EXPECT_TRUE(Near(root.Position(), {3, 0, 0}, 0.05f));

    Vec3 velocity;
    player.rootMoved.Add([&](const RootMotion& motion) { velocity = motion.velocity; });
    // Beyond the last gait, so the blend holds at its speed of 6. With a listener added the motion
    // is only reported, and the figure stays at 3.
    player.Set("Speed", 9);
    RunSeconds(1);
    EXPECT_TRUE(Near(velocity, {6, 0, 0}, 0.01f));
    EXPECT_TRUE(Near(root.Position(), {3, 0, 0}, 0.05f));
}

TEST_F(AnimTest, AMaskedLayerFadesOverTheBaseAndAnOverrideReplacesItsClip) {
    base.Add("Stand", Turned(10));
    AnimLayer& arms = graph.AddLayer("spine");
    // None has no clip, so the base layer shows through until Aim fades in.
    arms.Add("None").To("Aim", {When::On("Aim")}, 1);
    arms.Add("Aim", Turned(50));
    Begin();
    player.Set("Aim", true);
    player.Advance(0);
    player.Advance(0.5f);
    // Half of the one-second fade from 10 to 50 degrees gives 30. The thigh lies outside the part
    // masked by "spine" and keeps the 10 of the base.
    EXPECT_NEAR(YawOf("spine"), 30, 0.1f);
    player.Advance(0.5f);
    EXPECT_NEAR(YawOf("spine"), 50, 0.1f);
    EXPECT_NEAR(YawOf("thigh.L"), 10, 0.1f);

    // The override is found by the clip's name and takes effect in the running state, with no new
    // fade: a step of no length is enough to show -70.
    player.OverrideClip("Turned50", Turned(-70));
    player.Advance(0);
    EXPECT_NEAR(YawOf("spine"), -70, 0.1f);
}

TEST_F(AnimTest, DisablingKeepsTheStateAndDeactivatingRestartsIt) {
    graph.SetDefault("Pace", 2);
    base.Add("First", Turned(0)).To("Second", {When::On("Go")}, 0);
    base.Add("Second", Turned(40));
    Begin();
    player.Set("Go", true);
    player.Set("Pace", 5);
    RunFrames(2);
    player.SetEnabled(false);
    // Set by hand while the player is off, to show that a disabled player leaves the bones alone.
    // Enabled again, it goes on in Second and writes 40 over it.
    root.FindBelow("spine")->SetLocalRotation(Quat::FromYaw(-5));
    RunFrames(2);
    EXPECT_NEAR(YawOf("spine"), -5, 0.1f);
    player.SetEnabled(true);
    RunFrames();
    EXPECT_NEAR(YawOf("spine"), 40, 0.1f);

    root.SetActive(false);
    root.SetActive(true);
    RunFrames();
    EXPECT_TRUE(player.State().Is("First"));
    // Deactivating also forgets the values that were set: Pace returns from 5 to the graph's
    // default of 2.
    EXPECT_EQ(player.Number("Pace"), 2);
}

TEST_F(AnimTest, RebindingTakesTheFirstSkeletonOfTheName) {
    base.Add("Pose", Turned(25));
    Begin();
    RunFrames();
    EXPECT_NEAR(Heading(RebindToGuestWith("spine").Forward()), 25, 0.1f);
    // The guest now comes first, so the figure's own skeleton is child 1. It was posed at 25
    // degrees before and must be back at rest once the player has let it go.
    EXPECT_NEAR(Heading(root.Child(1).At("hips/spine").Forward()), 0, 0.1f);
}

// The skeleton keeps where each track of a clip goes; a clip made anew, or a skeleton bound anew, is looked up again.
TEST_F(AnimTest, AClipMadeAnewOrASkeletonBoundAnewIsLookedUpAgain) {
    Clip& pose = MakeClip("Pose", 1, true);
    pose.Track("spine").rotation = {{0, Quat::FromYaw(25)}};
    base.Add("Pose", Ref(pose));
    Begin();
    RunFrames();
    EXPECT_NEAR(YawOf("spine"), 25, 0.1f);

    Clip other = pose;
    other.bones.clear();
    other.Track("head").rotation = {{0, Quat::FromYaw(-30)}};
    other.Track("thigh.L").rotation = {{0, Quat::FromYaw(15)}};
    // Assigned in place, so the state still holds the same clip object and only its contents
    // differ. A lookup remembered by the object alone would go on driving the spine.
    pose = other;
    RunFrames();
    EXPECT_NEAR(YawOf("head"), -30, 0.1f);
    EXPECT_NEAR(YawOf("thigh.L"), 15, 0.1f);
    EXPECT_NEAR(YawOf("spine"), 0, 0.1f) << "back at rest, as no track drives it";

    EXPECT_NEAR(Heading(RebindToGuestWith("thigh.L").Forward()), 15, 0.1f);
}

TEST_F(AnimTest, SkeletonsCountTheBonesTheyHoldAndGiveThemBack) {
    base.Add("Pose", Turned(25));
    Begin();
    // Measured after Begin and before the first frame, since the skeleton takes its bones when it
    // first plays.
    const int64_t before = Skeleton::HeldBytes();
    RunFrames();
    const int64_t grown = Skeleton::HeldBytes() - before;
    EXPECT_GT(grown, 0);
    SceneObject& copy = root.Clone();
    EXPECT_EQ(Skeleton::HeldBytes() - before, grown) << "a copy starts with no bones";
    RunFrames();
    EXPECT_EQ(Skeleton::HeldBytes() - before, 2 * grown) << "and finds its own as it plays";
    copy.Destroy();
    root.Destroy();
    // Lets both destructions take effect before the count is read.
    RunFrames();
    EXPECT_EQ(Skeleton::HeldBytes(), before);
}

TEST_F(AnimTest, StatesShareABehaviourPerPlayerAndEachEntryGetsAnUpdate) {
    const AnimBehaviourMaker shared = Behaving<Tracer>();
    // The transitions have no condition, so a state lasts just long enough for its entry and one
    // update. The count goes on from 1 to 2 in B, as both states use one Tracer. The twin has its
    // own and also starts at 1.
    base.Add("A").With(shared).To("B", {});
    base.Add("B").With(shared).To("C", {});
    base.Add("C");
    Begin();
    SceneObject& twin = root.Clone();
    RunFrames(4);
    EXPECT_EQ(heard, (Texts{"enter A 1", "update", "enter B 2", "update"}));
    EXPECT_EQ(twin.Get<Listener>()->heard, heard);
}

TEST_F(AnimTest, ANegativeSpeedPlaysFromTheEnd) {
    Clip& slide = MakeClip("Slide", 1, false);
    // Makes the keys run in a straight line, so the position can be worked out: a quarter second
    // back from the end at 1 is 0.75.
    slide.smooth = false;
    slide.Track("hips").position = {{0, {}}, {1, kRight}};
    base.Add("Slide", Ref(slide)).SpeedFrom("Way");
    Begin();
    player.Set("Way", -1);
    player.Advance(0.25f);
    EXPECT_TRUE(Near(root.FindBelow("hips")->LocalPosition(), kRight * 0.75f));
}

TEST_F(AnimTest, IkTurnsTheTorsoAndBringsTheHandToItsGoalWithoutAddingUp) {
    base.Add("Empty");
    Begin();
    const Vec3 grip{-0.1f, 1.2f, 0.4f};
    player.ikPass.Add([&](IkGoals& goals) {
        // The target is equally far along x and z, a heading of 45 degrees, and a body weight of 1
        // gives the whole turn to the torso.
        goals.look = LookGoal{{100, 1.6f, 100}, {.body = 1}};
        // About 0.42 from the shoulder, within the arm's reach of 0.6, so the hand can meet the
        // goal exactly. The hint far out on negative x decides which way the elbow bends.
        goals.leftHand = HandGoal{.position = grip, .elbowHint = Vec3{-5, 1.2f, 0}};
    });
    // The state has no clip to pose the bones afresh, so a turn left over from one frame would add
    // to the next and pass 45 degrees.
    RunFrames(5);
    EXPECT_NEAR(Heading(player.Bone(HumanBone::Chest)->Forward()), 45, 0.5f);
    EXPECT_TRUE(Near(player.Bone(HumanBone::LeftHand)->Position(), grip));
    EXPECT_LT(player.Bone(HumanBone::LeftForearm)->Position().x, -0.2f);
}

TEST_F(AnimTest, AFigureFarFromTheCameraIsPosedLessOftenAtAnyRateAndPlaysOnAlike) {
    base.Add("Idle", Turned(30));
    Begin();
    int poses = 0;
    player.posed.Add([&] { ++poses; });
    const auto posesInASecond = [&](float framesPerSecond) {
        player.Rebind();
        poses = 0;
        for (int frame = 0; frame < RoundInt(framesPerSecond); ++frame) player.Advance(1 / framesPerSecond);
        // Progress must reach 1 however many poses were left out, since time runs on between them.
        EXPECT_NEAR(player.State().progress, 1, 1e-4f);
        return poses;
    };
    EXPECT_EQ(posesInASecond(60), 60) << "with no camera";

    SceneObject& eye = SceneObject::Create("Eye");
    eye.Add<Camera>();
    struct Case {
        float ahead;         ///< Of the camera, metres; behind it where negative.
        int posesPerSecond;  ///< 0 for every step.
    };
    for (const Case& at : {Case{5, 0}, {-5, 0}, {20, 30}, {60, 15}, {-20, 10}}) {
        // The figure stands at the origin and the camera looks along z, so a negative distance
        // puts the camera past the figure with its back to it.
        eye.SetPosition({0, 1.5f, -at.ahead});
        RunFrames();
        for (const float framesPerSecond : {30.f, 60.f, 120.f}) {
            const int steps = RoundInt(framesPerSecond);
            // The rate is a ceiling: at 20 m the figure gets 30 poses out of 120 steps, but at 30
            // steps a second it gets all of them.
            const int expected = at.posesPerSecond ? std::min(at.posesPerSecond, steps) : steps;
            // Give or take the one that the first pose's stagger may add.
            EXPECT_NEAR(posesInASecond(framesPerSecond), expected, 1)
                << at.ahead << " m ahead at " << framesPerSecond << " frames a second";
        }
    }
    EXPECT_NEAR(YawOf("spine"), 30, 0.01f);
}

TEST_F(AnimTest, TheClipPlayerDoesNotRestartARunningClipAndChainsWhilePaused) {
    ClipPlayer& simple = root.Add<ClipPlayer>();
    Clip& grow = MakeClip("Grow", 1, false);
    grow.values = {{"", [](SceneObject& object, float size) { object.SetLocalScale(kOne * size); }, {{0, 1}, {1, 3}}}};
    simple.clips = {grow, Turned(15)};
    simple.realTime = true;
    // Chains from inside the callback: the end of Grow starts Turned15, which loops and so does
    // not complete in its turn.
    simple.completed.Add([&](const std::string& name) { simple.Play(name == "Grow" ? "Turned15" : "none"); });
    Clock::SetTimeScale(0);
    for (int frame = 0; frame < 30; ++frame) {
        simple.Play("Grow");
        RunFrames();
    }
    // Thirty frames are half a second, halfway from 1 to 3. If Play restarted a running clip, the
    // scale would still be near 1.
    EXPECT_NEAR(root.LocalScale().x, 2, 0.01f);
    RunSeconds(0.6f);
    EXPECT_EQ(root.LocalScale().x, 3);
    EXPECT_TRUE(simple.IsPlaying("Turned15"));
}

TEST_F(AnimTest, WhatAKindOrTheScenesCanPlayIsResampledAtOnceInactiveAnimatorsIncluded) {
    const Ref<Clip> turned = Turned(30);
    base.Add("Idle", turned);
    Begin();
    SceneObject& prop = root.AddChild("Prop");
    prop.SetActive(false);
    Clip& spin = MakeClip("Spin", 1, true);
    prop.Add<ClipPlayer>().clips = {spin};
    Clip& grow = MakeClip("Grow", 1, false);
    SceneObject& kind = Library::MakeTemplate("Kind");
    // The player sits on a child of the template, so the search must go below its top object. The
    // template is in no scene, which is why it needs a call of its own.
    kind.AddChild("Part").Add<ClipPlayer>().clips = {grow};
    const Clip& unplayed = MakeClip("Unplayed", 1, false);
    BakeClipsBelow(kind);
    BakeClipsInScenes();

    // A resampled clip no longer follows its tracks, so a longer one would show had it waited to be played.
    const int spans = unplayed.Baked().spans;
    for (Clip* clip : {turned.Ptr(), &spin, &grow}) {
        clip->length = 3;
        EXPECT_EQ(clip->Baked().spans, spans) << clip->AssetName();
    }
    // Shows that the comparison above can fail: a clip that is 3 s long when resampled does have
    // more spans.
    EXPECT_GT(MakeClip("Longer", 3, false).Baked().spans, spans);
}

}  // namespace
}  // namespace Engine
