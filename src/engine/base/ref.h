#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace Engine {

class Entity;

/// Names an entity for good: a slot, and the generation that tells its occupants apart. Zero names nothing.
struct EntityId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    uint64_t Bits() const { return uint64_t{generation} << 32 | slot; }
    auto operator<=>(const EntityId&) const = default;
};

namespace Detail {

struct EntitySlot {
    Entity* entity = nullptr;
    uint32_t generation = 0;
};
extern EntitySlot* entitySlots;

inline Entity* Resolve(EntityId id) {
    const EntitySlot& slot = entitySlots[id.slot];
    return slot.generation == id.generation ? slot.entity : nullptr;
}

[[noreturn]] void FailEmptyRef(const std::type_info& type);

}  // namespace Detail

/// While one exists, copies of the entities it lists take the ids reserved for them, and copies of references to
/// those entities point at the copies. This is all there is to cloning: no class needs code of its own for it.
class CloneMap {
public:
    CloneMap();
    ~CloneMap();
    CloneMap(const CloneMap&) = delete;

    /// Sets an id aside for the copy of `original`, which must then be made.
    void Reserve(EntityId original);

    static EntityId Translate(EntityId id) { return active ? active->Find(id) : id; }

private:
    EntityId Find(EntityId id) const;

    static CloneMap* active;
    CloneMap* outer;
    std::unordered_map<uint64_t, EntityId> copies;
};

/// Anything that a `Ref` can point at: scene objects, components and assets, and any plain class that wants weak
/// references or listeners that lapse with it. Main thread only.
class Entity {
public:
    Entity();
    Entity(const Entity& original);
    Entity& operator=(const Entity&) { return *this; }
    virtual ~Entity();

    EntityId Id() const { return id; }

protected:
    /// Empties every reference now, although the memory lives on.
    void Retire();

private:
    EntityId id;
};

/// The only stored pointer to an entity. It tests false once its target is destroyed, and `->` on an empty one throws.
/// T may be an interface that the entity implements, and may be incomplete wherever the reference is only passed on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id(IdOf(target)) {}
    Ref(T& target) : id(IdOf(&target)) {}
    template <class Derived>
        requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
    Ref(const Ref<Derived>& other) : id(other.Id()) {}

    Ref(const Ref& other) : id(CloneMap::Translate(other.id)) {}
    Ref(Ref&&) noexcept = default;
    Ref& operator=(Ref other) noexcept {
        id = other.id;
        return *this;
    }

    explicit operator bool() const { return Detail::Resolve(id) != nullptr; }

    /// The target, or null. Good until the end of the frame: never store it.
    T* Ptr() const {
        if constexpr (std::is_base_of_v<Entity, T>)
            return static_cast<T*>(Detail::Resolve(id));
        else
            return dynamic_cast<T*>(Detail::Resolve(id));
    }

    T& operator*() const {
        T* target = Ptr();
        if (!target) Detail::FailEmptyRef(typeid(T));
        return *target;
    }
    T* operator->() const { return &**this; }

    /// The same target as a U; empty if it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Detail::Resolve(id));
    }

    /// Stays the same after the target is gone, so references can be map keys.
    EntityId Id() const { return id; }

    /// References are equal when they name the same entity, alive or not. Use `!ref` to test for emptiness.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return id == other.Id();
    }
    bool operator==(const Entity* other) const { return other ? id == other->Id() : !*this; }
    bool operator<(const Ref& other) const { return id < other.id; }

private:
    static EntityId IdOf(T* target) {
        if (!target) return {};
        if constexpr (std::is_base_of_v<Entity, T>)
            return static_cast<const Entity*>(target)->Id();
        else
            return dynamic_cast<const Entity&>(*target).Id();
    }

    EntityId id;
};

}  // namespace Engine

/// Ids differ between runs of one process: where the order of a walk matters to play, keep a vector.
template <class T>
struct std::hash<Engine::Ref<T>> {
    size_t operator()(const Engine::Ref<T>& ref) const noexcept { return ref.Id().slot; }
};
