#include "content/templates/hero/hero.h"

#include "content/art/cast/scarf.h"
#include "content/city/city_plan.h"
#include "driver.h"
#include "engine/anim/anim_player.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/skinning.h"
#include "engine/render/view.h"
#include "engine/render/viewpoint.h"
#include "engine/rig/orbit_rig.h"
#include "engine/ui/query.h"
#include "game/camerakit/collision/cam_collision.h"
#include "game/camerakit/config/presets.h"
#include "game/camerakit/effects/effects.h"
#include "game/camerakit/modes/mode.h"
#include "game/combat/weapons/weapon.h"
#include "game/core/app/manager.h"
#include "game/core/core.h"
#include "game/core/save/data_manager.h"
#include "game/hero/camera/cam_manager.h"
#include "game/hero/camera/camera_manager.h"
#include "game/hero/camera/underwater_effect.h"
#include "game/hero/input/control_panels.h"
#include "game/hero/motion/hero_anim_controller.h"
#include "game/hero/motion/physics_support.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_die_manager.h"
#include "game/hero/player/player_manager.h"
#include "game/hero/powers/character_kick.h"
#include "game/hero/powers/player_skill.h"
#include "game/hero/powers/target_manager.h"
#include "game/ui/popups/base_popup.h"
#include "game/vehicles/core/vehicle.h"
#include "game/vehicles/interaction/interaction_controller.h"

// The hero's state, the way into the city, and the set-up commands that place him and things around him.

