/*
 * Gives each entity a slot in one shared table, so that references hold a slot and a generation
 * instead of a pointer. Constructing an `Entity` takes a slot; retiring it raises the generation
 * and frees the slot, which empties outstanding references without visiting them. While a
 * `CloneMap` is active, copied entities take the ids reserved there.
 */
#include "engine/base/ref.h"

#include <vector>

#include "engine/base/log.h"

namespace Engine {
namespace {

// Serves as the table until the first slot is taken, so that an empty id resolves even then.
Detail::EntitySlot nothing;

/// Slot 0 stays empty, so that an empty id resolves without a test of its own.
struct SlotTable {
    std::vector<Detail::EntitySlot> slots{1};
    std::vector<uint32_t> vacant;
};

/// Never destroyed: entities with static storage may outlive any other static.
SlotTable& Table() {
    static auto* table = new SlotTable;
    return *table;
}

EntityId TakeSlot() {
    auto& [slots, vacant] = Table();
    if (vacant.empty()) {
        vacant.push_back(static_cast<uint32_t>(slots.size()));
        slots.push_back({.generation = 1});
        // The push may have moved the array, and `Resolve` reads it through this pointer.
        Detail::entitySlots = slots.data();
    }
    const uint32_t slot = vacant.back();
    vacant.pop_back();
    return {slot, slots[slot].generation};
}

}  // namespace

Detail::EntitySlot* Detail::entitySlots = &nothing;

void Detail::FailEmptyRef(const std::type_info& type) {
    Fail(Format("Use of an empty reference to {}", ClassName(type)));
}

CloneMap* CloneMap::active = nullptr;

CloneMap::CloneMap() : outer(std::exchange(active, this)) {}

CloneMap::~CloneMap() { active = outer; }

void CloneMap::Reserve(EntityId original) { copies.emplace(original.Bits(), TakeSlot()); }

EntityId CloneMap::Find(EntityId id) const {
    const auto copy = copies.find(id.Bits());
    return copy == copies.end() ? id : copy->second;
}

Entity::Entity() : id(TakeSlot()) { Detail::entitySlots[id.slot].entity = this; }

Entity::Entity(const Entity& original) : id(CloneMap::Translate(original.id)) {
    // An unchanged id means that no copy was reserved, and the original keeps its own slot.
    if (id == original.id) id = TakeSlot();
    Detail::entitySlots[id.slot].entity = this;
}

Entity::~Entity() { Retire(); }

void Entity::Retire() {
    Detail::EntitySlot& slot = Detail::entitySlots[id.slot];
    // Already retired, as when the destructor follows an explicit call; freeing the slot twice
    // would give it to two entities.
    if (slot.generation != id.generation) return;
    // Retiring id {5, 1} leaves slot 5 at generation 2, so the old id no longer matches and the
    // next occupant is {5, 2}.
    slot = {.generation = id.generation + 1};
    Table().vacant.push_back(id.slot);
}

}  // namespace Engine
