#pragma once

#include "game/hero/fwd.h"

namespace Veltrane::StaminaOffer {

/// Pauses the game under the popup that fills the hero's stamina for a video.
void ShowPopup(Ref<Player> hero);

/// The popup, or straight away the video, as the remote switch says. `placement` labels the video for analytics.
void Make(Ref<Player> hero, std::string placement);

}  // namespace Veltrane::StaminaOffer
