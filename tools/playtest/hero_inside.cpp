#include "content/scenes/layers.h"
#include "driver.h"
#include "engine/physics/physics.h"
#include "game/hero/motion/hero_anim_controller.h"
#include "game/hero/player/player.h"
#include "game/vehicles/core/vehicle.h"
#include "game/vehicles/interaction/interaction_controller.h"

// Whether the middle of the hero's body, of his ragdoll or of the vehicle he drives has stayed inside a solid piece of
// the world, or under the world's ground with nothing beneath, for longer than a body may pass through one in a
// frame's tumble. The frames in which it had are counted from the start of the script on, restarts included.

namespace Playtest {
namespace {

using namespace LayerSets;

/// Longer than this inside is no passing tumble. Game time: a pause holds him where he is.
constexpr float kMomentSeconds = 0.5f;
constexpr float kPointRadius = 0.002f;
/// Far enough down to find any ground under him, and up to find any over him.
constexpr float kGroundReach = 1000;

struct InsideCount {
    int64_t frames = 0;
    std::string last;
    std::optional<float> since;  ///< The game time at which he was last found going in.
    Ref<Player> hero;            ///< Whose: a game started again has a hero and a clock of its own.
};

InsideCount& Inside() {
    static InsideCount count;
    return count;
}

Ref<GameHeroDrivableVehicle> DrivenVehicle() {
    const Ref<CharacterInteractionController> interactions = CharacterInteractionController::Instance();
    return interactions && interactions->inVehicle && interactions->IsDrivingAVehicle()
               ? interactions->LastDrivableVehicle
               : nullptr;
}

/// The middle of what stands for him: his vehicle's solid colliders while he drives it, his ragdoll's hips, or his own
/// collider, which keeps its place while it is switched off for a seat or a way in or out.
Vec3 MiddleOfHisBody(const Player& hero) {
    if (const Ref<GameHeroDrivableVehicle> vehicle = DrivenVehicle()) {
        Bounds bounds = Bounds::Empty();
        const Ref<Body> body = vehicle->Object().Get<Body>();
        for (const Ref<Collider>& part : vehicle->Object().GetAllBelow<Collider>())
            if (!part->IsTrigger() && part->AttachedBody() == body) bounds.Include(part->WorldBounds());
        if (!bounds.IsEmpty()) return bounds.Center();
        return vehicle->Object().Position();
    }
    if (const Ref<SceneObject> hips = hero.GetRagdollHips()) return hips->Position();
    return hero.collider ? hero.collider->WorldBounds().Center() : hero.Object().Position();
}

/// What he was doing, in the words a player would use.
std::string WhatHeWasDoing(const Player& hero) {
    const Ref<CharacterInteractionController> interactions = CharacterInteractionController::Instance();
    if (interactions && interactions->inVehicle) {
        const Ref<GameHeroDrivableVehicle> vehicle = interactions->LastDrivableVehicle;
        const std::string name = vehicle ? vehicle->Object().Name() : "a vehicle";
        return (interactions->IsDrivingAVehicle() ? "driving " : "getting in or out of ") + name;
    }
    if (hero.GetRagdollHips()) return hero.Dead ? "dead, a ragdoll" : "knocked down, a ragdoll";
    const HeroAnimController& moves = *hero.animController;
    if (moves.CurAnimState() == HeroAnimStateCore::GetInOutVehicle) return "getting out of a vehicle";
    if (hero.IsWallClimbing()) return "climbing";
    if (hero.IsRopeActive()) return "swinging on the rope";
    if (hero.IsFlying()) return "flying";
    if (moves.IsGliding()) return "gliding";
    if (hero.IsSwiming) return "swimming";
    if (!moves.AnimOnGround) return "in the air";
    return std::string(EnumName(moves.CurAnimState())) + " on the ground";
}

/// The solid piece of the world that holds `point`, or the ground above it when nothing lies beneath.
std::optional<std::string> WhereHeIsHeld(Vec3 point) {
    std::string holders;
    for (const Ref<Collider>& collider : Physics::InSphere(point, kPointRadius, Physics::Solids(kScenery)))
        holders += (holders.empty() ? "" : " and ") + collider->Object().Path();
    if (!holders.empty()) return "inside " + holders;
    if (Physics::CastRay(point, -kUp, kGroundReach, Physics::Solids(kWalls))) return std::nullopt;
    if (const auto over = Physics::CastRay(point, kUp, kGroundReach, Physics::Solids(kWalls)))
        return Format("under {} with nothing beneath", over->Object().Path());
    return std::nullopt;
}

const FrameWatch kHeroInsideWatch([](const Driver&) {
    const Ref<Player> hero = FindHero();
    const Vec3 middle = hero ? MiddleOfHisBody(*hero) : Vec3{};
    const std::optional<std::string> held = hero ? WhereHeIsHeld(middle) : std::nullopt;
    InsideCount& inside = Inside();
    if (std::exchange(inside.hero, hero) != hero) inside.since.reset();
    if (!held) {
        inside.since.reset();
        return;
    }
    if (!inside.since) inside.since = Clock::Now();
    if (Clock::Now() - *inside.since <= kMomentSeconds) return;
    ++inside.frames;
    inside.last = Format("in frame {}, the hero, {}, had been {} for {:.2f} s, at {}", Clock::FrameNumber(),
                         WhatHeWasDoing(*hero), *held, Clock::Now() - *inside.since, ToJson(middle).Text());
});

}  // namespace

int64_t HeroInsideFrames() { return Inside().frames; }
const std::string& LastHeroInside() { return Inside().last; }

}  // namespace Playtest
