/*
 * Checks three decisions of the game mode without running a scene: which free weapon to offer,
 * which police template to draw, and which vehicle camera recentres. The tests fill the fields
 * directly and call the methods on a dormant object, so a field that is used must be assigned
 * first.
 */
#include "game/ui/hud/game_mode.h"

#include "engine/physics/body.h"
#include "engine/rig/orbit_rig.h"
#include "game/hero/input/game_controls.h"
#include "game/hero/player/player.h"
#include "game/store/shop/store_control.h"
#include "support/engine_test.h"

namespace Veltrane {
namespace {

/// A hub that never wakes, so that it needs no scene round it.
class SceneHub : public EngineTest {
protected:
    // Declared before the mode, which is built on it: members are initialised in this order.
    SceneObject& dormant = Library::MakeTemplate("Hub");
    GameMode& mode = dormant.Add<GameMode>();
};

TEST_F(SceneHub, OffersThePendingWeaponOnceAndThenAnyThatIsNotOwned) {
    mode.freeWeaponDatas = {{.id = 1}, {.id = 2}, {.id = 3}};
    mode.SetFreeWeaponData(FreeWeaponData{.id = 9});
    GameStoreControl::BoughtItemsCoins()[1] = 1;
    GameStoreControl::BoughtItemsGems()[3] = 1;
    // Weapon 1 was bought with coins and 3 with gems, and both count as owned, so 2 remains.
    // Passing true skips the pending weapon 9 and leaves it in place; passing false hands it out
    // once.
    EXPECT_EQ(mode.GetFreeWeaponDataByID(true)->id, 2);
    EXPECT_EQ(mode.GetFreeWeaponDataByID(false)->id, 9);
    EXPECT_EQ(mode.GetFreeWeaponDataByID(false)->id, 2);
    GameStoreControl::BoughtItemsCoins()[2] = 1;
    // With everything owned the result is empty.
    EXPECT_FALSE(mode.GetFreeWeaponDataByID(false));
}

TEST_F(SceneHub, TheLastOfSeveralPoliceTemplatesIsNeverDrawn) {
    // An empty list gives no template instead of failing.
    EXPECT_FALSE(mode.GetRandomPrefab());
    mode.lstPolice = {dormant.AddChild("First"), dormant.AddChild("Last")};
    // With an even choice between two, 20 equal draws would come about once in a million runs.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(mode.GetRandomPrefab(), mode.lstPolice.front());
}

TEST_F(SceneHub, OnlyTheRigOfTheVehicleRecentresAndOnlyWhileItMoves) {
    (mode.player = dormant.Add<Player>())->rigidbody = dormant.Add<Body>();
    const OrbitRig& tank = *(mode.camVehicle_Tank = dormant.Add<OrbitRig>());
    mode.OnUserInteracting(GameActorControlsType::Car, InteractingType::EnableMoving);
    // The tank's rig must ignore a car that moves, and the player's body must not be interpolated.
    EXPECT_FALSE(tank.headingRecentering.enabled || mode.player->rigidbody->interpolated);
    mode.OnUserInteracting(GameActorControlsType::Tank, InteractingType::EnableMoving);
    EXPECT_TRUE(tank.headingRecentering.enabled);
    EXPECT_EQ(tank.headingRecentering.waitSeconds, 0.5f);
    mode.OnUserInteracting(GameActorControlsType::Tank, InteractingType::EnableDelay);
    EXPECT_FALSE(tank.headingRecentering.enabled);
}

}  // namespace
}  // namespace Veltrane
