#include "content/screens/builders.h"
#include "content/screens/live/event_panel.h"
#include "content/screens/live/live_screens.h"
#include "content/screens/popups/system_screens.h"
#include "engine/storage/preferences.h"
#include "game/core/save/base_profile.h"
#include "game/live/rewards/day_bonus_panel.h"
#include "game/live/rewards/lucky_spin.h"
#include "support/ui_test.h"

namespace Content {
namespace {

/// The real panels that keep an index into a list of theirs among the stored values.
class StoredIndexes : public UiTest {
protected:
    StoredIndexes() : UiTest(1920, 1080) {
        DefineSystemPopups();
        DefineOfferPopups();
        DefineSpinPopup();
        DefineEventPanels();
        Scenes::Define("Menu", [] {});
        Scenes::Assemble([] { Ui::PopupCanvas(); });
    }

    /// The tile shown as chosen when the panel opens, by its place in the row.
    static int ChosenTile() {
        const Ref<DailyBonusesManager> bonuses = Scenes::FindFirst<DailyBonusesManager>();
        const auto& tiles = bonuses->m_ButtonBonusContainer->Children();
        for (int index = 0; index < Count(tiles); ++index)
            if (tiles[index]->LocalScale().x > 1) return index;
        return -1;
    }
};

// The stored day is an index into the panel's list, which is filled in after the stored values are read: one past its
// ends is damage, named, and replaced by the first day, where the panel threw as it opened. The ends are kept.
TEST_F(StoredIndexes, AStoredDayOutsideTheListOpensTheFirstDay) {
    const std::pair<int, int> cases[] = {{99, 0}, {-1, 0}, {4, 0}, {3, 3}, {1, 1}};
    for (const auto& [stored, chosen] : cases) {
        SCOPED_TRACE(stored);
        Preferences::SetString("v1_3_BonusIndex", Format(R"({{"$content":{},"$type":"int32"}})", stored));
        logLines.clear();
        ShowDayBonuses();
        EXPECT_EQ(ChosenTile(), chosen);
        const bool damaged = stored != chosen;
        EXPECT_EQ(Logged("key = v1_3_BonusIndex cannot be used"), damaged);
        EXPECT_EQ(BaseProfile::GetValue<int>("BonusIndex"), chosen);
        Scenes::FindFirst<DailyBonusesManager>()->HideBonusesPanel();
        RunFrames();  // The tiles go.
    }
}

// So is the index of a prize owed by the wheel: a turn paid for and not yet claimed. One past the prizes is named, and
// a prize is drawn again for that turn and stored in its place, where the first prize was paid with an error.
TEST_F(StoredIndexes, AnOwedPrizeOutsideTheWheelIsDrawnAgain) {
    Preferences::SetInt("spinOwed", 99);
    PopupSpin::Show({});
    RunSeconds(0.5f);
    EXPECT_TRUE(Logged("key = spinOwed cannot be used"));
    EXPECT_FALSE(Logged("Cant find spin reward"));
    const int owed = Preferences::GetInt("spinOwed");
    EXPECT_GE(owed, 0);
    EXPECT_LT(owed, Count(PopupSpin::Instance()->lstRewardInfo));
}

}  // namespace
}  // namespace Content
