#include "content/templates/hero/hero.h"

#include "content/art/cast/scarf.h"
#include "content/city/city_plan.h"
#include "driver.h"
#include "engine/anim/anim_player.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/view.h"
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

Ref<Player> FindHero() {
    const Ref<PlayerManager> manager = PlayerManager::Existing();
    return manager ? manager->Player : nullptr;
}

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

/// Whether the close-up fade has thinned the hero out to less than half.
bool IsFadedOut(const Player& hero) {
    constexpr float kFadedOut = 0.5f;
    float opacity = 0;
    for (const Ref<View>& view : hero.Object().GetAllBelow<View>())
        if (view->Enabled() && view->Object().Active()) opacity = std::max(opacity, view->opacity);
    return opacity < kFadedOut;
}

/// How much of the hero the picture shows: the share of his limbs' joints that lie within it, beyond the near plane,
/// and none while the close-up fade has thinned him out to less than half.
float HeroInView(const Camera& camera, const Player& hero) {
    const Ref<AnimPlayer> animation = hero.Get<AnimPlayer>();
    if (!animation || IsFadedOut(hero)) return 0;
    int joints = 0, seen = 0;
    for (int bone = int(HumanBone::Hips); bone <= int(HumanBone::RightToes); ++bone) {
        const Ref<SceneObject> joint = animation->Bone(HumanBone(bone));
        if (!joint) continue;
        ++joints;
        const Vec3 at = camera.WorldToViewport(joint->Position());
        seen += at.x > 0 && at.x < 1 && at.y > 0 && at.y < 1 && at.z > camera.nearClip;
    }
    return joints > 0 ? float(seen) / float(joints) : 0;
}

/// How close a ray comes to the segment from `a` to `b`.
float RayToSegment(const Ray& ray, Vec3 a, Vec3 b) {
    const Vec3 along = b - a, from = ray.origin - a;
    const float length = along.LengthSquared(), cosine = Dot(ray.direction, along), onRay = Dot(ray.direction, from);
    const float across = length - cosine * cosine;
    const float rayShare =
        across > kNoLength ? std::max((cosine * Dot(along, from) - onRay * length) / across, 0.f) : 0;
    const float segmentShare = length > kNoLength ? Saturate((cosine * rayShare + Dot(along, from)) / length) : 0;
    const float kept = std::max(cosine * segmentShare - onRay, 0.f);
    return Distance(ray.At(kept), a + along * segmentShare);
}

/// How much of the picture the hero's body covers, as rods of a limb's or a trunk's girth along his bones: the share of
/// a grid of points on the picture whose rays meet one. None while the close-up fade has thinned him out.
float HeroCover(const Camera& camera, const Player& hero) {
    struct Rod {
        HumanBone from, to;
        float radius;
    };
    static constexpr Rod kRods[] = {
        {HumanBone::Hips, HumanBone::Chest, 0.17f},
        {HumanBone::Chest, HumanBone::Neck, 0.17f},
        {HumanBone::Neck, HumanBone::Head, 0.07f},
        {HumanBone::LeftUpperArm, HumanBone::RightUpperArm, 0.1f},
        {HumanBone::LeftUpperArm, HumanBone::LeftForearm, 0.07f},
        {HumanBone::LeftForearm, HumanBone::LeftHand, 0.06f},
        {HumanBone::RightUpperArm, HumanBone::RightForearm, 0.07f},
        {HumanBone::RightForearm, HumanBone::RightHand, 0.06f},
        {HumanBone::LeftThigh, HumanBone::LeftShin, 0.09f},
        {HumanBone::LeftShin, HumanBone::LeftFoot, 0.07f},
        {HumanBone::LeftFoot, HumanBone::LeftToes, 0.05f},
        {HumanBone::RightThigh, HumanBone::RightShin, 0.09f},
        {HumanBone::RightShin, HumanBone::RightFoot, 0.07f},
        {HumanBone::RightFoot, HumanBone::RightToes, 0.05f},
    };
    // The head, a ball over its joint.
    constexpr float kHeadRadius = 0.13f, kHeadLift = 0.1f;
    constexpr int kColumns = 48, kRows = 27;
    const Ref<AnimPlayer> animation = hero.Get<AnimPlayer>();
    if (!animation || IsFadedOut(hero)) return 0;
    struct Segment {
        Vec3 a, b;
        float radius;
    };
    std::vector<Segment> body;
    for (const Rod& rod : kRods) {
        const Ref<SceneObject> from = animation->Bone(rod.from), to = animation->Bone(rod.to);
        if (from && to) body.push_back({from->Position(), to->Position(), rod.radius});
    }
    if (const Ref<SceneObject> head = animation->Bone(HumanBone::Head)) {
        const Vec3 middle = head->Position() + kUp * kHeadLift;
        body.push_back({middle, middle, kHeadRadius});
    }
    int covered = 0;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const Ray ray = camera.ViewportRay({(column + 0.5f) / kColumns, (row + 0.5f) / kRows});
            covered += std::ranges::any_of(
                body, [&](const Segment& rod) { return RayToSegment(ray, rod.a, rod.b) < rod.radius; });
        }
    return float(covered) / float(kColumns * kRows);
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
                            moved.SetPose(place.position, place.rotation);
                            moved.Get<Body>()->SetVelocity({});
                            hero.dontGoThroughThings->SetPrevPostion();
                            if (const Ref<OrbitRig> rig = OrbitRig::Live())
                                rig->ForcePose(place.position, place.rotation);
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
}  // namespace Playtest
