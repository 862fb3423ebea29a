/*
 * Plays an NPC's phrases by type, each with its own chance, under one cooldown shared by all
 * types.
 */
#include "game/combat/npc/voice.h"

#include "game/combat/npc/npc.h"

namespace Veltrane {

void GameTalkingObj::OnCreate() {
    if (!audioSource) audioSource = Get<Speaker>();
}

bool GameTalkingObj::IsGreetingAvaible() {
    if (!parentNPC) parentNPC = Object().GetAbove<GameBaseNPCCore>(Search::All);
    return parentNPC && parentNPC->CurrentControllerType() == GameBaseNPCCore::NPCControllerType::Simple;
}

void GameTalkingObj::TalkPhraseOfType(PhraseType type) {
    if (Clock::Now() < nextAvaibleTalkTime) return;
    const auto phrase = std::ranges::find(Phrases, type, &Phrase::Type);
    if (phrase == Phrases.end() || phrase->Clips.empty()) return;
    const SoundPtr& clip = Random::Pick(phrase->Clips);
    if (!clip) return;

    const bool spoken = phrase->ChanceToProc >= Random::Unit();
    if (spoken) audioSource->PlayOnce(clip);
    if (spoken && Mouth) Mouth->Fire(type == PhraseType::RunOut ? kScreamTrigger : kSpeakTrigger);
    // A 3 s clip blocks further phrases for 6 s if it was spoken and for 3 s if its chance failed,
    // so a failed roll is not repeated on the next call.
    nextAvaibleTalkTime = Clock::Now() + clip->Length() * (spoken ? SuccessfulPhraseCooldownCounter : 1);
}

}  // namespace Veltrane
