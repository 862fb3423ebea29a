#pragma once

#include "content/scenes/workshops/workshop.h"
#include "game/hero/fwd.h"

/// What the camera demos are put together from.
namespace Content::CameraDemo {

inline constexpr const char *kZombiePath = "CameraDemos/Zombie", *kWormPath = "CameraDemos/Worm";
inline constexpr const char* kCarName = "Car";

/// A walled yard with a navigation mesh, things for the camera to run into, a circling car and a zone of each kind.
void AddYard();
/// A pad on the ground that sends `message` to `receiver` when the character steps on it.
void AddMessageZone(std::string title, Vec3 centre, SceneObject& receiver, std::string message);

void DefineEnemies();
void DefineControlTextures();
/// The health bar, the splash and the two effects, tied to the hero's hits; and the kill counts.
void AddCombatDisplays(SceneObject& canvas, Player& hero);

}  // namespace Content::CameraDemo
