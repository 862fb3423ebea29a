#pragma once

#include "game/game.h"

namespace Veltrane {

enum class DethType : int;

class FlyIntro;
class GameAchievmentCompleteShowManager;
class GameMetro;
class GameQuestCompleteShowManager;

enum class CollectionTypes : int;
enum class GameQuestPickupType : int;

}  // namespace Veltrane
