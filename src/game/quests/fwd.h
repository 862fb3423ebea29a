/*
 * Declares the quest, metro, mission and boss classes by name and defines three enums, so headers
 * can refer to them without the full definitions. The nested namespaces are inline, so code inside
 * Veltrane uses the names unqualified. A class must be declared in the same namespace that defines
 * it, or the two would be different types.
 */
#pragma once

#include "game/game.h"

namespace Veltrane {

/// What the hero died of.
enum class DethType : int { None, Drowing, Falling, Explosion, CarAccident, Shooting };

/// The three sets of collectibles.
enum class CollectionTypes : int { Quorrel, Threnwick, Olvessa };

// Values follow position, from Phone at 0 to Paper at 16, so a name inserted in the middle
// renumbers those after it.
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
class GameBuyItemRewardCore;
class GameModeAchievement;
class GameQuestInStart;
class GameQuestPoint;
class GameQuestTimerControl;
class GameQuestVehiclePoint;
class GameStartousQuest;

}  // namespace Veltrane

namespace Veltrane::inline AllCompo {
class GameAchievmentCompleteShowManager;
class GameCollectionPickUpsControl;
class GameCutsceneControl;
class GameMetro;
class GameMetroControl;
class GameMetroPopup;
}  // namespace Veltrane::inline AllCompo

namespace Veltrane::inline AllCompo::inline Qwest {
class GameBaseGameTask;
class GameEventControl;
class GameQuest;
class GameQuestBuyItem;
class GameQuestCompleteShowManager;
}  // namespace Veltrane::inline AllCompo::inline Qwest

namespace Veltrane::inline GameMission {
class GameMissionControl2;
}  // namespace Veltrane::inline GameMission

namespace Veltrane::inline GameMission::inline Boss {
class GameBossControl;
class GameStateManager;
}  // namespace Veltrane::inline GameMission::inline Boss
