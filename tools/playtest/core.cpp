// What scripts can read and set up of the core services, the ads and the offers.

#include <set>

#include "driver.h"
#include "engine/anim/anim_player.h"
#include "engine/audio/speaker.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"
#include "engine/storage/archive.h"
#include "engine/storage/files.h"
#include "game/core/app/manager.h"
#include "game/core/audio/ambient_zone.h"
#include "game/core/audio/audio_control.h"
#include "game/core/audio/point_audio.h"
#include "game/core/audio/radio.h"
#include "game/core/audio/sound_controllers.h"
#include "game/core/keys.h"
#include "game/core/pooling/object_pool.h"
#include "game/core/pooling/spawn_pools.h"
#include "game/core/save/data_manager.h"
#include "game/core/util/helper.h"
#include "game/core/world/city_tools.h"
#include "game/core/world/props.h"
#include "game/core/world/respawner.h"
#include "game/core/world/sector_grid.h"
#include "game/hero/actor/game_actor.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"
#include "game/live/noel/reindeer_cart.h"
#include "game/live/noel/santa_claus.h"
#include "game/live/rewards/lucky_spin.h"
#include "game/live/weapons/weapon_crate.h"
#include "game/ui/hud/screen_markers.h"
#include "services/local/ad_stage.h"
#include "services/settings.h"

