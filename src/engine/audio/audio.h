#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/math/vector.h"

/// The mixer behind all speakers. Each run starts silent; playback keeps time all the same. Nothing is heard while the
/// loop is suspended.
namespace Engine::Audio {

/// Makes this run audible. False, with one log line, when there is no sound device.
bool OpenDevice();

/// For tests: mixes into memory instead. `Record` then gives the next samples, left and right in turn, at
/// `kRecordingRate` frames a second.
constexpr int kRecordingRate = 32000;
bool OpenLoopback();
std::vector<float> Record(float seconds);

/// Seconds on the audio clock.
double Now();

/// Fire and forget.
void PlayAtPoint(SoundPtr sound, Vec3 position, float volume = 1);

}  // namespace Engine::Audio
