/*
 * Sets up three scenes that do not depend on each other. In the swarm, the units, the manager and
 * the buttons all meet in one UpdateContainer asset, found by its path. In the prototype scene,
 * input goes through PlayerController to PlayerMovement, while followers, a fountain and a fading
 * figure try out smaller components. The authoring bench pairs a source figure with a copy for the
 * pose tools and adds a crate and a switchable probe for the drawing helpers.
 */
#include "content/art/cast/people.h"
#include "content/art/clips/clips.h"
#include "content/art/effects/effects.h"
#include "content/art/kit/picture.h"
#include "content/art/kit/solids.h"
#include "content/art/models/models.h"
#include "content/scenes/workshops/workshop.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/particles.h"
#include "engine/render/texture.h"
#include "game/devtools/prototypes/experiments.h"
#include "game/devtools/prototypes/prototype_player.h"
#include "game/devtools/tools/authoring.h"
#include "game/devtools/tools/developer_view.h"
#include "game/devtools/tools/meters.h"
#include "game/devtools/tools/update_loop.h"
#include "game/ui/hud/level_ui.h"

// The update loop's swarm, the prototype player, and the bench of authoring tools.
namespace Content {
namespace {

constexpr const char *kContainerPath = "Workshops/Units", *kUnitPath = "Workshops/Unit";
constexpr int kUnits = 3000;

void BuildUnit(SceneObject& root) {
    // Thousands of clones share the scene, so casting shadows would add shadow work for each of
    // them.
    root.Add<MeshView>(Gem(0.5f).Paint(Palette::kOrange).ToMesh()).castShadows = false;
    // Looked up by path, so that each clone refers to the same container that BuildSwarm hands to
    // the manager.
    root.Add<SimpleUnit>().m_Container = Library::GetAsset<UpdateContainer>(kContainerPath);
}

void BuildSwarm() {
    const Workshop shop("One loop moves them all", {0, 0, -110}, {0, 5, 0});
    const Ref<UpdateContainer> units = Library::GetAsset<UpdateContainer>(kContainerPath);
    SceneObject& swarm = SceneObject::Create("Swarm");
    swarm.Add<UpdateManager>().m_container = units;
    const Ref<Spawner> spawner = swarm.Add<Spawner>();
    spawner->count = kUnits;
    spawner->m_Prefab = Library::Template(kUnitPath);

    // The outer call fixes `on`, and the inner function is the button's action. It holds copies of
    // the references, so it outlives this function, and it walks the list at the time of the
    // click, so units spawned since the scene was built are included.
    const auto switchAll = [units, spawner](bool on) {
        return [=] {
            spawner->SetEnabled(on);
            for (const Ref<SimpleUnit>& unit : units->m_Details) unit->SetEnabled(on);
        };
    };
    shop.AddButton("Disable", switchAll(false));
    shop.AddButton("Enable", switchAll(true));
    shop.AddButton("Disable Half", [units, spawner] {
        spawner->SetEnabled(false);
        // Even places run and odd ones rest: of 3000 units, 0, 2, up to 2998 stay enabled, which
        // makes 1500. The objects themselves are all set active, so the resting half stays in the
        // scene with only its component off.
        for (int i = 0; i < Count(units->m_Details); ++i) {
            units->m_Details[i]->Object().SetActive(true);
            units->m_Details[i]->SetEnabled(i % 2 == 0);
        }
    });
    shop.AddButton("Gather", [units] {
        // Moves resting units too, so both spread gauges drop to 0 until units move away again.
        for (const Ref<SimpleUnit>& unit : units->m_Details) unit->Object().SetPosition({});
    });
    shop.AddGauge("units", [units] { return static_cast<float>(units->m_Details.size()); });
    // How far the furthest of the moving or of the resting units is from the centre.
    const auto spread = [units](bool moving) {
        // Sorts units by their UpdateMe flag, not by whether the component is enabled. Moving
        // units at distances 3 and 7 read 7. A reading of 0 means that no unit matches or that
        // those which do are at the centre.
        return [units, moving] {
            float furthest = 0;
            for (const Ref<SimpleUnit>& unit : units->m_Details) {
                if (unit->UpdateMe == moving) furthest = std::max(furthest, unit->Object().Position().Length());
            }
            return furthest;
        };
    };
    shop.AddGauge("spread", spread(true));
    shop.AddGauge("restingSpread", spread(false));
    Ui::Text(shop.canvas, "Rate", Ui::AlongBottom(60, 24), "").Object().Add<GameFPSCounter>();
}

/// Feeds the gamepad's stick, or else W, A, S and D, to the prototype's controller.
class PrototypeInput : public Component, public PlayerControl::IMovementActions {
public:
    // Keeps the last value until the next callback, because OnFrame needs a direction in each
    // frame and not just when the stick changes.
    void OnInput(const StickAction& context) override { stick = context.value; }

private:
    void OnEnable() override {
        *control = std::make_unique<PlayerControl>();
        (*control)->Movement().SetCallbacks(this);
        (*control)->Enable();
    }
    // OnEnable makes a new control each time, so the disposed one is not used again.
    void OnDisable() override { (*control)->Dispose(); }
    void OnFrame() override {
        // Opposite keys cancel out: D alone gives 1, A alone -1, both together 0.
        const auto axis = [](Key more, Key less) { return static_cast<float>(Input::Held(more) - Input::Held(less)); };
        // Stick and keys are added and then limited to length 1. D and W give (1, 1), of length
        // 1.41, which becomes about (0.71, 0.71), so a diagonal is no faster than a straight line.
        Get<PlayerController>()->Move(LimitLength(stick + Vec2{axis(Key::D, Key::A), axis(Key::W, Key::S)}, 1));
    }

