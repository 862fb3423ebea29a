#pragma once

#include "game/quests/fwd.h"

namespace Veltrane {

/// Keeps its object where the hero is, whatever form he has and whatever he drives.
class HeroFollower : public Component {
public:
    /// On only while he drives, when his own colliders are off: the trigger by which quest points know his vehicle.
    Ref<SceneObject> whileDriving;

private:
    void OnPhysicsStep() override;
};

}  // namespace Veltrane
