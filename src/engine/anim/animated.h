#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// A component that is advanced in the frame's animation phase for as long as it is live, in the order enabled.
class Animated : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    bool realTime = false;  ///< Keeps playing while the game is paused.

    /// One step; it may also be called by hand.
    virtual void Advance(float seconds) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
