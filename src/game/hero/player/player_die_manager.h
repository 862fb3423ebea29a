#pragma once

#include "engine/ui/fwd.h"
#include "game/core/fwd.h"
#include "game/core/wiring/singleton.h"
#include "game/hero/actor/defence.h"
#include "game/quests/fwd.h"
#include "game/ui/fwd.h"

namespace Engine {
class AnimPlayer;
}

namespace Veltrane {

/// Runs the hero's death: the offer of a revival and, when that is declined, the black screen and the wake-up.
class PlayerDieManager : public SingletonNormal<PlayerDieManager> {
public:
    static constexpr int kOrder = -30;
    static constexpr float DeadEventDelay = 2, ClearAroundRadius = 160;

    struct UILinks {
        Ref<GameMenuPopupManager> MenuManager;
        Ref<AnimPlayer> DeadPanel;
        Ref<UiImage> BlackScreen;
        Ref<UiText> DeadMessageText;
    };
    struct RagdolChanger {
        GaDamageTypeCo LastHitDamageType = GaDamageTypeCo::Instant;
        Ref<SceneObject> ChangedRagdoll;
    };
    struct RessurectInfo {
        Ref<SceneObject> RessurectTransform;
        int RessurectCost = 0;
        bool WeaponLost = false;
    };

    UILinks Links;
    float BlackScreenLevel = 0;
    float FadeSpeed = 0.1f;  ///< Alpha in a frame of the tuned rate; twice that on the way back.
    std::string DeadMessage;
    float TextTypingDelay = 0.2f;
    float WaitingTime = 1;
    bool LostWeaponAfterDead = true;
    int HospitalRessurectCost = 500;
    Ref<SceneObject> HospitalRessurectPoint;
    int PoliceRessurectCost = 1000;
    Ref<SceneObject> PoliceRessurectPoint;
    std::vector<Ref<SceneObject>> Ports;  ///< At least one.
    bool dieInCar = false;
    std::vector<RagdolChanger> RagdolChangers;
    using PlayerDied = Event<float>;
    using PlayerResurrect = Event<float>;
    PlayerDied PlayerDiedEvent;            ///< The game time at which the revival was declined.
    PlayerResurrect PlayerResurrectEvent;  ///< The game time of the wake-up.
    Ref<GameEvent> OnPlayerDieEvent;       ///< At the very end of the sequence.

    static Ref<Player> player();

    void OnPlayerDie();
    /// The template for a death by that damage; empty for the ordinary twin.
    Ref<SceneObject> GetSpecificRagdoll(GaDamageTypeCo lastDamageType) const;
    Routine DelayCallback(float time, Action callback);
    void ResetPanel();
    void ChangeRessurectInfo();
    void RessurectPlayer();
    /// True waives the cost.
    void PayRessurectCost(bool answer);

    const RessurectInfo& CurrentRessurectInfo() const { return currentRessurectInfo; }

private:
    void OfferRevival();
    void OnRevival();
    void OnRevivalDeclined();
    Routine DeathRoutine();
    Routine EraseMessage();
    void AskForPayment();
    DethType TakeKindOfDeath();

    bool deadEventTriggered = false;
    RessurectInfo currentRessurectInfo;
};

}  // namespace Veltrane
