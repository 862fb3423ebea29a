#pragma once

#include "game/combat/fwd.h"

namespace Veltrane {

/// For a firearm that has run dry. If it is in the hero's hand, offers him stamina or ammunition for a video; pulling
/// the trigger also pauses the game for the free-ammunition popup, unless that is open or was put off as a task.
void OfferAmmunition(GameRangedWeapon& weapon, bool isShoot);

}  // namespace Veltrane
