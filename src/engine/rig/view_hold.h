#pragma once

#include "engine/math/math.h"

namespace Engine {

/// Where a ball of `radius` at `toSubject` from the eye may lie for a view to frame it: within the picture, `halfWidth`
/// and `halfHeight` degrees about its middle.
struct FramedBall {
    Vec3 toSubject;
    float radius, halfWidth, halfHeight;

    bool FramedBy(Quat view) const;
};

/// Holds a view on the followed object where the rig's own eases would lose him: turned and pitched as little as it
/// takes for his framed ball to lie within the picture, held in full while the camera goes over to the shoulder that
/// it goes to and for a while after, then let go of evenly, so that the shot that it settles on is the eases' own.
class ViewHold {
public:
    /// Holds the view from now on, as once the player steers it quicker than its eases follow.
    void Engage() {
        holding = true;
        heldSeconds = 0;
    }
    /// Lets go at once, as the rig starts again.
    void Release() {
        holding = false;
        turn = 0;
    }
    /// Degrees by which the last view held was turned from the one that it was given, to the right if positive.
    float Turn() const { return turn; }

    /// `rotation`, held on `ball` as far as `weight` says, by 0 (not held, let go) to 1, and looking down by no more
    /// than `steepestDown` degrees to do so unless `rotation` already did. `arrived` says that the camera is beside
    /// the shoulder that it went to, and the hold's time there runs.
    Quat Hold(Quat rotation, const FramedBall& ball, float weight, bool arrived, float steepestDown, float seconds);

private:
    bool holding = false;
    float heldSeconds = 0;  ///< Since the camera came beside the shoulder that it went to, while held.
    float turn = 0;
};

}  // namespace Engine
