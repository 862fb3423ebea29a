/*
 * Declares the hero, camera and input types by name, so that headers can refer to them without
 * including their definitions.
 */
#pragma once

#include "game/game.h"

namespace Veltrane {

// The fixed underlying type makes these enums complete here: they can be stored and passed by
// value, though their enumerators stay unknown. Each definition must also say int, or it will not
// compile beside this.
enum class ButtonInputType : int;
enum class CameraType : int;
enum class GaDamageTypeCo : int;
enum class GameActorControlsType : int;
enum class GameCamType : int;
enum class GameHitEffType : int;
enum class GameInputGroupCore : int;
enum class GameInputPreset : int;
enum class GameInputTypeCore : int;
enum class HeroAnimStateCore : int;
enum class HeroMeleeAttackStateCore : int;
enum class HeroRangedAttackStateCore : int;
enum class InteractingType : int;
enum class MecEventType : int;
enum class MoveState : int;
enum class SkillType : int;
enum class TransformerForm : int;
enum class WallTargetTypeGame : int;

// From here on the types are incomplete: references and pointers to them work, but reading a
// member or holding one by value needs the definition.
struct GameCastResult;
struct GameForceMulti;
struct GameInputTest;
struct HeroAttackStateCore;

class ButtonHandler;
class CamManager;
class CameraManager;
class CharacterKick;
class ClimbingSensors;
class ClipEventRelay;
class ControlBtnController;
class CustomOnScreenStick;
class GameActor;
class GameCarTransformer;
class GameCharSurfaceSensor;
class GameControlPopupManager;
class GameDontGoThroughThings;
class KeepOutOfSolids;
class GameGunFX;
class GameHeroInputCore;
class GameHeroSource;
class GameHeroStat;
class GameHeroStatShow;
class GameHeroWaterSensor;
class GameInputControl;
class GameManager;
class GameManagerPopup2;
class GameStatBarCore;
class GameTransformer;
class GameUnderwaterEff;
class HeroAnimController;
class HeroHumanBase;
class HeroInitializer;
class HeroSurfaceSensorCore;
class HeroWaterSensorCore;
class InputManager;
class JoyPad;
class Joystick;
class MinDefenceCore;
class Player;
class PlayerDieManager;
class PlayerManager;
class PlayerSetuperHelper;
class PlayerSkill;
class ShootinIKHandler;
class SilkController;
class TargetManager;
class TouchPad;

// Being inline, it lets code write Veltrane::Rope. The definition must still sit in RopeNamespace,
// or it would make a second Rope and the name would be ambiguous.
inline namespace RopeNamespace {
class Rope;
}

}  // namespace Veltrane