namespace Playtest {
namespace {

/// The splashes on the water (his, his vehicle's and people's) and his strokes' ripples, while they play.
int WaterSplashes() {
    return int(std::ranges::count_if(Scenes::FindAll<ParticleEmitter>(), [](const Ref<ParticleEmitter>& emitter) {
        const std::string& name = emitter->Object().Name();
        return name.starts_with("WaterSplash") || name.starts_with("SwimRipple");
    }));
}

/// Play counts as begun once nothing has interrupted it for this long.
constexpr float kCalmSeconds = 2;
constexpr float kStartUpLimitSeconds = 180, kPopupPauseSeconds = 0.5f;
constexpr float kSpawnDistance = 6;

Player& Hero() {
    if (!FindHero()) Fail("this scene has no hero");
    return *FindHero();
}

Ref<GameHeroDrivableVehicle> Vehicle() {
    return Player::InVehicle() ? CharacterInteractionController::Instance()->LastDrivableVehicle : nullptr;
}

/// His loose parts: how far the scarf's tip is from where it hangs at rest, how far the charm is from its loop and how
/// many degrees it swings from hanging straight down, and how far the left hand's grip is from the foregrip of the gun
/// in hand, if it has one. Null while a seat holds his skeleton.
Json DescribeLooseParts(const Player& hero) {
    Json parts;
    SceneObject& model = *hero.rootModel;
    const Ref<SceneObject> scarf = model.FindBelow("scarf"), loop = model.FindBelow("CharmLoop");
    if (!scarf || !loop) return {};
    const std::size_t tip = Content::Scarf::kRest.size() - 1;
    const Vec3 tipAtRest =
        scarf->ToWorld(Content::Scarf::kRest[tip] - Content::RestPosition(Content::HumanBone::Chest));
    parts.Set("scarfOn", scarf->Get<Content::Scarf>()->Enabled());
    parts.Set("scarfTip", ToJson(Distance(scarf->At(Format("scarf.{}", tip)).Position(), tipAtRest)));
    const Vec3 cord = loop->At("Charm").Position() - loop->Position();
    parts.Set("charmDistance", ToJson(cord.Length()));
    parts.Set("charmSwing", ToJson(AngleBetween(cord, -kUp)));
    const Ref<GameHeroWeapon> weapon = hero.CurrentWeapon();
    const Ref<SceneObject> foregrip = weapon ? weapon->Object().FindBelow("Foregrip") : nullptr;
    const Ref<SceneObject> grip = model.FindBelow("LeftWeaponsPlaceholder");
    parts.Set("gripGap",
              foregrip && foregrip->Active() ? ToJson(Distance(grip->Position(), foregrip->Position())) : Json());
    parts.Set("armHold", ToJson(model.GetBelow<GameRealFixedJoint>(Search::All)->Transition));
    return parts;
}

/// In a vehicle: how far his hips are from where the seat wants them.
Json SeatGap() {
    const CharacterInteractionController& seat = *CharacterInteractionController::Instance();
    if (!seat.CharacterHips() || !seat.DriverHips()) return {};
    return ToJson(Distance(seat.CharacterHips()->Position(), seat.DriverHips()->Position()));
}

Json Describe(Player& hero) {
    Json state;
    const HeroAnimController& moves = *hero.animController;
    const Ref<SceneObject> hips = hero.GetRagdollHips();
    const Ref<GameHeroDrivableVehicle> vehicle = Vehicle();
    const SceneObject& standIn = vehicle ? vehicle->Object() : hips ? *hips : hero.Object();
    state.Set("position", ToJson(standIn.Position()));
    state.Set("health", ToJson(hero.Health->Current));
    state.Set("stamina", ToJson(hero.stats.stamina.Current));
    state.Set("moveState", std::string(EnumName(hero.State())));
    state.Set("weapon", hero.CurrentWeapon() ? Json(hero.CurrentWeapon()->Name) : Json());
    state.Set("vehicle", vehicle ? Json(ReplaceAll(vehicle->Object().Name(), "(Clone)", "")) : Json());
    state.Set("toCar", hero.MoveToCar);
    state.Set("atTheWheel", CharacterInteractionController::Instance()->IsAtTheWheel());
    state.Set("seatGap", vehicle ? SeatGap() : Json());

    state.Set("yaw", ToJson(Heading(standIn.Forward())));
    state.Set("speed", ToJson(standIn.Get<Body>()->Velocity().Flat().Length()));
    state.Set("animState", std::string(EnumName(moves.CurAnimState())));
    state.Set("clip", moves.MainAnimator->State().name.Name());
    state.Set("armsClip", moves.MainAnimator->State(1).name.Name());
    state.Set("onGround", moves.AnimOnGround);
    state.Set("gliding", moves.IsGliding());
    state.Set("rope", moves.IsRopeFlying());
    state.Set("swimming", hero.IsSwiming);
    state.Set("splashes", WaterSplashes());
    state.Set("ragdoll", bool(hips));
    state.Set("dead", hero.Dead);
    state.Set("robot", hero.IsTransformer);
    state.Set("invulnerable", hero.RDCollInvul());
    state.Set("headFollowsView", moves.useIKLook);
    state.Set("kicking", *CharacterKick::isInKickState);
    state.Set("diedInCar", PlayerDieManager::Instance()->dieInCar);
    state.Set("fireballsAloft", Count(Scenes::FindAll<Skill_1>()));
    state.Set("fireballs", DataManager::Instance()->GameInfoPrefs().numberSkill_1_FireBall);
    state.Set("lightnings", DataManager::Instance()->GameInfoPrefs().numberSkill_2_Lightning);
    state.Set("insideFrames", HeroInsideFrames());
    state.Set("lastInside", LastHeroInside());
    if (!hero.IsTransformer) state.Set("looseParts", DescribeLooseParts(hero));
    return state;
}

/// The camera kit as the game drives it: the current mode, its sub-mode, the collision's and the playing effects.
Json DescribeKit(const Camera& camera) {
    Json kit;
    const Ref<GameCamModeCore2> mode = CamManager::Instance()->currMode;
    kit.Set("mode", mode ? std::string(EnumName(mode->Type())) : std::string());
    kit.Set("subMode", mode && mode->Configuration() ? mode->Configuration()->GetCurrentMode() : std::string());
    const Ref<GameCamCollision> collision = GameCamCollision::Instance();
    const Ref<GameCollisionSetup> collisionSet = collision ? collision->Get<GameCollisionSetup>() : nullptr;
    kit.Set("collision", collisionSet ? collisionSet->GetCurrentMode() : std::string());
    std::string playing;
    for (const Ref<EffectOfCam::GameCameraEff>& effect : camera.Object().GetAll<EffectOfCam::GameCameraEff>()) {
        const EffectOfCam::GameCameraEff& shown = *effect;
        if (shown.Playing()) playing += ClassName(typeid(shown)) + " ";
    }
    kit.Set("effects", playing);
    return kit;
}

/// What shows the hero's body: the ragdoll that lies in his place while he is limp, or else himself.
SceneObject& ShownBody(const Player& hero) {
    const Ref<SceneObject> ragdoll = hero.CurrentRagdoll();
    return ragdoll && ragdoll->Active() ? *ragdoll : hero.Object();
}

/// Whether the close-up fade has thinned the hero out to less than half.
bool IsFadedOut(const Player& hero) {
    constexpr float kFadedOut = 0.5f;
    float opacity = 0;
    for (const Ref<View>& view : ShownBody(hero).GetAllBelow<View>())
        if (view->Enabled() && view->Object().Active()) opacity = std::max(opacity, view->opacity);
    return opacity < kFadedOut;
}

/// The skeleton that his body is shown by, however he is posed: the ragdoll's limbs while he is limp.
Ref<AnimPlayer> ShownSkeleton(const Player& hero) { return ShownBody(hero).Get<AnimPlayer>(); }

/// How much of the hero the picture shows: the share of his limbs' joints that lie within it, beyond the near plane,
/// and none while the close-up fade has thinned him out to less than half. With `unhidden`, only those that no part of
/// the vehicle he gets into, drives or leaves hides. `last` ends the joints counted, from his hips: his hands' end
/// those of his upper body.
float HeroInView(const Camera& camera, const Player& hero, bool unhidden = false,
                 HumanBone last = HumanBone::RightToes) {
    const Ref<AnimPlayer> animation = ShownSkeleton(hero);
    if (!animation || IsFadedOut(hero)) return 0;
    const Vec3 eye = camera.Object().Position();
    int joints = 0, seen = 0;
    for (int bone = int(HumanBone::Hips); bone <= int(last); ++bone) {
        const Ref<SceneObject> joint = animation->Bone(HumanBone(bone));
        if (!joint) continue;
        ++joints;
        const Vec3 at = camera.WorldToViewport(joint->Position());
        seen += at.x > 0 && at.x < 1 && at.y > 0 && at.y < 1 && at.z > camera.nearClip &&
                !(unhidden && HisVehicleHides(eye, joint->Position()));
    }
    return joints > 0 ? float(seen) / float(joints) : 0;
}

/// Where his head lies in the picture, from its lower left corner to its upper right one, and how far ahead of the eye.
Json HeadInPicture(const Camera& camera, const Player& hero) {
    const Ref<AnimPlayer> animation = ShownSkeleton(hero);
    const Ref<SceneObject> head = animation ? animation->Bone(HumanBone::Head) : nullptr;
    return head ? ToJson(camera.WorldToViewport(head->Position())) : Json();
}

/// A coarse picture of which of its cells something drawn covers: enough to weigh a share of the screen.
class CoverRaster {
public:
    static constexpr int kColumns = 160, kRows = 90;

