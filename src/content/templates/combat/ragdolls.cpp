/*
 * Turns a standing character model into a jointed physical body, and defines the helper prefabs
 * that go with it. DefineRagdollTemplates makes one ragdoll for each look: it sets the scale, adds
 * the person, gives the skeleton its physics and attaches the buoyancy. AddRagdollPhysics works
 * outwards from the hips, because a joint can connect only to a parent whose body is already
 * there. The wake-up, chest sensor and driver prefabs do not depend on the look.
 */
#include "content/templates/combat/ragdolls.h"

#include "content/art/cast/people.h"
#include "content/city/city_plan.h"
#include "content/scenes/layers.h"
#include "content/templates/combat/fighting_clips.h"
#include "content/templates/combat/npcs.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/view.h"
#include "game/combat/npc/damage_receivers.h"
#include "game/combat/ragdoll/wake_up.h"
#include "game/hero/actor/surface_sensors.h"

namespace Content {
namespace {

using namespace LayerSets;
using enum HumanBone;

constexpr std::string_view kWakeUpPath = "Ragdolls/WakeUp", kChestSensorPath = "Ragdolls/ChestSensor",
                           kDriverPath = "Npcs/DriverStatus";
constexpr Engine::Surface kCloth{.friction = 0.5f};
constexpr float kKneeFoldDegrees = 140;

/// Bears up the limbs of a drowned body. By its hips alone it would hang out of sight below the surface.
class SeaBuoyancy : public Component {
public:
    // Must be set right after the component is added, as the physics step uses it without a check.
    Ref<SceneObject> hips;

private:
    void OnPhysicsStep() override {
        constexpr float kFullDepth = 0.15f, kLift = 24, kWaterDrag = 3;
        // Does nothing while the hips are more than 1 m above the water or the body has no
        // drowning component below it, so ragdolls on land skip the loop over their bodies.
        if (hips->Position().y > City::kWaterLevel + 1 || !Object().GetBelow<GameHeroRagdollDrowning>()) return;
        for (const Ref<Body>& body : Object().GetAllBelow<Body>()) {
            // Runs from 0 to 1 over 0.15 m around the surface: 0.5 with the centre of mass level
            // with the water, 1 from 0.075 m below, 0 from 0.075 m above. The gradual change keeps
            // limbs from jerking as they cross the surface.
            const float submerged = Saturate((City::kWaterLevel - body->WorldCenterOfMass().y) / kFullDepth + 0.5f);
            // Applied as an acceleration, so light forearms and heavy hips are lifted alike. The
            // drag cancels the lift at a rise of 24 / 3 = 8 m/s.
            body->AddForce((kUp * kLift - body->Velocity() * kWaterDrag) * submerged, Push::Acceleration);
        }
    }
};

/// Neighbours weigh much the same, which keeps the joints from stretching.
SceneObject& AddBody(SceneObject& root, HumanBone bone, float kilograms) {
    SceneObject& object = BoneOf(root, bone);
    Body& body = object.Add<Body>(kilograms);
    body.drag = 0.15f;
    body.angularDrag = 1.5f;
    body.maxSpin = 15;
    return object;
}

// The capsule is centred half its length below the bone's origin, as limbs hang down from their
// joints: a thigh of 0.43 m has its centre at -0.215.
SceneObject& AddLimb(SceneObject& root, HumanBone bone, float kilograms, float radius, float length) {
    SceneObject& limb = AddBody(root, bone, kilograms);
    limb.Add<CapsuleCollider>(radius, length, kUp * (-length / 2)).surface = kCloth;
    return limb;
}

// `along` is the direction in which the bone leaves its joint: up for chest and head, down for
// upper arms and thighs. The parent needs its body before this call.
void AddCone(SceneObject& bone, SceneObject& parent, Vec3 along, float forwardDegrees, float sidewaysDegrees) {
    auto& joint = bone.Add<ConeJoint>();
    joint.axis = along;
    joint.secondAxis = kRight;
    joint.damper = 0.3f;
    joint.swingYLimit = forwardDegrees;
    joint.swingZLimit = sidewaysDegrees;
    joint.Connect(parent.Get<Body>());
}

// Zero is the straight limb. Elbows get -135 to 0 and knees 0 to 140, with opposite signs because
// they fold in opposite directions.
void AddHinge(SceneObject& bone, SceneObject& parent, float lowDegrees, float highDegrees) {
    auto& joint = bone.Add<HingeJoint>();
    joint.SetLimits(lowDegrees, highDegrees);
    joint.damper = 0.15f;
    joint.Connect(parent.Get<Body>());
}

// One object serves both as the controller for getting up and as the body's water probe: the small
// trigger belongs to the sensor that the status component refers to.
void BuildWakeUp(SceneObject& root) {
    constexpr float kGetUpAfterBlendSeconds = 1;
    auto& wakeUp = root.Add<GameRagdollWakeUperZorvik>();
    wakeUp.RayLayerMask = kScenery;
    wakeUp.WakeUpAnimController = AddGraphHolder(root, "Animations/GetUp");
    wakeUp.WakeUpFromBackAnimationLength = wakeUp.WakeUpFromChestAnimLength = kGetUpAfterBlendSeconds;

    root.SetLayer(kWaterSensorLayer);
    root.Add<SphereCollider>(0.15f).SetTrigger();
    auto& status = root.Add<GameRagdollStatus>();
    status.BoneSource = Library::Template(kChestSensorPath);
    status.WaterSensor = root.Add<GameHeroWaterSensor>();
    status.WaterSensor->DepthForDrowning = 0.05f;  // The body then floats this far below the surface.
}

}  // namespace

// The skeleton must already hang below `root`, since the layer and the bodies are given to bones
// that exist now. The masses add up to 52.5 kg: 18.5 for the trunk and head, 15 for the arms and
// 19 for the legs.
void AddRagdollPhysics(SceneObject& root) {
    // An enabled animator would pose the same bones that the physics moves.
    root.Require<AnimPlayer>().SetEnabled(false);
    root.SetLayerOfTree(kSmallDynamic);

    SceneObject& hips = AddBody(root, Hips, 7);
    hips.Add<BoxCollider>(Vec3{0.3f, 0.24f, 0.2f}, kUp * 0.05f).surface = kCloth;
    SceneObject& chest = AddBody(root, Chest, 7);
    chest.Add<BoxCollider>(Vec3{0.32f, 0.3f, 0.22f}, kUp * 0.08f).surface = kCloth;
    AddCone(chest, hips, kUp, 30, 20);
    SceneObject& head = AddBody(root, Head, 4.5f);
    head.Add<BoxCollider>(Vec3{0.19f, 0.22f, 0.21f}, kUp * 0.11f).surface = kCloth;
    AddCone(head, chest, kUp, 35, 25);

    for (const auto& [upperBone, lowerBone] : {std::pair{LeftUpperArm, LeftForearm}, {RightUpperArm, RightForearm}}) {
        SceneObject& upper = AddLimb(root, upperBone, 4.5f, 0.05f, 0.29f);
        AddCone(upper, chest, -kUp, 110, 85);
        AddHinge(AddLimb(root, lowerBone, 3, 0.045f, 0.38f), upper, -135, 0);
    }
    for (const auto& [upperBone, lowerBone] : {std::pair{LeftThigh, LeftShin}, {RightThigh, RightShin}}) {
        SceneObject& thigh = AddLimb(root, upperBone, 5, 0.075f, 0.43f);
        AddCone(thigh, hips, -kUp, 50, 40);
        // A knee folds as far as a crouch takes it: stopped at a right angle, it stood a body that had landed on its
        // feet back up out of the crouch.
        AddHinge(AddLimb(root, lowerBone, 4.5f, 0.06f, 0.5f), thigh, 0, kKneeFoldDegrees);
    }
}

SceneObject& RagdollTemplate(std::string_view look) { return Library::Template(Format("Ragdolls/{}Ragdoll", look)); }

SceneObject& WakeUpTemplate() { return Library::Template(kWakeUpPath); }

SceneObject& DriverStatusTemplate() { return Library::Template(kDriverPath); }

void DefineRagdollTemplates() {
    for (const std::string_view look : AllLooks()) {
        Library::DefineTemplate(Format("Ragdolls/{}Ragdoll", look), [look](SceneObject& root) {
            // The same factor as for the living character, so that the body does not change size
            // when it falls.
            root.SetLocalScale(kOne * ScaleOf(look));
            AddPerson(root, look).drawDistance = kPeopleDrawDistance;
            AddRagdollPhysics(root);
            root.Add<SeaBuoyancy>().hips = BoneOf(root, Hips);
        });
    }
    Library::DefineTemplate(std::string(kWakeUpPath), BuildWakeUp);
    // Lets NPCs see the body. It is tiny, so that it takes no shot from the chest around it.
    Library::DefineTemplate(std::string(kChestSensorPath), [](SceneObject& root) {
        root.SetLayer(kCharacter);
        root.Add<SphereCollider>(0.03f).SetTrigger();
    });
    Library::DefineTemplate(std::string(kDriverPath), [](SceneObject& root) {
        root.SetLayer(kCharacter);
        auto& driver = root.Add<GameDriverStatusCore>();
        driver.MainCollider = root.Add<SphereCollider>(0.4f, kUp * 0.4f).SetTrigger();
        // Equals the offset of the collider above, so shots are aimed at the middle of the sphere.
        driver.NpcShootVectorOffset = kUp * 0.4f;
    });
}

}  // namespace Content
