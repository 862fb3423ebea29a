#pragma once

#include "engine/anim/anim_player.h"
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
    /// Fired on `Mouth` as a phrase is spoken: a scream for running out, else speech.
    static constexpr const char* kSpeakTrigger = "Speak";
    static constexpr const char* kScreamTrigger = "Scream";

    std::vector<Phrase> Phrases;
    Ref<Speaker> audioSource;  ///< Default: the one on this object.
    Ref<AnimPlayer> Mouth;     ///< Optional.

    bool IsGreetingAvaible();
    void TalkPhraseOfType(PhraseType type);

private:
    void OnCreate() override;

    float nextAvaibleTalkTime = 0;
    Ref<GameBaseNPCCore> parentNPC;
};

}  // namespace Veltrane
