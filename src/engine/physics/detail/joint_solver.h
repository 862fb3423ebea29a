#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <array>
#include <utility>
#include <vector>

namespace Engine::Dynamics {

/// The kinds of row that a joint may ask for, each at most once: its three moves, its limits and its drives.
enum class RowKind { MoveX, MoveY, MoveZ, TwistLimit, SwingYLimit, SwingZLimit, TwistDrive, SwingYDrive, SwingZDrive };
constexpr int kRowKinds = 9;

/// The impulse that one row of a joint ended each of the last two steps with.
struct CarriedImpulse {
    float last = 0, before = 0;

    /// What the row starts from: what it has held through both steps, if it held much the same in each, so that a
    /// load it bears step after step is carried but a blow, such as a limb meeting its limit or a body landing, is not
    /// dealt again.
    float Held() const;
    void Keep(float impulse) { before = std::exchange(last, impulse); }
};
/// Kind by kind.
using CarriedImpulses = std::array<CarriedImpulse, kRowKinds>;

/// A joint's rows for the solver, which start from the impulses that they have been holding.
class CarryingRows : public btTypedConstraint {
public:
    using btTypedConstraint::btTypedConstraint;

    /// Where the impulse of the row at `index` is carried from one step to the next.
    virtual CarriedImpulse& Carried(int index) = 0;
};

/// Bullet's solver, but one that starts each joint row from where it ended the step before, as it starts contact
/// points. A joint that holds a steady load, such as the limbs of a body lying on the ground, then holds it within the
/// step's iterations: started from nothing each step, the rows of a ragdoll did not settle, and left its limbs
/// creeping. Every constraint handed to it must be a `CarryingRows`.
class JointSolver final : public btSequentialImpulseConstraintSolver {
protected:
    void convertJoints(btTypedConstraint** constraints, int count, const btContactSolverInfo& settings) override;
    btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count,
                                           const btContactSolverInfo& settings) override;

private:
    std::vector<CarriedImpulse*> carried;  ///< Row by row, as the solver holds them.
};

}  // namespace Engine::Dynamics
