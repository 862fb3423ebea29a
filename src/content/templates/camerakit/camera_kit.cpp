/*
 * Equips a camera manager with view modes, collision and shake effects. `AddCameraKit` is the
 * entry point: through `AddMode` it puts each mode on a child object of its own beside the
 * manager, then it adds collision and, through `AddEffects`, the tuned effects to the camera's own
 * object. The manager's object must have a parent, since that is dereferenced unchecked.
 */
#include "content/templates/camerakit/camera_kit.h"

#include "engine/render/camera.h"
#include "game/camerakit/collision/cam_collision.h"
#include "game/camerakit/config/presets.h"
#include "game/camerakit/effects/effects.h"
#include "game/camerakit/modes/follow_modes.h"
#include "game/camerakit/modes/orbit.h"
#include "game/camerakit/modes/overhead_modes.h"
#include "game/camerakit/modes/simple_modes.h"
#include "game/hero/camera/cam_manager.h"

namespace Content {
namespace {

// The setups are added first, so they are already on the object when the mode joins them. The list
// may be empty, as for `GameStoreCamMode2`. The object starts out as plain "Mode" because its
// final name comes from `Type()`, which needs the mode to exist.
template <class Mode, class... Setup>
Mode& AddMode(SceneObject& root) {
    SceneObject& object = root.AddChild("Mode");
    (object.Add<Setup>(), ...);
    Mode& mode = object.Add<Mode>();
    object.SetName(EnumName(mode.Type()) + "Mode");
    return mode;
}

// Sets the timing that all effects share and returns the effect, so that the caller can set what
// is particular to its type.
template <class Effect>
Effect& AddEffect(SceneObject& camera, float length, float fadeIn, float fadeOut) {
    Effect& effect = camera.Add<Effect>();
    effect.Length = length;
    effect.FadeIn = fadeIn;
    effect.FadeOut = fadeOut;
    return effect;
}

// The mass is the same for every spring, so strength and damping values can be compared directly
// between effects.
void SetSpring(EffectOfCam::SpringEffect& effect, float displacement, float strength, float damping) {
    effect.Mass = 1;
    effect.Distance = displacement;
    effect.Strength = strength;
    effect.Damping = damping;
}

// Shakes tilt by a noise that stays within about a quarter, so their sizes are four times the degrees seen.
void AddEffects(SceneObject& camera) {
    using namespace EffectOfCam;
    camera.Add<EffController>();

    auto& explosion = AddEffect<GameExplosionGameFXCore>(camera, 1.2f, 0, 0.6f);
    SetSpring(explosion, -0.7f, 160, 7);
    // By the rule above, 16 shows as about 4 degrees, the earthquake's 12 as about 3 and the
    // sprint's 4 as about 1.
    explosion.Size = 16;
    explosion.Speed = 900;

    SetSpring(AddEffect<GameStompCore>(camera, 1, 0, 0.3f), -0.4f, 220, 6);

    auto& fall = AddEffect<HeroFallCore>(camera, 0.8f, 0, 0.2f);
    // Unlike the two springs before it, this one starts with no displacement and is given a force
    // over a few frames instead.
    SetSpring(fall, 0, 110, 11);
    fall.Force = 2;
    fall.ForceFrames = 4;

    auto& quake = AddEffect<GameEarthQuakeCore>(camera, 2.5f, 0.4f, 1);
    quake.Size = 12;
    quake.Speed = 700;

    auto& sprint = AddEffect<GameSprintShakeCore>(camera, 1, 0.2f, 0.2f);
    sprint.Size = 4;
    sprint.Speed = 400;

    AddEffect<GameCamYes>(camera, 1.5f, 0.2f, 0.5f).Angle = 5;
    AddEffect<GameNoCore>(camera, 1.5f, 0.2f, 0.5f).Angle = 6;

    auto& kick = AddEffect<GameFireKickCore>(camera, 0.35f, 0, 0);
    kick.KickTime = 0.06f;
    kick.KickAngle = 4;
}

}  // namespace

void AddCameraKit(CamManager& manager) {
    SceneObject& root = *manager.Object().Parent();
    // Only this mode is stored in the manager as the one to start with; the others are just
    // created beside it.
    manager.ActivateModeOnStart = AddMode<GameThirdPersonCamMode2, GameThirdPersonSetup>(root);
    AddMode<GameThirdPersonCamMode2BIG, GameThirdPersonSetupBIG>(root);
    AddMode<GameVehicleCamMode, GameCarSetup>(root);
    AddMode<GameFlyCamMode, GameFlySetup>(root);
    AddMode<GameRTSCamMode2, GameRTSSetup>(root);
    AddMode<GameRPGCamMode2, GameRPGSetup>(root);
    AddMode<GameLookAtCamMode2, GameLookAtSetup>(root);
    AddMode<GameOrbitCamMode2, GameOrbitSetup>(root);
    AddMode<GameDeadCamMode2, GameDeadSetup>(root);
    AddMode<GameFPSCamMode2, GameFPSSetup>(root);
    AddMode<GameDebugCamMode2, GameDebugSetup>(root);
    AddMode<GameEmptyCamMode2, GameEmptySetup>(root);
    AddMode<GameStoreCamMode2>(root);

    SceneObject& camera = manager.SceneCamera->Object();
    camera.Add<GameCollisionSetup>();
    camera.Add<GameCamCollision>();
    AddEffects(camera);
}

}  // namespace Content