    // A unique_ptr cannot be copied, so it is kept out of cloning; each instance gets its own
    // control in OnEnable.
    NotCloned<std::unique_ptr<PlayerControl>> control;
    Vec2 stick;
};

// The person has to be added before the pose is struck, as the pose applies to the body that
// AddPerson builds. `look` also becomes the object's name.
SceneObject& AddStatue(std::string_view look, std::string_view pose, Vec3 position, float yaw = 0) {
    SceneObject& statue = SceneObject::Create(std::string(look));
    statue.SetPose(position, Quat::FromYaw(yaw));
    AddPerson(statue, look);
    StrikePose(statue, pose);
    return statue;
}

// Makes one follower that is moved without a body and one with a body, to compare the two. Each
// has its own lure, a child of the player and so carried along; the different heights, 3.1 and
// 2.4, keep the followers from heading for the same point.
void AddFollowers(SceneObject& player) {
    for (bool withBody : {false, true}) {
        SceneObject& ball = AddShape({}, "Follower", Gem(0.3f).Paint(withBody ? Palette::kRed : Palette::kTeal),
                                     {-4, 5, withBody ? 5.f : -5.f});
        auto& follower = ball.Add<PlayerTesting>();
        follower.target = player.AddChild("Lure", {0, withBody ? 2.4f : 3.1f, 0});
        follower.isRb = withBody;
        // Kinematic, so gravity and collisions do not push the ball and only the follower's own
        // movement counts.
        if (withBody) (follower.rb = ball.Add<Body>())->SetKinematic(true);
    }
    SceneObject& fountain = SceneObject::Create("Fountain");
    fountain.SetPosition({4, 1, 6});
    AddEffect(fountain, "Jet").settings.lifetime = 1.5f;
    fountain.Add<TestingDemo>().Target = player;
}

void BuildPrototype() {
    const Workshop shop("W A S D or a gamepad", {-17, 9, 0}, {4, 2, 0});
    shop.AddFloor(120);
    AddBlock({-2, 1.5f, 0}, {8, 3, 8}, Palette::kSandstone);
    // The block is 3 high and centred at 1.5, so its top is at 3 and the player starts 0.1 above
    // it. It spans x from -6 to 2, and walking off an edge leads to a fall of 3 to the floor.
    SceneObject& player = AddStatue("Skater", "HeroIdle", {-4, 3.1f, 0});
    // The figure's origin is at its feet, so the capsule is raised by half its height to cover the
    // body.
    player.Add<CapsuleCollider>(0.35f, kPersonHeight, kUp * kPersonHeight / 2);
    const Ref<PlayerMovement> movement = player.Add<PlayerMovement>();
    movement->characterMovement = player.Add<CapsuleMover>();
    const Action landed = shop.Counter("landings");
    // Called for leaving the ground as well as for reaching it; only the latter counts as a
    // landing.
    movement->OnGroundChanged = [landed](bool grounded) {
        if (grounded) landed();
    };
    auto& controller = player.Add<PlayerController>();
    controller.cam = shop.camera.Get<Camera>();
    controller.playerMovement = movement;
    player.Add<PrototypeInput>();
    AddFollowers(player);

    SceneObject& ghost = AddStatue("Zombie", "Shamble", {6, 0, -5}, -90);
    auto& fader = ghost.Add<GameTesting>();
    // Must be set before the opacity gauge below, which copies this reference when it is made.
    fader.skinnedMeshRenderer = ghost.GetBelow<SkinnedView>();
    shop.AddButton("Fade", {&fader, &GameTesting::StartFade});
    shop.AddButton("Log On Disable", [probe = Self(&ghost.Add<Testing3>())] { probe->SetEnabled(!probe->Enabled()); });
    for (int axis = 0; axis < 3; ++axis)
        shop.AddGauge(std::string(1, "xyz"[axis]), [movement, axis] { return movement->Object().Position()[axis]; });
    // Only the level part of the velocity is measured, so a straight fall reads 0.
    shop.AddGauge("speed", [movement] { return movement->characterMovement->velocity.Flat().Length(); });
    shop.AddGauge("opacity", [view = fader.skinnedMeshRenderer] { return view->SharedMaterial()->color.a; });
}

/// Nine icons in a grey row above a row in colour.
void FillIconSheet(FormationSwitches::Sheet& sheet) {
    constexpr int kSize = FormationSwitches::kIconSize;
    // Nine icons need a width of 8 pitches plus one icon, which has to fit into the 296 pixels.
    // Another model or a larger pitch needs a wider texture.
    sheet.texture = std::make_shared<Texture>(296, 2 * kSize);
    int x = 0;
    for (const char* model : {"Star", "Shield", "Crown", "Coin", "Gem", "Energy", "Cog", "Trophy", "Gift"}) {
        Shape shape = ModelNamed(model).Whole();
        for (int y : {0, kSize}) {
            sheet.texture->SetBlock(x, y, kSize, kSize,
                                    DrawPicture(shape, {.width = kSize, .height = kSize})->Pixels());
            // Repainting after the first picture makes the second one grey. The colour row must
            // therefore be drawn first, at y 0, as the model's own colours are lost here.
            shape.Paint(Palette::kSteel);
        }
        x += FormationSwitches::kIconPitch;
    }
}

MotorcicleHandsPositionController& AddRiderPose(SceneObject& person) {
    auto& pose = person.Add<MotorcicleHandsPositionController>();
    // The component serves only as a holder of bones and recorded states; left enabled, it could
    // move the arms itself.
    pose.SetEnabled(false);
    const HumanBone bones[] = {HumanBone::LeftUpperArm, HumanBone::LeftForearm, HumanBone::RightUpperArm,
                               HumanBone::RightForearm};
    // Runs parallel to `bones`: entry i here receives bone i, so both lists must keep the same
    // order and length.
    RiderPose::BoneHandler* handlers[] = {&pose.LeftArm.Upperarm, &pose.LeftArm.Forearm, &pose.RightArm.Upperarm,
                                          &pose.RightArm.Forearm};
    for (int i = 0; i < Count(bones); ++i) handlers[i]->bone = BoneOf(person, bones[i]);
    return pose;
}

void AddPoseTools(const Workshop& shop) {
    SceneObject& source = AddStatue("Jogger", "Cheer", {-1, 0, 0}, 180);
    SceneObject& copy = AddStatue(Looks::kDummy, "CrouchIdle", {1, 0, 0}, 180);
    auto& tweaker = copy.Add<GameTransformTweaker>();
    tweaker.TargetTransform = source.At("metarig");
    tweaker.ChangeableTransform = copy.At("metarig");
    tweaker.recursive = tweaker.copyLocalValue = tweaker.copyPosition = tweaker.copyRotation = true;
    // A chain of bones cannot be deeper than the number of bones, so twice that number never cuts
    // the copying short.
    tweaker.howDeep = 2 * kBoneCount;
    shop.AddButton("Copy Pose", {&tweaker, &GameTransformTweaker::Tweak});
    // Watches the copy, so pressing Copy Pose shows here when the crouching figure takes on the
    // cheering one's hips.
    shop.AddGauge("hipsHeight", [hips = Self(&BoneOf(copy, HumanBone::Hips))] { return hips->Position().y; });

    auto& recorder = copy.Add<CopyRotationDrivableVehicle>();
    // Each side needs a rider pose with its arm bones bound before a record button is pressed.
    recorder.rootTarget = AddRiderPose(source);
    recorder.templateTarget = AddRiderPose(copy);
    shop.AddButton("Record Left",
                   {&recorder, &CopyRotationDrivableVehicle::ButtonCopyRotationDrivableVehicle_TurnLeftState});
    shop.AddButton("Record Middle",
                   {&recorder, &CopyRotationDrivableVehicle::ButtonCopyRotationDrivableVehicle_MiddleState});
    shop.AddButton("Record Right",
                   {&recorder, &CopyRotationDrivableVehicle::ButtonCopyRotationDrivableVehicle_TurnRightState});
    shop.AddGauge("recordedElbow",
                  [pose = recorder.templateTarget] { return pose->LeftArm.Forearm.MiddleState.rotation.x; });
}

/// Draws the viewport sample, which nothing else calls.
class SamplePass : public Component {
    // Expects an Example on the same object, which AddProbes adds to the probe just before this
    // component.
    void OnGui() override { Get<Example>()->VPToScreenPtExample(); }
};

void AddProbes(const Workshop& shop) {
    SceneObject& crate = SceneObject::Create("Crate");
    crate.SetPose({2.8f, 0.5f, 1}, Quat::FromYaw(25));
    auto& gizmo = crate.Add<ColliderValueGizmo>();
    gizmo.collider = crate.Add<BoxCollider>();
    gizmo.mesh = Gem(0.5f).ToMesh();
    gizmo.Color = Colors::kYellow;
    auto& boxes = crate.Add<GameDrawAllBoxColliders>();
    boxes.m_Draw = true;
    boxes.m_Color = Colors::kCyan.WithAlpha(0.35f);
    // The selection belongs to the class and not to one view, so setting it here has the crate
    // selected from the start, without a click.
    crate.Add<DeveloperView>();
    *DeveloperView::selected = crate;
    crate.Add<GUIController>();

    SceneObject& probe = SceneObject::Create("Probe");
    auto& coordinates = probe.Add<GetUIWorldCoordinates>();
    coordinates.uiElement = probe.AddChild("Element", {0, 2.3f, 0}).Add<UiRect>();
    coordinates.mainCamera = shop.camera.Get<Camera>();
    // A root of its own and not a child of the probe, so it stays in view while the probe is
    // switched off.
    coordinates.player = AddShape({}, "Marker", Gem(0.15f).Paint(Palette::kGold));
    // Borrows the icon sheet's texture as a ready picture, which relies on DefineSandboxes having
    // registered the sheet with its filler.
    probe.Add<Example>().bottomPanel =
        Library::GetAsset<FormationSwitches::Sheet>(FormationSwitches::kSheetPath).texture;
    probe.Add<SamplePass>();
    // Switched off only after it is fully set up; the Probe button then flips it on and off.
    probe.SetActive(false);
    shop.AddButton("Probe", [probe = Self(&probe)] { probe->SetActive(!probe->Active()); });
}

void BuildAuthoringBench() {
    const Workshop shop("Authoring tools", {0, 2, -7}, kUp);
    shop.AddFloor(30);
    AddPoseTools(shop);
    AddProbes(shop);
    shop.AddButton("Erase All Saves", {&shop.canvas.Add<ClearPrefsButton>(), &ClearPrefsButton::Click});
    // Asks the profile anew at each reading, so a change made by erasing the saves shows up
    // without a reload.
    shop.AddGauge("levelOneOpen", [] { return LevelsProfile::GetLevelInfo(1).IsAvailable ? 1.f : 0.f; });
}

}  // namespace

void DefineSandboxes() {
    // Registered without a filler, unlike the icon sheet, so the container starts empty and is
    // filled by the units.
    Library::DefineAsset<UpdateContainer>(kContainerPath);
    Library::DefineAsset<FormationSwitches::Sheet>(FormationSwitches::kSheetPath, FillIconSheet);
    Library::DefineTemplate(kUnitPath, BuildUnit);
    Scenes::Define("UnitSwarm", BuildSwarm);
    Scenes::Define("PrototypePlayer", BuildPrototype);
    Scenes::Define("AuthoringBench", BuildAuthoringBench);
}

}  // namespace Content