    explicit CoverRaster(const Viewpoint& viewpoint) : viewpoint(viewpoint) {}

    /// Marks the cells whose middles the triangle covers, as far as it lies beyond the near plane.
    void Add(Vec3 a, Vec3 b, Vec3 c) {
        // Cut at the near plane: what lies before it is not drawn, and would not project.
        std::vector<Vec3> kept;
        const std::array<Vec3, 3> corners{a, b, c};
        const auto depth = [&](Vec3 p) { return Dot(p - viewpoint.pose.position, viewpoint.pose.rotation * kForward); };
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vec3 from = corners[i], to = corners[(i + 1) % corners.size()];
            const float fromBeyond = depth(from) - viewpoint.nearClip, toBeyond = depth(to) - viewpoint.nearClip;
            if (fromBeyond >= 0) kept.push_back(from);
            if ((fromBeyond >= 0) != (toBeyond >= 0))
                kept.push_back(Mix(from, to, fromBeyond / (fromBeyond - toBeyond)));
        }
        std::vector<Vec2> shown;
        for (const Vec3 point : kept) {
            const Vec3 at = viewpoint.WorldToViewport(point);
            shown.push_back({at.x * kColumns, at.y * kRows});
        }
        for (size_t i = 1; i + 1 < shown.size(); ++i) Fill(shown[0], shown[i], shown[i + 1]);
    }

