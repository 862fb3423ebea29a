#pragma once

#include "game/camerakit/modes/follow_point.h"
#include "game/camerakit/modes/mode.h"

namespace Veltrane::inline Hero::inline GameMode2 {

/// What the modes that follow from behind share: the follow point, turning by input, and the collision, which shortens
/// the distance and lifts the pivot toward the target's head.
class FollowCamMode : public AngledCamMode {
public:
    bool LerpFromLastPos = true;  ///< Clear it to have the follow point glide from where it last was.
    bool dbgRing = false;
    FollowPoint follow;

    void OnActivate() override;
    void Reset() override { activateTimeout = kSettlingSeconds; }
    void OnDestroy() override { follow.DestroyRing(); }

protected:
    static constexpr float kSettlingSeconds = 1;

    /// The rest of `Init`, after `InitWith`.
    void StartFollowing();
    void RotateCamera(Vec2 input);
    virtual Vec3 GetOffsetPos() const;
    void UpdateDistance();
    void UpdateCollision(float wantedDistance);
    void UpdateFollowPoint();
    /// Counts down to the automatic turn, from `delay` after the last input.
    void CountDownToReset(float delay);
    /// Turns the camera and puts it behind the pivot.
    void Look(Vec3 direction) const;
    float TargetHeading() const { return Radians(Heading(Target->Forward())); }

    bool rotationInput = false;
    float rotationInputTimeout = 0, resetTimeout = 0;
    Vec3 lastTargetPos;

private:
    float currCollisionTargetDist = 0, collisionTargetVelocity = 0;
};

/// Follows the hero on foot.
class GameThirdPersonCamMode2 : public FollowCamMode {
public:
    float AutoResetTimeout = 1, AutoResetSpeed = 1;
    bool AutoReset = true;
    float AutoAimSensitivity = 1, AutoAimDuration = 0.2f;

    GameCamType Type() const override { return GameCamType::ThirdPerson; }
    void Init() override;
    void OnActivate() override;
    void GameUpdate() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

protected:
    virtual void InitConfig();
    virtual Vec3 AutoAimOffset() const { return {}; }

private:
    void UpdateFollow();
    void UpdateYRotation();
    void UpdateDir();
    void UpdateAutoReset(Vec3& dir);
    void UpdateAutoAim();

    bool hasRotated = false;
    float targetVelocity = 0;
    float currentAutoAimDuration = 0;
    bool currentAutoAimPerformed = false;
};

/// The same for a big character, with a preset of its own.
class GameThirdPersonCamMode2BIG : public GameThirdPersonCamMode2 {
public:
    GameCamType Type() const override { return GameCamType::ThirdPersonBig; }

private:
    void InitConfig() override;
    Vec3 AutoAimOffset() const override;
};

}  // namespace Veltrane::inline Hero::inline GameMode2

namespace Veltrane::inline AllCompo {

/// Follows something fast: it swings behind the direction of travel and pulls back at speed.
class ChaseCamMode : public FollowCamMode {
public:
    void OnActivate() override;
    void PostUpdate() override;

protected:
    void StartChasing();
    /// The target's velocity since the last frame or step, which the caller samples; none when no time has passed.
    std::optional<Vec3> MeasureVelocity(Vec3 position);
    Vec3 GetOffsetPos() const override;
    /// The first half of a physics step.
    void SampleAndCollide();
    /// The elevation that the view settles at.
    virtual float RestingElevation() const = 0;

    GamePositionFilterCore velocityFilter{10, 1};

private:
    void UpdateDir();
    void UpdateAutoReset();
    float GoalHeading();

    Vec3 targetVelocity;
    float rollbackDistance = 0;
    bool autoCameraVelocityTurn = false;
    float autoRotSpeed = 0;  ///< Degrees a second.
};

class GameFlyCamMode : public ChaseCamMode {
public:
    GameCamType Type() const override { return GameCamType::Fly; }
    void Init() override;
    void GameUpdate() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

private:
    float RestingElevation() const override;
};

class GameVehicleCamMode : public ChaseCamMode {
public:
    GameCamType Type() const override { return GameCamType::ThirdPersonVehicle; }
    void Init() override;
    void FixedStepUpdate() override;

private:
    float RestingElevation() const override;
};

}  // namespace Veltrane::inline AllCompo
