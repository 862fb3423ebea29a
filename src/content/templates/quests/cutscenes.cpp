// The metro's stations and the opening flight.
#include "content/art/models/models.h"
#include "content/city/city_plan.h"
#include "content/screens/hud/hud.h"
#include "content/screens/hud/map.h"
#include "content/screens/quests/quest_screens.h"
#include "content/sound/sounds.h"
#include "content/sound/speakers.h"
#include "content/templates/quests/quests.h"
#include "engine/anim/anim_player.h"
#include "engine/anim/clip_player.h"
#include "engine/audio/speaker.h"
#include "engine/physics/collider.h"
#include "engine/rig/orbit_rig.h"
#include "engine/ui/widgets/controls.h"
#include "game/camerakit/config/presets.h"
#include "game/camerakit/modes/simple_modes.h"
#include "game/core/keys.h"
#include "game/hero/camera/cam_manager.h"
#include "game/hero/camera/camera_manager.h"
#include "game/hero/player/player.h"
#include "game/quests/cutscenes/cutscene.h"
#include "game/quests/cutscenes/fly_intro.h"
#include "game/quests/metro/metro.h"
#include "game/ui/hud/game_mode.h"
#include "game/vehicles/interaction/interaction_controller.h"
#include "game/vehicles/traffic/traffic_control.h"

