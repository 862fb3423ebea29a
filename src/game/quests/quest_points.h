#pragma once

#include "engine/ui/fwd.h"
#include "game/core/timing/timers.h"
#include "game/quests/fwd.h"
#include "game/ui/hud/hud_widgets.h"

namespace Veltrane {

/// The pooled trigger that starts an offered quest. The HUD points it out while no quest is active.
class GameQuestInStart : public Component {
public:
    Ref<GameQuest> Qwest;

private:
    static constexpr float kCheckSeconds = 1;

    void OnCreate() override;
    void OnEnable() override { StartRoutine(WatchQuests()); }
    void OnTriggerEnter(Collider& other) override;
    Routine WatchQuests();

    Ref<Target> indicator;
};

/// A pooled trigger that belongs to a task.
class QuestPointBase : public Component {
public:
    Ref<GameBaseGameTask> Task;
};

/// To be reached on foot. The first time that the hero drives into one, he is taught to get out.
class GameQuestPoint : public QuestPointBase {
private:
    void OnTriggerEnter(Collider& other) override;
    void Reach();
    static void TeachGettingOut();
};

/// To be reached at the wheel. It stays until its task accepts the vehicle.
class GameQuestVehiclePoint : public QuestPointBase {
public:
    Ref<SceneObject> look;  ///< Made for a radius of 1, and widened with the trigger.

    void SetRadius(float triggerRadius);

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Floats over the hero and points at the marked quest's target. Without one it switches its own object off.
class GameDirectionGameArrow : public Component {
public:
    static constexpr float AmpValue = 0.3f;

    Vec3 Shift;
    float AnimSpeed = 0.4f;  ///< Radians of the bob in each physics step.

    void RefreshShift(Vec3 offset) { currShift = Shift + offset; }

private:
    static constexpr float kRagdollFollowRate = 5;

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    /// Where it belongs now; over a ragdoll it gets `followShare` of the way there.
    void Place(const SceneObject& target, float followShare);

    float animValue = 0;
    Vec3 currShift;
};

/// The setting that shows or hides the marked quest's screen marker.
class GameQuestArrowToggleCore : public Component {
public:
    void Toggle(bool isChecked);

private:
    void OnEnable() override;
};

/// The number of active quests, for a badge.
class QuestCount : public CountScriptable {
public:
    bool NeedShow() override { return GetCount() > 0; }
    std::string GetValue() override { return std::to_string(GetCount()); }
    static int GetCount();
};

}  // namespace Veltrane
