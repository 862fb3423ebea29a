#pragma once

#include "game/camerakit/fwd.h"
#include "game/hero/input/input_filters.h"

namespace Veltrane::inline Hero::inline GameMode2 {

/// A point that trails a target through a moving average, an elliptical dead zone and a spring, by the "DeadZone" and
/// "Spring" of a configuration set.
class FollowPoint {
public:
    Vec3 targetPos;
    GamePositionFilterCore targetFilter{10, 1};

    static bool HasDeadZone(const GameSetupOk& config);
    /// Whether there is neither dead zone nor spring.
    static bool IsRigid(const GameSetupOk& config);

    void SpringToward(Vec3 goal, const GameSetupOk& config);
    /// Moves only as far as puts the filtered target back on the zone's edge. The zone turns with `eye`.
    void FollowDeadZone(const GameSetupOk& config, const SceneObject& eye);

    /// The ring shows the dead zone. It is made once, and `DestroyRing` ends it.
    void MakeRing(bool shown);
    void UpdateRing(const GameSetupOk& config, const SceneObject& eye, bool shown);
    void DestroyRing();

private:
    Vec3 springVelocity;
    Ref<SceneObject> debugRing;
};

}  // namespace Veltrane::inline Hero::inline GameMode2