namespace Content {
namespace {

// Sets up two scripted sequences when the scene is built: the walks in and out of the metro
// stations, and the helicopter flight that brings the hero in. AddMetro places a station for each
// entry of the city plan and gives it a chain of scenes for the way down and another for the way
// up. AddIntro works backwards from the hero's starting place to lay out the flight, then hands
// the finished objects to FlyIntro. Both look up objects already in the scene, so the hero, the
// HUD and the traffic control have to exist first.
constexpr float kHangSeconds = 7, kDropAtSeconds = kHangSeconds + 0.5f;
// The reach is the distance from the grip on the helicopter down to the hero's feet; the height is
// how far those feet are above the ground at the lowest point of the flight.
constexpr float kArmReach = 2.15f, kDropHeight = 1.9f;  ///< From any higher the landing would knock him down.

GameCutscene& AddWalk(SceneObject& host, SceneObject& to) {
    auto& walk = host.Add<CutscenePlayerMoveToPoint>();
    // A scene with EndMainAction lasts as long as its main action. The walk is always one; a fade
    // becomes one only if the caller says so.
    walk.IsMainAction = true;
    walk.EndPosition = to;
    walk.MoveSpeed = 0.6f;
    walk.DistanceToPoint = 1.2f;
    return walk;
}

GameCutscene& AddFade(SceneObject& host, Color from, Color to) {
    auto& fade = host.Add<GameModeAnimatePopup>();
    fade.StartColor = from;
    fade.EndColor = to;
    fade.TimeOut = 0.9f;
    fade.Speed = 10;
    return fade;
}

GameCutscene& AddShot(SceneObject& host, SceneObject& mode, Vec3 from) {
    auto& shot = host.Add<CustscenCameraControl>();
    shot.CameraMode = mode;
    shot.CameraPosition = host.AddChild("Camera", from);
    return shot;
}

/// The station's origin is the middle of its top step, and the stairs go down along +z.
void AddStation(SceneObject& parent, const City::MetroStation& plan, SceneObject& cameraMode) {
    constexpr float kDepth = City::MetroStation::kDepth, kRun = City::MetroStation::kStairRun;
    // The station gets a position but no rotation, so below it the plan's positions need
    // converting with ToLocal while its yaw can be used as it stands.
    SceneObject& root = parent.AddChild(plan.name, plan.well.Edge(City::Compass::South, City::kPavementLevel).position);
    root.SetLayer(GameLayers::kCollisionSensor);
    const float width = plan.well.Width() - 1, landing = plan.well.Depth() - kRun;
    // There are two triggers on the one object: this one at the top step, and the next on the
    // landing below. The second is centred half its height above -kDepth, so it rests on the
    // landing's floor, and it begins where the stairs end.
    root.Add<BoxCollider>(Vec3{width, 2, 2}, Vec3{0, 1, 0}).SetTrigger();
    root.Add<BoxCollider>(Vec3{width, 1, landing}, Vec3{0, 0.5f - kDepth, kRun + landing / 2}).SetTrigger();
    SceneObject& platform =
        root.AddChild("Platform", root.ToLocal(plan.platform.position), Quat::FromYaw(plan.platform.yaw));
    // The stairs go down along +z, so taking two off along z puts the goal farther out into the
    // street. This more than makes up for the 1.2 that AddWalk allows as distance to the point.
    SceneObject& street = root.AddChild("Street", root.ToLocal(plan.street.position) - kForward * 2);

    auto& station = root.Add<GameMetro>();
    station.EnterPoint = platform;
    AddMapMark<GameMetroMarkMiniMap>(root.AddChild("Mark"), MapSymbol::Metro).MainMetro = station;

    SceneObject& down = root.AddChild("WayDown");
    GameCutscene& fadeOut = AddFade(down, Colors::kClear, Colors::kBlack);
    // In the Fade scene nothing but the fade can mark the end. On the way up it plays beside the
    // walk and is left as a side action, so that the walk decides when the scene is over.
    fadeOut.IsMainAction = true;
    // Both scenes on the way down use this same place, so the picture does not jump when the fade
    // takes over from the walk.
    constexpr Vec3 kOverTheStairs{0.8f, 1.9f, -1.5f};
    station.MainEnterCutsceneManager = down.Add<GameCutsceneControl>();
    station.MainEnterCutsceneManager->Scenes = {
        {.Name = "Walk",
         .Scenes = {AddShot(down, cameraMode, kOverTheStairs), AddWalk(down, platform)},
         .EndMainAction = true},
        {.Name = "Fade", .Scenes = {AddShot(down, cameraMode, kOverTheStairs), fadeOut}, .EndMainAction = true}};

    SceneObject& up = root.AddChild("WayUp");
    station.MainExitCutsceneManager = up.Add<GameCutsceneControl>();
    station.MainExitCutsceneManager->Scenes = {
        {.Name = "Walk",
         .Scenes = {AddShot(up, cameraMode, {1.2f, 2.2f, -6.5f}), AddFade(up, Colors::kBlack, Colors::kClear),
                    AddWalk(up, street)},
         .EndMainAction = true}};
}

void Play(SceneObject& object, Clip& clip) {
    auto& player = object.Add<ClipPlayer>();
    player.clips = {clip};
    player.playOnStart = true;
}

/// In from the sea, down to the plaza, and away over the hero's head.
Clip& FlightClip(Vec3 hover) {
    // `hover` is where the helicopter's own origin is at the moment of the drop, not where the
    // hero is. The machine comes to 0.8 above it at 6.8 seconds, touches it at 7.5 and is 1 above
    // it again at 8.2.
    Clip& clip = Library::MakeAsset<Clip>("IntroFlight");
    clip.length = 14;
    BoneTrack& path = clip.Track("Helicopter");
    path.position = {{0, hover + Vec3{-26, 58, -140}},
                     {2.5f, hover + Vec3{-10, 44, -70}},
                     {4.8f, hover + Vec3{-1, 22, -16}},
                     {kDropAtSeconds - 0.7f, hover + kUp * 0.8f},
                     {kDropAtSeconds, hover},
                     {kDropAtSeconds + 0.7f, hover + kUp},
                     {kDropAtSeconds + 2, hover + Vec3{0, 16, -3}},
                     {clip.length, hover + Vec3{0, 90, -70}}};
    // The two empty rotations keep the machine level from 6.8 to 8.2 seconds. AddIntro works out
    // the hero's offset for a level helicopter, so any tilt at the drop would swing him off his
    // mark.
    path.rotation = {{0, Quat::FromAngles(12, 14, -4)},
                     {4.8f, Quat::FromAngles(-6, 4, 3)},
                     {kDropAtSeconds - 0.7f, {}},
                     {kDropAtSeconds + 0.7f, {}},
                     {clip.length, Quat::FromAngles(-14, 0, 0)}};
    return clip;
}

Clip& RotorClip() {
    Clip& clip = Library::MakeAsset<Clip>("IntroRotors");
    clip.length = 0.27f;
    clip.loop = true;
    clip.smooth = false;
    // The keys at 0, 0.09 and 0.18 seconds stand at 0, 120 and 240 degrees, and the next round
    // begins at 0.27, a full turn on. Steps of less than 180 degrees are needed because blending
    // between rotations takes the shorter way round. Without smoothing the speed stays even.
    for (int third = 0; third < 3; ++third) {
        clip.Track("Rotor").rotation.push_back({clip.length * third / 3, Quat::Around(kUp, 120.f * third)});
        clip.Track("TailRotor").rotation.push_back({clip.length * third / 3, Quat::Around(kRight, 120.f * third)});
    }
    return clip;
}

}  // namespace

void AddMetro() {
    SceneObject& root = SceneObject::Create("Metro");
    auto& metro = root.Add<GameMetroControl>();
    // The controller must already be in the scene, as its metro button is read straight away.
    const auto interaction = Scenes::FindFirst<CharacterInteractionController>(Search::All);
    metro.getInButton = interaction->GetInMetroButton->Object();

    // One camera mode serves the shots of every station.
    SceneObject& cameraMode = Library::MakeTemplate("CutsceneCamera");
    cameraMode.Add<GameLookAtSetup>();
    cameraMode.Add<GameLookAtCamMode2>();
    for (const City::MetroStation& station : City::ThePlan().metroStations) AddStation(root, station, cameraMode);
    // Comes after the loop because the icon scale is read from the first station's map mark. The
    // plan must therefore hold at least one station.
    metro.MetroPanel = AddMetroScreens(metro, root.GetBelow<GameMetroMarkMiniMap>()->IconScale);
}

void AddIntro(bool plays) {
    SceneObject& root = SceneObject::Create("Intro");
    // The intro is built and registered even when it is not to play; it is then just switched off.
    root.SetActive(plays);
    // `feet` is in the helicopter's own space. With the grip at height h, the feet are at h -
    // 2.15, and the next line puts the helicopter at 1.9 - (h - 2.15) = 4.05 - h above the start,
    // which leaves the feet exactly 1.9 up.
    const Vec3 feet = ModelNamed("Helicopter").Point("Hang") - kUp * kArmReach;
    Clip& flight = FlightClip(City::ThePlan().At(City::Place::HeroStart).position + kUp * kDropHeight - feet);
    const BoneTrack& path = flight.Track("Helicopter");

    SceneObject& timeline = root.AddChild("Timeline");
    // The flight clip finds this child by its track name, so the two must match. It is placed on
    // the first key now because the hang point's position is read before any clip has played.
    SceneObject& helicopter = timeline.AddChild("Helicopter", path.position.front().value);
    AddModel(helicopter, "Helicopter");
    Play(timeline, flight);
    Play(helicopter, RotorClip());
    auto& rotor = helicopter.Add<Speaker>();
    rotor.sound = SoundOf(Sfx::Rotor);
    rotor.loop = rotor.playOnEnable = true;
    rotor.minDistance = 12;
    FollowGameSound(rotor);
    SceneObject& hang = helicopter.AddChild("ClingPoint", feet);
    // The hero waits at the intro object's own place until he is hung up, so the flight is laid out around that.
    root.SetPosition(hang.Position());
    // Moving the root has carried the timeline along. It goes back to the world's origin because
    // the keys of the flight are world positions; without this the whole path would be shifted.
    timeline.SetPosition({});

    auto& view = timeline.AddChild("View").Add<OrbitRig>();
    view.follow = view.lookAt = hang;
    view.aimOffset = kUp * 2.6f;
    // With all three orbits alike, looking up or down does not change the camera's height or
    // distance.
    view.top = view.middle = view.bottom = {3.6f, 12};
    view.heading = -18;

    Player& hero = *Hud::Mode().player;
    auto& intro = root.Add<FlyIntro>();
    intro.player = hero;
    intro.playerAnimator = hero.Get<AnimPlayer>();
    intro.helicopter = helicopter;
    intro.playerClingPoint = hang;
    intro.freeLookCamera = Scenes::FindFirst<CameraManager>(Search::All)->camera_Character;
    intro.timeLine = timeline;
    intro.ui = {Hud::Game()};
    // The hang ends half a second before the helicopter's lowest point at 7.5 seconds. Both times
    // come from kHangSeconds, so changing it moves the dip in the path too.
    intro.timeActive = kHangSeconds;
    Hud::Mode()._flyIntro = intro;
    Scenes::FindFirst<GameTrafficControl>(Search::All)->FlyIntro = intro;
}

}  // namespace Content
