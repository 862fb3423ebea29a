#include "engine/physics/detail/joint_solver.h"

#include <algorithm>
#include <cmath>

namespace Engine::Dynamics {

float CarriedImpulse::Held() const {
    // A load borne step after step changes little from one step to the next. The blow of a body landing on its feet
    // falls away over a few steps, each well short of the one before, and dealt again it would throw the body back up.
    constexpr float kSteadyShare = 0.8f;
    if ((last > 0) != (before > 0)) return 0;
    const float least = std::min(std::abs(last), std::abs(before));
    if (least < std::max(std::abs(last), std::abs(before)) * kSteadyShare) return 0;
    return std::abs(last) < std::abs(before) ? last : before;
}

void JointSolver::convertJoints(btTypedConstraint** constraints, int count, const btContactSolverInfo& settings) {
    btSequentialImpulseConstraintSolver::convertJoints(constraints, count, settings);
    carried.clear();
    const bool warm = (settings.m_solverMode & SOLVER_USE_WARMSTARTING) != 0;
    int next = 0;
    for (int i = 0; i < count; ++i) {
        auto& rows = static_cast<CarryingRows&>(*constraints[i]);
        for (int index = 0; index < m_tmpConstraintSizesPool[i].m_numConstraintRows; ++index, ++next) {
            btSolverConstraint& row = m_tmpSolverNonContactConstraintPool[next];
            CarriedImpulse& kept = rows.Carried(index);
            carried.push_back(&kept);
            if (!warm) continue;
            const float impulse =
                std::clamp(kept.Held() * settings.m_warmstartingFactor, row.m_lowerLimit, row.m_upperLimit);
            row.m_appliedImpulse = impulse;
            btSolverBody &a = m_tmpSolverBodyPool[row.m_solverBodyIdA], &b = m_tmpSolverBodyPool[row.m_solverBodyIdB];
            a.internalApplyImpulse(row.m_contactNormal1 * a.internalGetInvMass(), row.m_angularComponentA, impulse);
            b.internalApplyImpulse(row.m_contactNormal2 * b.internalGetInvMass(), row.m_angularComponentB, impulse);
        }
    }
}

btScalar JointSolver::solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count,
                                                    const btContactSolverInfo& settings) {
    for (size_t row = 0; row < carried.size(); ++row)
        carried[row]->Keep(m_tmpSolverNonContactConstraintPool[static_cast<int>(row)].m_appliedImpulse);
    carried.clear();
    return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, count, settings);
}

}  // namespace Engine::Dynamics
