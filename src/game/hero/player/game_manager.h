#pragma once

#include "game/core/wiring/singleton.h"
#include "game/hero/fwd.h"

namespace Veltrane {

/// Switches that hold for the whole game scene.
class GameManager : public SingletonNormal<GameManager> {
public:
    static inline RunStatic<bool> ShowDebugs;  ///< Lets debug lines into the log.

    bool IsTransformersGame = false;
    std::vector<GameActorControlsType> TransformationTypes;
};

/// Marks the hero's colliders for quest points.
class GameHeroSource : public Component {};

}  // namespace Veltrane
