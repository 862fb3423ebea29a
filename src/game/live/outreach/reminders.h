#pragma once

#include "game/core/wiring/singleton.h"
#include "game/live/fwd.h"

namespace Veltrane {

/// Schedules three reminders a day for four days when the game quits, and cancels them when it starts again.
class NotificationManager : public SingletonDontDestroy<NotificationManager> {
public:
    void InitNotification();
    void PushNotificationAllWeek();
    void SendNotificationAtTime(Moment dateTime, const std::string& titles, const std::string& content);
    /// Schedules the reminders, once a run.
    void CallNotification();
    /// One reminder in `time` seconds, and every `time` seconds after that.
    void SendNotification(int time);
    static std::string GetNotification();

private:
    void OnStart() override;
    void OnQuit() override { CallNotification(); }

    bool isRegisterNotification = false;
};

/// Runs the app store's review prompt. Ask `Manager::IsShowInappReview` first.
class IARManager : public SingletonDontDestroy<IARManager> {
public:
    std::string errorMessage;  ///< The name of the last flow's error, if it had one.

    void ShowRate();

private:
    bool Succeeded(const std::string& error);

    std::optional<int> _playReviewInfo;  ///< The ticket of the flow under way.
};

}  // namespace Veltrane
