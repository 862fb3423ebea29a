#include "content/art/cast/people.h"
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

}  // namespace
}  // namespace Content
