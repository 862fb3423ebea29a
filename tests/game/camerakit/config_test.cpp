/*
 * Checks the camera's configuration sets, the interpolation maths and the noise and spring used by
 * effects. The configuration tests drive the rig's third-person set directly and let RunFrames
 * advance its easing, while the maths tests call plain functions with numbers worked out by hand.
 * The preset test goes through the disk: it serializes one set, then spawns others that read the
 * same path as they start.
 */
#include <filesystem>

#include "game/camerakit/effects/noise.h"
#include "game/camerakit/helpers/io.h"
#include "game/camerakit/math/camera_math.h"
#include "kit_fixture.h"

namespace Veltrane {
namespace {

using CameraConfig = KitTest;

TEST_F(CameraConfig, SwitchEasesFromWhereverTheValuesAre) {
    EXPECT_FALSE(config->SetCameraMode("Default"));
    EXPECT_FALSE(config->SetCameraMode("Nothing"));
    EXPECT_TRUE(config->SetCameraMode("Aim"));
    RunFrames(6);
    // The blend factor agrees with t + t*t - t*t*t. Six of 15 frames give t = 0.4 and a factor of
    // 0.496, so the value is 50.08.
    EXPECT_NEAR(config->GetFloat("FOV"), 60 - 20 * 0.496f, 1e-3);
    config->SetCameraMode("Default");
    RunFrames(12);
    // The way back starts from 50.08, not from 40. At 12 of 15 frames the factor is 0.928, and
    // four more frames end the ease exactly on 60.
    EXPECT_NEAR(config->GetFloat("FOV"), Mix(50.08f, 60.f, 0.928f), 1e-3);
    RunFrames(4);
    EXPECT_EQ(config->GetFloat("FOV"), 60);
}

TEST_F(CameraConfig, MissingAndMistypedParameters) {
    // A key missing from a named mode answers -1, while the form without a mode throws.
    EXPECT_EQ(config->GetFloat("Default", "Nothing"), -1);
    EXPECT_ANY_THROW(config->GetFloat("Nothing"));
    EXPECT_ANY_THROW(config->GetBool("FOV"));
    EXPECT_ANY_THROW(config->AddMode("Aim"));
    collisionSet->SetSelection("Default", "CollisionAlgorithm", "Nothing");
    EXPECT_EQ(collisionSet->GetSelection("CollisionAlgorithm"), "Simple");
}

TEST_F(CameraConfig, WrittenPresetIsLoadedByTheNextSetAndABrokenOneIsNot) {
    config->AddMode("Cave");
    config->SetFloat("Default", "FOV", 120);
    config->SetVector3("Cave", "TargetOffset", {1, 2, 3});
    config->Transitions["Cave"] = 2;
    std::filesystem::create_directories(GameSetupOk::ResourceDir());
    config->Serialize(config->DefaultConfigPath());

    const auto& loaded = Spawn<GameThirdPersonSetup>();
    EXPECT_EQ(loaded.GetFloat("FOV"), 120);
    // The written 120 lies above the maximum and is not clamped, and the maximum itself stays 100.
    EXPECT_EQ(loaded.GetFloatMax("FOV"), 100);
    EXPECT_TRUE(Near(loaded.GetVector3("Cave", "TargetOffset"), {1, 2, 3}));
    EXPECT_EQ(loaded.Transitions.at("Cave"), 2);

    // Distance lacks its numbers. FOV is complete, yet its 30 is not taken either, so one bad
    // entry rejects the whole preset.
    IO::WriteTextFile(config->DefaultConfigPath(), R"({"Default":{"FOV":["Range",30,0,99],"Distance":["Range"]}})");
    EXPECT_EQ(Spawn<GameThirdPersonSetup>().GetFloat("FOV"), 60);
    EXPECT_TRUE(Logged("is not used"));
}

TEST(CameraMath, WorkedValues) {
    using namespace GameMathCore;
    using namespace GameInterpolation;
    float angle = 10, velocity = 0;
    ToPIRange(angle);
    EXPECT_FLOAT_EQ(angle, 3.7168145f);
    EXPECT_NEAR(SmoothDamp(0, 10, velocity, 1, 1e6f, 0.1f), 0.172634f, 1e-5);
    EXPECT_NEAR(velocity, 3.275789f, 1e-5);
    EXPECT_EQ(NormalizeValueInRange(5, 3, 1), 1);
    EXPECT_EQ(ConvergeToValue(10, 9, 1, 4), 10);
    EXPECT_EQ(LerpS2(0.f, 1.f, 0.5f), 0.625f);
    EXPECT_EQ(LerpS3(2.f, 7.f, 0), 7);
    EXPECT_FLOAT_EQ(LerpExpN(0, 1, 2, 2), 4);
    EXPECT_EQ(InterpolateTowards(10, 5, 2, 0.5f), -1);
    EXPECT_TRUE(Near(CatmullRom({9, 9, 9}, kUp, kRight, {5, 5, 5}, 1), kRight));
}

TEST(CameraNoise, ZeroGradientsAndTheSpring) {
    using EffectOfCam::GamePerlin;
    EXPECT_EQ(GamePerlin::normalize2({}), (Vec2{1, 0}));
    EXPECT_EQ(GamePerlin::normalize3({}), kRight);
    const auto [b0, b1, r0, r1] = GamePerlin::setup(-0.25f);
    // The cell left of zero wraps to 255, and -0.25 lies 0.75 past it and 0.25 before the next.
    EXPECT_EQ(std::tuple(b0, b1, r0, r1), std::tuple(255, 0, 0.75f, -0.25f));
    EXPECT_EQ(GamePerlin(1).Noise(3, 7), 0);

    EffectOfCam::GameSpringCore spring;
    spring.Setup(1, 1, 10, 0);
    EXPECT_FLOAT_EQ(spring.Calculate(0.1f), 0.9f);
    spring.Setup(0, 1, 10, 0);
    EXPECT_EQ(spring.Calculate(0.1f), 0);
}

}  // namespace
}  // namespace Veltrane
