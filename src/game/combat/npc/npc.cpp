/*
 * Runs the life of an NPC as a succession of pooled brains. Init starts the quiet brain,
 * ChangeController swaps it for another, and an alarm from anyone but a friend brings in the
 * combat brain; every swap and DeInit go through ReleaseController. A slow check sends the whole
 * NPC back to the pool once its sector is inactive or the hero is in the metro.
 */
#include "game/combat/npc/npc.h"

#include "game/combat/factions/factions_control.h"
#include "game/combat/npc/npc_status.h"
#include "game/combat/npc/smart_brain.h"
#include "game/core/world/sector_grid.h"
#include "game/hero/actor/surface_sensors.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {

void GameBaseManagerNPC::Init(Ref<GameBaseNPCCore> controlledNPC) {
    CurrentControlledNpc = controlledNPC;
    isInited = true;
    // DeInit leaves this graph in place, so a following brain without a graph of its own runs on
    // it.
    if (AnimatorWithController) controlledNPC->NPCAnimator->SetGraph(AnimatorWithController->Graph());
}

void GameBaseManagerNPC::DeInit() {
    CurrentControlledNpc = nullptr;
    isInited = false;
}

void GameBaseNPCCore::OnCreate() {
    if (!WaterSensor) WaterSensor = Object().GetBelow<HeroWaterSensorCore>();
}

void GameBaseNPCCore::Init() {
    ChangeController(QuietControllerType);
    toCheckSectorTimer = ToCheckSectorTime;
}

void GameBaseNPCCore::DeInit() { ReleaseController(); }

void GameBaseNPCCore::OnPhysicsStep() { slowUpdateProc.ProceedOnFixedUpdate(); }

void GameBaseNPCCore::CheckSector() {
    // Gives a newly placed NPC some grace. With a DeltaTime of 1 the first call brings the timer
    // from 1 to 0 and the second tests the sector, as does each later one, because only Init
    // refills the timer.
    if (toCheckSectorTimer > 0) {
        toCheckSectorTimer -= slowUpdateProc.DeltaTime();
    } else if (!GameSectorControl::Instance()->IsInActiveSector(Object().Position()) ||
               CharacterInteractionController::Instance()->IsPlayerInMetro()) {
        GamePoolControl::Instance()->ReturnToPool(Object());
    }
}

Ref<GameBaseManagerNPC> GameBaseNPCCore::ChangeController(NPCControllerType newControllerType) {
    // Asking for the running kind returns the same brain without another Init, so repeated alarms
    // do not restart it.
    if (newControllerType == currentControllerType) return currentNpcController;
    ReleaseController();

    const auto link = std::ranges::find(Controllers, newControllerType, &NPCControllerLink::ControllerType);
    if (link == Controllers.end() || !link->Controller)
        Fail(Format("Controller type '{}' for NPC '{}' not assigned!", EnumName(newControllerType), Object().Name()));
    currentNpcController =
        GamePoolControl::Instance()->GetFromPool(link->Controller, Object().Position(), Object().Rotation());
    currentNpcController->Object().SetParent(Object());
    currentNpcController->Init(this);
    // Set after the brain's Init, during which CurrentControllerType still reports None.
    currentControllerType = newControllerType;
    return currentNpcController;
}

void GameBaseNPCCore::ReleaseController() {
    if (currentNpcController) {
        // The brain has to let go of the NPC before it is pooled, as its links and handlers would
        // otherwise outlive its use.
        currentNpcController->DeInit();
        GamePoolControl::Instance()->ReturnToPool(currentNpcController->Object());
    }
    currentNpcController = nullptr;
    currentControllerType = NPCControllerType::None;
}

Ref<GameSmartHumanoidManager> GameBaseNPCCore::BecomeSmart() {
    return ChangeController(NPCControllerType::Smart).As<GameSmartHumanoidManager>();
}

void GameBaseNPCCore::OnAlarm(Ref<GameActor> disturber) {
    // `disturber` must not be empty: it is dereferenced here before any test.
    if (AreFriends(*disturber, *StatusNpc)) return;
    if (const auto brain = BecomeSmart()) {
        brain->AddPersonalTarget(disturber);
        brain->InitBackToDummyLogic();
    }
}

void GameHeroHumanoidNPC::Smash() const {
    // Does nothing under any other brain, even if the clip still sends its event.
    if (const auto brain = CurrentController().As<GameSmartHumanoidManager>())
        brain->AnimationController->Smash(StatusNpc, {Object()});
}

void GameHeroHumanoidNPC::OnMessage(const Message& message) {
    if (message.name == "Smash") Smash();
}

}  // namespace Veltrane
