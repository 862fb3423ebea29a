#pragma once

#include "engine/physics/collider.h"
#include "engine/render/fwd.h"
#include "game/vehicles/controllers/rider_pose.h"

// Tools for whoever authors scenes and poses.
namespace Veltrane {

/// Copies poses from one tree of objects onto another, matching children by name.
class GameTransformTweaker : public Component {
public:
    Ref<SceneObject> TargetTransform;      ///< Is copied from.
    Ref<SceneObject> ChangeableTransform;  ///< Is copied onto.
    bool recursive = false, copyLocalValue = false;
    int howDeep = 0;  ///< No depth: the children of one more than this many objects are visited, over the whole walk.
    bool copyPosition = false, copyRotation = false, copyScale = false;
    bool tweak = false;

    void Tweak();
    void TweakingTransform(const SceneObject& target, SceneObject& changeable);
    void CopyValues(const SceneObject& target, SceneObject& changeable) const;

private:
    int counterDepth = 0;
};

/// Records the arms of one motorcyclist, as they are now, as a pose of another.
class CopyRotationDrivableVehicle : public Component {
public:
    Ref<MotorcicleHandsPositionController> rootTarget, templateTarget;

    void ButtonCopyRotationDrivableVehicle_TurnLeftState() {
        Record(&RiderPose::BoneHandler::TurnLeftState, "TurnLeftState");
    }
    void ButtonCopyRotationDrivableVehicle_TurnRightState() {
        Record(&RiderPose::BoneHandler::TurnRightState, "TurnRightState");
    }
    void ButtonCopyRotationDrivableVehicle_MiddleState() {
        Record(&RiderPose::BoneHandler::MiddleState, "MiddleState");
    }

private:
    void Record(RiderPose::BoneState RiderPose::BoneHandler::* pose, std::string_view poseName);
};

/// While its object is selected in the developer view, draws a solid mesh where a box or mesh collider is.
class ColliderValueGizmo : public Component {
public:
    MeshPtr mesh;
    Ref<Collider> collider;
    Engine::Color Color;

private:
    void OnGizmos(bool selected) override;
};

/// Draws the box colliders on and below its object in the developer view, as solid cubes.
class GameDrawAllBoxColliders : public Component {
public:
    Color m_Color;
    bool m_Draw = false;

private:
    void OnGizmos(bool selected) override;
};

/// Deletes everything that is stored, the save included.
class ClearPrefsButton : public Component {
public:
    void Click();
};

/// The same, unasked, when its scene starts: it belongs in no scene that ships.
class PreferenceWiper : public Component {
private:
    void OnStart() override;
};

}  // namespace Veltrane
