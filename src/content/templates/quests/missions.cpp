// The three boss missions, and the platforms at sea on which they are fought.
#include "content/art/cast/people.h"
#include "content/city/city.h"
#include "content/city/scenery/model.h"
#include "content/screens/hud/map.h"
#include "content/screens/quests/quest_screens.h"
#include "content/templates/hero/hero.h"
#include "content/templates/quests/quests.h"
#include "engine/physics/collider.h"
#include "engine/rig/orbit_rig.h"
#include "game/core/keys.h"
#include "game/core/wiring/game_event.h"
#include "game/quests/boss/boss_ai.h"
#include "game/quests/missions/mission_control.h"
#include "game/store/values/player_values.h"

namespace Content {
namespace {

using namespace QuestPaths;
using City::FixtureKind;

// Turns the kMissions table into mission assets and arena scenes, and sets up the controller that
// runs them. DefineMissionContent registers the events, the shared variables, the mission list and
// one scene for each mission; AddMissions later fetches them by the same keys, so it has to come
// second. A mission's boss name ties it together: it picks the boss template, the portrait, the
// arena scene and the mission id. Every arena is built round this one point, and all positions of
// a fight are given relative to it.
constexpr Vec3 kArena{0, 9, -1200};
constexpr float kArenaHalf = 30;

struct MissionSpec {
    const char *boss, *title, *definition, *objective;
    City::Spot door;  ///< It faces away from where the hero comes back.
    Color deck;
    FixtureKind corners;
    int money, gems, experience;
};

constexpr MissionSpec kMissions[] = {
    {"Anvil",
     "The Anvil",
     "The dock gang's champion has never been knocked down. He likes to mention it.",
     "Beat the Anvil. Keep out of reach when he raises his fists.",
     {{240, 0.1f, -48.3f}, 90},
     Hex(0x8a6f5c),
     FixtureKind::Containers,
     3000,
     10,
     800},
    {"Admiral",
     "The Admiral",
     "He has no ship and no navy, only rockets, and he has declared war on the beach.",
     "Beat the Admiral. His rockets fly to where you were: keep moving.",
     {{-40, 0.1f, -384}, 90},
     Hex(0x5d7591),
     FixtureKind::Silo,
     5000,
     20,
     1200},
    {"Eclipse",
     "Eclipse",
     "She means to melt the brass moon down, and all three gangs answer to her.",
     "Beat Eclipse. Her rings come five at a time.",
     {{0, 0.1f, 25}, 90},
     Hex(0x584a78),
     FixtureKind::Lighthouse,
     8000,
     40,
     2000},
};

std::string SceneOf(const MissionSpec& spec) { return Format("Arena{}", spec.boss); }
Pose InArena(float x, float z, float yaw = 0) { return {kArena + Vec3{x, 0, z}, Quat::FromYaw(yaw)}; }

City::Model ArenaModel(const MissionSpec& spec) {
    using namespace Palette;
    // The deck reaches 14 past the fence on each side, which makes room for the fixtures that
    // stand outside it.
    constexpr float kRim = kArenaHalf + 14, kCageHeight = 120;
    City::Model arena;
    arena.Block({-kRim, -2, -kRim}, {kRim, 0, kRim}, spec.deck, City::SolidKind::Terrain);
    // Lays ten by ten plates of 5.8 with gaps of 0.2, raised slightly so that they do not flicker
    // against the deck. The shade follows the parity of (x + z) / 6: the first corner gives -10
    // and the lighter tone, its neighbour -9 and the darker. Comparing with 0 also works for
    // negative sums, whose odd remainder is -1.
    for (float x = -kArenaHalf; x < kArenaHalf; x += 6)
        for (float z = -kArenaHalf; z < kArenaHalf; z += 6)
            City::LayFlat(arena.shell, {x + 0.1f, z + 0.1f, x + 5.9f, z + 5.9f}, 0.015f,
                          Lighter(spec.deck, RoundInt((x + z) / 6) % 2 == 0 ? 0.16f : 0.1f));
    arena.shell.Add(Torus(9, 0.35f, 32, 4).Scale({1, 0.1f, 1}).Paint(kBrass), kUp * 0.02f);

    // The seed is fixed, so an arena looks the same each time it is built.
    Dice dice(1);
    // Each side's solid runs on past both corners, so that neighbouring sides overlap: where two boxes only touched
    // along an edge, a hero pushed into the corner could be put out through the seam.
    constexpr float kThickness = 3;
    // One side is modelled along +z from its corner, with the fighting ground at positive x, and
    // is then set down four times, turned for each compass direction. Whatever is added to it
    // therefore appears four times.
    City::Model side = City::ModelWall(City::WallKind::Wire, 2 * kArenaHalf);
    side.Collide({-kThickness, 0, -kThickness}, {0, kCageHeight, 2 * kArenaHalf + kThickness},
                 City::SolidKind::Boundary);
    side.shell.Add(Cylinder(3, 14, 10).Paint(kOrange), {-6, -8, -6});
    side.Add(City::ModelHarbourFixture(spec.corners, dice).value(), {{-7, 0, -7}});
    side.Add(City::ModelHarbourFixture(FixtureKind::Containers, dice).value(), {{-7, 0, kArenaHalf}});
    // This wall is inside the fence, 9 in from it and around the middle of the side, so there is
    // cover on all four sides. It leaves the way points, at most 14 from the centre, clear.
    side.Add(City::ModelWall(City::WallKind::HighWall, 6), {{9, 0, kArenaHalf - 3}});
    for (const City::Compass way : City::kCompass)
        arena.Add(side, City::Offset({{}, City::YawOf(way)}, -kArenaHalf, -kArenaHalf));
    // Closes the cage at the top, so that height is no way out either.
    arena.Collide({-kRim, kCageHeight, -kRim}, {kRim, kCageHeight + 3, kRim}, City::SolidKind::Boundary);

    // All the above is laid out round the origin; only here is it moved to its place at sea.
    City::Model placed;
    placed.Add(arena, {kArena});
    return placed;
}

Ref<GameMissionForReward> Reward(GameCharInfoType kind, int amount, SpritePtr icon) {
    auto& reward = Library::MakeAsset<GameSimpleReward>();
    reward.rewardType = kind;
    reward.amount = amount;
    // Gems are the one reward left out of the VIP multiplier; money and experience take part.
    reward.useVipMultiply = kind != GameCharInfoType::Gems;
    reward.icon = std::move(icon);
    reward.title = std::to_string(amount);
    return reward;
}

void FillMission(GameSimpleMission& mission, const MissionSpec& spec) {
    constexpr float kWayPoint = 14, kExitDistance = 8;
    mission.missionId = Format("Mission{}", spec.boss);
    mission.title = spec.title;
    mission.definition = spec.definition;
    mission.objective = spec.objective;
    mission.icon = Portrait(spec.boss);
    mission.sceneName = SceneOf(spec);
    mission.startPosition = spec.door.ToPose();
    // Eight behind the door and turned about, the hero comes back well outside the start trigger,
    // whose radius is 1.2, and does not set off the mission again by arriving.
    mission.exitPosition = City::Offset(spec.door, 0, -kExitDistance, 180).ToPose();
    // The hero arrives at z = -16 looking along +z, and the boss stands at z = 14 turned to face
    // him, 30 away. The camera heading of 0 set in AddMissions relies on this layout.
    mission.teleportPosition = InArena(0, -16);
    mission.bossSpawnPosition = InArena(0, kWayPoint, 180);
    // The order matters: kMiddleOfArena in bosses.cpp picks the last entry by its index, 4.
    mission.m_LevelPoints = {InArena(kWayPoint, kWayPoint), InArena(kWayPoint, -6), InArena(-kWayPoint, -6),
                             InArena(-kWayPoint, kWayPoint), InArena(0, 0)};
    // DefineBosses must have registered a template under this very name before the list is filled.
    mission.bossObject = Library::Template(kBosses + std::string(spec.boss)).Get<GameBossControl>();
    mission.m_MarkMapConfig = Library::MakeAsset<GameMarkMiniMapSetup>();
    StyleMapMark(*mission.m_MarkMapConfig, MapSymbol::Mission);
    mission.m_RewardList = {Reward(GameCharInfoType::Money, spec.money, Theme::Coin()),
                            Reward(GameCharInfoType::Gems, spec.gems, Theme::Gem()),
                            Reward(GameCharInfoType::Experience, spec.experience, Theme::Star())};
}

GameTriggerToPoint& StartPointTemplate() {
    SceneObject& root = Library::MakeTemplate("MissionStart");
    root.SetLayer(GameLayers::kCollisionSensor);
    root.Add<SphereCollider>(1.2f, kUp * 0.5f).SetTrigger();
    AddBossMark(root);
    return root.Add<GameTriggerToPoint>();
}

}  // namespace

void DefineMissionContent() {
    for (const char* channel : {kMissionSelected, kMissionStarted, kMissionComplete, kMissionDefeat, kMissionEnded})
        Library::DefineAsset<GameEvent>(channel);
    Library::DefineAsset<GameMissionControlVariables>(kMissionState);
    Library::DefineAsset<GameSelectPlayerTransformDecision>(kHeroAsTarget);
    Library::DefineAsset<GameMissionInList>("Missions/List", [](GameMissionInList& list) {
        for (const MissionSpec& spec : kMissions) {
            GameSimpleMission mission;
            FillMission(mission, spec);
            list.Add(Library::MakeAsset<GameSimpleMission>(spec.boss, mission));
        }
    });
    // The scene callback keeps a reference to the spec, which is sound because kMissions is a
    // constant that lasts as long as the program. A local copy would be gone by the time the scene
    // is built.
    for (const MissionSpec& spec : kMissions)
        Scenes::Define(SceneOf(spec), [&spec] { City::AddLevel(SceneObject::Create("Arena"), ArenaModel(spec)); });
}

GameMissionControl2& AddMissions(SceneObject& heroFollower) {
    // Links the hero's follower to the asset that the bosses' FindHero decision uses, which is how
    // a mind comes by its target.
    heroFollower.Add<GamePlayerTransformTracker>().m_PlayerTransformDecision =
        Library::GetAsset<GameSelectPlayerTransformDecision>(kHeroAsTarget);

    SceneObject& root = SceneObject::Create("Missions");
    auto& missions = root.Add<GameMissionControl2>();
    missions.OnMissionSelected = Library::GetAsset<GameEvent>(kMissionSelected);
    missions.OnMissionStarted = Library::GetAsset<GameEvent>(kMissionStarted);
    missions.OnMissionComplete = Library::GetAsset<GameEvent>(kMissionComplete);
    missions.OnMissionDefeate = Library::GetAsset<GameEvent>(kMissionDefeat);
    missions.OnMissionEnded = Library::GetAsset<GameEvent>(kMissionEnded);
    missions.m_MissionsConfigs = Library::GetAsset<GameMissionInList>("Missions/List");
    missions.m_Variables = Library::GetAsset<GameMissionControlVariables>(kMissionState);
    missions.m_PlayerPosition = heroFollower;
    missions.m_TriggerPointObject = StartPointTemplate();
    missions.m_MarkObject = Library::MakeTemplate("MissionMark").Add<GameMarkMiniMap>();
    missions.m_MarkObject->Object().SetActive(false);
    missions.m_TriggerHolder = root.AddChild("Starts");
    missions.m_MarkHolder = root.AddChild("Marks");
    missions.m_TeleportPlatform = root.AddChild("Platform");
    missions.m_TeleportPlatform->SetActive(false);
    missions.m_TeleportPlatform->SetLayer(GameLayers::kTerrain);
    // The box is 1 thick and centred half a unit down, so its top is level with the platform's own
    // position and whoever is placed there stands on it.
    missions.m_TeleportPlatform->Add<BoxCollider>(Vec3{6, 1, 6}, kUp * -0.5f);
    ListenTo(root, HeroPaths::kDieEvent, {&missions, &GameMissionControl2::UserDieHadler});
    ListenTo(root, kMissionStarted, [] { OrbitRig::Live()->heading = 0; });  // Towards the boss.
    AddMissionScreens();
    return missions;
}

}  // namespace Content