    float Share() const { return float(std::ranges::count(cells, true)) / float(cells.size()); }

private:
    void Fill(Vec2 a, Vec2 b, Vec2 c) {
        const auto edge = [](Vec2 from, Vec2 to, Vec2 p) {
            return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
        };
        const float area = edge(a, b, c);
        if (std::abs(area) < kNoLength) return;
        const int left = std::max(int(std::floor(std::min({a.x, b.x, c.x}))), 0);
        const int right = std::min(int(std::ceil(std::max({a.x, b.x, c.x}))), kColumns);
        const int bottom = std::max(int(std::floor(std::min({a.y, b.y, c.y}))), 0);
        const int top = std::min(int(std::ceil(std::max({a.y, b.y, c.y}))), kRows);
        for (int row = bottom; row < top; ++row)
            for (int column = left; column < right; ++column) {
                const Vec2 middle{column + 0.5f, row + 0.5f};
                // Either way round: a triangle seen from behind is drawn too where it has no back to cull.
                const float ab = edge(a, b, middle) * area, bc = edge(b, c, middle) * area,
                            ca = edge(c, a, middle) * area;
                if (ab >= 0 && bc >= 0 && ca >= 0) cells[size_t(row * kColumns + column)] = true;
            }
    }

    Viewpoint viewpoint;
    std::vector<bool> cells = std::vector<bool>(size_t(kColumns * kRows));
};

/// What `view` draws, posed as it is drawn, in world space.
std::vector<Vec3> DrawnCorners(const MeshView& view) {
    const Mesh& mesh = *view.mesh;
    std::vector<Vec3> corners;
    if (const auto* skinned = dynamic_cast<const SkinnedView*>(&view); skinned && !mesh.skin.empty()) {
        std::vector<Mat4> bones;
        skinned->AppendSkinMatrices(bones);
        std::vector<Vertex> posed;
        AppendPosed(mesh, bones, posed);
        for (const Vertex& vertex : posed) corners.push_back(vertex.position);
    } else {
        const Mat4 world = view.Object().WorldMatrix();
        for (const Vertex& vertex : mesh.vertices) corners.push_back(world.Point(vertex.position));
    }
    return corners;
}

/// How much of the picture the hero covers as he is drawn: the share of a coarse grid over the picture that the
/// triangles of his shown meshes, posed by his bones, lie on. None while the close-up fade has thinned him out.
float HeroCover(const Camera& camera, const Player& hero) {
    if (IsFadedOut(hero)) return 0;
    CoverRaster raster(camera.ViewpointFor(camera.Aspect()));
    for (const Ref<MeshView>& view : ShownBody(hero).GetAllBelow<MeshView>()) {
        if (!view->Enabled() || !view->IsShown() || !view->mesh) continue;
        const std::vector<Vec3> corners = DrawnCorners(*view);
        const std::vector<std::uint32_t>& indices = view->mesh->indices;
        for (size_t i = 0; i + 2 < indices.size(); i += 3)
            raster.Add(corners[indices[i]], corners[indices[i + 1]], corners[indices[i + 2]]);
    }
    return raster.Share();
}

Json Describe(const Camera& camera, const Player& hero) {
    Json state;
    state.Set("rig", std::string(EnumName(CameraManager::Instance()->curCameraType)));
    state.Set("position", ToJson(camera.Object().Position()));
    state.Set("yaw", ToJson(Heading(camera.Object().Forward())));
    const Vec3 forward = camera.Object().Forward();
    state.Set("pitch", ToJson(Degrees(std::atan2(forward.y, forward.Flat().Length()))));  // Up positive.
    state.Set("fov", ToJson(camera.fieldOfView));
    state.Set("toTarget",
              ToJson(Distance(camera.Object().Position(), CamManager::Instance()->CameraTarget->Position())));
    state.Set("underwater", GameUnderwaterEff::Instance()->IsOn());
    state.Set("onTarget", bool(TargetManager::Instance()->AutoAimTarget));
    state.Set("autoAim", TargetManager::Instance()->UseAutoAim);
    state.Set("controls", std::string(EnumName(GameControlPopupManager::Instance()->curControlType)));
    state.Set("kit", DescribeKit(camera));
    state.Set("insideFrames", CameraInsideFrames());
    state.Set("lastInside", LastCameraInside());
    state.Set("heroInView", ToJson(HeroInView(camera, hero)));
    state.Set("heroUnhidden", ToJson(HeroInView(camera, hero, true)));
    state.Set("heroUpperInView", ToJson(HeroInView(camera, hero, false, HumanBone::RightHand)));
    state.Set("heroHeadAt", HeadInPicture(camera, hero));
    state.Set("toHisVehicle", ToJson(ToHisVehicle(camera.Object().Position())));
    state.Set("heroCover", ToJson(HeroCover(camera, hero)));
    return state;
}

const StateSource kHeroState([](Json& state) {
    const Ref<Player> hero = FindHero();
    state.Set("hero", hero ? Describe(*hero) : Json());
    if (hero) state.Set("camera", Describe(*CamManager::Instance()->SceneCamera, *hero));
});

Ref<BasePopup> TopPopup() {
    const Ref<PopupManager> manager = PopupManager::Instance();
    const std::vector<Ref<BasePopup>> open = manager ? manager->OpenPopups() : std::vector<Ref<BasePopup>>{};
    return open.empty() ? nullptr : open.back();
}

/// Taps what gets a player past an ad, a dialogue or a popup, taking no reward where there is a choice.
void TapAWayOut(Driver& driver) {
    const std::vector<UiQuery::Control> controls = UiQuery::Controls();
    for (const std::string_view name : {"SkipAd", "Close", "Skip", "Ok", "Claim", "Continue"})
        for (const UiQuery::Control& control : controls)
            if (control.point && control.interactable && control.object->Name() == name)
                return driver.TapPoint(*control.point);
}

bool InControl() {
    const Ref<Player> hero = FindHero();
    if (!hero || !hero->IsLive() || !hero->animController->AnimOnGround) return false;
    const Ref<SceneObject> stick = UiQuery::Find("MoveStick");
    return !Manager::Instance()->isIntro && Clock::TimeScale() > 0 && !TopPopup() && stick &&
           UiQuery::PointHitting(*stick);
}

const Command kEnterCity("enter-city", "", [](Driver& driver, const Args&) {
    float calm = 0;
    for (float elapsed = 0; calm < kCalmSeconds; elapsed += kPopupPauseSeconds) {
        if (elapsed > kStartUpLimitSeconds) Fail("the hero never came under control");
        if (Scenes::Current().Name() == SceneKeys::Menu && UiQuery::Find("Play") && !TopPopup()) driver.Tap("Play");
        driver.RunSeconds(kPopupPauseSeconds);
        calm = InControl() ? calm + kPopupPauseSeconds : 0;
        if (calm == 0) TapAWayOut(driver);
    }
});

Pose PlaceNamed(const std::string& name) {
    if (const std::optional<City::Place> place = ParseEnum<City::Place>(name); place && place != City::Place::Count) {
        const City::Spot& spot = City::ThePlan().At(*place);
        return {spot.position, Quat::FromYaw(spot.yaw)};
    }
    Ref<SceneObject> found = Scenes::Find(name);
    for (SceneObject* root : Scenes::Current().Roots())
        for (const std::string& wanted : {name, name + "(Clone)"})
            if (!found) found = root->Name() == wanted ? Ref(root) : root->FindBelow(wanted);
    if (!found) Fail("there is no such place or object");
    return {found->Position(), Quat::FromYaw(Heading(found->Forward()))};
}

const Command kTeleport("teleport",
                        "X Y Z [YAW] | NAME  (set-up: a place of the city, or any object; his vehicle goes too)",
                        [](Driver& driver, const Args& args) {
                            Player& hero = Hero();
                            const Quat facing =
                                Quat::FromYaw(args.IsNumber(0) ? args.Number(3, Heading(hero.Object().Forward())) : 0);
                            const Pose place =
                                args.IsNumber(0) ? Pose{args.Point(0), facing} : PlaceNamed(args.Rest(0));
                            if (hero.currentRagdoll) Fail("the hero is lying down");
                            SceneObject& moved = Vehicle() ? Vehicle()->Object() : hero.Object();
                            moved.Get<Body>()->SetVelocity({});
                            // Placed as the game's own code places him, the camera cutting to behind him.
                            if (Vehicle()) {
                                moved.SetPose(place.position, place.rotation);
                                hero.dontGoThroughThings->SetPrevPostion();
                                CameraManager::Instance()->CutBehind(moved);
                            } else {
                                hero.PlaceAt(place.position, place.rotation);
                            }
                            driver.RunFrames(2);
                        });

const Command kLook("look", "YAW [ELEVATION]  (set-up: 0 looks up, 0.5 ahead, 1 down)",
                    [](Driver& driver, const Args& args) {
                        OrbitRig& rig = *OrbitRig::Live();
                        rig.heading = args.Number(0);
                        rig.elevation = args.Number(1, 0.5f);
                        driver.RunFrames(2);
                    });

SceneObject& TemplateNamed(const std::string& name) {
    for (const std::string& path : Library::Paths())
        if (path == name || path.ends_with("/" + name))
            if (const Ref<SceneObject> found = Library::FindTemplate(path)) return *found;
    Fail("there is no such template");
}

const Command kSpawn("spawn",
                     "TEMPLATE [X Y Z [YAW]]  (set-up: a path or its last piece; by default ahead of the hero)",
                     [](Driver& driver, const Args& args) {
                         const SceneObject& hero = Hero().Object();
                         const Vec3 position =
                             args.Size() > 1 ? args.Point(1) : hero.WorldPose() * Vec3{0, 0.1f, kSpawnDistance};
                         const Quat rotation = Quat::FromYaw(args.Number(4, Heading(hero.Forward())));
                         GamePoolControl::Instance()->GetFromPool(Ref(TemplateNamed(args.Text(0))), position, rotation);
                         driver.RunFrames(2);
                     });

const Command kHurt("hurt", "DAMAGE [TYPE]  (set-up)", [](Driver& driver, const Args& args) {
    const auto type = args.Size() > 1 ? ParseEnum<GaDamageTypeCo>(args.Text(1)) : GaDamageTypeCo::Bullet;
    if (!type) Fail("there is no such type of damage");
    GameActor& victim = *PlayerManager::Instance()->PlayerAsTarget();
    victim.OnHit(*type, nullptr, args.Number(0), victim.Object().Position(), {});
    driver.RunFrames();
});

const Command kFling("fling", "X Y Z  (set-up: the hero falls as a ragdoll, with that impulse at his hips)",
                     [](Driver& driver, const Args& args) {
                         Hero().ReplaceOnRagdoll(true, args.Point(0));
                         driver.RunFrames();
                     });

const Command kStamina("stamina", "AMOUNT  (set-up)",
                       [](Driver&, const Args& args) { Hero().stats.stamina.Set(args.Number(0)); });

const Command kSturdyFlight("sturdy-flight", " (set-up: as the skill that keeps a flyer from being knocked down)",
                            [](Driver&, const Args&) { Hero().animController->SetCollisionInvulStatus(true); });

const Command kBecome("become", "robot|hero  (set-up)", [](Driver& driver, const Args& args) {
    if (args.Text(0) == "robot")
        PlayerManager::Instance()->SwitchPlayer(Library::Template(HeroPaths::kRobot));
    else
        PlayerManager::Instance()->ResetPlayer();
    driver.RunFrames(2);
});

}  // namespace

Ref<Player> FindHero() {
    const Ref<PlayerManager> manager = PlayerManager::Existing();
    return manager ? manager->Player : nullptr;
}

}  // namespace Playtest
