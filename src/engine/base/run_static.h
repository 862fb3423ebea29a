#pragma once

#include <functional>
#include <utility>

namespace Engine {

namespace Detail {
/// Has `reset(owner)` called when the run ends, before those registered earlier.
void AtRunEnd(void (*reset)(void*), void* owner);
void ResetRunStatics();
}  // namespace Detail

/// A mutable static or singleton that belongs to the current run: made on first use, destroyed when the run ends, so
/// that a test or a restart in the same process starts clean. Main thread only.
///
///     static inline RunStatic<int> waterLayer{-1};      // *waterLayer = 4;
///     static inline RunStatic<Ref<Manager>> instance;   // if (*instance) (*instance)->Tick();
template <class T>
class RunStatic {
public:
    RunStatic() = default;
    explicit RunStatic(T initial) : make([initial = std::move(initial)] { return new T(initial); }) {}
    RunStatic(const RunStatic&) = delete;
    RunStatic& operator=(const RunStatic&) = delete;

    T& operator*() { return value ? *value : Create(); }
    T* operator->() { return &**this; }

    /// The value if this run has used it; never makes one.
    T* Peek() const { return value; }

private:
    T& Create() {
        if constexpr (requires { new T(); })
            value = make ? make() : new T();
        else
            value = make();
        Detail::AtRunEnd(&Reset, this);
        return *value;
    }

    static void Reset(void* owner) {
        auto& self = *static_cast<RunStatic*>(owner);
        delete self.value;  // Still reachable from its own destructor.
        self.value = nullptr;
    }

    T* value = nullptr;
    std::function<T*()> make;
};

}  // namespace Engine
