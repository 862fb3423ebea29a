#include "game/quests/collectibles.h"

#include "game/combat/pickups/pickups.h"
#include "game/core/save/base_profile.h"
#include "game/core/world/respawner.h"
#include "support/engine_test.h"

namespace Veltrane {
namespace {

class CollectiblesTest : public EngineTest {
protected:
    static GameCollectionPickUpsControl& WithPoints(int count) {
        SceneObject& shell = Library::MakeTemplate("Shell");
        shell.Add<GameCollectionPick>().CollectionType = CollectionTypes::Threnwick;
        return Spawn<GameCollectionPickUpsControl>([&](GameCollectionPickUpsControl& control) {
            control.collectionsContainer = control.Object();
            for (int i = 0; i < count; ++i) {
                SceneObject& point = control.Object().AddChild("Point");
                point.SetActive(false);
                point.Add<GameObjRespawner>().ObjectPrefab = shell;
            }
        });
    }
};

TEST_F(CollectiblesTest, StoredFindsCountOnlyWhileTheNumberOfPointsStays) {
    for (const auto& [points, found] : {std::pair{3, 2}, {4, 0}, {0, 0}}) {
        BaseProfile::StoreArray(std::vector{true, false, true}, "Collections");
        GameCollectionPickUpsControl& control = WithPoints(points);
        EXPECT_EQ(control.totalAmmount.at(CollectionTypes::Threnwick), points);
        EXPECT_EQ(control.countAmmount.at(CollectionTypes::Threnwick), found);
        EXPECT_EQ(Count(BaseProfile::ResolveArray<bool>("Collections")), points);
    }
}

}  // namespace
}  // namespace Veltrane
