#pragma once

#include <functional>

#include "engine/base/event.h"

namespace Engine::Background {

/// Runs `work` on another thread, and `done` on the main thread at the start of a later frame, even if `work` threw.
/// `work` must not touch entities or run statics. In a lockstep run the next frame waits for it.
void Start(std::function<void()> work, Action done = {});

/// Calls `done` for the work that has finished.
void Collect();
/// The same, after waiting for all of it.
void Finish();

}  // namespace Engine::Background
