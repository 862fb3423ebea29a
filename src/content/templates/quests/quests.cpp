/*
 * Registers the templates of quest points and quest items, and later builds a scene's quest
 * objects from them. DefineQuestContent has to run before AddQuests, which fetches those templates
 * by path. AddQuests gathers the quest list, prefabs, arrow, map marks and spontaneous start into
 * one GameEventControl on the "Quests" object, then adds missions, achievements, collectibles,
 * metro and intro. The one sandbox flag it works out at the start decides both whether the quest
 * timer exists and whether the intro plays.
 */
#include "content/templates/quests/quests.h"

#include "content/art/kit/solids.h"
#include "content/art/models/models.h"
#include "content/data/catalogue.h"
#include "content/data/story.h"
#include "content/screens/hud/map.h"
#include "content/screens/quests/quest_screens.h"
#include "content/templates/combat/pickups.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/view.h"
#include "engine/rig/close_up_fade.h"
#include "engine/storage/files.h"
#include "game/combat/pickups/pickups.h"
#include "game/core/keys.h"
#include "game/core/wiring/game_event.h"
#include "game/hero/player/game_manager.h"
#include "game/quests/authoring/quest_nodes.h"
#include "game/quests/event_control.h"
#include "game/quests/hero_follower.h"
#include "game/quests/missions/mission_control.h"
#include "game/quests/quest_points.h"
#include "game/quests/quest_timers.h"
#include "game/store/items/item.h"
#include "game/ui/hud/screen_markers.h"

