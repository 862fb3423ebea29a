#pragma once

#include "content/screens/builders.h"
#include "game/core/util/small_components.h"

namespace Content {

/// The reward popup and the small offers: gems, ammunition, stamina, revival, no ads and the like.
void DefineOfferPopups();
/// The weapon, vehicle and outfit reveals.
void DefineRevealPopups();
void DefineSpinPopup();
void DefineDailyRewardPopup();

/// The free weapon, the trial and the ammunition task. It needs the HUD, `GameMode` and the store's items.
void AddHudOffers();

/// The orange button of an offer, "Video", at the bottom of `parent`.
UIButton& VideoButton(SceneObject& parent, std::string label, Action onClick, float x = 0);
/// Has the popup's relay fire a moment after each opening.
AnimatorEventConfig& AddOpeningRelay(SceneObject& popup);

}  // namespace Content
