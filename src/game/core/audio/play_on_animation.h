#pragma once

#include "engine/anim/anim_graph.h"
#include "engine/audio/sound.h"
#include "game/core/fwd.h"

namespace Veltrane {

/// Plays a point sound at the animated object whenever its state is entered.
class GamePlayAudioOnAnimation : public AnimBehaviour {
public:
    SoundPtr sound;

    void OnEnter(AnimPlayer& player, const AnimStatus& status) override;
};

}  // namespace Veltrane
