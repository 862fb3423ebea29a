#pragma once

#include "game/game.h"

/// A self-contained framework of actors made of feature components, and other spare parts. The game's own actors do
/// not use it.
namespace Quenfel::Framework {
using namespace Engine;

class Actor;
class IActor;
class IAnimComponent;
class IBrainComponent;
class IFinderComponent;
class IHealthComponent;
class IManaComponent;
class IMovementComponent;
class ISkillComponent;
class IState;
class IStateComponent;
class IStatsComponent;
class Stats;
struct AnimationInfo;
struct EventInfo;

using StatePtr = std::shared_ptr<IState>;
using StatsPtr = std::shared_ptr<Stats>;

}  // namespace Quenfel::Framework
