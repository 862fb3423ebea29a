#pragma once

#include "content/content.h"
#include "game/quests/fwd.h"

namespace Content {

void DefineQuestContent();

/// Adds the quests, achievements, collectibles, boss missions, metro and intro, with their screens. The hero, the
/// vehicles, the HUD and the store must be there already.
///
/// A game scene that is the first of its run (`--scene GameMode`) is a sandbox: no intro plays and no quest starts by
/// itself.
void AddQuests();

// The parts of the two above.

void DefineMissionContent();
void DefineBosses();
GameMissionControl2& AddMissions(SceneObject& heroFollower);
void AddAchievements(SceneObject& questManager);
void DefineCollectibles();
void AddCollectibles();
void AddMetro();
void AddIntro(bool plays);

/// A column of light with a ring at its foot, of radius 1.
SceneObject& AddBeacon(SceneObject& parent, Color color);
/// The livelier, taller mark of a boss mission's start, with the bosses' sign turning above it.
SceneObject& AddBossMark(SceneObject& parent);

namespace QuestPaths {
inline constexpr const char *kMissionState = "Missions/State", *kHeroAsTarget = "Missions/HeroAsTarget";
inline constexpr const char *kMissionSelected = "Events/MissionSelected", *kMissionStarted = "Events/MissionStarted",
                            *kMissionComplete = "Events/MissionComplete", *kMissionDefeat = "Events/MissionDefeat",
                            *kMissionEnded = "Events/MissionEnded";
/// Followed by the boss's look.
inline constexpr const char* kBosses = "Bosses/";
}  // namespace QuestPaths

/// Has `host` answer the event channel at `path`.
void ListenTo(SceneObject& host, std::string_view path, Action response);

}  // namespace Content
