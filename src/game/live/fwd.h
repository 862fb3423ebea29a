/*
 * Declares names so that headers can use pointers and references to these types without including
 * their definitions. The enums state `int` as their base, so they can also be passed by value.
 */
#pragma once

#include "game/game.h"

namespace Quenfel::Framework {
class PopupReward;
}

namespace Veltrane {

using Quenfel::Framework::PopupReward;

class AppOpenAdsManager;
class CoolDownTimeVideo;
class FreeWeapon;
class GameHelperAds;
class GemHelperAdsControl;
class MediationAdsManager;
class NoelEventData;
class PlayerCalimWeapon;
class TaskNotification;
class TelemetryManager;
class TimeTrial;
class WeaponBoxSpawner;
struct FreeWeaponData;
struct NoelEventDataGroup;
struct RemotePrefs;

enum class GameHelperAdsType : int;
enum class GameModeAdResult : int;
enum class ItemState : int;

}  // namespace Veltrane
