/*
 * Replaces phone services on a POSIX system with files and a spawned browser. Reminders are held
 * in memory and the whole list is rewritten after a change; nothing here displays them. Review
 * prompts and, with no browser set, links end as journal lines.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/files.h"
#include "services/device.h"
#include "services/local/replies.h"
#include "services/web.h"

namespace Services {

using namespace Engine;

namespace {

class LocalNotifications final : public Notifications {
public:
    void RegisterChannel(const Channel& channel) override { channels[channel.id] = channel; }

    void Schedule(const Reminder& reminder) override {
        const auto channel = channels.find(reminder.channel);
        if (channel == channels.end()) return Log::Warning("No notification channel \"{}\"", reminder.channel);
        // With 64 pending, the next one pushes out the one scheduled first, whatever its due time.
        if (pending.size() >= kMaxPending) pending.erase(pending.begin());
        pending.emplace_back(Json::Object{{"channel", reminder.channel},
                                          {"importance", channel->second.importance},
                                          {"at", reminder.localTime.ToString()},
                                          {"repeatSeconds", reminder.repeatSeconds},
                                          {"title", reminder.title},
                                          {"text", reminder.text},
                                          {"largeIcon", reminder.largeIcon}});
        Store();
    }

    void CancelAll() override {
        pending.clear();
        // Cancelling with no file yet does not create one.
        if (Files::Exists(Path())) Store();
    }

private:
    static constexpr size_t kMaxPending = 64;

    /// Empty while another game holds the data folder: this one then keeps its reminders to itself.
    static std::string Path() { return Files::WritableDataPath("notifications.json"); }

    void Store() {
        const std::string path = Path();
        if (!path.empty()) writeFailures.Report(Files::Write(path, Json(pending).Text(2)));
    }

    Files::FailureSpell writeFailures;
    std::map<std::string, Channel> channels;
    Json::Array pending;
};

class LocalReviewPrompt final : public ReviewPrompt {
public:
    void RequestTicket(Callback<void(Result)> answer) override {
        Local::Answer(ServiceName::Review, [this, answer](bool working) {
            if (!working) return answer({.error = "RequestFailed"});
            // Tickets count from 1, so the 0 of a failed result never matches one.
            unusedTickets.insert(++lastTicket);
            answer({.ticket = lastTicket});
        });
    }

    void Launch(int ticket, Callback<void(Result)> answer) override {
        Local::Answer(ServiceName::Review, [this, ticket, answer](bool working) {
            // While the service is failing, the ticket is not erased and stays good for another
            // try; an unknown or spent one fails here.
            if (!working || !unusedTickets.erase(ticket)) return answer({.error = "LaunchFailed"});
            Local::Journal("reviews.log", {{"event", "prompt"}});
            answer({});
        });
    }

private:
    std::set<int> unusedTickets;
    int lastTicket = 0;
};

class LocalLinks final : public Links {
public:
    bool Open(const std::string& url) override {
        // Comes before the browser is considered, so nothing but a web address reaches its command
        // line.
        if (!IsWebAddress(url)) {
            Log::Warning("Refusing to open a link that is not a web address");
            return false;
        }
        const std::string& browser = Settings::Get().browser;
        if (!browser.empty()) return Launch(browser, url);
        // With no browser set, writing the link down counts as opening it.
        Local::Journal("links.log", {{"url", url}});
        return true;
    }

private:
    // Taken by value because `posix_spawnp` wants arguments that are not const. True means that
    // the process started, not that a page opened.
    static bool Launch(std::string program, std::string url) {
        char* arguments[] = {program.data(), url.data(), nullptr};
        pid_t child = 0;
        if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
            Log::Warning("Cannot start the browser named in the settings");
            return false;
        }
        // Collects the child so that it does not linger as a zombie. `waitpid` gives 0 while the
        // browser runs; its id, or -1 for an error, ends the poll.
        Local::Poll([child](float) { return waitpid(child, nullptr, WNOHANG) != 0; });
        return true;
    }
};

}  // namespace

std::unique_ptr<Notifications> Notifications::MakeLocal() { return std::make_unique<LocalNotifications>(); }
std::unique_ptr<ReviewPrompt> ReviewPrompt::MakeLocal() { return std::make_unique<LocalReviewPrompt>(); }
std::unique_ptr<Links> Links::MakeLocal() { return std::make_unique<LocalLinks>(); }

}  // namespace Services