namespace Playtest {
namespace {

// Without a hero this is a point at infinity, so a distance to it is beyond any reach:
// `GuardsNearHero` then counts none. Code that needs a real place, such as `grid`, must look for a
// hero first.
Vec3 HeroPosition() {
    const auto hero = Scenes::FindFirst<Player>();
    return hero ? hero->Object().Position() : kOne * kInfinity;
}

/// The zone that is heard best, or "".
std::string LoudestAmbience() {
    std::string name;
    // A point has to be louder than 0.05 to be named at all. The comparison is strict, so of two
    // equally loud points the first found keeps the name: 0.04, 0.3 and 0.3 give the second.
    float loudest = 0.05f;
    for (const auto& zone : Scenes::FindAll<GameAmbientAudioPoint>()) {
        for (const auto& point : zone->AmbientPoints) {
            if (!point.AudioSource || !point.AudioSource->IsPlaying() || point.AudioSource->Loudness() <= loudest)
                continue;
            loudest = point.AudioSource->Loudness();
            name = point.Name;
        }
    }
    return name;
}

/// How loud each zone's points are heard, by their names.
Json AmbienceLevels() {
    // The map starts a new name at 0 and `max` keeps the loudest, so points of one name share one
    // entry: two at 0.2 and 0.6 read 0.6. There is no floor here as in `LoudestAmbience`; a point
    // that plays at 0 is listed too, while one that does not play is left out.
    std::map<std::string, float> loudest;
    for (const auto& zone : Scenes::FindAll<GameAmbientAudioPoint>())
        for (const auto& point : zone->AmbientPoints)
            if (point.AudioSource && point.AudioSource->IsPlaying())
                loudest[point.Name] = std::max(loudest[point.Name], point.AudioSource->Loudness());
    Json levels = Json::Object{};
    for (const auto& [name, volume] : loudest) levels.Set(name, ToJson(volume));
    return levels;
}

/// What the world's point sounds are played at now.
float PointSoundVolume() {
    // A reading of 0 means either that the scene has no such control or that its volume is 0; a
    // script cannot tell the two apart here.
    const Ref<GamePointAudioControl> points = Scenes::FindFirst<GamePointAudioControl>();
    return points ? points->currentVolume : 0;
}

/// The one-shot sounds that are playing, by their clips' names.
Json PlayingSounds() {
    // The set drops repeats and sorts: three speakers that play one clip give one name, and the
    // order does not depend on which speaker was found first. Looping speakers are left to
    // `LoopsPlaying`.
    std::set<std::string> names;
    for (const auto& speaker : Scenes::FindAll<Speaker>())
        if (speaker->IsPlaying() && !speaker->loop && speaker->sound) names.insert(speaker->sound->Name());
    Json::Array list;
    for (const std::string& name : names) list.push_back(name);
    return list;
}

// Counts speakers and not clips, so two speakers that loop the same clip count as 2, unlike the
// names in `PlayingSounds`.
int LoopsPlaying() {
    const auto speakers = Scenes::FindAll<Speaker>();
    return static_cast<int>(
        std::ranges::count_if(speakers, [](const auto& speaker) { return speaker->loop && speaker->IsPlaying(); }));
}

float ClickVolume() {
    const Ref<AudioManager> clicks = AudioManager::Existing();
    return clicks && clicks->sound ? clicks->sound->Loudness() : 0;
}

// The whole section is missing while there is no background music. The track and the station read
// "" while nothing plays, and the track's time reads 0; the clip's name is asked for only while
// the speaker plays, since there need not be a clip otherwise.
const StateSource audio([](Json& state) {
    const Ref<BackgroundMusic> music = BackgroundMusic::Instance();
    if (!music) return;
    const Speaker& speaker = *music->GetAudioSource();
    const Ref<GameRadioControl> radio = GameRadioControl::Instance();
    state.Set("audio", Json::Object{{"sound", ToJson(GameAudioControl::instance().GetSoundValue())},
                                    {"music", ToJson(GameAudioControl::instance().GetMusicValue())},
                                    {"track", speaker.IsPlaying() ? speaker.sound->Name() : ""},
                                    {"trackTime", ToJson(speaker.IsPlaying() ? speaker.Time() : 0.f)},
                                    {"station", radio && radio->IsPlaying() ? radio->Station().Name : ""},
                                    {"ambience", LoudestAmbience()},
                                    {"levels", AmbienceLevels()},
                                    {"world", ToJson(PointSoundVolume())},
                                    {"playing", PlayingSounds()},
                                    {"loops", LoopsPlaying()},
                                    {"clicks", ToJson(ClickVolume())}});
});

/// How many of each service there are, switched on or not: two of one are a fault.
const StateSource singletons([](Json& state) {
    // Takes a list of any type, so one lambda serves all the services. The section is set in every
    // scene, and a service that is not there reads 0 instead of being left out.
    const auto count = [](auto found) { return Count(found); };
    state.Set("singletons",
              Json::Object{{"Manager", count(Scenes::FindAll<Manager>(Search::All))},
                           {"DataManager", count(Scenes::FindAll<DataManager>(Search::All))},
                           {"AudioManager", count(Scenes::FindAll<AudioManager>(Search::All))},
                           {"BackgroundMusic", count(Scenes::FindAll<BackgroundMusic>(Search::All))},
                           {"GamePoolControl", count(Scenes::FindAll<GamePoolControl>(Search::All))},
                           {"GamePointAudioControl", count(Scenes::FindAll<GamePointAudioControl>(Search::All))},
                           {"GameRadioControl", count(Scenes::FindAll<GameRadioControl>(Search::All))},
                           {"ambientZones", count(Scenes::FindAll<GameAmbientAudioPoint>(Search::All))}});
});

/// The sectors switched on and their number, and, while there is a hero, the sector under him and whether all around it
/// are on.
const StateSource grid([](Json& state) {
    const Ref<GameSectorControl> sectors = Scenes::FindFirst<GameSectorControl>();
    if (!sectors) return;
    const auto active = sectors->GetAllActiveSectors();
    Json::Array list;
    for (const int sector : active) list.push_back(sector);
    // `active` is printed as the control lists it, but `count` takes each sector once: a list of
    // 4, 4 and 7 prints three entries and counts 2.
    const std::set<int> distinct(active.begin(), active.end());
    Json described = Json::Object{{"active", list}, {"count", Count(distinct)}};
    // Keeps the infinite point that `HeroPosition` gives without a hero away from `GetSector`.
    // `here` and `aroundOn` are simply missing then.
    if (Scenes::FindFirst<Player>()) {
        const int here = sectors->GetSector(HeroPosition());
        const auto around = sectors->GetAroundSectors(here);
        described.Set("here", here);
        // One sector around him that is not in `active` makes this false. With no sectors around
        // at all it is true, as `all_of` is on an empty list.
        described.Set("aroundOn", std::ranges::all_of(around, [&](int sector) { return Has(active, sector); }));
    }
    state.Set("grid", std::move(described));
});

// `card` reads "" while no ad card is up, and `FireAt` waits for exactly that value before it
// aims. Without a manager the section is missing altogether.
const StateSource ads([](Json& state) {
    const Ref<Manager> manager = Manager::Existing();
    if (!manager) return;
    const Services::AdStage& stage = Services::AdStage::Get();
    state.Set("ads", Json::Object{{"card", stage.CurrentCard() ? EnumName(stage.CurrentCard()->format) : ""},
                                  {"banner", stage.IsBannerShown()},
                                  {"slots", manager->countShowInter},
                                  {"trial", manager->isTrial}});
});

// The record of game info becomes the section itself, and the rest is added beside its fields. An
// added name must therefore differ from the names of those fields.
const StateSource save([](Json& state) {
    const Ref<DataManager> data = DataManager::Existing();
    if (!data) return;
    Json section = Engine::ToJson(data->GameInfoPrefs());
    section.Set("day", data->DayPrefs().day);
    section.Set("eventQuests", Engine::ToJson(data->GameNoelEventPrefs().GetDataQuestOfDay()));
    section.Set("remote", Engine::ToJson(data->RemotePrefs()));
    section.Set("trialTaken", data->GameInfoUpdatePrefs_1().firstTrialWeaponComplete);
    section.Set("spinOwed", PopupSpin::PrizeOwed());
    state.Set("save", std::move(section));
});

/// The prize of the segment that the wheel lights, while it lights one.
const StateSource spin([](Json& state) {
    const Ref<PopupSpin> wheel = PopupSpin::Instance();
    if (!wheel) return;
    // Only the first lit segment counts. The highlights and the rewards are matched by index, so
    // both lists must keep the same order.
    const auto lit =
        std::ranges::find_if(wheel->objHighlights, [](const auto& segment) { return segment->ActiveSelf(); });
    const int index = static_cast<int>(lit - wheel->objHighlights.begin());
    // With no segment lit, the search ends one past the last highlight, so with eight highlights
    // the index is 8. This test then leaves the section out, provided that there are no more
    // rewards than highlights.
    if (index >= Count(wheel->lstRewardInfo)) return;
    const RewardInfo& prize = wheel->lstRewardInfo[index];
    // Both figures are always set, the one that does not apply to 0, so a script can compare
    // either without asking for the type. 500 coins read as money 500 and gems 0; every type but
    // coin is counted under gems.
    const bool coins = prize.rewardType == CurrencyType::coin;
    state.Set("spinPrize", Json::Object{{"money", coins ? prize.number : 0}, {"gems", coins ? 0 : prize.number}});
});

/// The reminders that the system holds for the time after the game, as the local service keeps them.
const StateSource reminders([](Json& state) {
    // The file is read anew for each state, so the count is that of the disk at this moment. No
    // file counts as no reminders.
    const std::optional<std::string> pending = Files::Read(Files::DataPath("notifications.json"));
    state.Set("reminders", pending ? static_cast<int>(Json::Parse(*pending).Items().size()) : 0);
});

// The limit itself is within reach: a guard at exactly 25 counts, and one at 25.1 does not.
constexpr float kGuardReach = 25;

/// Guards that the respawn points near the hero have out and alive.
int GuardsNearHero() {
    const Vec3 here = HeroPosition();
    int guards = 0;
    // Respawn points that are switched off are searched too, since a guard may be out while his
    // point is off. The guard's own object still has to be active.
    for (const auto& point : Scenes::FindAll<GameObjRespawner>(Search::All)) {
        const Ref<SceneObject> guard = point->controlledObject;
        if (!point->SpawnGuardNpc || !guard || !guard->Active() || Distance(guard->Position(), here) > kGuardReach)
            continue;
        const auto actor = guard->GetBelow<GameActor>();
        // Adds 1 for a living actor and 0 for a dead one or for an object without an actor.
        guards += actor && !actor->IsDead();
    }
    return guards;
}

/// The weapon crates that lie about, the nearest first.
const StateSource crates([](Json& state) {
    const Ref<PlayerManager> players = PlayerManager::Existing();
    // Distances are measured from the hero, so without him the section is left out instead of
    // showing a count alone.
    if (!players || !players->Player) return;
    const Vec3 hero = players->Player->Object().Position();
    std::vector<Ref<WeaponBox>> lying;
    for (const auto& crate : Scenes::FindAll<WeaponBox>())
        if (crate->Object().Active()) lying.push_back(crate);
    // The empty braces stand for the default "less than", applied to the distance that the lambda
    // gives. Crates at 12, 3 and 7 metres end up as 3, 7, 12, and the code below relies on the
    // front one being the nearest.
    std::ranges::sort(lying, {}, [hero](const auto& crate) { return Distance(crate->Object().Position(), hero); });
    Json section = Json::Object{{"count", Count(lying)}};
    // `metres` and `marked` describe the nearest crate only and are missing when none lies about;
    // `count` is there either way and reads 0.
    if (!lying.empty()) {
        section.Set("metres", ToJson(Distance(lying.front()->Object().Position(), hero)));
        section.Set("marked", lying.front()->target->Enabled());
    }
    state.Set("crates", std::move(section));
});

/// The winter event's figures, once its managers have been started.
const StateSource winter([](Json& state) {
    const auto spots = Scenes::FindAll<SantaClausPoint>();
    if (spots.empty()) return;
    Json::Array places, santas;
    for (const auto& spot : spots) places.push_back(ToJson(spot->Object().Position()));
    for (const auto& santa : Scenes::FindAll<SantaClaus>()) {
        // Only an active Santa is listed, so `santas` may be empty while `spots` is not. The carts
        // are likewise counted only while active.
        if (!santa->Object().Active()) continue;
        santas.push_back(Json::Object{{"position", ToJson(santa->Object().Position())},
                                      {"dancing", santa->animator->Flag(santa->dancing)},
                                      {"laughing", santa->animator->Flag(santa->laughing)}});
    }
    const auto carts = Scenes::FindAll<ReindeerCart>();
    const auto running = std::ranges::count_if(carts, [](const auto& cart) { return cart->Object().Active(); });
    state.Set("winter", Json::Object{{"spots", places}, {"santas", santas}, {"carts", static_cast<int>(running)}});
});

const StateSource world([](Json& state) {
    const Ref<GamePoolControl> pool = GamePoolControl::Existing();
    if (!pool) return;
    const auto props = Scenes::FindAll<GamePDODynamicObj>();
    Json::Array loose;
    // A prop counts as loose once it has a body of its own. Names are not made distinct, so
    // `loose` is as long as `looseProps` says, even if two props share a name.
    for (const auto& prop : props)
        if (prop->OwnBody()) loose.push_back(prop->Object().Name());
    state.Set("world", Json::Object{{"pooled", pool->TotalItemsCount},
                                    {"inUse", pool->ItemInUseCount},
                                    {"pendingRefills", pool->PendingRefills()},
                                    {"props", Count(props)},
                                    {"looseProps", Count(loose)},
                                    {"loose", loose},
                                    {"guards", GuardsNearHero()}});
});

/// The still scenery of the menu and the device test: whether it was merged, and what it is made of.
const StateSource scenery([](Json& state) {
    const auto merged = Scenes::FindFirst<CombineMesh>();
    if (!merged) return;
    const auto view = merged->Get<MeshView>();
    // Takes in the parts that are switched off as well, and the next step counts only those still
    // active. Comparing that count with `vertices` is how a script sees whether the merged mesh
    // has taken the parts' place.
    const auto parts = merged->Object().GetAllBelow<MeshView>(Search::All);
    const auto shownParts = std::ranges::count_if(parts, [](const auto& part) { return part->Object().Active(); });
    // The root is added by hand, so that it counts as a building too if it bears the tag itself.
    auto objects = Helper::GetAllTransforms(merged->Object());
    objects.push_back(merged->Object());
    const auto buildings =
        std::ranges::count_if(objects, [](const auto& object) { return object->HasTag(TagKeys::Building); });
    state.Set("scenery", Json::Object{{"vertices", view && view->mesh ? Count(view->mesh->vertices) : 0},
                                      {"shownParts", shownParts},
                                      {"buildings", buildings},
                                      {"blocks", Count(Scenes::FindAll<DelayDestroy>())}});
});

const Command toGuard("to-guard", " (set-up: puts the hero a few steps from the first guard's respawn point)",
                      [](Driver& driver, const Args&) {
                          constexpr float kSteps = 4;
                          const auto points = Scenes::FindAll<GameObjRespawner>(Search::All);
                          // The member pointer serves as the test: the first respawn point whose
                          // `SpawnGuardNpc` is set is taken, whether it is switched on or not.
                          const auto guard = std::ranges::find_if(points, &GameObjRespawner::SpawnGuardNpc);
                          if (guard == points.end()) Fail("there is no guard");
                          // The steps go along the world's forward axis, not the way the guard
                          // faces, so the hero may end up at his side or back. The height gets 0.1
                          // added on the way into `teleport`: a point at height 2 puts him at 2.1.
                          const Vec3 spot = (*guard)->Object().Position() + kForward * kSteps;
                          driver.Execute(Format("teleport {} {} {}", spot.x, spot.y + 0.1f, spot.z));
                      });

/// Out of health, or back in the pool.
bool GuardDown(const Driver& driver, const std::string& guard) {
    // Each lookup hands a null on to the next, so a missing `npcs` section, an unknown guard and
    // one without health all count as down. `State` runs every source to answer this, so it is no
    // call for each frame.
    const Json state = driver.State();
    const Json* npcs = state.Find("npcs");
    const Json* npc = npcs ? npcs->Find(guard) : nullptr;
    const Json* health = npc ? npc->Find("health") : nullptr;  // One who is back in the pool has none.
    return !health || health->AsDouble() <= 0;
}

/// Aims at the guard and fires a burst, unless he is down or an ad or a panel is in the way.
void FireAt(Driver& driver, const std::string& guard) {
    constexpr float kBurstSeconds = 3;
    // The order matters: the ad card has to go first, then any panel is read away, and only then
    // can the aim and the fire button be reached.
    driver.Execute("until ads.card == \"\"");
    driver.Execute("read-on");
    try {
        driver.Execute("aim " + guard);
    } catch (const std::exception&) {
        // The aim may fail because its target has just died, which is what the caller wants. Any
        // other failure is passed on unchanged.
        if (GuardDown(driver, guard)) return;  // Killed while the camera turned.
        throw;
    }
    driver.Execute("read-on");  // A reward may have come up while the camera turned.
    // The finger stays down across the frames of the burst until `Release`. `Hold` fails if the
    // button is covered, hence the second `read-on` just above.
    driver.Hold("Fire");
    driver.RunSeconds(kBurstSeconds);
    driver.Release("Fire");
}

const Command fightGuards("fight-guards",
                          "SECONDS  (set-up of each round: a guard ahead; the hero shoots him down, one after another)",
                          [](Driver& driver, const Args& args) {
                              constexpr float kBreather = 5;
                              constexpr int kMostBursts = 8;
                              // The time is looked at only between rounds, so a round begun just
                              // before the end is played out whole. At most 8 bursts of 3 seconds
                              // and the breather of 5 make some 29 seconds, plus the time for
                              // aiming and waiting.
                              const float end = Clock::Now() + args.Number(0);
                              for (int round = 0; Clock::Now() < end; ++round) {
                                  // A new name each round, guard0, guard1 and so on, keeps
                                  // `GuardDown` from taking a guard left over from an earlier
                                  // round for the present one.
                                  const std::string guard = Format("guard{}", round);
                                  driver.Execute("read-on");
                                  // A hero who was knocked down has ragdoll hips until he is up
                                  // again, and the round must not move him before that. He gets
                                  // twice the usual patience, 120 seconds. The scene must have a
                                  // hero, switched on or not.
                                  driver.RunUntil(
                                      [] { return !Scenes::FindFirst<Player>(Search::All)->GetRagdollHips(); },
                                      "the hero on his feet", 2 * Driver::kPatienceSeconds);
                                  // The same spot and heading every round, so that the guard set
                                  // out next stands ahead of him each time.
                                  driver.Execute("teleport 0 0.1 310 0");
                                  driver.Execute("look 0");
                                  driver.Execute(Format("npc {} Bruiser 0 12 guard", guard));
                                  // One who gets away from the crosshair for good is left to the next rounds.
                                  for (int burst = 0; burst < kMostBursts && !GuardDown(driver, guard); ++burst)
                                      FireAt(driver, guard);
                                  driver.RunSeconds(kBreather);
                              }
                          });

const Command breakServices("break-services",
                            "None|Fail|Silent|FailToShow [SERVICE...]  (set-up: all of them or those named, from "
                            "the next restart on)",
                            [](Driver&, const Args& args) {
                                // The fault and all the service names are checked before anything
                                // is written, so a misspelt word leaves the settings as they were.
                                if (!ParseEnum<Services::Fault>(args.Text(0))) Fail("No such fault");
                                std::set<std::string> named;
                                for (int i = 1; i < args.Size(); ++i) {
                                    if (!ParseEnum<Services::ServiceName>(args.Text(i))) Fail("No such service");
                                    named.insert(args.Text(i));
                                }
                                Json faults;
                                for (const auto service : EnumValues<Services::ServiceName>()) {
                                    const std::string name(EnumName(service));
                                    // With no service named, all get the fault. Otherwise those
                                    // not named are written as "None", so a second call replaces
                                    // the first and does not add to it: break one service, then
                                    // another, and only the latter stays broken.
                                    faults.Set(name, named.empty() || named.contains(name) ? args.Text(0) : "None");
                                }
                                const Json settings = Json::Object{{"faults", faults}};
                                // `Write` gives back an error only when it fails. The file is
                                // written with nothing but `faults` in it, so no other setting is
                                // carried over.
                                if (const auto error = Files::Write(Files::DataPath("settings.json"), settings.Text()))
                                    Fail(*error);
                            });

}  // namespace
}  // namespace Playtest
