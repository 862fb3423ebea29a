#include "content/screens/combat/combat_hud.h"

#include "content/screens/hud/hud.h"
#include "game/combat/combos/combo_control.h"
#include "game/combat/factions/factions_control.h"
#include "game/core/wiring/game_event.h"

namespace Content {

void AddWantedStars(const GameHeroFactionsControl& factions) {
    constexpr int kStars = 5;
    constexpr float kStarSize = 56, kPitch = 60, kSlack = 0.1f;  // The view lights a star strictly below its value.
    SceneObject& row = Ui::Node(Hud::Wanted(), "Stars");
    auto& view = row.Add<CurrentRelationsView>();
    view.m_RelationManager = factions.m_RelationManager;
    view.m_NormalColor = Theme::kInk.WithAlpha(0.3f);
    for (int star = 0; star < kStars; ++star) {
        const Ui::Spot spot = Ui::At(Side::kLeft, {star * kPitch, 0}, {kStarSize, kStarSize});
        view.m_RelationViews.push_back({Ui::Picture(row, Format("Star{}", star + 1), spot, Theme::Star()),
                                        kSlack - (star + 1) * GameCharRelations::OneStarWeight, Colors::kWhite});
    }
    auto& listener = row.Add<GameEventListener>();
    listener.Event = factions.m_RelationChangeEvent;
    listener.Response.Add(&view, &CurrentRelationsView::UpdateValues);
}

void AddComboMeter(GameComboControl& combos) {
    SceneObject& panel = Ui::Image(Hud::Combo(), "ComboMeter", Ui::Filling(), Theme::Glass()).Object();
    combos.ComboPanel = panel;
    combos.ComboMeterText = Ui::Text(panel, "ComboText", Ui::AlongTop(60, 8, 16), "", {.color = Theme::kBrass});
    combos.ComboMeterSlider = Ui::Meter(panel, "ComboTime", Ui::AlongBottom(24, 14, 22), Theme::kOrange);
    combos.AutoCalculateMult = 0.6f;
}

}  // namespace Content
