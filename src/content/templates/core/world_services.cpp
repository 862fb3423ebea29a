/*
 * Registers the sound templates, radio stations and death event under fixed paths, and builds the
 * scene objects that look them up by those same paths. The definitions must therefore be in place
 * before a scene is built. Within a scene the pools and point sounds come first, the ambience once
 * the hero exists, and the sectors with the stash at the end. City measurements all come from the
 * one plan, so zones and grid agree.
 */
#include "content/templates/core/world_services.h"

#include "content/city/city.h"
#include "content/city/city_plan.h"
#include "content/screens/theme.h"
#include "content/sound/sounds.h"
#include "content/templates/hero/hero.h"
#include "engine/audio/speaker.h"
#include "engine/physics/collider.h"
#include "game/core/audio/ambient_zone.h"
#include "game/core/audio/point_audio.h"
#include "game/core/audio/radio.h"
#include "game/core/core.h"
#include "game/core/quality/quality_control.h"
#include "game/core/util/small_components.h"
#include "game/core/wiring/game_event.h"
#include "game/core/world/props.h"
#include "game/core/world/sector_grid.h"
#include "game/core/world/stash.h"
#include "game/hero/player/player.h"

namespace Content {
namespace {

using Kind = GameTypeOfSoundCore;

// `path` names the template both where it is defined and where a point sound refers to it.
struct SpeakerSpec {
    const char* path;
    bool positional;
    float minDistance, maxDistance;
    float pitchJitter;  ///< Hits and blasts vary; jingles keep in tune with the music.
};

// Without a position there is no distance to fade over, so the flat sound leaves both distances at
// 0.
constexpr SpeakerSpec kPointSound{"Audio/PointSound", true, 8, 90, 0.05f},
    kNearSound{"Audio/PointSound3D", true, 5, 50, 0.06f}, kLoudSound{"Audio/LoudSound", true, 25, 220, 0.04f},
    kFlatSound{"Audio/FlatSound", false, 0, 0, 0};
constexpr const char* kAmbientLoop = "Audio/AmbientLoop";

// A row with no `speaker` passes a null one on to its entries.
struct PointSoundSpec {
    Kind type;
    Sfx sound;  ///< Each of its variants becomes an entry.
    const SpeakerSpec* speaker = nullptr;
    const char* name = "";
};

// The last two rows have the type `None`, so it is their names that tell them apart; a name is a
// key and must be kept letter for letter.
constexpr PointSoundSpec kPointSounds[] = {
    {Kind::Explosion, Sfx::Explosion, &kLoudSound},
    {Kind::hit, Sfx::Punch},
    {Kind::CarHit, Sfx::CarHit},
    {Kind::CarHitHuman, Sfx::CarHitHuman},
    {Kind::CarHitCar, Sfx::CarHitCar},
    {Kind::Klaxon, Sfx::Klaxon},
    {Kind::StrongCarHit, Sfx::StrongCarHit},
    {Kind::KickHumen, Sfx::KickHuman},
    {Kind::KickCar, Sfx::KickCar},
    {Kind::KickObj, Sfx::KickObject},
    {Kind::NormalLanding, Sfx::NormalLanding},
    {Kind::HardLanding, Sfx::HardLanding},
    {Kind::RopeShoot, Sfx::RopeShoot},
    {Kind::Mech, Sfx::MechStep},
    {Kind::TransformationMain, Sfx::Transformation},
    {Kind::GetAchievment, Sfx::Achievement, &kFlatSound},
    {Kind::GetCollectionItem, Sfx::PickCollectible, &kFlatSound},
    {Kind::Fail, Sfx::Fail, &kFlatSound},
    {Kind::None, Sfx::CarHit, nullptr, "Hit"},
    {Kind::None, Sfx::QuestFailed, &kFlatSound, "QwestFailed"},
};

void FillStations(GameMusicList& stations) {
    constexpr std::pair<const char*, Color> kLogos[] = {
        {"radio-tower", Theme::kTeal}, {"guitar-electric", Theme::kRed}, {"headphones", Theme::kViolet}};
    for (RadioProgramme& programme : RadioProgrammes()) {
        // The count grows with each station added, so the logos are dealt out in turn: the fourth
        // station, at 3 % 3 = 0, gets the first logo again.
        const auto& [icon, color] = kLogos[stations.Count() % Count(kLogos)];
        stations.Add({std::move(programme.station), Theme::Medallion(icon, color), std::move(programme.songs)});
    }
}

void AddPointAudio(SceneObject& services) {
    auto& audio = services.Add<GamePointAudioControl>();
    audio.Volume = 1;
    audio.pointSound = Library::Template(kPointSound.path);
    audio.SamplePointSound3D = Library::Template(kNearSound.path);
    for (const PointSoundSpec& spec : kPointSounds) {
        const Ref<SceneObject> speaker = spec.speaker ? &Library::Template(spec.speaker->path) : nullptr;
        // Each variant becomes an entry with the same type, name and speaker, so a sound with
        // three variants adds three entries.
        for (const SoundPtr& clip : VariantsOf(spec.sound))
            audio.AudioClips.push_back({spec.name, speaker, clip, 1, spec.type});
    }
}

Sfx LoopOf(City::AmbientKind kind) {
    // Indexed by the enum's value: the order must follow `City::AmbientKind`, and a new kind needs
    // its loop at the matching place.
    constexpr Sfx kLoops[] = {Sfx::AmbienceStreet, Sfx::AmbiencePark, Sfx::AmbienceShore, Sfx::AmbienceMetro,
                              Sfx::AmbienceDocks};
    return kLoops[static_cast<int>(kind)];
}

// Makes a zone with a single looping sound, both named after the kind. Its extent is left to the
// caller, who sets either a switching distance or a box.
GameAmbientAudioPoint& AddZone(SceneObject& parent, City::AmbientKind kind, Vec3 center) {
    auto& zone = parent.AddChild(EnumName(kind), center).Add<GameAmbientAudioPoint>();
    zone.AmbiantPointPrefab = Library::Template(kAmbientLoop);
    zone.AmbientPoints = {{.Name = EnumName(kind), .AmbientSound = SoundOf(LoopOf(kind)), .MaxVolume = 1}};
    return zone;
}

}  // namespace

void DefineWorldServiceContent() {
    for (const SpeakerSpec& spec : {kPointSound, kNearSound, kLoudSound, kFlatSound}) {
        // Captured by value, because `spec` refers to an element of a temporary list that is gone
        // once the loop ends.
        Library::DefineTemplate(spec.path, [spec](SceneObject& root) {
            auto& speaker = root.Add<Speaker>();
            speaker.positional = spec.positional;
            speaker.minDistance = spec.minDistance;
            speaker.maxDistance = spec.maxDistance;
            speaker.pitchJitter = spec.pitchJitter;
        });
    }
    Library::DefineTemplate(kAmbientLoop, [](SceneObject& root) {
        auto& speaker = root.Add<Speaker>();
        speaker.loop = true;
        // Not positional, so the loop is equally loud wherever the listener stands; it does not
        // fade with distance from the zone's centre.
        speaker.positional = false;
    });
    Library::DefineAsset<GameMusicList>(kRadioStations, FillStations);
    // `AddSectors` fetches this event by the same path to hear of the hero's death.
    Library::DefineAsset<GameEvent>(std::string(HeroPaths::kDieEvent));
}

GamePoolControl& AddSceneServices() {
    auto& pools = SceneObject::Create("Pool").Add<GamePoolControl>();
    SceneObject& services = SceneObject::Create("Services");
    services.Add<GameQualityControl>();
    AddPointAudio(services);
    return pools;
}

void AddAmbience() {
    SceneObject& root = SceneObject::Create("Ambience");
    // The name is taken from the class's own constant, so that the two cannot drift apart.
    root.AddChild(GameAmbientAudioPoint::PointsParetName);
    // The street is heard everywhere, except where one of the zones below it plays.
    GameAmbientAudioPoint& street = AddZone(root, City::AmbientKind::Street, {});
    // Twice the city's full width, measured from its middle. With a half extent of 500 this is
    // 2000, while the corner of a square city is only some 707 away, so no place falls outside.
    street.SwitchingDistance = 4 * City::ThePlan().HalfExtent();
    for (const City::AmbientZone& plan : City::ThePlan().ambientZones) {
        // The zone above already covers the whole city, so the plan's own street zones are
        // skipped.
        if (plan.kind == City::AmbientKind::Street) continue;
        // A child of the street zone, not of the root. The street sits at the origin, so the
        // plan's centres can be used unchanged as local positions.
        GameAmbientAudioPoint& zone = AddZone(street.Object(), plan.kind, plan.center);
        zone.CurrZoneType = GameAmbientAudioPoint::ZoneType::Box;
        zone.BoxRect = plan.size;
    }

    // The one thing that touches the zones. It follows the hero into vehicles too.
    SceneObject& presence = SceneObject::Create("HeroPresence");
    presence.SetLayer(GameLayers::kHeroPresence);
    // Kinematic, so that physics never pushes it: `FollowPosition` alone moves it.
    presence.Add<Body>().SetKinematic(true);
    presence.Add<SphereCollider>(0.3f, kUp).SetTrigger();
    // Without a player in the scene the presence has no target to follow.
    if (const auto hero = Scenes::FindFirst<Player>()) presence.Add<FollowPosition>().target = hero->Object();
}

void AddSectors() {
    SceneObject& root = SceneObject::Create("Sectors");
    auto& grid = root.Add<GameSectorControl>();
    // Doubling the half extent gives the full width, and rounding up keeps the last strip inside
    // the grid: a width of 1000 with sectors of 300 needs 4 to a line, not 3.
    grid.SectorLineCount = CeilInt(2 * City::ThePlan().HalfExtent() / grid.SectorSize);
    auto& death = root.Add<GameEventListener>();
    death.Event = Library::GetAsset<GameEvent>(HeroPaths::kDieEvent);
    death.Response.Add(&grid, &GameSectorControl::PlayerDieEvent);

    auto& props = root.Add<GamePDOControl>();
    for (const std::string& path : Library::Paths("Props/"))
        if (const auto setup = Library::FindAsset<GamePDOSetup>(path)) props.m_PdoConfigs.push_back(setup);

    root.Add<GameStashControl>().RootCity = Scenes::At(City::kCityRoot);
    // Runs at once, after `RootCity` has been set, so whatever is built later is not part of this
    // pass.
    root.Add<GameStashHelper>().UpdateObjects();
}

}  // namespace Content
