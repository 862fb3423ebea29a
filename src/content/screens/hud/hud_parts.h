#pragma once

#include "content/screens/hud/hud.h"
#include "game/combat/fwd.h"
#include "game/hero/fwd.h"

// The pieces that `AddHud` puts together.

namespace Content {

/// The sorting order of a part of the HUD while it is lifted over the popups.
inline constexpr int kLiftedOrder = Ui::kPopupOrder + 10;

/// The mini-map and the hero's bars, in the top-left corner.
void AddStatusCorner(Player& hero, TexturePtr miniMapPicture);
/// The carousel, its ammunition, the shop button, and the carousel's tutorial.
void AddWeaponCorner(GameHeroWeaponController& weapons);
void DefineWeaponCornerContent();

void AddMessageFeed();
/// Returns its panel.
SceneObject& AddDialogue();
void AddScreenMarkers(Camera& camera, SceneObject& dialoguePanel);
void AddDangerOverlay();
void DefineOverlayContent();

}  // namespace Content
