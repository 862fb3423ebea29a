#pragma once

#include "content/content.h"

namespace Content {

/// Gives the skeleton below `root`, standing at rest, its bodies, colliders and joints, and `root` the idle animator
/// that gets it up again.
void AddRagdollPhysics(SceneObject& root);

/// "Ragdolls/" plus the look's name plus "Ragdoll", for every look, "Burnt" included.
SceneObject& RagdollTemplate(std::string_view look);

/// For `RagdollWakeUper`, of the hero and of NPCs.
SceneObject& WakeUpTemplate();

/// A `GameDriverStatusCore` with a collider on "Character": stands for the hero or an NPC at the wheel.
SceneObject& DriverStatusTemplate();

void DefineRagdollTemplates();

}  // namespace Content
