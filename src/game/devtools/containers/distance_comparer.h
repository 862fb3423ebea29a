#pragma once

#include "engine/physics/collider.h"
#include "game/devtools/fwd.h"

namespace Veltrane {

/// Orders components by the distance of their objects from a point. As a function it suits the standard sorts.
template <class T>
struct GameDistanceComparer {
    Vec3 playerPosition;

    /// Negative if `a` is nearer, 0 for a tie.
    int Compare(const Ref<T>& a, const Ref<T>& b) const {
        const float toA = (a->Object().Position() - playerPosition).LengthSquared();
        const float toB = (b->Object().Position() - playerPosition).LengthSquared();
        return (toA > toB) - (toA < toB);
    }
    bool operator()(const Ref<T>& a, const Ref<T>& b) const { return Compare(a, b) < 0; }
};

}  // namespace Veltrane

namespace Quenfel::Framework {

/// The same for colliders around an object. Anything but a collider fails.
class DistanceComparer {
public:
    explicit DistanceComparer(Ref<SceneObject> _compareTransform) : compareTransform(std::move(_compareTransform)) {}

    int Compare(const Ref<Component>& x, const Ref<Component>& y) const {
        return Veltrane::GameDistanceComparer<Collider>{compareTransform->Position()}.Compare(x.As<Collider>(),
                                                                                              y.As<Collider>());
    }
    bool operator()(const Ref<Component>& x, const Ref<Component>& y) const { return Compare(x, y) < 0; }

private:
    Ref<SceneObject> compareTransform;
};

}  // namespace Quenfel::Framework
