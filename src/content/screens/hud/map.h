#pragma once

#include "content/screens/builders.h"
#include "game/hero/fwd.h"
#include "game/ui/map/map_marks.h"

namespace Content {

/// What the map shows. Each kind has its own icon and a line in the legend.
enum class MapSymbol : int { Hero, QuestStart, QuestTarget, Mission, Metro, Property, Garage, Vehicle, Destination };

/// Gives a mark the look of its kind. The two quest kinds and missions get an edge arrow.
void StyleMapMark(GameMarkMiniMap& mark, MapSymbol symbol);
/// The same look, as an asset.
void StyleMapMark(GameMarkMiniMapSetup& setup, MapSymbol symbol);

template <class Mark = GameMarkMiniMap>
Mark& AddMapMark(SceneObject& object, MapSymbol symbol) {
    auto& mark = object.Add<Mark>();
    StyleMapMark(mark, symbol);
    return mark;
}

/// The full map's picture, which can be panned, zoomed and tapped; give it a square spot. Whoever shows it calls
/// `GameCoreMiniMap::ChangeMapSize`.
SceneObject& AddFullMapView(SceneObject& parent, const Ui::Spot& spot);
/// A column that explains the icons, about 380 wide.
void AddMapLegend(SceneObject& parent, const Ui::Spot& spot);

/// The map's plane, cameras and route line, and the map popup. Returns the picture that the mini-map shows.
TexturePtr AddMap(Player& hero, SceneObject& gameCamera);
void DefineMapContent();

}  // namespace Content
