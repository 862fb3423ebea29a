#pragma once

#include "content/content.h"

namespace Content {

/// The weapon crate and the winter event's figures.
void DefineWorldOffers();

/// The crates' spawner. It needs the hero and the main camera.
void AddWeaponCrates();
/// Gives the hero the scene in which he catches a claimed weapon.
void AddClaimCutscene();
/// Puts the winter event's figures into the running game scene and starts them. `icon` pulses at each catch.
void StartWinterEvent(SceneObject& icon);

}  // namespace Content
