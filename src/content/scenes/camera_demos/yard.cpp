/*
 * Builds the yard that the camera demos share: scenery, solid obstacles with a navigation mesh,
 * event zones and a car on a circular track. The scenery is only drawn, while each obstacle goes
 * into both the scene and the navigation geometry, which is baked once they are all in place.
 * Zones are all made by one helper that builds the pad, trigger and sign, and the caller then
 * fills in the fields its event type needs. Demos can add message zones of their own through the
 * same helper.
 */
#include "content/art/kit/solids.h"
#include "content/art/models/models.h"
#include "content/scenes/camera_demos/demo_parts.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/view.h"
#include "game/camerakit/collision/ignore_collision.h"
#include "game/camerakit/events/cam_event.h"
#include "game/core/keys.h"

namespace Content::CameraDemo {
namespace {

using namespace Palette;

// The track spans 21.5 to 26.5 from the centre, which leaves it clear of the walls' inner faces at
// 29.5.
constexpr float kSide = 60, kMeadowSide = 400, kTrackRadius = 24, kTrackWidth = 5, kCarSpeed = 14;
constexpr Vec3 kZoneSize{4, 3, 4};

/// Drives its object round the track.
class Lapper : public Component {
    void OnFrame() override {
        // The angle comes from the clock rather than being added up per frame, so the frame rate
        // cannot make the car drift. At 14 units a second on a radius of 24, a lap takes about
        // 10.8 seconds.
        const Quat turn = Quat::FromYaw(Degrees(Clock::SceneNow() * kCarSpeed / kTrackRadius));
        Object().SetPose(turn * (kRight * -kTrackRadius), turn);
    }
};

Shape Tree(std::uint32_t seed) {
    Shape tree = Cone(0.3f, 0.2f, 3).Move(kUp * 1.5f).Paint(kBark);
    tree.Add(Gem(1.9f).Roughen(0.3f, seed).Move(kUp * 4).Gradient(kForest, kLime));
    return tree.Add(Gem(1.2f).Roughen(0.2f, seed + 1).Move({1, 5.2f, 0.3f}).Gradient(kLeaf, kLime));
}

void AddScenery() {
    constexpr int kTrees = 44, kTrackPieces = 64;
    Shape scenery = Floor(Rectangle(kMeadowSide, kMeadowSide)).Move(kUp * -0.2f).Paint(kGrass);
    Dice dice(12);
    for (int i = 0; i < kTrees; ++i) {
        // The yard's outer corners lie about 43.1 from the centre, so trunks placed from 45
        // outwards stay beyond the walls. The angles are even; only distance, turn and size are
        // drawn.
        const Vec3 place = Quat::FromYaw(360.f * static_cast<float>(i) / kTrees) * kForward * dice.Float(45, 62);
        scenery.Add(Tree(i), place, dice.Float(0, 360), dice.Float(1.2f, 2.1f));
    }
    const auto onTrack = [](int piece, float offset, float height) {
        return Quat::FromYaw(360.f * static_cast<float>(piece) / kTrackPieces) * Vec3{0, height, kTrackRadius + offset};
    };
    const auto strip = [&](int i, float half, float height, Color color) {
        // The last piece asks for index 64, a full 360 degrees, which meets index 0 and closes the
        // ring.
        scenery.Face({onTrack(i, -half, height), onTrack(i, half, height), onTrack(i + 1, half, height),
                      onTrack(i + 1, -half, height)},
                     color);
    };
    for (int i = 0; i < kTrackPieces; ++i) {
        strip(i, kTrackWidth / 2, 0.02f, kAsphalt);
        // Every other piece gets a dash, raised 0.02 above the asphalt so that the two surfaces do
        // not flicker through each other.
        if (i % 2 == 0) strip(i, 0.1f, 0.04f, kCream);
    }
    AddShape({}, "Scenery", scenery);
}

void AddObstacles() {
    NavGeometry ground;
    ground.AddBox(kUp * -0.5f, {kSide, 1, kSide});
    // Adds the same box to the navigation geometry and to the scene, so the paths and the visible
    // obstacles agree.
    const auto solid = [&](Vec3 centre, Vec3 size, Color color) -> SceneObject& {
        ground.AddBox(centre, size);
        return AddBlock(centre, size, color);
    };
    for (const float side : {-1.f, 1.f}) {
        // These walls run the full 61 and the other pair only 59, so they meet at the corners
        // without overlapping.
        solid({side * kSide / 2, 1, 0}, {1, 2.4f, kSide + 1}, kSandstone);
        solid({0, 1, side * kSide / 2}, {kSide - 1, 2.4f, 1}, kSandstone);
        // Both share a material, but only the one in the way fades.
        solid({side * 7, 1.75f, -4}, {4, 3.5f, 0.4f}, kTeal).SetTag("CameraTransparent");
        // The posts end at 2.6, exactly where the underside of the roof begins.
        for (const float depth : {9.f, 15.f}) solid({-12 + side * 3, 1.3f, depth}, {0.5f, 2.6f, 0.5f}, kCream);
    }
    const MaterialPtr fading = Material::Lit();
    // Must run after the tagged panels exist, since it finds them by searching the scene.
    for (const Ref<MeshView>& view : Scenes::FindAll<MeshView>())
        if (view->HasTag("CameraTransparent")) view->SetMaterial(fading);

    solid({0, 2.5f, -10}, {10, 5, 1}, kBrick);
    // Seen from above, clicks go through the roof to the floor under it.
    solid({-12, 2.75f, 12}, {7.5f, 0.3f, 7.5f}, kTerracotta).Add<GameIgnoreCollision>().NeededCameraMods = {
        GameCamType::RPG};
    solid({12, 0.6f, 14}, {2.4f, 1.2f, 1.2f}, kWood);
    solid({12.4f, 1.7f, 14}, kOne, kKhaki);
    solid({-14, 1.5f, -8}, {1, 3, 1}, kViolet).Add<GameIgnoreCollision>();
    // Comes last because the geometry is moved away here; a box added later would not be in the
    // mesh.
    SceneObject::Create("Navigation").Add<NavSurface>().Bake(std::move(ground));
}

GameCamEvent& AddZone(std::string title, Vec3 centre, Color color, GameEventType type) {
    // The inner slab is 0.02 thicker than the pad, so its top shows above it, and 0.4 narrower,
    // which leaves a glowing border of 0.2.
    Shape pad = BevelBox(kZoneSize.WithY(0.06f), 0.02f).Paint(Glowing(color, 0.6f));
    pad.Add(Box({kZoneSize.x - 0.4f, 0.08f, kZoneSize.z - 0.4f}).Paint(Darker(color, 0.3f)));
    SceneObject& object = AddShape({}, title, pad, centre);
    object.SetLayer(Layers::kIgnoreRays);
    // Raising the box by half its height makes the trigger reach from the ground up to 3.
    object.Add<BoxCollider>(kZoneSize, kUp * kZoneSize.y / 2).SetTrigger();
    // The title is moved from here, so AddShape has to use it first.
    AddSign(object, std::move(title), kUp * 2.3f, 0.4f, Darker(color, 0.4f));
    auto& zone = object.Add<GameCamEvent>();
    zone.Type = type;
    return zone;
}

void AddZones() {
    GameCamEvent& far = AddZone("Far view", {0, 0, 8}, kBlue, GameEventType::ConfigParam);
    // What StringParam0 holds depends on the zone's type: here a parameter's name, for ConfigMode
    // a mode's, and for CustomMessage the message itself.
    far.StringParam0 = "Distance";
    far.ConfigParamValueType = GameSetupOk::ConfigValue::Range;
    far.ConfigParamFloat = 9;
    far.SmoothFloatParams = far.RestoreOnExit = true;
    far.SmoothTimeout = 1;

    // Lies centred under the roof, with its 4 by 4 pad inside the four posts.
    GameCamEvent& indoors = AddZone("Interior, in RPG", {-12, 0, 12}, kOrange, GameEventType::ConfigMode);
    indoors.StringParam0 = "Interior";
    indoors.RestoreOnExit = true;

    AddZone("Earthquake", {7, 0, 8}, kRed, GameEventType::Effect).CameraEffect = EffectOfCam::GameCamType::Earthquake;

    // The view from above that walks through it comes back to the interior sub-mode when it is chosen again.
    GameCamEvent& look = AddZone("Interior next time", {14, 0, 2}, kMint, GameEventType::LookAt);
    look.LookAtTo = look.RestoreOnExit = look.RestoreConfiguration = true;
    // The zone's own object is the target to look at.
    look.LookAtToObject = look.Object();
    look.RestoreConfigurationName = "Interior";
}

}  // namespace

void AddYard() {
    AddScenery();
    AddObstacles();
    AddZones();
    SceneObject& car = SceneObject::Create(kCarName);
    AddModel(car, "Taxi");
    car.Add<Lapper>();
}

void AddMessageZone(std::string title, Vec3 centre, SceneObject& receiver, std::string message) {
    GameCamEvent& zone = AddZone(std::move(title), centre, kLime, GameEventType::CustomMessage);
    zone.CustomObject = receiver;
    zone.StringParam0 = std::move(message);
}

}  // namespace Content::CameraDemo
