#pragma once

#include <optional>
#include <string>

#include "engine/base/calendar.h"
#include "services/service.h"

namespace Services {

/// Reminders that the system shows while the game is not running. The local one keeps those pending in
/// `notifications.json` in the data folder.
class Notifications : public Service<Notifications> {
public:
    struct Channel {
        std::string id, name, description;
        int importance = 0;  ///< 0 to 4.
    };

    struct Reminder {
        std::string channel, title, text, largeIcon;
        Engine::Moment localTime;
        int repeatSeconds = 0;  ///< 0 for once.
    };

    virtual void RegisterChannel(const Channel& channel) = 0;
    virtual void Schedule(const Reminder& reminder) = 0;
    virtual void CancelAll() = 0;

    static std::unique_ptr<Notifications> MakeLocal();
};

/// The app store's "rate this game" prompt. The local one appends to `reviews.log`.
class ReviewPrompt : public Service<ReviewPrompt> {
public:
    struct Result {
        std::string error;  ///< The error's name; empty on success.
        int ticket = 0;
    };

    virtual void RequestTicket(Callback<void(Result)> answer) = 0;
    /// A ticket is good for one launch.
    virtual void Launch(int ticket, Callback<void(Result)> answer) = 0;

    static std::unique_ptr<ReviewPrompt> MakeLocal();
};

/// Opens web pages outside the game.
class Links : public Service<Links> {
public:
    /// Refuses, with a log line, whatever is not an http or https address.
    virtual bool Open(const std::string& url) = 0;

    static std::unique_ptr<Links> MakeLocal();
};

}  // namespace Services
