/*
 * Turns a MapSymbol into the look of a mark. One table feeds both the marks and the legend, so the
 * two cannot drift apart. The setup overload does the work, and the mark overload fills a
 * temporary setup and applies it.
 */
#include "content/screens/hud/map.h"
#include "engine/render/sprite.h"

// The map's icons and its legend.

namespace Content {
namespace {

struct SymbolLook {
    MapSymbol symbol;
    const char* caption;
    const char* icon;
    Color color;
    float arrowRange = 0;  ///< Within this an edge arrow points at it.
    bool pulses = false;
};

/// Later ones lie under earlier ones.
constexpr SymbolLook kLooks[] = {
    {MapSymbol::Hero, "You", "navigation", Theme::kTeal},
    {MapSymbol::QuestTarget, "Objective", "target", Theme::kRed, kInfinity, true},
    {MapSymbol::Destination, "Destination", "flag-checkered", Hex(0xf05cb0), kInfinity},
    {MapSymbol::QuestStart, "Quest", "exclamation", Theme::kBrass, 400},
    {MapSymbol::Mission, "Boss mission", "sword", Theme::kViolet, 200},
    {MapSymbol::Metro, "Metro", "subway", Theme::kBlue},
    {MapSymbol::Garage, "Garage", "car", Theme::kOrange},
    {MapSymbol::Property, "Property", "store", Theme::kGreen},
    {MapSymbol::Vehicle, "Vehicle", "motorbike", Theme::kCard},
};

SpritePtr IconOf(const SymbolLook& look) { return Theme::Medallion(look.icon, look.color); }

}  // namespace

void StyleMapMark(GameMarkMiniMapSetup& setup, MapSymbol symbol) {
    // The result is used without a check for the end, so each MapSymbol needs a row in the table.
    // It is kept as a reference into the table because the layer below is computed from its
    // address.
    const SymbolLook& look = *std::ranges::find(kLooks, symbol, &SymbolLook::symbol);
    setup.icon = IconOf(look);
    setup.arrowIcon = look.arrowRange > 0 ? Theme::Pointer(look.color) : nullptr;
    // An infinite range means an arrow on the full map as well, and is passed on as 0. QuestStart
    // passes on its 400 and gets no full-map arrow; Metro, with 0, has no arrow icon at all.
    setup.fullMapArrow = look.arrowRange == kInfinity;
    setup.notFullMapVisibleRange = setup.fullMapArrow ? 0 : look.arrowRange;
    setup.iconScale = 27;
    setup.arrowScale = 22;
    setup.scaleCounterReduction = 26;
    // With nine rows, Hero at index 0 gets layer 9 and Vehicle at index 8 gets layer 1.
    setup.sortLayer = static_cast<float>(std::end(kLooks) - &look);
    setup.highLight = look.pulses;
    setup.highLightScale = 2;
}

void StyleMapMark(GameMarkMiniMap& mark, MapSymbol symbol) {
    GameMarkMiniMapSetup setup;
    StyleMapMark(setup, symbol);
    mark.Setup(setup);
}

void AddMapLegend(SceneObject& parent, const Ui::Spot& spot) {
    SceneObject& well = Ui::Image(parent, "Legend", spot, Theme::Well()).Object();
    well.Add<GameMapLegendControl>();
    UiStack& rows = Ui::Column(well, "Rows", Ui::Filling(22), 5);
    rows.stretchAcross = true;
    // The rows follow the table's order, so moving an entry changes both the legend and what
    // covers what on the map.
    for (const SymbolLook& look : kLooks) {
        SceneObject& row = Ui::Node(rows.Object(), look.caption, Ui::Centered({300, 64}));
        Ui::Picture(row, "Icon", Ui::At(Side::kLeft, {}, {60, 60}), IconOf(look));
        Ui::Text(row, "Caption", Ui::Filling({78, 0, 0, 0}), look.caption, {.size = 34, .align = Side::kLeft});
    }
}

}  // namespace Content
