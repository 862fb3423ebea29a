/*
 * Runs deferred work from the main loop: one poller per run keeps a list of steps and calls each
 * once a frame until it reports that it is done. Later and Answer are built on Poll, while Journal
 * writes to its file at once.
 */
#include "services/local/replies.h"

#include "engine/storage/files.h"

namespace Services::Local {

using namespace Engine;

namespace {

constexpr size_t kMaxJournalBytes = 256 << 10;

class Poller {
public:
    Poller() { Loop::At(Phase::Input).Add(this, &Poller::Step); }

    std::vector<std::function<bool(float)>> steps;

private:
    void Step() {
        // The list is swapped out first, so a step that calls Poll adds to the next frame's list
        // and not to the one being walked.
        for (auto& step : std::exchange(steps, {})) {
            // Starts as true, so a step that throws is dropped and not tried again.
            bool done = true;
            Guarded(nullptr, [&] { done = step(Clock::RealDelta()); });
            if (!done) steps.push_back(std::move(step));
        }
    }
};

RunStatic<Poller> poller;

}  // namespace

void Poll(std::function<bool(float)> step) { poller->steps.push_back(std::move(step)); }

void Later(Action action) {
    Poll([action = std::move(action)](float) {
        action();
        return true;
    });
}

void Answer(ServiceName service, std::function<void(bool)> answer) {
    const Fault fault = Settings::Get().FaultOf(service);
    if (fault != Fault::Silent) Later([answer = std::move(answer), fault] { answer(fault != Fault::Fail); });
}

void Journal(std::string_view fileName, Json::Object entry) {
    entry.emplace(entry.begin(), "time", Calendar::Local().ToString());
    Files::AppendLine(Files::WritableDataPath(fileName), Json(std::move(entry)).Text(), kMaxJournalBytes);
}

}  // namespace Services::Local
