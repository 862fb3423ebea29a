#pragma once

#include "game/core/fwd.h"

namespace Veltrane {

/// Marks an object under the stash's `RootCity` as one to be switched with its sector.
class GameCityObj : public Component {};

/// Switches the city's objects on and off with their sectors. It files them once, at its start.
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

private:
    void OnCreate() override;
    void OnStart() override;

    std::map<int, std::vector<Ref<SceneObject>>> objectsMap;
};

/// A tool on the stash's object.
class GameStashHelper : public Component {
public:
    void UpdateObjects() { Get<GameStashControl>()->UpdateObjects(); }
};

}  // namespace Veltrane
