/*
 * Checks the trigger zones that change the camera, then two demo pieces, the enemies' corpses and
 * the health bar. The zone tests fill in the fields of one zone and call its enter and exit
 * handlers by hand, so no collider has to move through the scene. Time runs only where a test asks
 * for it, which separates changes made at once from those that ease or time out.
 */
#include "engine/nav/nav_agent.h"
#include "game/camerakit/demos/enemies.h"
#include "game/camerakit/demos/spawners.h"
#include "game/camerakit/events/cam_event.h"
#include "game/camerakit/modes/overhead_modes.h"
#include "kit_fixture.h"

namespace Veltrane {
namespace {

class CameraZones : public KitTest {
protected:
    // Only the visitor carries the trigger component. The stranger is a bare collider, for
    // checking what a zone does with others.
    CameraZones() { visitor.Object().Add<GameCamTrigger>(); }

    GameCamEvent& zone = Spawn<GameCamEvent>();
    Collider &visitor = AddBox({50, 0, 0}, kOne), &stranger = AddBox({60, 0, 0}, kOne);
};

TEST_F(CameraZones, ParameterEasesInAndBackForItsOwnVisitorOnly) {
    zone.Type = GameEventType::ConfigParam;
    zone.StringParam0 = "Distance";
    zone.ConfigParamValueType = GameSetupOk::ConfigValue::Range;
    zone.ConfigParamFloat = 6;
    zone.SmoothFloatParams = zone.RestoreOnExit = true;
    zone.SmoothTimeout = 1;
    zone.OnTriggerEnter(visitor);
    RunFrames(15);
    // After 15 frames a quarter of the second is over, and 3*t*t - 2*t*t*t gives 0.15625, so the
    // distance has gone from 2 to 2.625.
    EXPECT_NEAR(config->GetFloat("Default", "Distance"), 2 + 4 * 0.15625f, 1e-3);
    // The stranger's exit must not begin the way back, so the ease still reaches 6.
    zone.OnTriggerExit(stranger);
    RunSeconds(1);
    EXPECT_EQ(config->GetFloat("Default", "Distance"), 6);
    zone.OnTriggerExit(visitor);
    RunSeconds(1.1f);
    EXPECT_EQ(config->GetFloat("Default", "Distance"), 2);
}

TEST_F(CameraZones, AVisitBackDuringTheEaseBackKeepsTheFirstValueAndTheUndoGoesToTheSetChanged) {
    zone.Type = GameEventType::ConfigParam;
    zone.StringParam0 = "Distance";
    zone.ConfigParamValueType = GameSetupOk::ConfigValue::Range;
    zone.ConfigParamFloat = 6;
    zone.SmoothFloatParams = zone.RestoreOnExit = true;
    zone.SmoothTimeout = 1;
    // The second visit begins when the value is about 4, half way back. If the zone noted that as
    // the value to restore, the last check would find 4 instead of 2.
    for (int visit = 0; visit < 2; ++visit) {
        zone.OnTriggerEnter(visitor);
        RunSeconds(1.1f);
        EXPECT_EQ(config->GetFloat("Default", "Distance"), 6);
        zone.OnTriggerExit(visitor);
        RunSeconds(0.5f);
        EXPECT_NEAR(config->GetFloat("Default", "Distance"), 4, 0.3f);
    }
    RunSeconds(0.6f);
    EXPECT_EQ(config->GetFloat("Default", "Distance"), 2);

    // The view changes mode while the visitor is inside, and again while the value eases in.
    zone.OnTriggerEnter(visitor);
    const auto& other = SwitchTo<GameRPGCamMode2, GameRPGSetup>();
    // The new mode's own distance is noted so that the end can show it was left alone.
    const float otherDistance = other.Configuration()->GetFloat("Default", "Distance");
    RunSeconds(1.1f);
    zone.OnTriggerExit(visitor);
    RunSeconds(1.1f);
    // The undo goes to the set that was changed on entry, although another mode is current by now.
    EXPECT_EQ(config->GetFloat("Default", "Distance"), 2);
    EXPECT_EQ(other.Configuration()->GetFloat("Default", "Distance"), otherDistance);
}

TEST_F(CameraZones, EachKindIsSetAtOnceAndPutBack) {
    using Kind = GameSetupOk::ConfigValue;
    zone.Type = GameEventType::ConfigParam;
    zone.RestoreOnExit = true;
    zone.ConfigParamBool = true;
    zone.ConfigParamVector2 = {1, 2};
    zone.ConfigParamVector3 = {0, 3, 0};
    // Turns a value of any of the three kinds into text, so that one loop can compare them all.
    const auto stored = [this](Kind kind, const char* key) {
        switch (kind) {
            case Kind::Bool: return std::to_string(config->GetBool("Default", key));
            case Kind::Vector2: {
                const Vec2 value = config->GetVector2("Default", key);
                return Format("{} {}", value.x, value.y);
            }
            default: {
                const Vec3 value = config->GetVector3("Default", key);
                return Format("{} {} {}", value.x, value.y, value.z);
            }
        }
    };
    // No frame runs inside the loop and smoothing is left off, so both the change and the undo
    // have to happen within the handlers.
    for (const auto& [kind, key] :
         {std::pair{Kind::Bool, "Orthographic"}, {Kind::Vector2, "DeadZone"}, {Kind::Vector3, "TargetOffset"}}) {
        zone.ConfigParamValueType = kind;
        zone.StringParam0 = key;
        const std::string before = stored(kind, key);
        zone.OnTriggerEnter(visitor);
        // If the zone's value equalled the stored one, the check after the exit would pass without
        // an undo.
        EXPECT_NE(stored(kind, key), before) << key;
        zone.OnTriggerExit(visitor);
        EXPECT_EQ(stored(kind, key), before) << key;
    }
}

TEST_F(CameraZones, AnyColliderRestartsTheCountdown) {
    zone.Type = GameEventType::ConfigMode;
    zone.StringParam0 = "Aim";
    zone.RestoreOnTimeout = true;
    zone.RestoreTimeout = 3;
    zone.OnTriggerEnter(visitor);
    RunSeconds(2);
    // The stranger lacks the trigger component and still restarts the three seconds. At 4.9 s only
    // 2.9 have passed since then, so the mode holds, and at 5.1 s it has gone back.
    zone.OnTriggerEnter(stranger);
    RunSeconds(2.9f);
    EXPECT_EQ(config->GetCurrentMode(), "Aim");
    RunSeconds(0.2f);
    EXPECT_EQ(config->GetCurrentMode(), "Default");
}

TEST_F(CameraZones, LookAtRecordsOnlyWithItsObjects) {
    zone.Type = GameEventType::LookAt;
    zone.LookAtFrom = zone.RestoreOnExit = zone.RestoreConfiguration = true;
    zone.RestoreConfigurationName = "Crouch";
    for (const char* expected : {"Default", "Crouch"}) {
        zone.OnTriggerEnter(visitor);
        zone.OnTriggerExit(visitor);
        EXPECT_EQ(cameras->currMode->DefaultConfiguration, expected);
        // The first round runs without this object, so nothing is recorded and the exit restores
        // nothing. The second round has it, and the exit applies Crouch.
        zone.LookAtFromObject = target;
    }
}

TEST_F(CameraZones, MessagesSpawnTheHordeOnce) {
    auto& spawner = Spawn<GameZombieSpawnerTest>();
    spawner.ZombiePrefab = spawner.WormPrefab = Library::MakeTemplate("Enemy");
    // The tag is set on the template so that its copies can be counted by it.
    spawner.ZombiePrefab->SetTag("Enemy");
    zone.Type = GameEventType::CustomMessage;
    zone.CustomObject = spawner.Object();
    zone.StringParam0 = "SpawnHellOnce";
    // The visitor enters twice, and a second horde would make 40.
    for (int visit = 0; visit < 2; ++visit) {
        zone.OnTriggerEnter(visitor);
        zone.OnTriggerExit(stranger);
    }
    EXPECT_EQ(Scenes::FindTagged("Enemy").size(), 20u);
}

using CameraDemos = EngineTest;

// Corpses that went with an earlier scene, here destroyed outright, are not counted.
TEST_F(CameraDemos, OnlySurplusCorpsesVanish) {
    const auto corpse = [] {
        GameEnemyAICore& enemy = Spawn<GameEnemyAICore>([](GameEnemyAICore& made) {
            // The agent and the collider are added while the enemy is being made, so they are in
            // place when OnDie runs.
            made.Object().Add<NavAgent>();
            made.Object().Add<SphereCollider>();
        });
        enemy.OnDie();
        return Ref<SceneObject>(enemy.Object());
    };
    // If these three were still counted there would be 15 corpses and five surplus, leaving seven
    // of the twelve below.
    for (int i = 0; i < 3; ++i) corpse()->DestroyNow();
    for (int i = 0; i < 12; ++i) corpse();
    RunSeconds(4.9f);
    EXPECT_EQ(Scenes::FindAll<GameEnemyAICore>().size(), 12u);
    RunSeconds(1);
    // Ten may stay, so two of the twelve go, between 4.9 and 5.9 seconds after death.
    EXPECT_EQ(Scenes::FindAll<GameEnemyAICore>().size(), 10u);
}

TEST_F(CameraDemos, HealthBarShrinksFromTheTop) {
    auto& bar = Spawn<GameHPBar>();
    bar.SetHealth(50);
    EXPECT_EQ(bar.FullArea(), (Rect{0, 100, 50, 97.5f}));
    bar.SetHealth(-5);
    // Health below zero still leaves a sliver of 0.2, not a negative height.
    EXPECT_NEAR(bar.FullArea().height, 0.2f, 1e-5);
}

}  // namespace
}  // namespace Veltrane
