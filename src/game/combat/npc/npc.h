#pragma once

#include "engine/anim/anim_player.h"
#include "engine/physics/collider.h"
#include "game/combat/npc/voice.h"
#include "game/core/pooling/object_pool.h"
#include "game/core/timing/timers.h"
#include "game/hero/fwd.h"

namespace Veltrane {

/// What a brain needs to know about one model.
class GameSpecificNPCLinksZorvik : public Component {
public:
    Ref<SceneObject> Hips, Head, LeftHand, RightHand;
    std::vector<Ref<Collider>> ModelColliders;
    Ref<GameHeroWeaponForSmartHumanoidNPC> UsingWeapons;  ///< The kit's template.
    GameActionTypeOk SmartActionType = GameActionTypeOk::Coward;
    float SmartSprintTime = 2;
};

/// A brain: a pooled object that an NPC hangs below itself for as long as it needs that behaviour.
class GameBaseManagerNPC : public Component {
public:
    Ref<AnimPlayer> AnimatorWithController;  ///< Its graph is installed on the NPC. Optional.
    Ref<GameBaseNPCCore> CurrentControlledNpc;

    bool IsInited() const { return isInited; }
    virtual void Init(Ref<GameBaseNPCCore> controlledNPC);
    virtual void DeInit();

private:
    bool isInited = false;
};

/// The root of a pooled NPC. It runs one brain at a time, and leaves for the pool when its sector goes inactive.
class GameBaseNPCCore : public Component, public GameActorIInitable {
public:
    enum class NPCControllerType : int { None = -1, Simple, Smart, Pedestrian };

    struct NPCControllerLink {
        NPCControllerType ControllerType = NPCControllerType::Simple;
        Ref<GameBaseManagerNPC> Controller;  ///< On the brain's template.
    };

    static constexpr float ToCheckSectorTime = 1;

    std::vector<NPCControllerLink> Controllers;
    NPCControllerType QuietControllerType = NPCControllerType::Simple;
    Ref<Body> NPCRigidbody;
    Ref<AnimPlayer> NPCAnimator;
    Ref<SceneObject> RootModel;
    Ref<GameSpecificNPCLinksZorvik> SpecificNpcLinks;
    Ref<GameBaseStatusNPCCore> StatusNpc;
    Ref<GameTalkingObj> NPCPhrases;
    Ref<HeroWaterSensorCore> WaterSensor;  ///< Default: the first below the NPC.

    Ref<GameBaseManagerNPC> CurrentController() const { return currentNpcController; }
    NPCControllerType CurrentControllerType() const { return currentControllerType; }
    /// Returns the brain that is then active. Fails, leaving none, if no template is linked for the kind.
    virtual Ref<GameBaseManagerNPC> ChangeController(NPCControllerType newControllerType);
    /// Switches to the combat brain and returns it; empty if the linked brain is of another class.
    Ref<GameSmartHumanoidManager> BecomeSmart();

    virtual void OnAlarm(Ref<GameActor> disturber);
    void TryTalk(GameTalkingObj::PhraseType type) const { NPCPhrases->TalkPhraseOfType(type); }

    void Init() override;
    void DeInit() override;
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    void ReleaseController();
    void CheckSector();

    NPCControllerType currentControllerType = NPCControllerType::None;
    Ref<GameBaseManagerNPC> currentNpcController;
    GameSlowUpdateCore slowUpdateProc{{this, &GameBaseNPCCore::CheckSector}, 1};
    float toCheckSectorTimer = 0;
};

class GameHeroHumanoidNPC : public GameBaseNPCCore {
public:
    /// The moment of impact of a robot's smash; the clip event "Smash" calls it.
    void Smash() const;
    void OnMessage(const Message& message) override;
};

}  // namespace Veltrane
