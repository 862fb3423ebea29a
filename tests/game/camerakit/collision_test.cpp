/*
 * Checks how far the camera may stand from its target when colliders are in the way, and how walls
 * reported as blocking the view fade and recover. Distances come from `ProcessCollision`, with
 * boxes placed on the negative z side, behind a camera looking forward. Fading is driven by
 * reports to the shared `GameTransparencyControl` over several frames.
 */
#include "engine/render/material.h"
#include "engine/render/view.h"
#include "game/camerakit/collision/ignore_collision.h"
#include "game/camerakit/collision/transparency.h"
#include "kit_fixture.h"

namespace Veltrane {
namespace {

class CameraCollision : public KitTest {
protected:
    // Asks for a distance of 8, so a result of 8 means that nothing was in the way.
    float Allowed(Vec3 at = {}) { return collision->ProcessCollision(at, at, kForward, 8).collisionDistance; }

    static SceneObject& AddWall(const MaterialPtr& material) {
        SceneObject& wall = SceneObject::Create("Wall");
        wall.Add<MeshView>(nullptr, material);
        return wall;
    }

    // Reports once a frame, because a wall that is no longer reported starts to recover.
    static void Report(SceneObject& wall, int frames) {
        for (int i = 0; i < frames; ++i) {
            GameTransparencyControl::Instance()->UpdateObject(wall);
            RunFrames();
        }
    }
};

TEST_F(CameraCollision, EachAlgorithmStopsShortOfAWall) {
    // The face towards the target is at 4, so 3.5 stops half a unit short of it.
    AddBox({0, 0, -4.5f}, {20, 20, 1});
    for (const auto& [algorithm, distance] : {std::pair{"Simple", 3.5f}, {"Spherical", 3.5f}, {"Volumetric", 2.6f}}) {
        collisionSet->SetSelection("Default", "CollisionAlgorithm", algorithm);
        EXPECT_NEAR(Allowed(), distance, algorithm[0] == 'V' ? 0.5 : 0.02) << algorithm;
    }
}

TEST_F(CameraCollision, OnlySolidsBlockAndTheNearPlaneFollows) {
    AddBox({0, 0, -1}, {2, 2, 0.2f}).SetTrigger();
    AddBox({0, 0, -1.5f}, {2, 2, 0.2f}).Object().SetTag("Player");
    auto& ignore = AddBox({0, 0, -2.1f}, {2, 2, 0.2f}).Object().Add<GameIgnoreCollision>();
    SceneObject& glass = AddBox({0, 0, -3}, {2, 2, 0.2f}).Object();
    glass.SetTag("CameraTransparent");
    // The four boxes are passed over for different reasons: a trigger, the player's tag, the
    // ignore component and the transparent tag. The last is also handed on to be faded.
    EXPECT_EQ(Allowed(), 8);
    EXPECT_TRUE(GameTransparencyControl::Instance()->IsTracked(glass));

    // Limited to one camera mode, the component no longer applies here. The box's near face is at
    // 2, and half a unit less gives 1.5.
    ignore.NeededCameraMods = {GameCamType::Orbit};
    EXPECT_NEAR(Allowed(), 1.5f, 1e-3);
    EXPECT_EQ(cameras->SceneCamera->nearClip, 0.07f);
}

TEST_F(CameraCollision, TargetRayIsOneLongerThanTheRadius) {
    Collider& ledge = AddBox({0, 0.35f, 0}, {2, 0.1f, 2});
    // The result is a share of the 1.6 offset and not a length: 0.7 / 1.6 is about 0.44.
    EXPECT_NEAR(collision->ProcessCollision({}, kUp * 1.6f, kForward, 2).collisionTarget, 0.7f / 1.6f, 1e-3);
    ledge.Object().SetPosition({});
    EXPECT_EQ(collision->ProcessCollision({}, kUp * 1.6f, kForward, 2).collisionTarget, 1);
}

TEST_F(CameraCollision, ConeForgetsTheRaysOfEarlierCalls) {
    AddBox({0, 0, -4.5f}, {20, 20, 1});
    collisionSet->SetSelection("Default", "CollisionAlgorithm", "Volumetric");
    collisionSet->SetFloat("Default", "ConeSegments", 4);
    RunSeconds(0.5f);
    EXPECT_LT(Allowed(), 4);
    // With fewer segments, a hit left from the fourth ray would not be overwritten. At x = 100 the
    // wall, which ends at 10, is far away, so anything below 8 would come from such a leftover.
    collisionSet->SetFloat("Default", "ConeSegments", 3);
    RunFrames();
    EXPECT_EQ(Allowed({100, 0, 0}), 8);
}

TEST_F(CameraCollision, OnlyTheReportedWallFadesAndItGetsItsMaterialBack) {
    // `first` and `second` share this material, so fading one must not alter the material itself,
    // or the other would fade along with it.
    const MaterialPtr material = Material::Lit();
    const Ref<SceneObject> first = AddWall(material), second = AddWall(material), gone = AddWall(Material::Lit());
    const auto alphaOf = [](const Ref<SceneObject>& wall) { return GameTransparencyControl::GetAlpha(*wall); };
    Report(*first, 40);
    EXPECT_NEAR(alphaOf(first), 0.5f, 0.01);
    EXPECT_EQ(alphaOf(second), 1);
    EXPECT_EQ(material->color.a, 1);
    Report(*second, 3);
    Report(*gone, 1);
    // Destroyed while still tracked, so the control must drop a wall that no longer exists.
    gone->DestroyNow();
    RunSeconds(3);
    for (const auto& wall : {first, second}) {
        EXPECT_EQ(wall->Get<MeshView>()->SharedMaterial(), material);
        EXPECT_EQ(alphaOf(wall), 1);
    }
    for (const auto& wall : {first, second, gone}) EXPECT_FALSE(GameTransparencyControl::Instance()->IsTracked(wall));
}

}  // namespace
}  // namespace Veltrane
