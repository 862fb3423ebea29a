#pragma once

namespace Engine::Dynamics {

class World;
struct Fixture;
struct Rigid;

/// What ties a live component to the simulation. A clone starts with none of it.
template <class T>
struct Uncloned : T {
    Uncloned() = default;
    Uncloned(const Uncloned&) : T() {}
    Uncloned& operator=(const Uncloned&) = delete;
};

}  // namespace Engine::Dynamics
