/*
 * Builds the store's preview room: a hall with four stands, a dummy hero to try things on and a
 * camera with a fixed list of shots. The tables at the top hold the places, shots and stances; the
 * builders turn them into scene objects and fill the lists of `GamePreviewControl`, which map each
 * position to a transform. `BuildShopScene` runs the builders in a set order, because the camera
 * and the stands hang under `ShopObject` and the dummy is put on the first stand in the list. All
 * positions are relative to the room, so moving `kRoomPlace` moves everything together.
 */
#include "content/scenes/shop_scene.h"

#include "content/art/cast/hero_model.h"
#include "content/art/clips/clips.h"
#include "content/art/kit/solids.h"
#include "content/templates/store/outfit.h"
#include "engine/anim/anim_player.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/view.h"
#include "game/core/keys.h"
#include "game/store/shop/preview_room.h"
#include "game/store/shop/store_control.h"

namespace Content {
namespace {

using namespace Veltrane;
using Shot = GamePreviewCamPos;
using Stance = PreviewAnimType;

/// High over the sea, where nothing of the city is in view or casts a shadow.
constexpr Vec3 kRoomPlace{0, 900, -1500};
/// The four stands, along a wall that the camera faces.
constexpr Vec3 kCounter{-9, 0, 0}, kWeaponry{-3, 0, 0}, kWardrobe{3, 0, 0}, kGarage{13, 0, 1.5f};
// Far under the hall's floor. Whatever has the position `None` waits here, out of the camera's
// sight.
constexpr Vec3 kOffStage{0, -20, 0};
// Both heights enter into the places of the stands too, so a change here moves the goods along
// with the furniture.
constexpr float kPlinthHeight = 0.12f, kCounterHeight = 1;
constexpr float kFieldOfView = 36;
/// The window's shelves cover the left of the screen, so the camera looks this far to the left of its subject.
constexpr float kAsideDegrees = 5.5f;

// One camera position: the point it looks at, in the room's space, its distance from that point,
// and its downward pitch in degrees.
struct ShotSpec {
    Shot shot;
    Vec3 subject;
    float distance, pitch;
};
// The first row is also where the camera starts, see `AddCamera`.
constexpr ShotSpec kShots[] = {
    {Shot::Weaponry, kWeaponry + kUp * 1.12f, 4.6f, 6},     {Shot::Counter, kCounter + kUp * 1.3f, 2.6f, 10},
    {Shot::CounterHigh, kCounter + kUp * 1.7f, 3.6f, 6},    {Shot::Wardrobe, kWardrobe + kUp * 1.08f, 4.5f, 6},
    {Shot::WardrobeHead, kWardrobe + kUp * 1.85f, 1.7f, 3}, {Shot::WardrobeLegs, kWardrobe + kUp * 0.45f, 2.2f, 14},
    {Shot::Garage, kGarage + Vec3{-1.6f, 1.2f, 0}, 6, 13},  {Shot::GarageRobot, kGarage + kUp * 1.4f, 5.8f, 6},
};

// The clip that the dummy plays for each stance. Stances may share a clip, but a stance may have
// only one row, since its name becomes the name of a state.
constexpr std::pair<Stance, const char*> kStances[] = {
    {Stance::Idle, "HeroIdle"},          {Stance::None, "Idle"},
    {Stance::Rifle, "AimRifle"},         {Stance::Pistol, "AimPistol"},
    {Stance::Melee, "GuardTwoHanded"},   {Stance::Shotgun, "AimRifle"},
    {Stance::Minigun, "AimHip"},         {Stance::RPG, "AimShoulder"},
    {Stance::Braslet, "GuardFists"},     {Stance::Body, "HeroIdle"},
    {Stance::Hands, "GuardFists"},       {Stance::Legs, "Idle"},
    {Stance::Knife, "GuardKnife"},       {Stance::BaseBoll, "GuardTwoHanded"},
    {Stance::ShowMeThatShit, "AimEyes"}, {Stance::AXE, "GuardAxe"},
    {Stance::IronFly, "Hover"},          {Stance::ShootRope, "RopeThrow"},
    {Stance::SuperLanding, "HeroLand"},  {Stance::ClimbWalls, "ClimbUp"},
    {Stance::SuperKick, "SuperKick"},
};

// The cylinder is centred on its origin, so it is raised by half its height: the base lies at 0
// and the top, with its glowing rim, at 0.12.
Shape Plinth(float radius) {
    Shape plinth =
        Cylinder(radius, kPlinthHeight, 40).Move(kUp * kPlinthHeight / 2).Paint(Glossy(Palette::kSlate, 0.2f));
    plinth.Add(Torus(radius, 0.03f, 40).Move(kUp * kPlinthHeight).Paint(Glowing(Palette::kBrass)));
    return plinth;
}

/// A navy hall with brass pilasters and a lit arch behind each stand.
Shape Hall() {
    constexpr float kWall = 6.5f, kHeight = 12, kHalfLength = 30, kBay = 3;
    Shape hall = BoxBetween({-kHalfLength, -0.2f, -20}, {kHalfLength, 0, kWall}).Paint(Hex(0x2b3566));
    hall.Add(
        BoxBetween({-kHalfLength, 0, kWall}, {kHalfLength, kHeight, kWall + 1}).Gradient(Hex(0x34478f), Hex(0x151b3d)));
    hall.Add(BoxBetween({-kHalfLength, 0, kWall - 0.15f}, {kHalfLength, 0.25f, kWall}).Paint(Palette::kGold));
    // Twenty bays, from -30 up to 27. Each has a pilaster on its left edge and an arch in its
    // middle: the first bay has them at -30 and -28.5.
    for (float x = -kHalfLength; x < kHalfLength; x += kBay) {
        hall.Add(Box({0.14f, kHeight, 0.14f}).Move({x, kHeight / 2, kWall}).Paint(Palette::kGold));
        hall.Add(ExtrudeZ(Chamfered(kBay - 0.8f, 3.6f, 0.6f), 0.1f)
                     .Move({x + kBay / 2, 2.4f, kWall})
                     .Gradient(Hex(0x3fb8c9), Hex(0x3a55b0)));
    }
    hall.Add(Plinth(0.95f), kWeaponry).Add(Plinth(0.95f), kWardrobe).Add(Plinth(3.6f), kGarage);
    // The cone is 0.88 high and carries a plinth of 0.12, so the counter's top lies at exactly
    // `kCounterHeight`.
    hall.Add(Cone(0.42f, 0.3f, kCounterHeight - kPlinthHeight, 24)
                 .Move(kUp * (kCounterHeight - kPlinthHeight) / 2)
                 .Paint(Palette::kNavy),
             kCounter);
    hall.Add(Plinth(0.5f), kCounter + kUp * (kCounterHeight - kPlinthHeight));
    return hall;
}

// One state per stance, named after the enum value. Each can be entered from any other when the
// controller's parameter equals that value, so no transitions between pairs of stances are needed.
AnimGraph& DummyGraph() {
    auto& graph = Library::MakeAsset<AnimGraph>("PreviewDummy");
    AnimLayer& layer = graph.AddLayer();
    constexpr float kRepeatAfter = 1.8f, kFadeSeconds = 0.25f;
    for (const auto& [stance, clipName] : kStances) {
        const Ref<Clip> clip = HumanClip(clipName);
        const std::string name = EnumName(stance);
        AnimState& state = layer.Add(name, clip);
        // A clip that doesn't loop leads back to its own state, so a throw or a kick is shown
        // again and again while its stance is chosen.
        if (!clip->loop) state.Then(name, kRepeatAfter, kFadeSeconds);
        layer.AnyTo(name, {When::Is(PrevewAnimationController::kParameter, static_cast<int>(stance))}, kFadeSeconds);
    }
    return graph;
}

// The hero's model comes first, because the helper is wired to parts of it and
// `WeaponsPlaceholder` is looked up among them.
SceneObject& AddDummy(SceneObject& stand) {
    SceneObject& dummy = stand.AddChild("Dummy");
    AddHero(dummy);
    auto& helper = dummy.Add<PreviewStuffHelper>();
    WireStuffHelper(helper, dummy);
    helper.PreviewWeaponPlaceholder = dummy.FindBelow("WeaponsPlaceholder");
    auto& player = dummy.Add<AnimPlayer>();
    // The dummy keeps moving even when game time stands still.
    player.realTime = true;
    player.SetGraph(DummyGraph());
    dummy.Add<PrevewAnimationController>();
    auto& ik = dummy.Add<PreviewIKHandler>();
    // The targets for the left hand are children of the dummy, so they turn with it when the stand
    // is rotated.
    ik.leftIKHandTarget = dummy.AddChild("LeftHandTarget", {}, Quat::FromAngles(-90, 30, 0));
    ik.leftIKHandHint = dummy.AddChild("LeftElbowHint", {-0.5f, 0.9f, 0.1f});
    return dummy;
}

void AddCamera(GamePreviewControl& room) {
    for (const ShotSpec& spec : kShots) {
        // Steps back from the subject against the pitched view. Weaponry looks at (-3, 1.12, 0)
        // from 4.6 away at 6 degrees, so the camera stands near (-3, 1.60, -4.57). The sideways
        // yaw goes into the rotation only: if the position took it too, the subject would be back
        // in the middle of the screen.
        const Vec3 position = spec.subject - Quat::FromAngles(spec.pitch, 0, 0) * kForward * spec.distance;
        SceneObject& point = room.ShopObject->AddChild(EnumName(spec.shot) + "Shot", position,
                                                       Quat::FromAngles(spec.pitch, -kAsideDegrees, 0));
        room.CamPositionsToTransforms.push_back({spec.shot, point});
    }
    // Needs the loop above to have filled the list.
    const Pose first = room.CamPositionsToTransforms.front().CamTransform->LocalPose();
    auto& camera = room.ShopObject->AddChild("ShopCamera", first.position, first.rotation).Add<Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.farClip = 60;
    camera.backdrop = Backdrop::Color;
    camera.background = Palette::kInk;
    camera.layers = LayerBit(Layers::kDefault);
    room.PreviewCamera = camera;
    room.CameraLerpMult = 7;
}

void AddStands(GamePreviewControl& room, PreviewRotator& rotator) {
    constexpr float kThreeQuarterYaw = 125;
    // Adds a stand and registers it with the rotator, so that what stands on it can be turned.
    const auto stand = [&](const char* name, Vec3 position) -> SceneObject& {
        SceneObject& point = room.ShopObject->AddChild(name, position, Quat::FromYaw(kThreeQuarterYaw));
        rotator.RotatableTransforms.emplace_back(point);
        return point;
    };
    constexpr Vec3 kOnPlinth = kUp * kPlinthHeight;
    // Made without `stand`, so the rotator leaves it alone.
    SceneObject& away = room.ShopObject->AddChild("OffStage", kOffStage);
    // Vehicles and the dummy share this one stand. It is made once, so the rotator holds it once.
    SceneObject& garage = stand("GarageStand", kGarage + kOnPlinth);
    // Weaponry must stay first: `BuildShopScene` puts the dummy on the front entry.
    room.DummyPositionsToTransforms = {{GamePreviewDummyPos::Weaponry, stand("WeaponryStand", kWeaponry + kOnPlinth)},
                                       {GamePreviewDummyPos::Wardrobe, stand("WardrobeStand", kWardrobe + kOnPlinth)},
                                       {GamePreviewDummyPos::Garage, garage},
                                       {GamePreviewDummyPos::None, away}};
    room.ItemPositionsToTransforms = {
        {GamePreviewItemPos::Counter, stand("CounterStand", kCounter + kUp * (kCounterHeight + 0.35f))},
        {GamePreviewItemPos::Garage, garage},
        {GamePreviewItemPos::None, away}};
}

void BuildShopScene() {
    // The room is added to a scene that has a store. Opened by itself, it leads to the city, which adds it again.
    if (!Scenes::FindFirst<GameStoreControl>()) return Scenes::Load(SceneKeys::GameMode);

    SceneObject& root = SceneObject::Create("PreviewRoom");
    root.SetPosition(kRoomPlace);
    auto& room = root.Add<GamePreviewControl>();
    // Set before the helpers run, since they add their objects to it.
    room.ShopObject = root.AddChild("Room");
    room.ShopObject->Add<MeshView>(Hall().ToMesh()).castShadows = false;
    AddStands(room, root.Add<PreviewRotator>());
    AddCamera(room);
    room.PreviewDummy = AddDummy(*room.DummyPositionsToTransforms.front().DummyTransform);
}

}  // namespace

void DefineShopScene() { Scenes::Define(SceneKeys::Shop, BuildShopScene); }

}  // namespace Content
