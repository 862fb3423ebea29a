#pragma once

/// The inside of the simulation, which the public components only point at.
namespace Engine::Dynamics {

class WheelSolver;
class World;
struct Fixture;
struct Rigid;
struct Shape;

}  // namespace Engine::Dynamics
