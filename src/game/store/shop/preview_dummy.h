#pragma once

#include "game/store/equip/stuff_helper.h"
#include "game/store/items/item.h"

namespace Engine {
class AnimPlayer;
struct IkGoals;
}  // namespace Engine

// The moving parts of the store's preview room.

namespace Veltrane {

class PreviewStuffHelper : public StuffHelper {
public:
    Ref<SceneObject> PreviewWeaponPlaceholder;
};

/// Beside the dummy's animation player.
class PrevewAnimationController : public Component {
public:
    using PreviewAnimType = Veltrane::PreviewAnimType;
    static constexpr const char* kParameter = "AnimationType";

    void SetAnimation(PreviewAnimType type);

private:
    void OnEnable() override;

    Ref<AnimPlayer> animator;
    PreviewAnimType currenAnimType = PreviewAnimType::Idle;
};

/// Spins things by the "Horizontal" axis, and lets the spin die down to a slow turn. Speeds are degrees in a frame of
/// the tuned rate.
class PreviewRotator : public Component {
public:
    std::vector<Ref<SceneObject>> RotatableTransforms;
    float normalRotationSpeed = 0.1f;
    float rotationSpeed = 1;

    void ResetRotators();

private:
    void OnStart() override;
    void OnFrame() override;

    float startRotationSpeed = 0;
    float x = 0;  ///< How far the spin has died down, 0..1.
    std::vector<Quat> defaultRotations;
};

/// Beside the dummy's animation player: puts its left hand on a weapon.
class PreviewIKHandler : public Component {
public:
    float ikWeightHand = 1, ikWeightElbow = 1;
    bool DoIKAnimation = false;
    Ref<SceneObject> leftIKHandTarget, leftIKHandHint;

    void TurnThisShitOn() { DoIKAnimation = true; }
    void TurnThisShitOff() { DoIKAnimation = false; }

private:
    void OnStart() override;
    void OnIkPass(IkGoals& goals) const;
};

/// On a weapon's preview model, where the left hand goes.
class PreviewHandTarget : public Component {
public:
    Ref<SceneObject> LeftHandHintOnWeapon;  ///< Optional.

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    Ref<PreviewIKHandler> IKHandler;
    Ref<SceneObject> LeftHandTargetOnPlayer, LeftHandHintOnPlayer;
};

}  // namespace Veltrane