namespace Content {
namespace {

// The items' path ends in a slash because a pickup type's name is appended to it, and AddQuests
// finds the items again by the same prefix.
constexpr const char *kStartPath = "Quests/QuestStart", *kPointPath = "Quests/QuestPoint",
                     *kVehiclePointPath = "Quests/QuestVehiclePoint", *kItemsPath = "Quests/Items/";
constexpr Color kStartColor = Palette::kYellow, kPointColor = Palette::kCyan;
/// Just after the intro and the daily reward.
constexpr float kFirstQuestSeconds = 11.2f;
// A scene built before this much real time has passed counts as the first of its run.
constexpr float kSandboxBeforeSeconds = 1;
constexpr int kOfferedWeapons[] = {ItemId::kShotgun, ItemId::kAssaultRifle, ItemId::kHeavyPistol, ItemId::kRevolver};
constexpr int kOfferedCars[] = {ItemId::kMuscleCar, ItemId::kRacer, ItemId::kSuperbike};

// Returns the beacon and not the root, so that a caller can reshape the light without resizing the
// trigger. The trigger has the beacon's radius of 1.
SceneObject& AddPointBody(SceneObject& root, Color color) {
    root.SetLayer(GameLayers::kCollisionSensor);
    root.Add<SphereCollider>(1.f, kUp * 0.5f).SetTrigger();
    return AddBeacon(root, color);
}

void DefinePoints() {
    Library::DefineTemplate(kStartPath, [](SceneObject& root) {
        AddPointBody(root, kStartColor);
        root.Add<GameQuestInStart>();
        root.Add<Target>().targetColor = kStartColor;
    });
    Library::DefineTemplate(kPointPath, [](SceneObject& root) {
        AddPointBody(root, kPointColor);
        root.Add<GameQuestPoint>();
    });
    Library::DefineTemplate(kVehiclePointPath, [](SceneObject& root) {
        SceneObject& beacon = AddPointBody(root, kPointColor);
        // Only the height doubles: the column goes from 1.7 to 3.4 while its ring still matches
        // the trigger, which sits on the root and isn't scaled.
        beacon.SetLocalScale({1, 2, 1});
        root.Add<GameQuestVehiclePoint>().look = beacon;
    });
}

void DefineQuestItems() {
    for (const GameQuestPickupType type : EnumValues<GameQuestPickupType>()) {
        Library::DefineTemplate(kItemsPath + EnumName(type), [type](SceneObject& root) {
            root.SetName(EnumName(type) + "QuestItem");
            auto& pickup = root.Add<GameQuestPick>();
            pickup.type = type;
            AddPickupBody(root, pickup, EnumName(type));
            // It is dropped from a metre up, and stays there.
            root.Get<SphereCollider>()->SetCenter({});
            // The visible parts move to the root's origin along with the collider, so what is seen
            // and what is touched stay together.
            for (SceneObject* child : root.Children()) child->SetLocalPosition({});
        });
    }
}

// The "Vehicle" child starts switched off and is handed to HeroFollower as the object for driving.
// Its body is kinematic, so neither gravity nor a collision can carry it away from the follower.
SceneObject& AddHeroFollower() {
    SceneObject& follower = SceneObject::Create("HeroFollower");
    SceneObject& vehicle = follower.AddChild("Vehicle");
    vehicle.SetLayer(GameLayers::kVehicleSource);
    vehicle.SetActive(false);
    vehicle.Add<Body>().SetKinematic(true);
    vehicle.Add<SphereCollider>(1.5f).SetTrigger();
    vehicle.Add<GameHeroSource>();
    follower.Add<HeroFollower>().whileDriving = vehicle;
    return follower;
}

/// Tilts the arrow's nose up while it points away from the camera and down while it points towards it: the camera
/// behind never sees it edge on, and a goal behind the camera never looks as if it lay ahead.
class ArrowTilt : public Component {
    void OnLateFrame() override {
        constexpr float kTilt = 22, kFullTiltAhead = 0.35f;
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        // The heading comes from the parent, which the tilt set below leaves alone. Flattening
        // both directions keeps the camera's own pitch out of the comparison.
        const Vec3 pointing = Object().Parent()->Forward().Flat().Normalized();
        const float ahead = Dot(pointing, camera->Object().Forward().Flat().Normalized());
        // The tilt grows with `ahead` and is full from 0.35 on: 0.175 gives -11 degrees, 0.35 and
        // above -22, and -0.35 and below +22. An arrow pointing straight sideways lies level.
        Object().SetLocalAngles({-kTilt * Clamp(ahead / kFullTiltAhead, -1.f, 1.f), 0, 0});
    }
};

/// The arrow switches itself on whenever a quest is marked, so that what hides it hides its holder, "QuestGuide".
SceneObject& AddDirectionArrow() {
    SceneObject& arrow = SceneObject::Create("QuestGuide").AddChild("QuestArrow");
    arrow.SetActive(false);
    SceneObject& model = arrow.AddChild("Model");
    // The tilt sits on the child because it overwrites all of its object's local angles, which on
    // the arrow itself would wipe out the heading.
    model.Add<ArrowTilt>();
    model.SetLocalScale(kOne * 0.75f);
    model.Add<MeshView>(ModelMesh("Arrow")).castShadows = false;
    // It floats where a camera pulled in over the hero's head comes to.
    model.Add<CloseUpFaded>();
    auto& pointer = arrow.Add<GameDirectionGameArrow>();
    pointer.Shift = kUp * 1.05f;
    pointer.AnimSpeed = 0.1f;
    return arrow;
}

GameStartousQuest& AddSpontaneousStart(SceneObject& root, const SceneObject& story, bool startsByItself) {
    auto& start = root.AddChild("SpontaneousStart").Add<GameStartousQuest>();
    start.probability = 1;
    start.timeBeforQuestRun = kFirstQuestSeconds;
    // The branches are the children of the story's first child, so that child has to stay first.
    for (SceneObject* branch : story.Child(0).Children()) start.spontaneousQuestBranches.emplace_back(branch);
    for (const int id : kOfferedWeapons) start.bunchOfWeaponRewards.emplace_back(CatalogueItem(id)->Object());
    for (const int id : kOfferedCars) start.bunchOfVehicleRewards.emplace_back(CatalogueItem(id)->Object());
    // Without the timer the start is still built and returned, so the quest manager has one in a
    // sandbox too.
    if (startsByItself) root.AddChild("SpontaneousTimer").Add<GameQuestTimerCore>();
    return start;
}

}  // namespace

// Builds an open tube of 20 sides and a disc in one mesh. The tube is two-sided, so it also shows
// to a camera standing within it.
SceneObject& AddBeacon(SceneObject& parent, Color color) {
    constexpr int kSides = 20;
    const Outline circle = Oval(1, 1, kSides);
    Shape light = Loft({RingAtY(circle, 0), RingAtY(circle, 1.7f)}, false).TwoSided();
    // Opacity is set per point, 0.65 at the foot and 0 at the top, and the alpha blend turns that
    // into a fade along the height.
    for (Shape::Point& point : light.points) point.surface = color.WithAlpha(point.position.y > 0 ? 0 : 0.65f);
    // The disc joins after the loop above, which would otherwise take its points, lying at 0.06,
    // for the top and make them invisible. The small lift keeps it from flickering against the
    // ground.
    light.Add(Floor(circle).Paint(color.WithAlpha(0.3f)), kUp * 0.06f);
    SceneObject& beacon = parent.AddChild("Beacon");
    beacon.Add<MeshView>(light.ToMesh(), Material::Unlit({}, nullptr, Blend::Alpha));
    return beacon;
}

// Each call adds a listener of its own, so one host can answer several channels.
void ListenTo(SceneObject& host, std::string_view path, Action response) {
    auto& listener = host.Add<GameEventListener>();
    listener.Event = Library::GetAsset<GameEvent>(path);
    listener.Response.Add(std::move(response));
}

void DefineQuestContent() {
    DefinePoints();
    DefineQuestItems();
    DefineCollectibles();
    DefineMissionContent();
    DefineBosses();
}

void AddQuests() {
    const bool isSandbox = Clock::RealNow() < kSandboxBeforeSeconds;
    SceneObject& root = SceneObject::Create("Quests");
    auto& quests = root.Add<GameEventControl>();
    const std::optional<std::string> list = Files::ReadAsset(kQuestListAsset);
    // The list is read right after this, so Fail must not return.
    if (!list) Fail(Format("The quest list {} is missing from {}", kQuestListAsset, Files::AssetFolder()));
    quests.SerializedQwests = *list;
    quests.QwestStartPrefab = Library::Template(kStartPath).Get<GameQuestInStart>();
    quests.QwestPointPrefab = Library::Template(kPointPath).Get<GameQuestPoint>();
    quests.QwestVehiclePointPrefab = Library::Template(kVehiclePointPath).Get<GameQuestVehiclePoint>();
    // Collects what DefineQuestItems registered, so a new pickup type needs no change here.
    for (const std::string& path : Library::Paths(kItemsPath))
        quests.questPickUps.push_back(Library::Template(path).Get<GameQuestPick>());
    quests.directionArrow = AddDirectionArrow();

    SceneObject& marks = root.AddChild("StartMarks");
    const QwestMakerNew& story = AddStory(root, marks);
    // AddStory is given `marks` to fill, so the map marks can only be added after it. They start
    // hidden.
    for (SceneObject* mark : marks.Children()) AddMapMark(*mark, MapSymbol::QuestStart).Object().SetActive(false);
    quests.MapMarksListTransform = marks;
    quests.MMMark = AddMapMark(root.AddChild("TargetMark"), MapSymbol::QuestTarget);
    quests.startSpontaniousQuest = AddSpontaneousStart(root, story.Object(), !isSandbox);

    AddQuestScreens(root.Add<GameQuestTimerControl>());
    quests.MissionManager = AddMissions(AddHeroFollower());
    HideDuringBossFights(*quests.directionArrow->Parent());
    AddAchievements(root);
    AddCollectibles();
    AddMetro();
    AddIntro(!isSandbox);
}

}  // namespace Content
