/*
 * Schedules notifications for the time after the player leaves, and runs the store's review flow.
 * Quitting leads through CallNotification to PushNotificationAllWeek, which makes one
 * SendNotificationAtTime call for each day and hour. The review takes two steps, a ticket request
 * and a launch with that ticket, and both report through Succeeded.
 */
#include "game/live/outreach/reminders.h"

#include "engine/ui/terms.h"
#include "game/core/save/data_manager.h"
#include "services/device.h"
#include "services/settings.h"

namespace Veltrane {

using Services::Notifications;
using Services::ReviewPrompt;

namespace {

constexpr const char *kChannel = "channel_id", *kIcon = "icon_0";
constexpr int kHighImportance = 4, kDays = 4;

struct DailyReminder {
    // Hours after midnight, with the minutes as a fraction: 8.5 is 08:30.
    double hour;
    const char* texts[2];  ///< For even and for odd days from today.
};

constexpr DailyReminder kDailyReminders[] = {
    {8.5,
     {"the CRIMINAL is attacking your brother! you need send to help now !!",
      "Your car ready, drive and rid the city of crime with an arsenal of weapons"}},
    {12.5,
     {"Break the laws, rule the world💪Live as a real mafia boss!", "Gang war begin!! Your city need a hero now"}},
    {20, {"Brasslune - an unsafe place in a safe world! Play Now", "Race is begin, drive your dream car now"}},
};

const std::string& ProductName() { return Services::Settings::Get().productName; }

}  // namespace

void NotificationManager::OnStart() {
    InitNotification();
    // Clearing the flag and cancelling go together: the next quit schedules a full new set, with
    // none of the old reminders left beside it.
    isRegisterNotification = false;
    Notifications::Get().CancelAll();
}

void NotificationManager::InitNotification() {
    Notifications::Get().RegisterChannel({kChannel, "Default Channel", "Generic notifications", kHighImportance});
}

void NotificationManager::CallNotification() {
    // The exchange returns the flag's old value, so only the first call after OnStart schedules
    // the set.
    if (!std::exchange(isRegisterNotification, true)) PushNotificationAllWeek();
}

void NotificationManager::PushNotificationAllWeek() {
    const Moment today = DataManager::GetTimeNow().Midnight();
    for (int day = 0; day < kDays; ++day) {
        for (const DailyReminder& reminder : kDailyReminders) {
            // For day 1 and hour 12.5 this is 36.5 hours after today's midnight, tomorrow at
            // 12:30.
            const Moment at = today + Duration::OfDays(day) + Duration::OfHours(reminder.hour);
            SendNotificationAtTime(at, ProductName(), reminder.texts[day % 2]);
        }
    }
}

void NotificationManager::SendNotificationAtTime(Moment dateTime, const std::string& titles,
                                                 const std::string& content) {
    Notifications::Get().Schedule({kChannel, titles, content, kIcon, dateTime});
}

void NotificationManager::SendNotification(int time) {
    const Moment at = DataManager::GetTimeNow() + Duration::OfSeconds(time);
    Notifications::Get().Schedule({kChannel, ProductName(), GetNotification(), kIcon, at, time});
    Log::Error("Notification Sended 1");
}

std::string NotificationManager::GetNotification() { return Terms::Text("Content/iMissYou"); }

void IARManager::ShowRate() {
    errorMessage.clear();
    // The ticket is dropped whether or not the launch succeeded, so the next ShowRate works with a
    // new one.
    const auto onLaunched = [self = Self(this)](const ReviewPrompt::Result& result) {
        if (!self) return;
        self->_playReviewInfo.reset();
        if (self->Succeeded(result.error)) Log::Error("RateApi Complete");
    };
    ReviewPrompt::Get().RequestTicket([self = Self(this), onLaunched](const ReviewPrompt::Result& result) {
        // The answer may come after the manager is gone, so `self` is tested before anything is
        // touched.
        if (!self || !self->Succeeded(result.error)) return;
        self->_playReviewInfo = result.ticket;
        ReviewPrompt::Get().Launch(*self->_playReviewInfo, onLaunched);
    });
}

bool IARManager::Succeeded(const std::string& error) {
    // An empty string means success and is stored too, which wipes the error of an earlier step.
    errorMessage = error;
    if (!error.empty()) Log::Error(error);
    return error.empty();
}

}  // namespace Veltrane
