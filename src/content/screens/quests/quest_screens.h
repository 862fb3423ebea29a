#pragma once

#include "content/screens/builders.h"
#include "game/quests/fwd.h"

namespace Content {

/// The countdown, the marked quest's line, the journal, the achievement list, both completion panels and the store's
/// highlights.
void AddQuestScreens(GameQuestTimerControl& countdown);
void AddMissionScreens();
/// Switches the object off while a boss is fought, and on again after the fight: for what belongs to the city and
/// would only mislead in the arena.
void HideDuringBossFights(SceneObject& object);
/// The cutscene panel and the metro's map.
GameMetroPopup& AddMetroScreens(GameMetroControl& metro, float markScale);

// Shared by the files of this folder.

/// A full-screen sheet over the HUD, switched off. A dialogue hides it along with the HUD, and so comes first.
SceneObject& AddHudOverlay(std::string name);
/// A template of a picture beside an amount.
template <class Line>
Line& AmountLine(SpritePtr icon) {
    SceneObject& root = Library::MakeTemplate("Line");
    Ui::Put(root, Ui::Centered({260, 90}));
    auto& line = root.Add<Line>();
    line.m_Icon = Ui::Picture(root, "Icon", Ui::At(Side::kLeft, {}, {80, 80}), std::move(icon));
    line.m_Label =
        Ui::Text(root, "Amount", Ui::Filling({94, 0, 0, 0}), "", {.size = Theme::kTitleType, .align = Side::kLeft});
    return line;
}

}  // namespace Content
