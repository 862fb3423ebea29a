#include "content/scenes/workshops/workshop.h"
#include "driver.h"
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

const Command mapMark("map-mark", "X Z  (set-up: the player's own mark)", [](Driver&, const Args& args) {
    GameCoreMiniMap::Instance()->UserMark->SetPosition({args.Number(0), 0, args.Number(1)});
});

}  // namespace
}  // namespace Playtest
