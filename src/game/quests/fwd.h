#pragma once

#include "game/game.h"

namespace Veltrane {

/// What the hero died of.
enum class DethType : int { None, Drowing, Falling, Explosion, CarAccident, Shooting };

/// The three sets of collectibles.
enum class CollectionTypes : int { Quorrel, Threnwick, Olvessa };

enum class GameQuestPickupType : int {
    Phone,
    Drug,
    Alcohol,
    Ball,
    Book,
    CameraItem,
    Case,
    Cigars,
    CrossItem,
    DocumentsFolder,
    Dynamics,
    FlashCard,
    Hamster,
    KeyCard,
    Nipple,
    Note_book,
    Paper
};

class BonusInfoPrimitive;
class FlyIntro;
class GameAchievmentCompleteShowManager;
class GameBaseGameTask;
class GameBossControl;
class GameBuyItemRewardCore;
class GameCollectionPickUpsControl;
class GameCutsceneControl;
class GameEventControl;
class GameMetro;
class GameMetroControl;
class GameMetroPopup;
class GameMissionControl2;
class GameModeAchievement;
class GameQuest;
class GameQuestBuyItem;
class GameQuestCompleteShowManager;
class GameQuestInStart;
class GameQuestPoint;
class GameQuestVehiclePoint;
class GameStartousQuest;
class GameStateManager;

}  // namespace Veltrane
