/*
 * Builds the two enemy templates, a zombie and a worm, and registers them under the paths the
 * demos share. Both get their visible parts first and then go through MakeEnemy for body,
 * navigation, collider and health. The zombie is a person moved by an animation graph of human
 * clips. The worm is a row of separate rings whose clips are computed here, and ring names tie
 * each clip track to the object it moves.
 */
#include "content/art/cast/people.h"
#include "content/art/clips/clips.h"
#include "content/art/kit/solids.h"
#include "content/scenes/camera_demos/demo_parts.h"
#include "engine/anim/anim_player.h"
#include "engine/anim/clip_player.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/camerakit/demos/enemies.h"
#include "game/core/keys.h"

namespace Content::CameraDemo {
namespace {

constexpr const char* kZombieGraphPath = "CameraDemos/ZombieGraph";
constexpr int kWormRings = 7;
constexpr float kRingPitch = 0.3f;

// Both builders add their visible parts before calling this, so the layer set on the tree reaches
// them too. The capsule's centre is raised by half its height to stand on the root's origin: a
// height of 1.4 puts it at 0.7, and the shooting offset at 0.98.
template <class Enemy>
Enemy& MakeEnemy(SceneObject& root, float radius, float height, float health) {
    root.SetLayerOfTree(GameLayers::kCharacter);
    root.Add<Body>().SetKinematic(true);
    root.Add<NavAgent>();
    auto& enemy = root.Add<Enemy>();
    enemy.MainCollider = root.Add<CapsuleCollider>(radius, height, kUp * height / 2);
    enemy.NpcShootVectorOffset = kUp * height * 0.7f;
    enemy.Health->Max = health;
    enemy.ExperienceForAKill = 0;
    return enemy;
}

void FillZombieGraph(AnimGraph& graph) {
    const auto gait = [](std::string_view run) {
        // Speed runs from 0 to 1; at 0.25 idling and shambling weigh the same. The two gaits
        // differ only above 0.5, where the last clip comes in.
        return AnimMotion::Blend("Speed", {{0, HumanClip("Idle")}, {0.5f, HumanClip("Shamble")}, {1, HumanClip(run)}});
    };
    AnimLayer& layer = graph.AddLayer();
    // Limp has no way back to Move, and Dead has no way out.
    layer.Add("Move", gait("Jog")).To("Limp", {When::On("Injured")});
    layer.Add("Limp", gait("Panic"));
    layer.Add("Dead", HumanClip("Die"));
    layer.AnyTo("Dead", {When::On("Die")});
}

void BuildZombie(SceneObject& root) {
    AddPerson(root.AddChild("Model"), Looks::kZombie);
    root.Add<AnimPlayer>().SetGraph(Library::GetAsset<AnimGraph>(kZombieGraphPath));
    MakeEnemy<GameZombieCore>(root, 0.35f, kPersonHeight, 60);
}

std::string RingName(int ring) { return Format("Ring{}", ring); }
// Shrinks from 0.34 at the head to 0.16 at the seventh ring. It would drop below zero from index
// 12 on, which limits how far kWormRings can grow.
float RingRadius(int ring) { return 0.34f - 0.03f * static_cast<float>(ring); }

/// `offset` moves a ring, counted from the head, at a phase of 0..1.
Ref<Clip> WormClip(const char* name, float seconds, bool loop, Vec3 (*offset)(float ring, float phase)) {
    constexpr int kKeys = 8;
    Clip& clip = Library::MakeAsset<Clip>(name);
    clip.length = seconds;
    clip.loop = loop;
    for (int ring = 0; ring < kWormRings; ++ring)
        for (int key = 0; key < kKeys; ++key) {
            // A looping clip leaves out phase 1, which equals phase 0: over 2 seconds its last key
            // is at 1.75. A clip that plays once divides by 7 instead, so its last key reaches the
            // full offset.
            const float phase = static_cast<float>(key) / (loop ? kKeys : kKeys - 1), at = static_cast<float>(ring);
            // Each ring is raised by its own radius to rest on the ground. Centres run from 0.6
            // back to -1.2, close enough for neighbours to overlap.
            const Vec3 rest{0, RingRadius(ring), 0.6f - at * kRingPitch};
            clip.Track(RingName(ring)).position.push_back({phase * seconds, rest + offset(at, phase)});
        }
    return clip;
}

// Each ring lags the one before by a radian, so the wave travels from head to tail.
float Wave(float ring, float phase) { return std::sin(2 * kPi * phase - ring); }
/// 1 at the head, and nothing from the fourth ring on.
float Neck(float ring) { return Square(Saturate(1 - ring / 3)); }

Shape WormRing(int ring) {
    using namespace Palette;
    const float radius = RingRadius(ring);
    Shape shape = Sphere(radius).Paint(Glossy(ring % 2 == 0 ? kCoral : kPink, 0.4f));
    shape.Add(Cone(0.07f, 0, 0.22f, 5).Move(kUp * (radius + 0.06f)).Paint(kWine));
    if (ring > 0) return shape;
    shape.Add(Ellipsoid({0.2f, 0.15f, 0.1f}).Move({0, -0.05f, radius - 0.07f}).Paint(kInk));
    // The eyes sit about 0.335 from the centre, just at the head's radius of 0.34; a larger head
    // would bury them.
    shape.AddPair(Sphere(0.06f, 6).Move({0.15f, 0.18f, 0.24f}).Paint(Glowing(kYellow)));
    return shape.AddPair(Cone(0.05f, 0, 0.26f, 5).Turn({90, -20, 0}).Move({0.17f, -0.08f, 0.38f}).Paint(kCream));
}

void BuildWorm(SceneObject& root) {
    for (int ring = 0; ring < kWormRings; ++ring) AddShape(root, RingName(ring), WormRing(ring));
    auto& worm = MakeEnemy<GameCaveWormCore>(root, 0.5f, 1.4f, 40);
    worm.ClipIdle = WormClip("WormIdle", 2, true, [](float ring, float phase) {
        return Vec3{0.05f * Wave(ring, phase), 0.3f * Neck(ring), 0};
    });
    worm.ClipMove = WormClip("WormMove", 0.6f, true, [](float ring, float phase) {
        // Only the positive half of the wave lifts, so no ring dips below its resting height.
        return Vec3{0.1f * Wave(ring, phase), 0.25f * Neck(ring) + 0.15f * Saturate(Wave(ring, phase)), 0};
    });
    worm.ClipAttack = WormClip("WormAttack", 1, true, [](float ring, float phase) {
        // The head is lowest, at 0.4, just when it reaches furthest forward, and rears to 1 as it
        // draws back.
        return Vec3{0, 0.7f - 0.3f * Wave(0, phase), 0.4f * Wave(0, phase)} * Neck(ring);
    });
    worm.ClipDead = WormClip("WormDead", 0.6f, false,
                             [](float ring, float phase) { return Vec3{0.3f * std::sin(ring), -0.12f, 0} * phase; });
    auto& player = root.Add<ClipPlayer>();
    player.clips = {worm.ClipIdle, worm.ClipMove, worm.ClipAttack, worm.ClipDead};
    player.playOnStart = true;
}

}  // namespace

void DefineEnemies() {
    Library::DefineAsset<AnimGraph>(kZombieGraphPath, FillZombieGraph);
    Library::DefineTemplate(kZombiePath, BuildZombie);
    Library::DefineTemplate(kWormPath, BuildWorm);
}

}  // namespace Content::CameraDemo
