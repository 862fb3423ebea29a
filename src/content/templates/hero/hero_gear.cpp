// The hero's loose parts: the scarf, which starts afresh whenever he is shown again, the charm that swings from his
// belt, and the left arm that reaches for the foregrip of a long gun.

#include "content/templates/hero/hero_gear.h"

#include "content/art/cast/anatomy.h"
#include "content/art/cast/skeleton.h"
#include "content/art/kit/solids.h"
#include "engine/physics/joint.h"
#include "engine/render/view.h"
#include "game/combat/weapons/weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/keys.h"
#include "game/hero/motion/physics_support.h"
#include "game/hero/player/player.h"

namespace Content {
namespace {

using enum HumanBone;

/// The belt loop on his left hip, in the model's space, and how far below it the charm's middle hangs.
constexpr Vec3 kBeltLoop{-0.178f, 1.03f, -0.035f};
constexpr float kCharmDrop = 0.065f, kCharmKg = 0.05f, kCharmRadius = 0.045f;
/// Stills its swing within a second or so of his stopping; it swings out by some 35 degrees as he sets off.
constexpr float kCordDamper = 0.02f;

/// The left hand is taken to hold the gun when the animation brings its grip this close to the foregrip, and the arm
/// can reach that far.
constexpr float kHeldWithinMetres = 0.12f, kFirstHeldWithinMetres = 0.005f;
constexpr float kGraspSeconds = 0.12f;

/// How far the bent arm is turned about the line from shoulder to foregrip, so that the elbow hangs where the aiming
/// poses put it: so many degrees with the line level, and more or less for each degree that it points up or down.
constexpr float kElbowDownDegrees = 103, kElbowDownPerPitch = 1.1f;

constexpr std::string_view kForegrip = "Foregrip";

/// A brass crescent on a short cord, its middle at the origin, the cord rising to the loop.
Shape Charm() {
    Shape charm = ExtrudeZ(CrescentOutline(kCharmRadius), 0.009f, 0.002f).Turn({0, 0, 35}).Paint(Palette::kGold);
    charm.Add(Gem(0.009f).Move({0.012f, 0, 0}).Paint(Glowing(Palette::kCyan)));
    charm.Add(Beam({0, kCharmRadius * 0.8f, 0}, {0, kCharmDrop, 0}, 0.005f, 0.005f).Paint(Palette::kInk));
    return charm;
}

void AddCharm(SceneObject& model, Body& hero, std::vector<Ref<SceneObject>>& hidden) {
    SceneObject& loop = BoneOf(model, Hips).AddChild("CharmLoop", kBeltLoop - RestPosition(Hips));
    SceneObject& charm = loop.AddChild("Charm", kUp * -kCharmDrop);
    charm.SetLayer(GameLayers::kCharacter);
    charm.Add<MeshView>(Charm().ToMesh()).castShadows = false;

    // No collider: it brushes through his legs and the camera rather than knocking them about.
    Body& body = charm.Add<Body>(kCharmKg);
    body.drag = 0.4f;
    body.angularDrag = 2;
    // The loop moves the cord's pivot on his body every step, and the cone then counts its turns afresh: its damper,
    // not its limits, is what keeps the swing in hand.
    auto& cord = charm.Add<ConeJoint>();
    cord.anchor = kUp * kCharmDrop;
    cord.axis = kUp;
    cord.secondAxis = kRight;
    cord.autoAnchor = false;
    cord.damper = kCordDamper;
    cord.Connect(hero);
    loop.Add<HangingPivot>().joint = cord;

    charm.Add<RigidBodySlowDown>().mainBody = hero;
    hidden.emplace_back(loop);
}

void AddSupportingArm(Player& player, SceneObject& model) {
    auto& arm = BoneOf(model, LeftUpperArm).Add<GameRealFixedJoint>();
    arm.Forearm = BoneOf(model, LeftForearm);
    // It lays the hand's grip, rather than its wrist, on the foregrip, so that the hand need not be turned as well.
    arm.Hand = model.FindBelow("LeftWeaponsPlaceholder");
    // The bones share the model's axes at rest, so the solve needs no turns of its own: it only takes the model
    // square to the world, where its aims are alike whichever way he faces.
    arm.RooTransform = model;
    arm.OfsetRotation = arm.ForearmOfsetRotation = arm.HandOfsetRotation = {};
    arm.Transition = 0;
    arm.SetEnabled(false);

    auto& hand = player.Object().Add<SupportingHand>();
    hand.arm = arm;
    hand.weapons = player.Object().Get<GameHeroWeaponController>();
}

}  // namespace

void HangingPivot::OnPhysicsStep() {
    const Ref<Body> body = joint->Connected();
    if (!body) return;
    joint->connectedAnchor = body->Object().ToLocal(Object().Position());
    joint->Connect(body);
}

void SupportingHand::OnLateFrame() {
    if (const Ref<GameHeroWeapon> current = weapons->CurrentWeapon(); current != weapon) {
        weapon = current;
        foregrip = weapon ? weapon->Object().FindBelow(kForegrip) : nullptr;
        if (foregrip) arm->Target = foregrip;
    }
    // The arm measures itself when it is first enabled, and the grip lies beyond the wrist, whose bend varies: so it
    // is first enabled in a pose that holds a gun as the aiming poses do.
    const float within = armMeasured ? kHeldWithinMetres : kFirstHeldWithinMetres;
    hold = Approach(hold, HoldsForegrip(within) ? 1.f : 0.f, Clock::Delta() / kGraspSeconds);
    arm->Transition = hold;
    arm->SetEnabled(hold > 0 && arm->Target);
    if (arm->Target) {
        const Vec3 line = arm->Target->Position() - arm->Object().Position();
        arm->elbowAngle = kElbowDownDegrees + kElbowDownPerPitch * Degrees(std::atan2(line.y, line.Flat().Length()));
    }
    armMeasured |= arm->Enabled();
}

bool SupportingHand::HoldsForegrip(float within) const {
    if (!foregrip || !foregrip->Active()) return false;
    const SceneObject &shoulder = arm->Object(), &elbow = *arm->Forearm, &hand = *arm->Hand;
    const float reach = Distance(shoulder.Position(), elbow.Position()) + Distance(elbow.Position(), hand.Position()) -
                        GameRealFixedJoint::kArmSlack;
    return Distance(hand.Position(), foregrip->Position()) < within &&
           Distance(shoulder.Position(), foregrip->Position()) < reach;
}

void AddLooseParts(Player& player, SceneObject& model, std::vector<Ref<SceneObject>>& hidden) {
    SceneObject& scarf = BoneOf(model, Chest).At("scarf");
    scarf.Add<CloakResetter>();
    hidden.emplace_back(scarf);
    AddCharm(model, *player.Object().Get<Body>(), hidden);
    AddSupportingArm(player, model);
}

}  // namespace Content
