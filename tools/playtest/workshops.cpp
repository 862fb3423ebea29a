#include "content/scenes/workshops/workshop.h"
#include "driver.h"

namespace Playtest {
namespace {

const StateSource readings([](Json& state) {
    const Ref<Readings> shown = Scenes::FindFirst<Readings>();
    if (!shown) return;
    Json values;
    for (const auto& [name, value] : shown->values) values.Set(name, ToJson(value));
    state.Set("readings", values);
});

}  // namespace
}  // namespace Playtest
