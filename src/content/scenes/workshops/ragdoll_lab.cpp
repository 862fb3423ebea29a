#include "content/art/kit/solids.h"
#include "content/scenes/workshops/workshop.h"
#include "engine/physics/collider.h"
#include "game/devtools/ragdoll/ragdoll_creator.h"

namespace Content {
namespace {

using Doll = Quenfel::Framework::RagdollCharacter;
using Quenfel::Framework::RagdollCreator;

constexpr const char* kDollPath = "Workshops/Ragdoll";
constexpr float kKnockOverDegrees = 85;
/// Shoulders and knees meet their limits a little softly; generating keeps this and sets only the angles.
constexpr LimitFeel kLimitFeel{.bounciness = 0.1f, .contactDistance = 3};

/// One body of the right side or the middle, with places in the standing doll's space.
struct Limb {
    Ref<Body> Doll::* right;
    Ref<Body> Doll::* left;  ///< Null in the middle.
    Vec3 centre, size, pivot;
    float massKg;
    Color color;
    Vec3 parentCentre;  ///< For the joints whose far anchor is authored.
};

constexpr Vec3 kPelvis{0, 1.02f, 0}, kThigh{0.12f, 0.74f, 0};
constexpr Limb kLimbs[] = {
    {&Doll::pelvis, nullptr, kPelvis, {0.36f, 0.2f, 0.22f}, kPelvis, 8, Palette::kNavy},
    {&Doll::body, nullptr, {0, 1.36f, 0}, {0.42f, 0.44f, 0.24f}, {0, 1.13f, 0}, 4, Palette::kYellow},
    {&Doll::arm_r, &Doll::arm_l, {0.29f, 1.38f, 0}, {0.11f, 0.3f, 0.11f}, {0.29f, 1.52f, 0}, 1, Palette::kYellow},
    {&Doll::arm_r_2, &Doll::arm_l_2, {0.29f, 1.05f, 0}, {0.1f, 0.34f, 0.1f}, {0.29f, 1.22f, 0}, 1, Palette::kCream},
    {&Doll::leg_r_1, &Doll::leg_l_1, kThigh, {0.15f, 0.38f, 0.15f}, {0.12f, 0.94f, 0}, 2, Palette::kNavy, kPelvis},
    {&Doll::leg_r_2,
     &Doll::leg_l_2,
     {0.12f, 0.33f, 0},
     {0.13f, 0.4f, 0.13f},
     {0.12f, 0.54f, 0},
     2,
     Palette::kCream,
     kThigh},
    {&Doll::leg_foot_r,
     &Doll::leg_foot_l,
     {0.12f, 0.055f, 0.04f},
     {0.15f, 0.11f, 0.34f},
     {0.12f, 0.12f, 0},
     2,
     Palette::kRed},
};

Body& AddLimb(SceneObject& root, const Limb& limb, Vec3 side) {
    // It stands still only while its weight is between its feet's origins, so one is at a toe and one at a heel.
    const Vec3 shift = limb.right == &Doll::leg_foot_r ? kForward * (side.x * limb.size.z / 2) : Vec3{};
    SceneObject& object =
        AddShape(root, "Limb", BevelBox(limb.size, 0.035f).Move(-shift).Paint(limb.color), limb.centre * side + shift);
    object.Add<BoxCollider>(limb.size, -shift);
    Body& body = object.Add<Body>(limb.massKg);
    auto& joint = object.Add<SixAxisJoint>();
    joint.anchor = (limb.pivot - limb.centre) * side - shift;
    joint.connectedAnchor = (limb.pivot - limb.parentCentre) * side;
    joint.lowTwistFeel = joint.highTwistFeel = joint.swingYFeel = joint.swingZFeel = kLimitFeel;
    return body;
}

/// Bodies with bare joints: nothing holds them together until it is generated.
void BuildDoll(SceneObject& root) {
    Doll& doll = root.Add<Doll>();
    root.Add<RagdollCreator>();
    for (const Limb& limb : kLimbs) {
        doll.*limb.right = AddLimb(root, limb, kOne);
        if (limb.left) doll.*limb.left = AddLimb(root, limb, {-1, 1, 1});
    }
    AddShape(
        doll.body->Object(), "Head",
        Sphere(0.14f).Paint(Palette::kCream).Add(Box({0.2f, 0.05f, 0.1f}).Move({0, 0.02f, 0.1f}).Paint(Palette::kInk)),
        kUp * 0.38f);
    doll.rb = doll.pelvis;
    doll.tfCom = AddShape(root, "CentreOfMass", Torus(0.32f, 0.01f).Paint(Glowing(Palette::kCyan)));
    doll.tfCamTarget = root.AddChild("FollowPoint", kUp);
    root.SetActive(false);
}

/// Replaces the doll with a fresh one, generated before it wakes.
void Generate(SceneObject& camera) {
    if (const Ref<Doll> old = Scenes::FindFirst<Doll>(Search::All)) {
        camera.SetParent({});
        old->Object().DestroyNow();
    }
    SceneObject& root = Library::Template(kDollPath).Clone();
    Doll& doll = *root.Get<Doll>();
    doll.tfCam = camera;
    camera.SetParent(doll.tfCamTarget);
    camera.SetLocalPosition({6, 0.8f, 2});
    root.Get<RagdollCreator>()->GenerateRagdoll();
    root.SetActive(true);
}

void BuildLab() {
    const Workshop shop("W and S walk, Space hops", {6, 2, 2}, kUp);
    shop.AddFloor(80);
    Generate(shop.camera);
    const auto doll = [] { return Scenes::FindFirst<Doll>(); };
    shop.AddButton("Generate", [camera = Self(&shop.camera)] { Generate(*camera); });
    shop.AddButton("Knock Over", [doll] { doll()->Object().TurnAbout(doll()->COM, kRight, kKnockOverDegrees); });
    shop.AddGauge("z", [doll] { return doll()->COM.z; });
    shop.AddGauge("height", [doll] { return doll()->body->Object().Position().y; });
    shop.AddGauge("down", [doll] { return doll()->Fall ? 1.f : 0.f; });
    shop.AddGauge("kneeBounce", [doll] { return doll()->leg_r_2_Joint->highTwistFeel.bounciness; });
    shop.AddGauge("kneeLimit", [doll] { return doll()->leg_r_2_Joint->highTwist; });
    shop.AddGauge("armPush", [doll] { return std::abs(doll()->arm_r_Joint->targetRotation.x); });
}

}  // namespace

void DefineRagdollLab() {
    Library::DefineTemplate(kDollPath, BuildDoll);
    Scenes::Define("RagdollLab", BuildLab);
}

}  // namespace Content
