#pragma once

#include "engine/audio/speaker.h"
#include "game/combat/fwd.h"

namespace Veltrane {

/// An NPC's voice.
class GameTalkingObj : public Component {
public:
    enum class PhraseType : int { Greeting, Alarm, RunOut, Attack };

    struct Phrase {
        PhraseType Type = PhraseType::Greeting;
        std::vector<SoundPtr> Clips;
        float ChanceToProc = 0;  ///< 0..1.
    };

    /// A spoken phrase silences the NPC for this many times its length; one that failed its chance, for once that.
    static constexpr float SuccessfulPhraseCooldownCounter = 2;

    std::vector<Phrase> Phrases;
    Ref<Speaker> audioSource;  ///< Default: the one on this object.

    bool IsGreetingAvaible();
    void TalkPhraseOfType(PhraseType type);

private:
    void OnCreate() override;

    float nextAvaibleTalkTime = 0;
    Ref<GameBaseNPCCore> parentNPC;
};

}  // namespace Veltrane
