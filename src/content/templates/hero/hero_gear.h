#pragma once

#include "content/content.h"
#include "game/combat/fwd.h"
#include "game/hero/motion/physics_support.h"

namespace Engine {
class Joint;
}

namespace Content {

/// Keeps the pivot of a joint on the body that it hangs from at this object's place, which animation moves about on
/// that body: a belt loop on the hips.
class HangingPivot : public Component {
public:
    Ref<Joint> joint;

private:
    void OnPhysicsStep() override;
};

/// Lays the left hand on the foregrip of the gun in the right whenever the animation holds the gun in both hands, and
/// lets the arm go as the animation takes the hand away. The arm's target is the foregrip itself, and its elbow
/// follows the pitch of the aim.
class SupportingHand : public Component {
public:
    static constexpr int kOrder = -1;  ///< Before the arm is bent, after animation.

    Ref<GameRealFixedJoint> arm;
    Ref<GameHeroWeaponController> weapons;

private:
    void OnLateFrame() override;
    bool HoldsForegrip(float within) const;

    Ref<GameHeroWeapon> weapon;
    Ref<SceneObject> foregrip;
    float hold = 0;
    bool armMeasured = false;
};

/// His scarf's resetter, the charm on his belt and his left arm's solver. What shows only on foot joins `hidden`.
void AddLooseParts(Player& player, SceneObject& model, std::vector<Ref<SceneObject>>& hidden);

}  // namespace Content
