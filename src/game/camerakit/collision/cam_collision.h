#pragma once

#include "engine/render/fwd.h"
#include "game/camerakit/collision/ignore_collision.h"

namespace Engine {
struct CastHit;
}

namespace Veltrane::inline Hero::inline GameCollision {

/// A way of finding how far the camera can stand back from the point it looks at.
class GameViewCollision {
public:
    enum class CollisionClass : int { Collision, Trigger, Ignore, IgnoreTransparent };

    explicit GameViewCollision(Ref<GameSetupOk> config = {}) : config(std::move(config)) {}
    virtual ~GameViewCollision() = default;

    /// `cameraDir` points from the camera to `cameraTarget`.
    virtual float Process(Vec3 cameraTarget, Vec3 cameraDir, float distance) = 0;

    static CollisionClass GetCollisionClass(const Collider& collider, const std::optional<std::string>& ignoreTag,
                                            const std::optional<std::string>& transparentTag);
    static void UpdateTransparency(const Collider& collider);

protected:
    /// Stops `margin` short of the nearest solid hit, and fades every see-through one.
    float Scan(const std::vector<CastHit>& hits, float margin, float distance) const;

    Ref<GameSetupOk> config;
};
using CollisionClass = GameViewCollision::CollisionClass;

/// One ray.
class GameSimpleCollision final : public GameViewCollision {
public:
    using GameViewCollision::GameViewCollision;
    float Process(Vec3 cameraTarget, Vec3 cameraDir, float distance) override;
};

/// A swept sphere, or a ray where the sphere would start inside something.
class GameSphericalCollision final : public GameViewCollision {
public:
    using GameViewCollision::GameViewCollision;
    float Process(Vec3 cameraTarget, Vec3 cameraDir, float distance) override;
};

/// A cone of up to four rays.
class GameVolumetricCollision final : public GameViewCollision {
public:
    static constexpr float offset = -0.5f;

    using GameViewCollision::GameViewCollision;
    float Process(Vec3 cameraTarget, Vec3 cameraDir, float distance) override;
};

/// Keeps the point that the camera looks at out of walls.
class GameTargetCollision {
public:
    static constexpr const char *Ignorecollisiontag = "IgnoreCollisionTag",
                                *Transparentcollisiontag = "TransparentCollisionTag",
                                *Targetsphereradius = "TargetSphereRadius";

    explicit GameTargetCollision(Ref<GameSetupOk> config = {}) : config(std::move(config)) {}

    /// 1 leaves the point at `cameraTarget`; 0 pulls it all the way to the head.
    float CalculateTarget(Vec3 targetHead, Vec3 cameraTarget) const;

private:
    Ref<GameSetupOk> config;
};

/// Keeps the kit's camera out of the level. It sits on the camera, beside a `GameCollisionSetup`.
class GameCamCollision : public Component {
public:
    static constexpr int kOrder = -55;  ///< Before the camera manager, whose first mode asks for it.
    static constexpr float DistanceToSwitchNearClipPlanes = 2, LowDistanceNearClipPlanes = 0.07f;

    struct Result {
        float collisionTarget = 1;  ///< See `GameTargetCollision`.
        float collisionDistance = 0;
    };

    bool Enabled = true;

    static Ref<GameCamCollision> Instance();

    Result ProcessCollision(Vec3 cameraTarget, Vec3 targetHead, Vec3 dir, float distance);
    void ControllCameraNearClipPlanes(float collisionDistance);
    /// Null for an unknown name.
    GameViewCollision* GetCollisionAlgorithm(std::string_view algorithm);
    void SetCollisionConfig(std::string_view modeName);
    void Enable(bool status) { Enabled = status; }
    CollisionClass GetCollisionClass(const Collider& coll) const;

    float GetRaycastTolerance() const;
    float GetClipSpeed() const;
    float GetTargetClipSpeed() const;
    float GetReturnSpeed() const;
    float GetReturnTargetSpeed() const;
    float GetHeadOffset() const;

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<Camera> viewCamera;
    Ref<GameSetupOk> config;
    GameTargetCollision targetCollision;
    GameSimpleCollision simpleCollision;
    GameVolumetricCollision volumetricCollision;
    GameSphericalCollision sphericalCollision;
    float standartNeapClipPlane = 0, cameraNearClipPlanes = 0;
};

}  // namespace Veltrane::inline Hero::inline GameCollision
