#pragma once

#include <functional>

#include "engine/storage/json.h"
#include "services/service.h"
#include "services/settings.h"

/// What the local services share.
namespace Services::Local {

/// Calls `step` with the real frame time at the start of each frame, also under a full-screen ad, until it returns
/// true.
void Poll(std::function<bool(float)> step);

/// Runs `action` at the start of the next frame.
void Later(Action action);

/// Answers in the next frame with whether the service is working, or never when it has been told to stay silent.
void Answer(ServiceName service, std::function<void(bool)> answer);

/// Appends `entry`, stamped with the time, to a file of bounded size in the data folder; nothing while another game
/// holds the folder.
void Journal(std::string_view fileName, Engine::Json::Object entry);

}  // namespace Services::Local
