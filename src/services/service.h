#pragma once

// Every outside service is a small interface with a local implementation. All calls are made on the main thread, and
// all answers arrive on it, in a later frame.

#include <memory>

#include "engine/base/event.h"
#include "engine/base/run_static.h"

namespace Services {

using Engine::Action;
using Engine::Callback;
using Engine::Event;

/// Base of the interface `T`, which supplies `static std::unique_ptr<T> MakeLocal()`.
template <class T>
class Service {
public:
    virtual ~Service() = default;

    /// This run's implementation: the local one, unless another was provided first.
    static T& Get() { return *provided ? **provided : Provide(T::MakeLocal()); }

    static T& Provide(std::unique_ptr<T> implementation) { return *(*provided = std::move(implementation)); }

private:
    static inline Engine::RunStatic<std::unique_ptr<T>> provided;
};

}  // namespace Services
