#pragma once

#include "game/game.h"

namespace Veltrane::inline Hero {

inline namespace Setup20 {
class GameSetupOk;
}

inline namespace GameMode2 {
class GameCamModeCore2;
class GameLookAtCamMode2;
}  // namespace GameMode2

inline namespace GameCollision {
class GameCamCollision;
class GameIgnoreCollision;
}  // namespace GameCollision

// These two are not inline: one has a GameCamType of its own, and the other a Button.
namespace EffectOfCam {
class EffController;
class GameCameraEff;
class GameFireKickCore;
class HeroFallCore;
}  // namespace EffectOfCam
using EffectOfCam::EffController, EffectOfCam::GameCameraEff, EffectOfCam::GameFireKickCore, EffectOfCam::HeroFallCore;

inline namespace Input20 {
namespace Mobile {
class GameMobileManagers;
}
using Mobile::GameMobileManagers;
}  // namespace Input20

}  // namespace Veltrane::inline Hero
