#include "content/art/cast/people.h"
#include "content/art/cast/skeleton.h"
#include "content/content.h"
#include "content/templates/combat/ragdolls.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/keys.h"
#include "support/engine_test.h"

namespace Content {
namespace {

class RagdollTest : public EngineTest {
protected:
    RagdollTest() {
        DefineContent();
        SceneObject& ground = SceneObject::Create("Ground");
        ground.SetPosition({0, -1, 0});
        ground.SetLayer(GameLayers::kTerrain);
        ground.Add<BoxCollider>(Vec3{400, 2, 400});
    }

    /// A body thrown up and away, turning, as a blast throws it, on a spot of its own.
    static SceneObject& Thrown(int seed) {
        constexpr float kSpeed = 6, kSpin = 5, kSpacing = 6;
        Dice dice(seed);
        SceneObject& body = RagdollTemplate(Looks::kBurnt).Clone();
        body.SetPose({kSpacing * static_cast<float>(seed), 0.5f, 0}, Quat::FromYaw(dice.Float(0, 360)));
        body.SetActive(true);
        const Vec3 push = dice.Direction() * kSpeed + kUp * kSpeed;
        for (const Ref<Body>& limb : body.GetAllBelow<Body>()) {
            limb->SetVelocity(push + dice.InBall() * (kSpeed / 2));
            limb->SetSpin(dice.InBall() * kSpin);
        }
        return body;
    }

    static bool Sleeps(const SceneObject& body) {
        return std::ranges::all_of(body.GetAllBelow<Body>(), [](const Ref<Body>& limb) { return limb->Asleep(); });
    }
};

// Each limb's joints hold it against the next and against their limits while the ground bears it. Their rows used to
// start from nothing at each step and did not settle within it, which left limbs creeping over the ground for good.
TEST_F(RagdollTest, KnockedDownBodiesComeToRestOnFlatGround) {
    constexpr int kBodies = 24, kMostStillAwake = 2;
    std::vector<Ref<SceneObject>> bodies;
    for (int seed = 1; seed <= kBodies; ++seed) bodies.push_back(Thrown(seed));
    RunSeconds(10);
    const auto awake = std::ranges::count_if(bodies, [](const Ref<SceneObject>& body) { return !Sleeps(*body); });
    EXPECT_LE(awake, kMostStillAwake);
}

/// A body dropped limp from a roof, at the frame rate of the parameter.
class RagdollDropTest : public RagdollTest, public testing::WithParamInterface<int> {
protected:
    static float FrameSeconds() { return 1.f / static_cast<float>(GetParam()); }
};

// A limp body that lands on its feet folds up and lies down, whatever the frame rate, and its limbs stay on it. Its
// joints used to deal the blow of the landing again in the steps after it, which threw the body back up onto its
// feet, where it stood.
TEST_P(RagdollDropTest, ABodyFallenFromARoofStaysDown) {
    constexpr float kRoof = 6, kLying = 0.4f, kMostRebound = 0.25f, kMostReach = 0.8f, kSeconds = 3;
    SceneObject& body = RagdollTemplate(Looks::kBurnt).Clone();
    body.SetPose({0, kRoof, 0}, Quat::FromYaw(30));
    body.SetActive(true);
    SceneObject& hips = BoneOf(body, HumanBone::Hips);
    float lowest = kInfinity, rebound = 0, reach = 0;
    for (int left = RoundInt(kSeconds / FrameSeconds()); left > 0; --left) {
        Loop::RunFrame(FrameSeconds());
        const float height = hips.Position().y;
        lowest = std::min(lowest, height);
        rebound = std::max(rebound, height - lowest);
        for (const Ref<Body>& limb : body.GetAllBelow<Body>())
            reach = std::max(reach, Distance(limb->Object().Position(), hips.Position()));
    }
    EXPECT_LT(hips.Position().y, kLying) << "still on its feet";
    EXPECT_LE(rebound, kMostRebound);
    EXPECT_LE(reach, kMostReach);
}

INSTANTIATE_TEST_SUITE_P(Rates, RagdollDropTest, testing::Values(30, 60, 120));

}  // namespace
}  // namespace Content
