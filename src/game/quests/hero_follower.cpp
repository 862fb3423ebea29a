/*
 * Each physics step puts the object at the hero's position and sets whileDriving by whether he
 * drives then.
 */
#include "game/quests/hero_follower.h"

#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {

void HeroFollower::OnPhysicsStep() {
    const Ref<CharacterInteractionController> hero = CharacterInteractionController::Instance();
    Object().SetPosition(hero->GetPlayerPosition());
    whileDriving->SetActive(hero->IsDrivingAVehicle());
}

}  // namespace Veltrane
