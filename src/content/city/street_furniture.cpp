/*
 * Puts the street parts that move or change into the scene as objects of their own, reading their
 * places from the plan. The prop setups are registered under two names that each prop later looks
 * up, so they must be defined before props are added. Meshes and the wheel's clips are made once
 * per call and shared by the objects that look or turn alike. Traffic lights are built once in
 * junction space and then placed and turned for each road.
 */
#include "content/city/street_furniture.h"

#include <map>

#include "content/art/effects/effects.h"
#include "content/city/scenery/scenery.h"
#include "engine/anim/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/render/view.h"
#include "game/core/keys.h"
#include "game/core/world/props.h"
#include "game/vehicles/traffic/traffic_light.h"

namespace Content::City {
namespace {

using namespace Veltrane;

constexpr const char *kHeavyProp = "Props/Heavy", *kLightProp = "Props/Light";
constexpr float kTallDrawDistance = 130, kSmallDrawDistance = 65, kSignalDrawDistance = 85;
// Red and green last equally long, so that the two roads of a junction, one of which starts on
// red, can keep in step.
constexpr float kGoSeconds = 9, kChangeSeconds = 2;

struct PropSpec {
    Vec3 size;  ///< Of its collider, which stands on the ground.
    const char* setup;
};

/// By `PropKind`.
constexpr PropSpec kProps[] = {
    {{0.3f, 5.6f, 0.3f}, kHeavyProp},   {{0.6f, 1, 0.6f}, kLightProp},    {{1.8f, 0.8f, 0.6f}, kHeavyProp},
    {{0.36f, 0.8f, 0.36f}, kHeavyProp}, {{0.2f, 2.8f, 0.2f}, kLightProp}, {{0.56f, 1.2f, 0.45f}, kLightProp},
    {{0.4f, 0.7f, 0.4f}, kLightProp},   {{0.7f, 1, 0.7f}, kLightProp},    {{1, 1, 1}, kLightProp},
    {{0.2f, 2.6f, 0.2f}, kLightProp},   {{0.7f, 2.4f, 0.7f}, kHeavyProp},
};
// Catches a missing or extra row, but not rows in the wrong order: the kind is used as the index.
static_assert(std::size(kProps) == static_cast<size_t>(PropKind::Count));

constexpr float kBillboardTurnSeconds = 12, kFerrisTurnSeconds = 90;
constexpr float kRideDrawDistance = 400, kFountainDrawDistance = 110;
constexpr Vec3 kFountainSpout{0, 2.9f, 0};  // The upper bowl, round the crescent's column.

/// One whole turn about `axis`, in `seconds`, `clockwise` or not as seen along the axis.
Ref<Clip> Turning(Vec3 axis, float seconds, bool clockwise) {
    Clip& clip = Library::MakeAsset<Clip>("Turn");
    clip.length = seconds;
    clip.loop = true;
    // Three keys, 120 degrees apart, because blending between two rotations takes the shorter way
    // and a step must stay under 180. For 12 seconds they fall at 0, 4 and 8; the loop itself
    // closes the last third.
    for (int third = 0; third < 3; ++third)
        clip.Track("").rotation.push_back(
            {clip.length * third / 3, Quat::Around(axis, (clockwise ? -120.0f : 120.0f) * third)});
    return clip;
}

void Turn(SceneObject& object, const Ref<Clip>& turning) {
    auto& player = object.Add<ClipPlayer>();
    player.clips = {turning};
    player.playOnStart = true;
}

void AddSpin(SceneObject& object) { Turn(object, Turning(kUp, kBillboardTurnSeconds, false)); }

/// The wheel turns on its axle, and each cabin turns back as much, so that it hangs upright.
void AddFerrisWheel(SceneObject& parent, const Spot& spot, const Ref<Clip>& wheelTurn, const Ref<Clip>& cabinTurn) {
    SceneObject& wheel =
        parent.AddChild("FerrisWheel", spot.position + kUp * kFerrisHubHeight, Quat::FromYaw(spot.yaw));
    wheel.Add<MeshView>(ModelFerrisRim().ToMesh()).drawDistance = kRideDrawDistance;
    Turn(wheel, wheelTurn);
    std::map<int, MeshPtr> cabins;  // Alike cabins are drawn together.
    for (int car = 0; car < kFerrisCars; ++car) {
        SceneObject& cabin = wheel.AddChild("Cabin");
        cabin.SetLocalPosition(FerrisCabinPivot(car));
        // The map hands out an empty slot at first, which is filled through the reference. Later
        // cars with the same remainder find the mesh ready.
        MeshPtr& mesh = cabins[car % kFerrisCabinLooks];
        if (!mesh) mesh = ModelFerrisCabin(car).ToMesh();
        cabin.Add<MeshView>(mesh).drawDistance = kRideDrawDistance;
        // The cabin inherits the wheel's turn, so this clip must have the same length, the
        // opposite direction and the same start, or the cabin would tilt.
        Turn(cabin, cabinTurn);
    }
}

void AddFountainSpray(SceneObject& parent, const Spot& spot) {
    SceneObject& spout = parent.AddChild("Fountain", spot.position + kFountainSpout);
    AddEffect(spout, "Fountain");
    // Has to follow AddEffect, which supplies the views that get the distance.
    for (const Ref<View>& view : spout.GetAllBelow<View>()) view->drawDistance = kFountainDrawDistance;
}

void AddProp(SceneObject& parent, const Prop& prop, const MeshPtr& mesh) {
    const PropSpec& spec = kProps[static_cast<int>(prop.kind)];
    SceneObject& object = parent.AddChild(EnumName(prop.kind), prop.spot.position, Quat::FromYaw(prop.spot.yaw));
    object.SetLayer(GameLayers::kSmallDynamic);
    // Height decides: a prop of 2.6 is drawn up to 130 away, one of 2.4 only up to 65.
    object.Add<MeshView>(mesh).drawDistance = spec.size.y > 2.5f ? kTallDrawDistance : kSmallDrawDistance;
    // The object's origin is on the ground, so the box is raised by half its height.
    object.Add<BoxCollider>(spec.size, kUp * (spec.size.y / 2));
    auto& knockable = object.Add<GamePDODynamicObj>();
    knockable.m_Config = Library::GetAsset<GamePDOSetup>(spec.setup);
    if (prop.kind == PropKind::Billboard) AddSpin(object);
    if (prop.kind != PropKind::Lamp) return;
    // A fallen lamp would lie across the lane.
    knockable.disableWhenBeHit = true;
    knockable.KnockedLoose.Add(&knockable, &GamePDODynamicObj::DisableVisual);
}

/// Stands in the lane that comes into the junction along `arm`, short of the crossing.
void AddStopBox(SceneObject& phase, Compass arm) {
    constexpr Vec3 kSize{3, 2, 0.3f};
    // Starting from kUp lifts the centre by 1, half the box's height, so it stands on the ground.
    // Sideways, half its width is added so that its near edge is kLaneSpacer from the middle of
    // the road.
    const Spot spot = Offset({kUp, YawOf(arm)}, -kLaneSpacer - kSize.x / 2, kStopLineOffset - 1);
    SceneObject& box = phase.AddChild("Stop", spot.position, Quat::FromYaw(spot.yaw));
    box.SetLayer(GameLayers::kTrafficPseudoObstacles);
    box.Add<BoxCollider>(kSize);
}

/// The lamps of one phase for the traffic from the north and the south.
MeshPtr PhaseLamps(int phase) {
    Shape lamps;
    for (const Compass arm : {Compass::North, Compass::South}) {
        // A default junction gives places relative to the origin, so that one mesh serves every
        // junction and, once turned, the crossing road too.
        const Spot post = SignalPostSpot({}, arm);
        lamps.Add(ModelSignalLamps(phase), post.position, post.yaw);
    }
    return lamps.ToMesh();
}

}  // namespace

void DefinePropSetups() {
    Library::DefineAsset<GamePDOSetup>(kHeavyProp, [](GamePDOSetup& setup) {
        setup.BodyMass = 90;
        setup.StayImpulse = 4000;
        setup.MaxVelocity = 25;
    });
    Library::DefineAsset<GamePDOSetup>(kLightProp, [](GamePDOSetup& setup) {
        setup.BodyMass = 35;
        setup.StayImpulse = 1200;
        setup.MaxVelocity = 25;
    });
}

void AddProps(SceneObject& parent, const Plan& plan) {
    std::vector<MeshPtr> meshes;
    // Pushed in the order of the kinds, so that a prop's kind finds its mesh by index. Props of a
    // kind share it.
    for (int kind = 0; kind < Count(kProps); ++kind) meshes.push_back(ModelProp(static_cast<PropKind>(kind)).ToMesh());
    for (const Prop& prop : plan.props) AddProp(parent, prop, meshes[static_cast<int>(prop.kind)]);
}

void AddRides(SceneObject& parent, const Plan& plan) {
    // The same axis and duration with opposite directions, so the cabins' turn cancels the wheel's
    // at every moment.
    const Ref<Clip> wheelTurn = Turning(kForward, kFerrisTurnSeconds, true),
                    cabinTurn = Turning(kForward, kFerrisTurnSeconds, false);
    for (const Block& block : plan.blocks) {
        for (const Fixture& fixture : block.fixtures) {
            if (fixture.kind == FixtureKind::FerrisWheel) AddFerrisWheel(parent, fixture.spot, wheelTurn, cabinTurn);
            if (fixture.kind == FixtureKind::Fountain) AddFountainSpray(parent, fixture.spot);
        }
    }
}

void AddTrafficLights(SceneObject& parent, const Plan& plan) {
    using LightColor = GameTrafficLight::TrafficLightColor;
    const MeshPtr lamps[] = {PhaseLamps(0), PhaseLamps(1), PhaseLamps(2)};
    for (const Junction& junction : plan.junctions) {
        if (!junction.hasLights) continue;
        // Each light serves a road's two opposite arms, so two per junction cover all four. The
        // second is the first one turned to face east.
        for (const Compass road : {Compass::North, Compass::East}) {
            SceneObject& object = parent.AddChild("Light", junction.position, Quat::FromYaw(YawOf(road)));
            auto& light = object.Add<GameTrafficLight>();
            light.RedFirst = road == Compass::East;
            for (const LightColor color : {LightColor::Red, LightColor::Yellow, LightColor::Green}) {
                SceneObject& phase = object.AddChild(EnumName(color));
                auto& view = phase.Add<MeshView>(lamps[static_cast<int>(color)]);
                view.drawDistance = kSignalDrawDistance;
                view.castShadows = false;
                // The phase object carries both the lamps and the stop boxes, so handing it to the
                // light ties them to the same color.
                light.LightAndObjects.push_back(
                    {color, color == LightColor::Yellow ? kChangeSeconds : kGoSeconds, {phase}});
                // Green gets no stop boxes, so traffic is held on red and on yellow alone.
                if (color == LightColor::Green) continue;
                // North and south are meant in the light's own space: under the light turned to
                // the east, they are the other road's arms.
                AddStopBox(phase, Compass::North);
                AddStopBox(phase, Compass::South);
            }
        }
    }
}

}  // namespace Content::City
