#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/combat/npc/quiet_brains.h"
#include "support/engine_test.h"

namespace Veltrane {
namespace {

using NpcTest = EngineTest;

// A quiet NPC stands while anything is in front of it, and walks on a second of game time after the way is clear,
// whatever the frame rate.
TEST_F(NpcTest, TheObstacleSensorLetsGoASecondAfterTheWayIsClear) {
    for (const int fps : {30, 60, 120}) {
        const Vec3 place{10.f * float(fps), 0, 0};
        SceneObject& front = SceneObject::Create("Obstacles");
        front.SetPosition(place);
        front.Add<BoxCollider>(kOne).SetTrigger();
        const auto& sensor = front.Add<GameHeroDummyNPCSensor>();
        SceneObject& crate = SceneObject::Create("Crate");
        crate.SetPosition(place);
        crate.Add<Body>().SetKinematic(true);
        crate.Add<BoxCollider>(kOne / 2);
        const auto play = [fps](float seconds) {
            for (int frame = 0; frame < RoundInt(seconds * float(fps)); ++frame) Loop::RunFrame(1.f / float(fps));
        };

        play(0.5f);
        EXPECT_FALSE(sensor.CanMove()) << fps << " frames a second";
        crate.SetActive(false);
        play(0.9f);
        EXPECT_FALSE(sensor.CanMove()) << fps << " frames a second";
        play(0.15f);
        EXPECT_TRUE(sensor.CanMove()) << fps << " frames a second";
    }
}

}  // namespace
}  // namespace Veltrane
