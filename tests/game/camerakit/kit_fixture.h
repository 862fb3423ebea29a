/*
 * Builds the camera rig that the camera kit tests share. KitRig assembles a root with the eye, the
 * manager, the inputs and a third-person mode, and keeps references to the parts the tests reach
 * for. KitTest puts it on top of the engine fixture and runs one frame, so a test body begins with
 * the rig started. SwitchTo then swaps the mode while the first one and its configuration stay in
 * the scene.
 */
#pragma once

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/camerakit/collision/cam_collision.h"
#include "game/camerakit/config/presets.h"
#include "game/camerakit/effects/effects.h"
#include "game/camerakit/input/input_presets.h"
#include "game/camerakit/modes/follow_modes.h"
#include "game/hero/camera/cam_manager.h"
#include "support/engine_test.h"

namespace Veltrane {

/// A camera 10 m behind a target at the origin, in third person, with the code's defaults and nobody ticking it,
/// built in the current scene and started by the next frame.
class KitRig {
public:
    KitRig() {
        Scenes::Assemble([this] {
            root = SceneObject::Create(std::string(GameCamInstance::RootName));
            target = SceneObject::Create("Target");
            eye = root->AddChild("Camera", {0, 0, -10});
            cameras = root->AddChild("Manager").Add<CamManager>();
            cameras->SceneCamera = eye->Add<Camera>();
            cameras->CameraTarget = target;
            // The collision settings go on the eye ahead of the collision component that shares
            // the object with them.
            collisionSet = AddDefaults<GameCollisionSetup>(*eye);
            collision = eye->Add<GameCamCollision>();
            eye->Add<EffController>();
            SceneObject& input = root->AddChild("Input");
            input.Add<GameInputControl>();
            input.Add<ThirdPersonInput>();
            input.Add<GameFPSInputCore>();
            input.Add<RTSInput>();
            SceneObject& mode = root->AddChild("ThirdPerson");
            config = AddDefaults<GameThirdPersonSetup>(mode);
            // The manager is told its first mode here, and tests go back to that mode through the
            // same field.
            cameras->ActivateModeOnStart = mode.Add<GameThirdPersonCamMode2>();
        });
    }

    template <class Setup>
    static Setup& AddDefaults(SceneObject& object) {
        auto& setup = object.Add<Setup>();
        setup.ResourceAsset = "";
        return setup;
    }

    template <class Mode, class Setup>
    Mode& SwitchTo() {
        Ref<Mode> mode;
        Scenes::Assemble([&] {
            SceneObject& object = SceneObject::Create("Mode");
            // The setup is added before the mode on one object, and SetMode runs only after the
            // assembly is done.
            AddDefaults<Setup>(object);
            mode = object.Add<Mode>();
        });
        cameras->SetMode(mode);
        return *mode;
    }

    Ref<SceneObject> root, target, eye;
    Ref<CamManager> cameras;
    // This stays the third-person set even after SwitchTo, so read another mode's values through
    // its Configuration().
    Ref<GameSetupOk> config, collisionSet;
    Ref<GameCamCollision> collision;
};

class KitTest : public EngineTest, public KitRig {
protected:
    // EngineTest is the first base, so it is constructed before KitRig builds anything in the
    // scene.
    KitTest() { RunFrames(); }

    static Collider& AddBox(Vec3 centre, Vec3 size) {
        SceneObject& object = SceneObject::Create("Box");
        object.SetPosition(centre);
        return object.Add<BoxCollider>(size);
    }
};

}  // namespace Veltrane
