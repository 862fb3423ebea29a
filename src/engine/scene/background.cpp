/*
 * Runs jobs on threads of their own and, at each collection, calls the follow-ups of finished
 * ones, keeping the rest listed.
 */
#include "engine/scene/background.h"

#include <future>

#include "engine/base/run_static.h"
#include "engine/base/thread_time.h"
#include "engine/scene/component.h"

namespace Engine::Background {
namespace {

struct Job {
    std::future<void> work;  ///< Waits in its destructor, so no thread outlives the run.
    Action done;
};
RunStatic<std::vector<Job>> jobs;

void Complete(bool wait) {
    // Taken out whole, as `done` may call Start and grow the list mid-loop; such a job waits for
    // the next pass, even in Finish.
    for (Job& job : std::exchange(*jobs, {})) {
        if (!wait && job.work.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            jobs->push_back(std::move(job));
            continue;
        }
        if (wait) {
            const Waiting waiting;
            job.work.wait();
        }
        // Rethrows what `work` threw, hence a guard apart from that of `done`.
        Guarded(nullptr, [&] { job.work.get(); });
        Guarded(nullptr, job.done);
    }
}

}  // namespace

void Start(std::function<void()> work, Action done) {
    // Under the default policy the work might be deferred, and wait_for would never report it
    // ready.
    jobs->push_back({std::async(std::launch::async, std::move(work)), std::move(done)});
}

void Collect() { Complete(false); }
void Finish() { Complete(true); }

}  // namespace Engine::Background
