/*
 * Declares UI and HUD types by name only, so that headers can refer to them without including
 * their definitions.
 */
#pragma once

#include "engine/ui/fwd.h"
#include "game/game.h"

namespace Quenfel::Framework {

using namespace Engine;

class BasePopup;
class PopupManager;
class ToggleCustom;
class UIButton;
class UIButtonGameControl;
// The fixed underlying type lets the enum be stored and passed by value from this declaration
// alone; its definition must name the same type.
enum class PopupType : int;

}  // namespace Quenfel::Framework

namespace Veltrane {

using Quenfel::Framework::BasePopup;
using Quenfel::Framework::PopupManager;
using Quenfel::Framework::PopupType;
using Quenfel::Framework::ToggleCustom;
using Quenfel::Framework::UIButton;
using Quenfel::Framework::UIButtonGameControl;

// Being inline, it lets its names be used as if they stood directly in Veltrane, but their
// definitions still belong inside this nested namespace.
inline namespace GameCheckUI {
class GamePresentationSetup;
class GamePresentationUICompo;
}  // namespace GameCheckUI

class CircleHighlight;
class CountScriptable;
class DangerIndicator;
class GameCoreMiniMap;
class GameDialogPopupControl;
class GameInGameLogControl;
class GameMarkContainerOk;
class GameMarkMiniMap;
class GameMarkMiniMapSetup;
class GameMenuPopupManager;
class GameMetroMarkMiniMap;
class GameMode;
class GameUIGame;
class GameUIMarkControl;
class GameUniversalYesNoPopup;
class GameWorldSpaceMiniMap;
class LineMinimap;
class PopupPause;
class TabViewController;
class Target;
class TutorialUseWeapon;
class WeaponSelect;
enum class GameMessageType : int;
enum class WeaponSelectState : int;

}  // namespace Veltrane
