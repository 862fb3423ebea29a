/*
 * Gives callers of the camera classes something to compile and run against: commands do nothing
 * and queries return fixed or default answers.
 */
#pragma once
#include "game/hero/camera/cam_type.h"

// Stands in for the camera kit until that is added.
namespace Veltrane {
class GameCamModeCore2 : public Component {
public:
    GameCamType t{};
    std::string DefaultConfiguration;
    GameCamType Type() { return t; }
    void Init() {}
    void OnActivate() {}
    void OnDeactivate() {}
    void Reset() {}
    void SetCameraTarget(Ref<SceneObject>) {}
    void SetCameraConfigMode(std::string) {}
};
struct GameCameraEff : Component {
    bool Loop;
    void Play() {}
    void Stop() {}
};
struct HeroFallCore : GameCameraEff {
    float ImpactVelocity;
};
namespace EffectOfCam {
enum class GameCamType { SprintShake };
}
template <class T>
Ref<T> One() {
    // Made at the first call for each type and never deleted. Later calls return the same object,
    // so two effects of one type share their fields.
    static T* t = new T;
    return t;
}
struct EffController : Component {
    static Ref<EffController> Instance() { return One<EffController>(); }
    // The kind is ignored, so this returns the same object as `Create<GameCameraEff>()`.
    Ref<GameCameraEff> Create(EffectOfCam::GameCamType) { return One<GameCameraEff>(); }
    template <class T>
    Ref<T> Create() {
        return One<T>();
    }
};
enum class CollisionClass { Collision };
struct GameCamCollision : Component {
    static Ref<GameCamCollision> Instance() { return One<GameCamCollision>(); }
    void SetCollisionConfig(std::string) {}
    // The empty braces give `Collision`, the only value there is.
    CollisionClass GetCollisionClass(Collider&) { return {}; }
};
struct GameMobileManagers : Component {
    static Ref<GameMobileManagers> Instance() { return SceneObject::Create("m").Add<GameMobileManagers>(); }
};
namespace GameCursorLockingCore {
inline bool IsLocked() { return false; }
}  // namespace GameCursorLockingCore
namespace GameInputWrapperCore {
inline RunStatic<bool> Mobile;
}
namespace GameMathCore {
// Returns the rotation as it came, roll included.
inline Quat CorrectRotationUp(Quat q) { return q; }
}  // namespace GameMathCore
}  // namespace Veltrane
