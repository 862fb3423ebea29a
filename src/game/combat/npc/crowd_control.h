#pragma once

#include "game/combat/fwd.h"
#include "game/core/fwd.h"
#include "game/core/timing/timers.h"

namespace Veltrane {

/// The active sectors reach much further than a person can be seen, and hold more respawn points than the pool has
/// brains. This keeps only the people near the camera alive.
class CrowdControl : public Component {
public:
    struct Place {
        Ref<SceneObject> gate;  ///< The parent of `point`, whose own switch belongs to its sector.
        Ref<GameObjRespawner> point;
        Vec3 position;
        bool walks = false;  ///< Its person takes to the sidewalks instead of standing about.
        bool open = false;
    };

    std::vector<Place> places;
    float appearDistance = 90, vanishDistance = 115;

private:
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void FollowCamera();

    GameSlowUpdateCore slowUpdateProc{{this, &CrowdControl::FollowCamera}, 0.1f};
};

}  // namespace Veltrane
