#pragma once

#include "game/core/wiring/event_hub.h"
#include "game/live/saved_state.h"
#include "game/ui/effects/effect_config.h"

namespace Veltrane {

/// The row that names a task.
class ItemTaskNotification : public Component {
public:
    Ref<UiText> txtName;

    void Init(const TaskNotificationData& task, Callback<void(TaskNotificationData)> clicked);
    void ButtonClick();
    /// None until the row has been shown.
    const std::optional<TaskNotificationData>& Task() const { return taskNotificationData; }

private:
    std::optional<TaskNotificationData> taskNotificationData;
    Callback<void(TaskNotificationData)> onClick;
};

/// The HUD's reminder that a video refills an empty gun. It goes away when the player switches to another weapon.
/// Showing uses the first timing of a config, hiding the second.
class TaskNotification : public Component {
public:
    enum class TaskType : int { None, Single, All };

    Ref<WeaponSelect> weaponSelect;
    Ref<SceneObject> objNoti;  ///< The mark that a task waits.
    SceneObjectConfig objTask;
    CanvasGroupConfig objBGSingleTask;
    Ref<ItemTaskNotification> itemTaskNotification;

    void AddTask();
    void ClearTask();
    void ButtonTask();
    void ShowTask(TaskType type);
    void ShowSingleTask(bool active, Action onComplete = {});
    void OnClickTask(TaskNotificationData task);

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnTaskAnnounced(TaskType type);
    void OnWeaponChanged();
    void Refill();
    void RaisePanelThenShowRow(bool rowShown);
    Tween ShrinkPanel() const;

    TaskType curTaskType = TaskType::None;
    bool isTaskShowing = false;
    Tween rowFade;
};

struct OnTaskNotification : BaseEvent<TaskNotification::TaskType> {};

}  // namespace Veltrane
