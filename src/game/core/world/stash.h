#pragma once

#include "game/core/fwd.h"

namespace Veltrane {

/// Marks an object under the stash's `RootCity` as one to be switched with its sector.
class GameCityObj : public Component {};

/// Switches the city's objects on and off with their sectors. It files them once, at its start. A change of sector
/// can switch hundreds of them at once, which would stall that frame; so they wait in a queue and are switched a few
/// each physics step, in the order in which the sectors were named, and an object named again before its turn only
/// changes what it is to become.
class GameStashControl : public Component {
public:
    Ref<SceneObject> RootCity;
    std::vector<Ref<SceneObject>> ObjectsToManage;

    static Ref<GameStashControl> Instance();

    /// For the scene's builder: adds the marked objects and props under `RootCity`, and every respawn point, traffic
    /// light and effect area, to `ObjectsToManage`.
    void UpdateObjects();

    void SectorsToUnstash(const std::vector<int>& sectors) { ToggleSectorsObjects(sectors, true); }
    void SectorsToStash(const std::vector<int>& sectors) { ToggleSectorsObjects(sectors, false); }
    void ToggleSectorsObjects(const std::vector<int>& sectors, bool on);
    /// How many objects still wait to be switched.
    int PendingSwitches() const { return Count(pendingOrder); }

    /// A change of sector at speed names a hundred to nine hundred objects: all are switched within half a second.
    static constexpr int kSwitchesPerStep = 40;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    std::map<int, std::vector<Ref<SceneObject>>> objectsMap;
    std::deque<Ref<SceneObject>> pendingOrder;
    std::unordered_map<Ref<SceneObject>, bool> pendingState;
};

/// A tool on the stash's object.
class GameStashHelper : public Component {
public:
    void UpdateObjects() { Get<GameStashControl>()->UpdateObjects(); }
};

}  // namespace Veltrane
