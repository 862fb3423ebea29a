#pragma once

#include "game/devtools/fwd.h"

namespace Quenfel::Framework {

/// Lets a routine wait for an operation that answers through a callback, which may outlive the wait.
///
///     WaitForCallback<int> answer([](Callback<void(int)> done) { Ask(done); });
///     co_await answer;
///     Use(answer.Result());
template <class TResult>
class WaitForCallback {
public:
    explicit WaitForCallback(const std::function<void(Callback<void(TResult)>)>& callCallback) {
        callCallback([state = state](TResult result) { *state = {true, std::move(result)}; });
    }

    bool keepWaiting() const { return !state->done; }
    const TResult& Result() const { return state->result; }

    WaitFor operator co_await() const {
        return Until([state = state] { return state->done; });
    }

private:
    struct Answer {
        bool done = false;
        TResult result{};
    };
    std::shared_ptr<Answer> state = std::make_shared<Answer>();
};

}  // namespace Quenfel::Framework
