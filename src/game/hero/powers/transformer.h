#pragma once

#include "engine/physics/collider.h"
#include "game/combat/fwd.h"
#include "game/hero/fwd.h"

namespace Engine {
class AnimPlayer;
}

namespace Veltrane {

enum class TransformerForm : int { Robot, Car };

/// On a robot, hero or not: turns it into a car from the pool and back. The car shares the robot's health, and the
/// robot rides in it as its child.
class GameTransformer : public Component {
public:
    static constexpr float relativeSpeedForHitSmallDynamic = 7, relativeSpeedForStrongHit = 30;

    bool DebugLog = false;
    TransformerForm currentForm = TransformerForm::Robot;
    Ref<SceneObject> robotModel;
    Ref<SceneObject> transformationModel;  ///< With an animator that knows "Transformating" and "SpeedMultipler".
    bool transformating = false;
    float timeToTPose = 0.3f;
    float timeToTransformation = 3.54f;
    Ref<SceneObject> carPrefab;
    Vec3 carOffset;                           ///< In the robot's axes.
    Ref<BoxCollider> transformationCollider;  ///< On a child, as large as the car; it grows during the change.
    bool isPlayer = false;
    float animationDirection = 1;
    LayerMask SpaceCheckMask = 0;
    float transformationTryCD = 1;

    /// An attempt, at most once a second. A robot that leaves `existingCar` goes for `target`.
    void Transform(Ref<SceneObject> existingCar = {}, Ref<GameActor> target = {});
    /// Once a life.
    void Init(TransformerForm form);
    void DeInit();
    /// From car to robot at once.
    void ResetToRobotForm();

    bool EnoughSpaceForCar() const;
    bool EnoughSpaceForRobot() const;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact& contact) override;

    Routine RobotToCar();
    Routine CarToRobot(Ref<SceneObject> existingCar, Ref<GameActor> target);
    void ShowChange(float direction);
    void BecomeCar();
    void LeaveCar(bool transforming);
    void HandBackControl();
    void EnableBrain(bool enabled);
    void Note(std::string_view line) const;

    Ref<AnimPlayer> mainAnimator, transformAnimator;
    Ref<HeroAnimController> mainController;
    Ref<GameBaseNPCCore> baseNpc;
    std::optional<Vec3> trColSize;
    Vec3 trColCenter;
    Ref<GameActor> owner;
    Ref<GameDontGoThroughThings> dontGoThroughThings;
    Ref<SceneObject> car;
    float transformationStartTime = 0;
    Ref<Body> rb;
    bool inited = false;
    float transformationTryTime = 0;
};

/// Gives a transformer car the health, defence and worth of the robot that it can become.
class GameCarTransformer : public Component {
public:
    Ref<SceneObject> NPCRobotPrefab;

private:
    void OnStart() override;
};

}  // namespace Veltrane
