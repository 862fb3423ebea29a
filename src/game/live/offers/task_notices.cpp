/*
 * Keeps the saved list of task notices and drives the HUD panel that shows them. AddTask and
 * ClearTask change the list and then dispatch OnTaskNotification; OnTaskAnnounced answers it by
 * redrawing through ShowTask and filling the row. A click on an ammo row plays a video, and Refill
 * then loads the weapon and clears the list. The list, not the panel, decides whether a task
 * exists, so a panel closed by its button can be opened again.
 */
#include "game/live/offers/task_notices.h"

#include "engine/storage/archive.h"
#include "engine/ui/ui.h"
#include "game/combat/weapons/weapon.h"
#include "game/core/keys.h"
#include "game/core/save/data_manager.h"
#include "game/live/hero_weapon.h"
#include "game/live/offers/offer_popup.h"
#include "game/ui/hud/weapon_select.h"

namespace Veltrane {
namespace {

constexpr int kPlaceholderWeapon = 11;

TaskNotificationPrefs& Tasks() { return DataManager::Instance()->TaskNotificationPrefs(); }

int HeroWeaponModel() {
    const Ref<GameHeroWeapon> weapon = HeroWeapon();
    return weapon ? static_cast<int>(weapon->WeaponNameInList) : TaskNotificationData::kNoWeapon;
}

}  // namespace

void TaskNotificationData::Fields(Archive& field) {
    field("taskNotificationType", taskNotificationType);
    field("isNewTask", isNewTask);
    field("weaponNameList", weaponNameList);
}

void TaskNotificationPrefs::Fields(Archive& field) { field("lstTaskNotificationData", lstTaskNotificationData); }

bool TaskNotificationPrefs::AddTask(TaskNotificationType type) {
    // One entry per type: a second AddAmmo is refused and the first keeps its weapon, even if the
    // hero now holds another.
    if (std::ranges::count(lstTaskNotificationData, type, &TaskNotificationData::taskNotificationType)) return false;
    const int weapon = type == TaskNotificationType::AddAmmo ? HeroWeaponModel() : TaskNotificationData::kNoWeapon;
    lstTaskNotificationData.push_back({type, true, weapon});
    return true;
}

bool TaskNotificationPrefs::RemoveTask(TaskNotificationType type) {
    const auto task = std::ranges::find(lstTaskNotificationData, type, &TaskNotificationData::taskNotificationType);
    if (task == lstTaskNotificationData.end()) return false;
    lstTaskNotificationData.erase(task);
    return true;
}

std::vector<TaskNotificationData> TaskNotificationPrefs::GetListNewTask() const {
    // These are copies, so changing isNewTask on them leaves the saved list as it is.
    std::vector<TaskNotificationData> fresh;
    std::ranges::copy_if(lstTaskNotificationData, std::back_inserter(fresh), &TaskNotificationData::isNewTask);
    return fresh;
}

// With an empty list this returns a made-up ammo task instead of failing. That can happen through
// ButtonTask, which announces Single without checking for a task.
TaskNotificationData TaskNotificationPrefs::GetSingleTask() const {
    if (CheckHadTask()) return lstTaskNotificationData.front();
    Log::Info("Cant Find TaskNotificationData");
    return {TaskNotificationType::AddAmmo, true, kPlaceholderWeapon};
}

void ItemTaskNotification::Init(const TaskNotificationData& task, Callback<void(TaskNotificationData)> clicked) {
    static constexpr std::array kNames = {LocalizeKeys::taskName_Ammo, LocalizeKeys::taskName_1,
                                          LocalizeKeys::taskName_2, LocalizeKeys::taskName_3};
    taskNotificationData = task;
    onClick = std::move(clicked);
    const auto kind = static_cast<size_t>(task.taskNotificationType);
    // The cast to size_t turns a negative type into a huge number, so this one test covers both
    // ends. A type without a name leaves the old text.
    if (kind < kNames.size()) txtName->text = kNames[kind];
}

void ItemTaskNotification::ButtonClick() {
    if (taskNotificationData) onClick(*taskNotificationData);
}

void TaskNotification::OnStart() {
    ShowTask(TaskType::None);
    Server::Get<OnTaskNotification>().AddListener(this, &TaskNotification::OnTaskAnnounced);
    Server::Get<OnWeaponSlotChanged>().AddListener(this, &TaskNotification::OnWeaponChanged);
    if (weaponSelect) weaponSelect->onWeaponSelectChanged = {this, &TaskNotification::OnWeaponChanged};
    // ShowTask has set the waiting mark from the saved list. The panel and the row are hidden here
    // at once, whatever tweens it began.
    objTask.obj->SetActive(false);
    objBGSingleTask.canvasGroup->Object().SetActive(false);
}

void TaskNotification::OnDestroy() {
    Server::Get<OnTaskNotification>().RemoveListener(this, &TaskNotification::OnTaskAnnounced);
    Server::Get<OnWeaponSlotChanged>().RemoveListener(this, &TaskNotification::OnWeaponChanged);
}

void TaskNotification::AddTask() {
    // The result is ignored on purpose of the announcement: a task that is already listed is shown
    // again.
    Tasks().AddTask(TaskNotificationType::AddAmmo);
    Server::Get<OnTaskNotification>().Dispatch(TaskType::Single);
}

void TaskNotification::ClearTask() {
    Tasks().ClearAllTask();
    Server::Get<OnTaskNotification>().Dispatch(TaskType::None);
}

void TaskNotification::ButtonTask() {
    // Closing only hides the row; the task stays listed and its mark comes back.
    if (isTaskShowing) return ShowTask(TaskType::None);
    ShowTask(TaskType::Single);
    Server::Get<OnTaskNotification>().Dispatch(TaskType::Single);
}

void TaskNotification::OnTaskAnnounced(TaskType type) {
    if (type == TaskType::None) return ShowTask(TaskType::None);
    ShowTask(TaskType::Single);
    itemTaskNotification->Object().SetActive(true);
    itemTaskNotification->Init(Tasks().GetSingleTask(), {this, &TaskNotification::OnClickTask});
}

void TaskNotification::OnWeaponChanged() {
    const std::optional<TaskNotificationData>& shown = itemTaskNotification->Task();
    // The row keeps its last task even while hidden. The list is cleared if the row was never
    // filled, if the hero has no weapon, or if its model differs from the one noted; an event for
    // the same model changes nothing.
    if (!shown || !HeroWeapon() || shown->weaponNameList != HeroWeaponModel()) ClearTask();
}

void TaskNotification::OnClickTask(TaskNotificationData task) {
    if (task.taskNotificationType == TaskNotificationType::AddAmmo)
        PlayRewardedVideo({this, &TaskNotification::Refill});
}

void TaskNotification::Refill() {
    RefillHeroWeapon();
    ClearTask();
    ReportRewarded("reload_full_ammo");
}

// Picks the animation from two facts read before anything moves: whether a task is listed and
// whether the panel is active. A task with the panel down raises the panel first. A task with the
// panel up, or no task with it down, changes only the row. After Refill the list is empty and the
// panel up, so the row fades out, then the panel shrinks and is switched off. TaskType::All is
// merely recorded.
void TaskNotification::ShowTask(TaskType type) {
    curTaskType = type;
    if (type == TaskType::All) return;
    const bool hasTask = Tasks().CheckHadTask(), panelUp = objTask.obj->Active();
    // Set before the tweens start, so a press of ButtonTask during an animation already toggles
    // from the new state.
    isTaskShowing = type == TaskType::Single;
    objNoti->SetActive(hasTask && !isTaskShowing);

    if (hasTask && !panelUp) return RaisePanelThenShowRow(isTaskShowing);
    if (hasTask || !panelUp) return ShowSingleTask(isTaskShowing);
    // The panel is up with no task left.
    if (isTaskShowing) {
        objTask.obj->SetActive(false);
        ShrinkPanel().OnDone({this, [self = Self(this)] { self->ShowSingleTask(true); }});
    } else {
        ShowSingleTask(false, {this, [self = Self(this)] {
                                   self->ShrinkPanel().OnDone([panel = self->objTask.obj] { panel->SetActive(false); });
                               }});
    }
}

void TaskNotification::RaisePanelThenShowRow(bool rowShown) {
    PopIn(objTask.obj, objTask.duration_1, objTask.ease_1).OnDone({this, [self = Self(this), rowShown] {
                                                                       self->ShowSingleTask(rowShown);
                                                                   }});
}

Tween TaskNotification::ShrinkPanel() const {
    return TweenScale(objTask.obj, {}, objTask.duration_2).With(objTask.ease_2).InRealTime();
}

void TaskNotification::ShowSingleTask(bool active, Action onComplete) {
    const CanvasGroupConfig& row = objBGSingleTask;
    // A hide still under way would end by switching the row off, even if a newer call had just
    // shown it.
    rowFade.Kill();
    if (active) {
        row.canvasGroup->Object().SetActive(true);
        rowFade = FadeIn(row.canvasGroup, row.duration_1).With(row.ease_1).OnDone(onComplete);
        return;
    }
    // Starts from the current alpha, so hiding a half-shown row does not flash. The row is
    // switched off before onComplete, which may go on to shrink the panel.
    rowFade = TweenAlpha(row.canvasGroup, 0, row.duration_2).With(row.ease_2).InRealTime();
    rowFade.OnDone([group = row.canvasGroup, onComplete] {
        group->Object().SetActive(false);
        onComplete();
    });
}

}  // namespace Veltrane
