/*
 * Builds the full-screen map of properties and returns the action that opens it. The map takes the
 * left of the window and a card for one property the right, with advice text beneath the card's
 * place until a mark is tapped. Marks at the property doors link a catalogue item to that card,
 * and the card component handles buying, collecting and travelling. OpenMap and CloseMap undo each
 * other: both switch the panel, the time scale, the map's size and which marks take taps, so a new
 * way out should go through CloseMap.
 */
#include "content/city/city_plan.h"
#include "content/data/catalogue.h"
#include "content/screens/hud/hud.h"
#include "content/screens/hud/map.h"
#include "content/screens/store/store_screens.h"
#include "engine/anim/anim_player.h"
#include "engine/physics/collider.h"
#include "game/store/items/items.h"
#include "game/store/property/property_panel.h"
#include "game/store/shop/info_panels.h"
#include "game/ui/map/mini_map.h"

namespace Content::StoreUi {
namespace {

/// The panel never has "ClosePanelState" cleared, so the graph goes by the other flag alone.
AnimGraph& PropertyPanelGraph() {
    constexpr float kSeconds = 0.2f;
    // A clip with a single key just holds the card at one scale. The movement comes from the 0.2
    // second blend between the two states, from 0 to 1 or back. The track looks for an object
    // named "Card", the name AddPropertyCard gives it.
    const auto resting = [](float scale) -> Ref<Clip> {
        auto& clip = Library::MakeAsset<Clip>();
        clip.values = {
            {"Card", [](SceneObject& card, float value) { card.SetLocalScale(kOne * value); }, {{0, scale}}}};
        return clip;
    };
    auto& graph = Library::MakeAsset<AnimGraph>("PropertyPanel");
    AnimLayer& layer = graph.AddLayer();
    layer.Add("Closed", resting(0)).To("Open", {When::On(InteractivePanelContainer::kOpenFlag)}, kSeconds);
    layer.Add("Open", resting(1)).To("Closed", {When::Off(InteractivePanelContainer::kOpenFlag)}, kSeconds);
    return graph;
}

UiText& AddPropertyFigure(SceneObject& card, std::string name, int line) {
    SceneObject& row = Ui::Node(card, name, Ui::AlongTop(46, 300 + 48 * static_cast<float>(line), 40));
    Ui::Text(row, "Caption", Ui::Filling(), std::move(name),
             {.size = 32, .color = Theme::kSoftText, .align = Side::kLeft});
    return Ui::Text(row, "Value", Ui::Filling(), "", {.size = 36, .align = Side::kRight});
}

InteractivePanelContainer& AddPropertyCard(SceneObject& parent) {
    using Panel = InteractivePanelContainer;
    UiImage& back = Ui::Image(parent, "Card", Ui::Centered({600, 740}), Theme::Panel());
    // Keeps taps on the card's bare areas from reaching what lies behind it.
    back.catchesPointers = true;
    SceneObject& card = back.Object();
    auto& panel = card.Add<Panel>();
    panel.NameProperty = Ui::Text(card, "Name", Ui::AlongTop(70, 34, 50), "", {.size = 50, .color = Theme::kBrass});
    panel.ImageOfProperty = Ui::Picture(card, "Picture", Ui::At(Side::kTopLeft, {40, -120}, {160, 160}), nullptr);
    panel.Description = Ui::Text(card, "Description", Ui::At(Side::kTopRight, {-40, -120}, {340, 160}), "",
                                 {.size = 32, .align = Side::kLeft, .plain = true});
    panel.Income = AddPropertyFigure(card, "Income", 0);
    panel.Period = AddPropertyFigure(card, "Every", 1);

    // The lower spot is shared by the buy button, the travel button and the requirement cover, the
    // upper one by the countdown and the collect button. They lie on top of each other, so the
    // panel component has to show the one that suits the property's state.
    const Ui::Spot upper = Ui::AlongBottom(112, 168, 40), lower = Ui::AlongBottom(112, 40, 40);
    UIButton& buy = Ui::Button(card, "BuyProperty", lower, "", Theme::kGreen, {&panel, &Panel::Buy}, Theme::Coin());
    panel.PricePanel = buy.Object();
    panel.Price = Ui::LabelOf(buy);
    panel.PriceIcon = Ui::IconOf(buy);
    panel.Remaining = Ui::Text(card, "Remaining", upper, "", {.size = Theme::kTitleType, .color = Theme::kTeal});
    panel.CheckedButton =
        Ui::Button(card, "Collect", upper, "COLLECT", Theme::kBrass, {&panel, &Panel::SetMoney}).Object();
    panel.TeleportButton = Ui::Button(card, "GoThere", lower, "GO THERE", Theme::kBlue, {&panel, &Panel::Teleport});
    panel.RequirementPanel = AddRequirementPanel(card, lower);
    // Levels and ranks are sold in the store, which is closed here: the rows only tell.
    panel.RequirementPanel->m_CanvasPanel->interactable = false;
    Ui::RoundButton(card, "CloseProperty", Ui::At(Side::kTopRight, {24, 24}, {88, 88}), "close", Theme::kRed,
                    {&panel, &Panel::SetDefaultValue});
    return panel;
}

Sheet AddNotice(SceneObject& parent, std::string name, std::string title, std::string text) {
    const Sheet sheet = AddSheet(parent, std::move(name), std::move(title), {860, 440}, Theme::kRed);
    // The 120 left free at the bottom gives the offline notice room for its retry button.
    Ui::Text(sheet.body, "Message", Ui::Filling({0, 0, 0, 120}), std::move(text));
    return sheet;
}

/// The properties' marks take taps on their own screen alone, and there no other mark gets in their way.
void GiveTapsToProperties(bool properties) {
    for (const Ref<GameMarkMiniMap>& mark : Scenes::FindAll<GameMarkMiniMap>(Search::All)) {
        // A mark with no drawn icon, or an icon with no collider, is skipped. A call made before
        // the icons exist therefore changes nothing for those marks.
        const Ref<Collider> tapArea = mark->drawedIcon ? mark->drawedIcon->Get<Collider>() : nullptr;
        // Enabled when the mark's kind matches the argument. With true, property marks take taps
        // and the others do not; with false it is the other way round.
        if (tapArea) tapArea->SetEnabled(static_cast<bool>(mark.As<GameMarkProperty>()) == properties);
    }
}

// Puts the marks in the closed map's state at start, as CloseMap does later.
class UntappableAtFirst final : public Component {
    void OnStart() override { GiveTapsToProperties(false); }
};

void AddPropertyMarks(SceneObject& panel, SceneObject& card) {
    SceneObject& marks = SceneObject::Create("Properties");
    marks.Add<UntappableAtFirst>();
    for (int i = 0; const City::Property& property : City::ThePlan().properties) {
        SceneObject& door = marks.AddChild(property.name, property.door.position, Quat::FromYaw(property.door.yaw));
        auto& mark = AddMapMark<GameMarkProperty>(door, MapSymbol::Property);
        // Pairs by position: the first property in the city plan gets kFirstProperty and the third
        // gets kFirstProperty + 2. The plan and the catalogue must list the properties in the same
        // order.
        mark.GameItemProperty = CatalogueItem(ItemId::kFirstProperty + i++).As<GameItemProperty>();
        mark.SortLayer += 1;  // Over the destination flag, which a tap drops on the same spot.
        mark.PropertyPanel = panel;
        mark.InteracitvePanel = card;
    }
}

void CloseMap(InteractivePanelContainer& panel) {
    // The card is told first, while its screen is still open; the steps after that reverse those
    // in OpenMap.
    panel.CheckSetTrigger();
    GameCoreMiniMap::Instance()->ChangeMapSize(false);
    GiveTapsToProperties(false);
    ClosePausedPanel();
}

void OpenMap(AnimPlayer& screen) {
    OpenPausedPanel(screen);
    GameCoreMiniMap::Instance()->ChangeMapSize(true);
    GiveTapsToProperties(true);
}

}  // namespace

Action AddPropertyMap() {
    constexpr float kMapSide = 800;
    AnimPlayer& screen = Ui::SwitchedPanel(Hud::Canvas(), "Estates");
    SceneObject& map = screen.Object();
    Ui::Blocker(map, "Dim", Theme::kDim);
    // The frame gets no close action here, because the one it needs takes the card's panel, which
    // is built further down inside this window. The close button is added once the panel exists.
    const Ui::Window window = Ui::Framed(map, "PROPERTIES", {1560, 940}, {}, Theme::kGreen);
    AddFullMapView(window.body, Ui::At(Side::kLeft, {}, {kMapSide, kMapSide}));
    const Ui::Spot beside = Ui::Filling({kMapSide + 30, 0, 0, 0});
    Ui::Text(window.body, "Advice", Ui::Filling({kMapSide + 90, 0, 60, 0}),
             "Tap a green mark to buy a business, collect its income or go there.", {.color = Theme::kSoftText});

    SceneObject& root = Hidden(Ui::Node(window.body, "Property", beside));
    auto& animator = root.Add<AnimPlayer>();
    // The card opens while OpenPausedPanel has changed the time scale, so its animation runs on
    // real time.
    animator.realTime = true;
    animator.SetGraph(PropertyPanelGraph());
    InteractivePanelContainer& panel = AddPropertyCard(root);
    // A second listener beside the panel's own Teleport, so that travelling also closes the map.
    panel.TeleportButton->clicked.Add(Calling(panel, CloseMap));
    Ui::CloseButton(window.frame, Ui::At(Side::kTopRight, {28, 28}, {100, 100}), Calling(panel, CloseMap));
    panel.InteractivePanelAnimator = animator;
    // The notices hang on the whole screen and are added after the window, so they appear above
    // it.
    panel.DontHaveMoneyPanel = AddNotice(map, "NoMoney", "NOT ENOUGH", "You cannot afford this yet.").root;

    const Sheet offline =
        AddNotice(map, "NoInternet", "OFFLINE", "Deeds are stamped with the city's clock, which needs a connection.");
    auto& internet = root.Add<CheckInternet>();
    internet.Propertys = panel.Object();
    // Both fields get the same notice, so whichever the component switches, the player sees one
    // offline message.
    internet.Another = internet.InternetConnectionPanel = offline.root;
    Ui::Button(offline.body, "Retry", Ui::At(Side::kBottom, {}, Ui::kButtonSize), "RETRY", Theme::kBlue,
               {&internet, &CheckInternet::ConnectInternet});
    AddPropertyMarks(root, panel.Object());
    // Nothing opens here; the caller attaches the returned action to a button of its choice.
    return Calling(screen, OpenMap);
}

}  // namespace Content::StoreUi
