/*
 * Runs the camera modes on the shared rig and checks where the eye, the target point and the
 * helper objects end up. Some tests call a mode's methods directly with nothing ticking, which
 * keeps the numbers exact. Others call Host first, after which RunFrames and RunSeconds move the
 * camera. A frame is a sixtieth of a second, so 30 frames are half a second.
 */
#include "engine/input/input.h"
#include "engine/render/view.h"
#include "game/camerakit/demos/kit_host.h"
#include "game/camerakit/modes/orbit.h"
#include "game/camerakit/modes/overhead_modes.h"
#include "game/camerakit/modes/simple_modes.h"
#include "kit_fixture.h"

namespace Veltrane {
namespace {

class CameraModes : public KitTest {
protected:
    /// Has the kit ticked from here on, with no blend.
    void Host() {
        cameras->transition = false;
        cameras->Object().Add<KitHost>();
    }

    // Rings are scene roots rather than children of their modes, so a mode that is destroyed does
    // not take its ring along by parentage.
    static int Rings() {
        return static_cast<int>(std::ranges::count(Scenes::Current().Roots(), "DebugRing", &SceneObject::Name));
    }
};

TEST_F(CameraModes, OrthographicThereAndBackKeepsTheDistance) {
    GameCamModeCore2& mode = *cameras->currMode;
    EXPECT_NEAR(mode.GetZoomFactor(), 3.02793f, 1e-4);
    mode.EnableOrthoCamera(true);
    EXPECT_FLOAT_EQ(cameras->SceneCamera->orthographicSize, 5);
    // The eye is put on the target so that the distance cannot be measured again; the 10 m must
    // have been remembered.
    eye->SetPosition({});
    mode.EnableOrthoCamera(false);
    EXPECT_TRUE(Near(eye->Position(), {0, 0, -10}));
}

TEST_F(CameraModes, FirstPersonShowsWhomeverItLeaves) {
    SceneObject& other = SceneObject::Create("Other");
    const MeshView &body = target->Add<MeshView>(), &otherBody = other.Add<MeshView>();
    SwitchTo<GameFPSCamMode2, GameFPSSetup>();
    Host();
    RunSeconds(0.3f);
    EXPECT_FALSE(body.Enabled());
    cameras->SetCameraTarget(other);
    // A change of target shows the old body and hides the new one within two frames.
    RunFrames(2);
    EXPECT_TRUE(body.Enabled());
    EXPECT_FALSE(otherBody.Enabled());
    // Leaving the mode shows the body at once, since no frame runs before the check.
    cameras->SetMode(cameras->ActivateModeOnStart);
    EXPECT_TRUE(otherBody.Enabled());
}

TEST_F(CameraModes, RingsAreReusedAndEndWithTheirModes) {
    const Ref<GameThirdPersonCamMode2> behind = cameras->currMode.As<GameThirdPersonCamMode2>();
    auto& above = SwitchTo<GameRPGCamMode2, GameRPGSetup>();
    auto& chase = SwitchTo<GameVehicleCamMode, GameCarSetup>();
    // Only two rings are switched on here, yet three are expected, so the mode above the target
    // shows its own already.
    behind->dbgRing = chase.dbgRing = true;
    const Ref<GameCamModeCore2> modes[] = {behind, above, chase};
    // The second round would leave six rings if entering a mode made a new one each time.
    for (int round = 0; round < 2; ++round)
        for (const auto& mode : modes) cameras->SetMode(mode);
    EXPECT_EQ(Rings(), 3);
    for (const auto& mode : modes) mode->Object().Destroy();
    RunFrames(2);
    EXPECT_EQ(Rings(), 0);
}

TEST_F(CameraModes, DeadZoneIsAnEllipseThatTurnsWithTheView) {
    config->SetVector2("Default", "DeadZone", {2, 1});
    Host();
    RunSeconds(1.5f);
    const FollowPoint& follow = cameras->currMode.As<FollowCamMode>()->follow;
    // The view looks along z, so x is sideways, where the zone reaches 2: a step of 1.5 stays
    // inside and the point does not move.
    target->SetPosition({1.5f, 0, 0});
    RunSeconds(0.5f);
    EXPECT_TRUE(Near(follow.targetPos, {}));
    target->SetPosition({0, 0, 1.5f});
    RunSeconds(0.5f);
    // Forwards the zone reaches only 1, so the point follows until the target is on its edge: 1.5
    // - 1 = 0.5.
    EXPECT_NEAR(follow.targetPos.z, 0.5f, 0.02);
}

TEST_F(CameraModes, OrbitNeverZoomsPastThePivotAndPansFromTheSecondPoint) {
    auto& orbit = SwitchTo<GameOrbitCamMode2, GameOrbitSetup>();
    EXPECT_NEAR(eye->Angles().y, 8, 1e-3);
    orbit.ZoomCamera(2);
    EXPECT_NEAR(orbit.targetDistance, 10, 1e-3);
    // The first point only marks where the pan begins, so nothing moves yet.
    orbit.PanCamera({100, 100});
    EXPECT_TRUE(Near(orbit.cameraTarget, {}));
    orbit.PanCamera({200, 100});
    // A drag of 100 pixels to the right takes the target 3.02793 to the left, the zoom factor
    // found at 10 m.
    EXPECT_TRUE(Near(orbit.cameraTarget, eye->Right() * -3.02793f));
}

TEST_F(CameraModes, StrategyViewSpringsBackFromTheSoftBorder) {
    auto& view = SwitchTo<GameRTSCamMode2, GameRTSSetup>();
    view.Configuration()->SetBool("Default", "ScreenBorderMove", false);
    view.cameraTarget = {80, 0, -80};
    view.ClampWithinMapBounds({}, view.cameraTarget, true);
    // Each axis is held on its own and keeps its sign. The soft limit lies 5 beyond the hard one
    // at 50, so 80 becomes 55.
    EXPECT_TRUE(Near(view.cameraTarget, {55, 0, -55}));
    for (int i = 0; i < 120; ++i) view.UpdateDragMomentum();
    EXPECT_TRUE(Near(view.cameraTarget, {50, 0, -50}));
}

TEST_F(CameraModes, DeadModeCirclesAtItsPitch) {
    SwitchTo<GameDeadCamMode2, GameDeadSetup>();
    Host();
    RunFrames(60);
    // Sixty frames are one second, in which the view turns half a radian, about 28.6 degrees, with
    // the pitch held at 50.
    EXPECT_TRUE(Near(eye->Angles(), {50, Degrees(0.5f), 0}, 0.05f));
    EXPECT_NEAR(eye->Position().Length(), 2, 0.4);
}

TEST_F(CameraModes, KickRisesAndSettlesAndAnEffectWithoutMassStaysStill) {
    SwitchTo<GameEmptyCamMode2, GameEmptySetup>();
    Host();
    const Ref<EffController> effects = EffController::Instance();
    // A kind that does not exist yields an empty reference instead of an effect.
    EXPECT_FALSE(effects->Create(static_cast<EffectOfCam::GameCamType>(7)));
    effects->Create(EffectOfCam::GameCamType::Stomp)->Play();
    const Ref<GameFireKickCore> kick = effects->Create<GameFireKickCore>();
    kick->KickTime = 0.5f;
    kick->KickAngle = 10;
    kick->Play();
    RunFrames(30);
    // The peak comes at KickTime, 30 frames in, and a rise is a negative pitch. TurnBetween is
    // used because the angle may read 350 instead of -10.
    EXPECT_NEAR(TurnBetween(0, eye->Angles().x), -10, 0.01);
    RunFrames(40);
    EXPECT_FALSE(kick->Playing());
    EXPECT_NEAR(TurnBetween(0, eye->Angles().x), 0, 0.05);
    EXPECT_TRUE(Near(eye->Position(), {0, 0, -10}));
}

}  // namespace
}  // namespace Veltrane
