#pragma once

#include "game/combat/fwd.h"
#include "game/hero/camera/cam_type.h"

namespace Veltrane {

/// Brings a hero's controllers up in the right order. Each is found when not set.
class HeroInitializer : public Component {
public:
    Ref<HeroAnimController> PlayerAm;
    Ref<GameHeroWeaponController> PlayerWc;
    Ref<Player> PlayerStatus;
    Ref<HeroSurfaceSensorCore> WaterSensor;

    void Initialaize();
};

/// What the scene needs to know about a hero to put him in play.
class PlayerSetuperHelper : public Component {
public:
    Ref<Player> PlayerScript;
    Ref<GameHeroWeaponController> WeaponController;
    Ref<HeroAnimController> AnimationController;
    Ref<HeroInitializer> Initializer;
    GameCamType CameraModeType = GameCamType::ThirdPerson;
    std::string CollisionConfigName = "Default";
    bool Rope = false, SuperFly = false;                              ///< Which move buttons he shows.
    std::vector<GameActorControlsType> TransformationControlsPanels;  ///< Empty if he cannot transform.
};

/// Moves cameras, displays and buttons over to another hero. The game's UI is looked up when it is not given.
namespace GamePlayerSetuperCore {

constexpr std::string_view MainPanel = "Canvas/Game/Main/";
constexpr std::string_view CharacterControls = "Canvas/Game/Controls/Character/";

void SetUpManagers(PlayerSetuperHelper& helper, Ref<SceneObject> gameUi = {});
void SetUpUI(PlayerSetuperHelper& helper, PlayerSetuperHelper& defaultHelper, Ref<SceneObject> gameUi = {});

/// Puts a copy of `modelTemplate` in the old model's place, with its weapon holders. The old one is the caller's.
SceneObject& SwitchModel(PlayerSetuperHelper& helper, const SceneObject& modelTemplate, SceneObject& oldModel);
/// Destroys the old model.
void SwitchTransformationModel(PlayerSetuperHelper& helper, const SceneObject& modelTemplate, SceneObject& oldModel);

}  // namespace GamePlayerSetuperCore

/// Shows an effect when the hero gains a level on foot.
class HeroLevelUpEffectActive : public Component {
public:
    Ref<SceneObject> Effect;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLevelUp();
};

/// Hides what would stick out of a vehicle.
class HideMe : public Component {
public:
    std::vector<Ref<SceneObject>> Models;

private:
    void OnFrame() override;

    bool isHiden = false;
};

}  // namespace Veltrane
