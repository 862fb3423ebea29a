/*
 * Advances enabled animated components in the animation phase, from one list that enabling appends
 * to and disabling removes from.
 */
#include "engine/anim/animated.h"

#include "engine/kernel.h"

namespace Engine {
namespace {

class AnimationPhase {
public:
    AnimationPhase() { Loop::At(Phase::Animation).Add(this, &AnimationPhase::AdvanceAll); }

    std::vector<Ref<Animated>> live;

private:
    void AdvanceAll() {
        // The copy lets Advance enable or disable players without upsetting the loop; one enabled
        // meanwhile waits for the next phase.
        due = live;
        for (const Ref<Animated>& reference : due) {
            Animated* player = reference.Ptr();
            if (!player || !player->IsLive() || player->IsDoomed()) continue;
            Guarded(player, [&] { player->Advance(player->realTime ? Clock::RealDelta() : Clock::Delta()); });
        }
    }

    std::vector<Ref<Animated>> due;
};

RunStatic<AnimationPhase> phase;

}  // namespace

void Animated::OnEnable() { phase->live.emplace_back(this); }

void Animated::OnDisable() { RemoveFirst(phase->live, this); }

}  // namespace Engine
