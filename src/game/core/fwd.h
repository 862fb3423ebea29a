/*
 * Declares engine and game types by name, so that headers can mention them without pulling in
 * their definitions. Code that uses their members still has to include the header that defines
 * them.
 */
#pragma once

#include "game/game.h"

namespace Engine {
class Body;
class Speaker;
class UiImage;
class UiSlider;
class UiText;
}  // namespace Engine

namespace Veltrane {

// The declarations must sit in the same inline namespace as the definitions, or they would name
// different classes.
inline namespace GameCEvents {
class GameEvent;
class GameEventListener;
}  // namespace GameCEvents

class AnimatorEventConfig;
class AsyncSceneLoader;
class AudioManager;
class BackgroundMusic;
class DataManager;
class GameActorIInitable;
class GameAudioControl;
class GameControlableObjRespawner;
class GameMainThreadExecuterOk;
class GameMusicList;
class GameObjRespawner;
class GamePDODynamicObj;
class GamePDOSetup;
class GamePointAudioControl;
class GamePoolControl;
class GameQualityControl;
class GameRadioControl;
class GameSectorControl;
class GameSlowUpdateCore;
class GameStashControl;
class Gravity;
class LoadSceneController;
class Manager;
class SpawnPool;
class TimeCoolDownBase;
class TimeSlowUpdate;
struct DelayData;
struct GameInfoPrefs;
struct RewardInfo;

// Enums can be declared ahead like this because their underlying type is fixed; the definitions
// must repeat the same type.
enum class CurrencyType : int;
enum class GameQualityLv : int;
enum class GameRespawnedObjType : int;
enum class GameTypeOfSoundCore : int;
enum class QualityType : int;
enum class SkillType : int;

/// Values of `Component::kOrder` for the services that everything else expects to find.
namespace CreationOrder {
constexpr int kSaveDocument = -3000, kSingletons = -2000, kSceneServices = -1500;
}

}  // namespace Veltrane
