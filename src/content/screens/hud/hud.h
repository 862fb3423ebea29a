#pragma once

#include "content/screens/builders.h"

namespace Content {

/// The first step of the game scene's UI: the canvas, the popup manager, the panel switcher and the empty places below.
void AddHudFrame();

/// Adds the HUD's widgets and the map, and ties them to the hero and his cameras, which must be there.
void AddHud();
/// The popups, templates and assets that the HUD and every scene's popup manager need.
void DefineUiContent();

/// The places of the HUD. Sizes are in layout units. The middle of the screen stays clear, and the lower three fifths
/// belong to the controls.
namespace Hud {

/// "UI/Canvas", with the `GameMenuPopupManager`. Add full-screen panels to it with `Ui::SwitchedPanel`.
SceneObject& Canvas();
/// "UI/Canvas/Game": the panel that is open during play. All but `Notices` are below it.
SceneObject& Game();
SceneObject& Controls();  ///< The whole screen, under every other widget.
SceneObject& Wanted();    ///< 300 x 56, under the hero's bars.
SceneObject& Quest();     ///< 470 x 140, under the mini-map.
SceneObject& Offers();    ///< A row for tiles at the top, in the middle: room for five.
SceneObject& Menu();      ///< A row for tiles left of the pause button: room for two.
SceneObject& Headline();  ///< 640 x 130, under the offers: timers, a boss's health.
SceneObject& Trial();     ///< 150 x 150, left of the shop button.
SceneObject& Combo();     ///< 420 x 110, under the weapon carousel.
SceneObject& Radio();     ///< 420 x 90, under the combo meter, where vehicles have no buttons.
SceneObject& Notices();   ///< The whole screen, over all panels and never switched off.

/// The scene's hubs, for each area to set its own references on.
GameMode& Mode();
GameUIGame& LevelUi();

/// The spot of a tile in one of the two rows.
Ui::Spot TileSpot();

}  // namespace Hud
}  // namespace Content
