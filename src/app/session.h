#pragma once

#include <string>
#include <vector>

#include "engine/kernel.h"

namespace App {

struct SessionOptions {
    Engine::RunSettings run;
    int width = 1280, height = 720;
    std::string scene;  ///< Empty for the normal start-up.
};

/// The game from start to quit, with no window: the player's program, the playtest driver and the benchmark each
/// drive one with `Loop::RunFrame`. Ending it saves, as closing the window does.
class Session {
public:
    /// Fails if there is no such scene.
    explicit Session(const SessionOptions& options);
    ~Session();

private:
    Engine::Run run;
};

/// Call it outside a session.
std::vector<std::string> SceneNames();

/// Reads "1280x720" into the options; false if the text is no usable size.
bool ParseSize(std::string_view text, SessionOptions& options);

}  // namespace App
