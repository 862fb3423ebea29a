/*
 * Adds state readings for the workshops, the mini map and the HUD, and commands to watch the log
 * and to aim at a named object. Each source leaves its key out when the object it reads is absent,
 * so a missing key differs from a zero. The log watch is the one part with lasting state:
 * watch-log resets a shared record and installs a sink, the sink updates the record line by line,
 * and a state source reads it, all under one mutex.
 */
#include <cstdio>
#include <mutex>

#include "content/scenes/workshops/workshop.h"
#include "driver.h"
#include "engine/render/texture.h"
#include "game/hero/actor/stat_displays.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"
#include "game/ui/map/mini_map.h"

namespace Playtest {
namespace {

const StateSource readings([](Json& state) {
    const Ref<Readings> shown = Scenes::FindFirst<Readings>();
    if (!shown) return;
    Json values;
    for (const auto& [name, value] : shown->values) values.Set(name, ToJson(value));
    state.Set("readings", values);
});

/// The lines of the log that hold the watched words. Lines still reach standard error.
struct WatchedLog {
    // Guards the three members below; hold it for every read or write of them, as lines may be
    // logged from other threads.
    std::mutex mutex;
    std::string words;
    int count = 0;
    std::string last;
};
WatchedLog& Watched() {
    // Built on first use, so it is ready whatever the order in which the namespace's constants are
    // initialised.
    static WatchedLog watched;
    return watched;
}

const Command kWatchLog("watch-log", "WORDS  (from now on log.count counts the lines that hold them; log.last is one)",
                        [](Driver&, const Args& args) {
                            {
                                // The surrounding braces release the lock before the sink is
                                // installed. The sink takes the same mutex, which is not
                                // recursive, so a line logged on this thread with the lock held
                                // would deadlock.
                                WatchedLog& watched = Watched();
                                const std::scoped_lock lock(watched.mutex);
                                watched.words = args.Rest(0);
                                watched.count = 0;
                                watched.last.clear();
                            }
                            Log::SetSink([](Log::Level level, std::string_view line) {
                                const char* prefix = level == Log::Level::Error     ? "error: "
                                                     : level == Log::Level::Warning ? "warning: "
                                                                                    : "";
                                // A string_view need not end in a null character, so its length is
                                // passed along. Printing comes before the filter, so unwatched
                                // lines get through too.
                                std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
                                WatchedLog& watched = Watched();
                                const std::scoped_lock lock(watched.mutex);
                                // A line counts once, however often the words occur in it.
                                if (!Contains(line, watched.words)) return;
                                ++watched.count;
                                // Copies the text, because the view need not outlive this call.
                                watched.last = line;
                            });
                        });

const StateSource watchedLog([](Json& state) {
    WatchedLog& watched = Watched();
    const std::scoped_lock lock(watched.mutex);
    // Empty words mean that no watch has begun, and then there is no log key at all.
    if (watched.words.empty()) return;
    Json log;
    log.Set("count", Json(watched.count));
    log.Set("last", Json(watched.last));
    state.Set("log", log);
});

const Command kAimAt("aim-at",
                     "NAME [HEIGHT]  (set-up: the crosshair on the object at that path, so far above its origin)",
                     [](Driver& driver, const Args& args) {
                         const Ref<SceneObject> object = Scenes::Find(args.Text(0));
                         if (!object) Fail("there is no such object");
                         // HEIGHT is 1 when left out: an object with its origin at y = 10 is aimed
                         // at y = 11. Pass 0 for the origin itself.
                         const Vec3 point = object->Position() + kUp * args.Number(1, 1);
                         driver.Execute(Format("aim {} {} {}", point.x, point.y, point.z));
                     });

const StateSource miniMapPicture([](Json& state) {
    const Ref<GameCoreMiniMap> map = GameCoreMiniMap::Instance();
    if (!map) return;
    Json picture;
    // A map without a texture reports 0 by 0, whereas without a map the key is missing.
    picture.Set("width", Json(map->MapTexture ? map->MapTexture->Width() : 0));
    picture.Set("height", Json(map->MapTexture ? map->MapTexture->Height() : 0));
    state.Set("mapPicture", picture);
});

/// What the HUD's stamina bar shows, as a share of the full bar.
const StateSource hudStamina([](Json& state) {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    // Each link is tested before the next is followed, so the order of these checks matters.
    if (!players || !players->Player || !players->Player->stats.stamina.StatDisplay) return;
    const GameHeroStatShow& shown = *players->Player->stats.stamina.StatDisplay;
    // Taken from the display's own numbers and not from the stat behind it: 30 of 120 gives 0.25.
    state.Set("hudStamina", ToJson(shown.current / shown.max));
});

}  // namespace
}  // namespace Playtest
