/*
 * Runs the developer tools in the test engine, from ragdoll building, prize wheels and cooldown
 * texts to map snapshots, meters, update loops and prototype controls. Most tests spawn a
 * component, let simulated frames or seconds pass, then read its fields, its label text or the
 * log. Setup callbacks fill in references a component needs as it comes to life, while values set
 * after Spawn are in place before the next frame runs. Many of the waits end a little past a whole
 * period, so that a check does not fall on the moment a value changes.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/texture.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphics.h"
#include "game/devtools/mapsnapshot/map_snapshot.h"
#include "game/devtools/prototypes/experiments.h"
#include "game/devtools/prototypes/prototype_player.h"
#include "game/devtools/ragdoll/ragdoll_creator.h"
#include "game/devtools/roadtools/road_tools.h"
#include "game/devtools/spin/spin_displays.h"
#include "game/devtools/spin/spin_engine.h"
#include "game/devtools/tools/authoring.h"
#include "game/devtools/tools/meters.h"
#include "game/devtools/tools/update_loop.h"
#include "game/ui/map/mini_map.h"
#include "support/engine_test.h"

namespace Veltrane {
namespace {

using Quenfel::Framework::RagdollCharacter;
using Quenfel::Framework::RagdollCreator;

using DeveloperTools = EngineTest;

TEST_F(DeveloperTools, ARagdollIsGeneratedOnlyWhenNoJointIsMissing) {
    SceneObject& root = Library::MakeTemplate("Doll");
    auto& doll = root.Add<RagdollCharacter>();
    for (Ref<Body>* bone :
         {&doll.body, &doll.pelvis, &doll.arm_r, &doll.arm_r_2, &doll.arm_l, &doll.arm_l_2, &doll.leg_r_1,
          &doll.leg_r_2, &doll.leg_foot_r, &doll.leg_l_1, &doll.leg_l_2, &doll.leg_foot_l}) {
        *bone = root.AddChild("Bone").Add<Body>();
        // One lower arm goes without a joint to provoke the refusal. The torque of 77 marks the
        // joints made here, so a later check can tell that generation kept the drive.
        if (bone != &doll.arm_l_2) (*bone)->Object().Add<SixAxisJoint>().twistDrive.maxTorque = 77;
    }
    // Set before generation, so the checks below show that new limit angles do not reset the
    // bounciness and contact distance.
    doll.arm_r->Get<SixAxisJoint>()->highTwistFeel = {.bounciness = 0.5f, .contactDistance = 2};
    root.Add<RagdollCreator>().GenerateRagdoll();
    EXPECT_TRUE(Logged("Cant find arm_l_2_Joint"));
    EXPECT_FALSE(Logged("Generate Ragdoll Success"));
    // The joint field is already filled in after the refusal, but no joint has been connected yet,
    // so a failed run does not leave a half-linked doll.
    EXPECT_FALSE(doll.body_Joint->Connected());

    doll.arm_l_2->Object().Add<SixAxisJoint>();
    root.Get<RagdollCreator>()->GenerateRagdoll();
    EXPECT_TRUE(Logged("Generate Ragdoll Success"));
    EXPECT_EQ(doll.leg_l_2_Joint->Connected(), doll.leg_l_1);
    // The pelvis is the root of the doll: it is connected to nothing and stays free to move, while
    // other bones hang from a parent, such as leg_l_2 from leg_l_1.
    EXPECT_FALSE(doll.pelvis_Joint->Connected());
    EXPECT_EQ(doll.body_Joint->targetRotation, (Quat{-0.1f, 0, 0, 1}));
    EXPECT_EQ(doll.body_Joint->twistDrive.maxTorque, 77);
    // Both arms get the same limits, and keep how their limits feel.
    for (const Ref<SixAxisJoint>& arm : {doll.arm_r_Joint, doll.arm_l_Joint}) {
        EXPECT_EQ(arm->Connected(), doll.body);
        EXPECT_EQ(arm->lowTwist, -90);
        EXPECT_EQ(arm->highTwist, 170);
        EXPECT_EQ(arm->swingYLimit, 10);
        EXPECT_EQ(arm->swingZLimit, 45);
    }
    EXPECT_EQ(doll.arm_r_Joint->highTwistFeel.bounciness, 0.5f);
    EXPECT_EQ(doll.arm_r_Joint->highTwistFeel.contactDistance, 2);
    EXPECT_EQ(doll.leg_r_2_Joint->lowTwist, -170);
    EXPECT_EQ(doll.leg_r_2_Joint->highTwist, -10);
    EXPECT_EQ(doll.pelvis_Joint->moveX, Freedom::Free);
    EXPECT_EQ(doll.body_Joint->projection, JointProjection::PositionAndRotation);
}

TEST_F(DeveloperTools, ARefusedSpinLeavesTheRewardToTheRunningOne) {
    auto& spinner = Spawn<SpinController>([](SpinController& controller) {
        auto& engine = controller.Object().Add<SpinEngine>();
        engine.curve.curves = {{1, 360, Curve::Straight({{0, 0}, {1, 1}})},
                               {1, 360, Curve::Straight({{0, 0}, {1, 1}})}};
        engine.mark = SceneObject::Create("Mark");
        // Starting at 350 and stopping near 45 takes 55 degrees beyond the 720 of the two curves.
        controller.Object().SetLocalAngles({0, 0, 350});
    });
    std::vector<int> first, second;
    // At 360 degrees a second, 775 degrees take about 2.15 seconds. Stopping up to 9 degrees off
    // the slot's centre changes that by 9 / 360 = 0.025, which the tolerance of 0.03 allows.
    EXPECT_NEAR(spinner.spin([&](int slot) { first.push_back(slot); }), 2 * (720 + 55) / 720.f, 0.03f);
    RunSeconds(1);
    // A spin asked for during another returns 0 and drops its callback, so the reward goes once,
    // to the first caller. The mark stays hidden until the wheel stops.
    EXPECT_EQ(spinner.spin([&](int slot) { second.push_back(slot); }), 0);
    EXPECT_FALSE(spinner.Get<SpinEngine>()->mark->Active());
    RunSeconds(2);
    EXPECT_EQ(first, std::vector{1});
    EXPECT_TRUE(second.empty());
    EXPECT_NEAR(spinner.Object().LocalAngles().z, 45, 9.01f);
    EXPECT_TRUE(spinner.Get<SpinEngine>()->mark->Active());
}

TEST_F(DeveloperTools, CooldownsAreWrittenWithoutLosingDays) {
    // From an hour on, the seconds are dropped: 86399 is 23 hours, 59 minutes and 59 seconds.
    // Exactly 86400 switches to days, where the other format goes on counting hours.
    for (auto [seconds, text] : {std::pair{59, "00m59s"}, {3600, "01h00m"}, {86399, "23h59m"}, {86400, "1 day"}}) {
        EXPECT_EQ(TimeCoolDownFreeSpin::FormatTimerChar(seconds), text);
    }
    for (auto [seconds, text] : {std::pair{3599, "59:59"}, {3600, "01:00:00"}, {86400, "24:00:00"}})
        EXPECT_EQ(CDSpin::secondsToString(seconds), text);
}

TEST_F(DeveloperTools, TheOlderCooldownCountsOnlyFromAMomentInThisHour) {
    auto& cooldown = Spawn<CDSpin>();
    cooldown.maxTime = 3;
    cooldown.Init();
    // With no spin recorded in the current hour, Init leaves nothing to wait for, whatever maxTime
    // says.
    EXPECT_EQ(cooldown.countTime, 0);

    cooldown.lastSpin = Calendar::Local();
    cooldown.Init();
    RunSeconds(1.5f);
    EXPECT_EQ(cooldown.countTime, 1);
    RunSeconds(3);
    // At 4.5 seconds the limit of 3 is well past, and the count rests at 0 without going negative.
    EXPECT_EQ(cooldown.countTime, 0);
}

TEST_F(DeveloperTools, TheCountdownFromZeroTakesOneMoreSecond) {
    auto& countdown = Spawn<TimeCoolDownFreeSpin>();
    countdown.txtTime = SceneObject::Create("Label").Add<UiText>();
    countdown.Run(0);
    EXPECT_EQ(countdown.txtTime->text, "00m00s");
    RunSeconds(3);
    // The count passes zero and stops at -1; after three seconds it has not gone on to -3. The
    // label no longer shows the zero time by then.
    EXPECT_EQ(countdown.GetCurrentTime(), -1);
    EXPECT_NE(countdown.txtTime->text, "00m00s");
}

TEST_F(DeveloperTools, TheMapKeepsItsPictureWhenNoSnapshotIsTaken) {
    // This has to run before the template is defined, because the call fails while there is no
    // camera template to build from.
    EXPECT_THROW(gameSnapShotMiniMap::CreateNewMinimapSnapshot(64, 64, {}, false), Failure);
    Library::DefineTemplate(gameSnapShotMiniMap::kCameraTemplate, [](SceneObject& root) {
        root.Add<Camera>();
        root.Add<gameSnapShotMiniMap>();
    });
    SceneObject& area = Spawn<GameWorldSpaceMiniMap>().Object();
    area.Add<UiRect>();
    SceneObject& rig = SceneObject::Create("Map");
    rig.SetActive(false);
    rig.Add<GameCoreMiniMap>().MapTexture = Texture::White();
    // The same arguments now succeed, and the last one asks for no snapshot. The map must keep the
    // texture it had, and nothing may be left behind under the area.
    gameSnapShotMiniMap::CreateNewMinimapSnapshot(64, 64, {}, false);
    EXPECT_EQ(rig.Get<GameCoreMiniMap>()->MapTexture, Texture::White());
    EXPECT_EQ(area.ChildCount(), 0);

    // Fixing the clock makes the file name predictable. It gives width before height and pads the
    // parts of the time to two digits.
    Calendar::Set(Moment::Of(2024, 3, 5, 14, 7, 9));
    EXPECT_TRUE(gameSnapShotMiniMap::SnapshotName(2048, 1024)
                    .path.ends_with("/MapSnapshot__2048x1024_2024-03-05_14-07-09.png"));
}

TEST_F(DeveloperTools, ALabelNamesAtMostThreeLinks) {
    auto& label = Spawn<RoadMapPointDefind>();
    // Both fields share one label, so the check reads whatever Init writes to it last. The links
    // keep their given order, and the fourth, 9, is left out.
    label.txtIndex = label.txtLinkID = Library::MakeTemplate("Text").Add<TextLabel>();
    label.Init({.links = {{12}, {40}, {3}, {9}}}, 7);
    EXPECT_EQ(label.txtLinkID->text, "12-40-3");
}

TEST_F(DeveloperTools, TheMetersCountFramesAndDamage) {
    const auto& counter = Spawn<GameFPSCounter>([](GameFPSCounter& made) { made.Object().Add<UiText>(); });
    auto& meter = Spawn<GameDPSMeter>();
    meter.OnHit(GaDamageTypeCo::Bullet, {}, 50, {}, {});
    RunSeconds(10.2f);
    // The 50 points are averaged over the ten-second window, giving 5 per second. The next window
    // starts again from zero, so the check that no zero total was logged has to come before it.
    EXPECT_TRUE(Logged("Total damage: 50 DPS: 5"));
    EXPECT_FALSE(Logged("Total damage: 0"));
    RunSeconds(10);
    EXPECT_TRUE(Logged("Total damage: 0 DPS: 0"));
    // stoi reads the leading number and ignores the text after it.
    EXPECT_NEAR(std::stoi(counter.Get<UiText>()->text), 60, 2);

    // After one long frame the counter measures whole periods again at once.
    Loop::RunFrame(5);
    RunFrames(10);
    // One frame per half second would read as 2 FPS. Ten ordinary frames after the long one, the
    // label must not show that.
    EXPECT_NE(counter.Get<UiText>()->text, "2 FPS");
    RunSeconds(0.6f);
    EXPECT_NEAR(std::stoi(counter.Get<UiText>()->text), 60, 2);
}

TEST_F(DeveloperTools, TheTweakerCountsDescentsRatherThanDepth) {
    const auto makeTree = [](float x) -> SceneObject& {
        SceneObject& root = SceneObject::Create("Root");
        for (const char* name : {"a", "b"}) root.AddChild(name, kRight * x).AddChild("leaf", kRight * x);
        return root;
    };
    auto& tweaker = Spawn<GameTransformTweaker>();
    tweaker.TargetTransform = makeTree(1);
    SceneObject& copy = *(tweaker.ChangeableTransform = makeTree(0));
    tweaker.recursive = tweaker.copyLocalValue = tweaker.copyPosition = true;
    // One descent is allowed in total, not one per branch. It is spent on the leaf of a, so b
    // itself is still copied but its leaf stays at 0.
    tweaker.howDeep = 1;
    tweaker.Tweak();
    for (auto [path, x] : {std::pair{"a", 1}, {"a/leaf", 1}, {"b", 1}, {"b/leaf", 0}})
        EXPECT_EQ(copy.At(path).LocalPosition().x, x) << path;
}

TEST_F(DeveloperTools, TheWiperEmptiesTheStoreAtItsStart) {
    Preferences::SetString("key", "value");
    Spawn<PreferenceWiper>();
    // The wiper acts on the first frame, not while it is being spawned.
    EXPECT_TRUE(Preferences::Has("key"));
    RunFrames();
    EXPECT_FALSE(Preferences::Has("key"));
}

TEST_F(DeveloperTools, AUnitMayLeaveDuringTheLoop) {
    struct Quitter : SimpleUnit {
        void DoUpdate(float, float) override { Object().DestroyNow(); }
    };
    auto& units = Library::MakeAsset<UpdateContainer>();
    const auto join = [&](SimpleUnit& unit) { unit.m_Container = units; };
    SimpleUnit &moving = Spawn<SimpleUnit>(join), &resting = Spawn<SimpleUnit>(join);
    // The quitter is spawned third of four, so the container shrinks while the loop still has a
    // unit to reach. Three entries remain, the disabled one among them: it stays listed but is not
    // moved.
    Spawn<Quitter>(join);
    Spawn<SimpleUnit>(join);
    resting.SetEnabled(false);
    Spawn<UpdateManager>().m_container = units;
    RunFrames();
    EXPECT_EQ(units.m_Details.size(), 3u);
    EXPECT_TRUE(Near(moving.Object().Position(), moving.velocity * kFrameSeconds));
    EXPECT_TRUE(Near(resting.Object().Position(), {}));
}

TEST_F(DeveloperTools, ThePrototypeSteersWeaklyInTheAir) {
    auto& movement =
        Spawn<PlayerMovement>([](PlayerMovement& made) { made.characterMovement = made.Object().Add<CapsuleMover>(); });
    movement.Object().Add<PlayerController>().playerMovement = movement;
    movement.Move(kRight);
    movement.isLocked = true;
    // A Move made while locked is ignored, so the earlier push to the right keeps steering. With
    // no ground below, the body also falls, which accounts for the downward speed.
    movement.Move({});
    RunSeconds(1);
    EXPECT_TRUE(Near(movement.characterMovement->velocity, {5.7f, -9.3f, 0}, 0.25f));
}

TEST_F(DeveloperTools, TheStickReachesOnlyTheLatestReceiverWhileEnabled) {
    struct Receiver : Component, PlayerControl::IMovementActions {
        std::vector<Vec2> heard;
        void OnInput(const StickAction& context) override { heard.push_back(context.value); }
    };
    auto &replaced = Spawn<Receiver>(), &receiver = Spawn<Receiver>();
    PlayerControl control;
    control.Movement().SetCallbacks(replaced);
    control.Movement().SetCallbacks(receiver);
    InputFeed::SetGamepadStick({0, 1});
    RunFrames(2);
    EXPECT_TRUE(receiver.heard.empty());
    control.Enable();
    RunFrames(2);
    control.Movement().Disable();
    // The held stick is heard twice, and disabling adds a zero value without waiting for another
    // frame, so the receiver is not left with the last push.
    EXPECT_EQ(receiver.heard, (std::vector<Vec2>{{0, 1}, {0, 1}, {}}));
    EXPECT_TRUE(replaced.heard.empty());
}

TEST_F(DeveloperTools, OnlyTheFirstThousandParticlesAreDrawnTowardTheTarget) {
    auto& demo = Spawn<TestingDemo>([](TestingDemo& made) {
        made.Object().Add<ParticleEmitter>();
        made.Target = SceneObject::Create("Goal");
    });
    RunFrames();
    // Half of the lifetime is left, so a particle at 10 is expected halfway to the target at the
    // origin, at 5. The small tolerance covers the lifetime that passes during the frame.
    const Particle far{.position = {10, 0, 0}, .remainingLifetime = 50, .startLifetime = 100};
    demo.Get<ParticleEmitter>()->particles.assign(1200, far);
    RunFrames();
    const std::vector<Particle>& particles = demo.Get<ParticleEmitter>()->particles;
    EXPECT_EQ(demo.count, 1000);
    // Index 999 is the last particle moved and 1000 the first left alone.
    EXPECT_NEAR(particles[999].position.x, 5, 0.01f);
    EXPECT_EQ(particles[1000].position.x, 10);
}

}  // namespace
}  // namespace Veltrane
