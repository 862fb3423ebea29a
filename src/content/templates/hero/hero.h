#pragma once

#include "content/content.h"
#include "game/hero/fwd.h"

namespace Engine {
class AnimGraph;
}

namespace Content {

namespace HeroPaths {
/// The template that the character-changing power-up swaps in: a robot that turns into a car.
inline constexpr std::string_view kRobot = "Heroes/Robot";
/// The `GameEvent` that is raised when a death sequence has ended.
inline constexpr std::string_view kDieEvent = "Events/PlayerDie";

// In the game scene.
inline constexpr std::string_view kHero = "Hero";
inline constexpr std::string_view kCamera = "GameCamera/Camera";
}  // namespace HeroPaths

void DefineHeroContent();

/// The hero, his managers, "GameCamera" with its rigs, his controls, the crosshair and the death screen. The HUD's
/// frame must be there already.
void AddHeroAndCamera();

/// Makes `root` the hero, with no link to any screen.
Player& BuildHero(SceneObject& root);

/// "GameCamera": the main camera, the five rigs, both camera managers and the input slots.
CamManager& BuildGameCamera(SceneObject& target);

/// Gives a robot, hero or not, the `GameTransformer` that turns it into `car`, and a second model of `look` to show
/// the change.
GameTransformer& AddTransformer(SceneObject& robot, SceneObject& model, std::string_view look, SceneObject& car);

AnimGraph& HeroGraph();
void DefineHeroGraph();

/// Where the camera pad sends its value, and the rigs read it.
inline constexpr const char* kLookControl = "CameraPad";

}  // namespace Content
