/*
 * Builds the contents of the shop popup: a shelf of weapons, a shelf of vehicles and a bar of
 * equipped slots. Each shelf gets a fixed set of blank cards, laid out by shared templates and
 * then finished with what only weapons or vehicles have. The code stores each widget in a field of
 * the game's components and points the buttons at their methods; prices, names and pictures are
 * left blank for those components. Children added later lie on top, so the order of the calls
 * matters.
 */
#include "content/screens/store/store_screens.h"
#include "game/store/popups/item_stats.h"
#include "game/store/popups/popup_shop.h"

namespace Content::StoreUi {
namespace {

/// At least as many as the longest list of the catalogue.
constexpr int kWeaponCards = 9, kVehicleCards = 6;
// A card names only its width; the row that holds it is left to set the height.
constexpr Vec2 kCardSize{340, 0}, kTabSize{250, 88};
constexpr float kTabColumnWidth = 280, kTopRowHeight = 104, kSlotBarHeight = 118;

// Buying, equipping, unequipping and the garage note all use this one spot, so a card should have
// just one of them active. It ends 112 above the card's lower edge, and the ammo row starts at
// 118.
Ui::Spot CardButtonSpot() { return Ui::AlongBottom(96, 16, 18); }

// Rows are 78 apart. Rows 0, 1 and 2 start at 12, 90 and 168, and the last ends at 244, inside the
// 258 of the figures tab; a fourth would stick out.
ItemStats& AddStat(SceneObject& tab, int row, std::string caption, Color color) {
    SceneObject& line = Ui::Node(tab, caption, Ui::AlongTop(76, 12 + 78 * static_cast<float>(row), 18));
    auto& stat = line.Add<ItemStats>();
    stat.bg = line;
    // The caption is moved only here, after the line above has used it as the node's name.
    Ui::Text(line, "Caption", Ui::AlongTop(38), std::move(caption),
             {.size = Theme::kSmallType, .color = Theme::kSoftText, .align = Side::kLeft});
    stat.txtValue = Ui::Text(line, "Value", Ui::AlongTop(38), "0", {.size = Theme::kSmallType, .align = Side::kRight});
    stat.sldValue = Ui::Meter(line, "Bar", Ui::AlongBottom(32, 4), color);
    return stat;
}

/// What both kinds of card have. Returns the information tab.
template <class Card>
SceneObject& FillCard(Card& card) {
    SceneObject& root = card.Object();
    // Added first so that it covers the plain card but stays behind everything else.
    card.bgUnlocked = Ui::Image(root, "Owned", Ui::Filling(), Theme::Card(Theme::kTeal.Shaded(0.72f))).Object();
    // The margin of 76 on the right keeps long names clear of the information button, which takes
    // up 12 + 62 = 74.
    card.txtName = Ui::Text(root, "Name", Ui::Filling({18, 12, 76, -76}, Side::kTopLeft, Side::kTopRight), "",
                            {.size = 36, .align = Side::kLeft});
    Ui::Image(root, "Glow", Ui::At(Side::kTop, {0, -60}, {320, 280}), Theme::Glow(), Colors::kWhite.WithAlpha(0.4f));
    card.imgIcon = Ui::Picture(root, "Picture", Ui::AlongTop(200, 100, 16), nullptr);

    UIButton& buy =
        Ui::Button(root, "Buy", CardButtonSpot(), "", Theme::kGreen, {&card, &Card::ButtonBuy}, Theme::Coin());
    card.objButtonBuy = buy.Object();
    card.txtPrice = Ui::LabelOf(buy);
    card.objPriceGold = Ui::IconOf(buy).Object();
    // The gem icon is a copy of the coin icon in the same place with another sprite, so the card
    // shows one or the other by switching objects. The copy must be made after the buy button has
    // its icon.
    card.objPriceGem = card.objPriceGold->Clone(buy.Object());
    card.objPriceGem->template Get<UiImage>()->sprite = Theme::Gem();
    // Fills the buy button as its child, so it hides the price while active and disappears along
    // with the button. Both call the same method, which has to tell the two cases apart by itself.
    UIButton& video = Ui::Button(buy.Object(), "Video", Ui::Filling(), "FREE", Theme::kOrange,
                                 {&card, &Card::ButtonBuy}, Theme::VideoBadge());
    card.objPriceVideo = video.Object();
    card.objButtonEquip =
        Ui::Button(root, "Equip", CardButtonSpot(), "EQUIP", Theme::kBlue, {&card, &Card::ButtonEquip}).Object();

    Ui::RoundButton(root, "Info", Ui::At(Side::kTopRight, {-12, -12}, {62, 62}), "chart-bar", Theme::kBlue,
                    {&card, &Card::ButtonInfo});
    // Runs from 80 to 338 below the top, so it covers the picture at 100 to 300 but leaves the
    // name and the information button free. A click anywhere on it closes it.
    SceneObject& tab = Ui::Image(root, "Figures", Ui::AlongTop(258, 80, 10), Theme::Well()).Object();
    Ui::MakeButton(tab, {&card, &Card::CloseTabWeaponInfo}).isScale = false;
    return tab;
}

// Sits just above the main button, from 118 to 230. The count takes the top 38 and the ammo button
// the lower 72.
void AddAmmoRow(ItemWeapon& card) {
    SceneObject& row = Ui::Node(card.Object(), "Ammo", Ui::AlongBottom(112, 118, 18));
    card.objBuyAmmo = row;
    Ui::Icon(row, "Icon", Ui::At(Side::kTopLeft, {}, {38, 38}), "package-variant");
    card.txtAmmo = Ui::Text(row, "Rounds", Ui::Filling({46, 0, 0, 74}), "", {.size = 30, .align = Side::kLeft});
    UIButton& buy = Ui::Button(row, "BuyAmmo", Ui::AlongBottom(72), "", Theme::kGreen,
                               {&card, &ItemWeapon::ButtonBuyAmmo}, Theme::Coin());
    card.txtPriceAmmo = Ui::LabelOf(buy);
    // The price keeps to the left because the size of a stack is written on the right of the same
    // button.
    card.txtPriceAmmo->format.alignment = Side::kLeft;
    card.txtPriceAmmoPerStack = Ui::Text(buy.Object(), "Stack", Ui::Filling({0, 0, 18, 10}), "",
                                         {.size = 32, .color = Theme::kText, .align = Side::kRight});
}

template <class Card>
Card& AddCard(SceneObject& list, int index) {
    return Ui::Image(list, Format("Card{}", index), Ui::Centered(kCardSize), Theme::Card()).Object().Add<Card>();
}

/// Lays out a panel's two lists.
template <class Shop>
Shop& AddPanel(SceneObject& body, std::string name) {
    // Leaves room for the popup's tabs and balances above and the slot bar below. The bar reaches
    // from -10 to 108 and the panel starts at 128, a gap of 20. Both shops fill this same area, so
    // only one should be active at a time.
    SceneObject& root = Ui::Node(body, std::move(name), Ui::Filling({0, kTopRowHeight, 0, kSlotBarHeight + 10}));
    auto& shop = root.Add<Shop>();
    shop.bg = root;
    shop.content_Tab = Ui::ScrollColumn(root, "Tabs", Ui::AlongLeft(kTabColumnWidth)).content;
    // Added before the cards so that it lies behind them. The row of cards starts 6 further in, at
    // 296 against 290.
    Ui::Image(root, "Shelf", Ui::Filling({kTabColumnWidth + 10, 0, 0, 0}), Theme::Well());
    shop.content = Ui::ScrollRow(root, "Cards", Ui::Filling({kTabColumnWidth + 16, 4, 6, 10})).content;
    return shop;
}

// The member pointer has the shop's own type, so a tab can only be given a method of the shop it
// belongs to. The name doubles as the caption, in capitals.
template <class Shop>
SceneObject& AddShopTab(Shop& shop, std::string name, void (Shop::*onClick)()) {
    return AddTab(shop.content_Tab->Object(), name, Ui::Centered(kTabSize), ToUpper(name), {&shop, onClick});
}

WeaponShop& AddWeaponShop(SceneObject& body) {
    auto& shop = AddPanel<WeaponShop>(body, "WeaponShop");
    shop.highlightBtn_Pistol = AddShopTab(shop, "Pistols", &WeaponShop::ButtonTab_Pistols);
    shop.highlightBtn_Rifle = AddShopTab(shop, "Rifles", &WeaponShop::ButtonTab_Riffles);
    shop.highlightBtn_Shotgun = AddShopTab(shop, "Shotguns", &WeaponShop::ButtonTab_Shotguns);
    shop.highlightBtn_Rocket = AddShopTab(shop, "Heavy", &WeaponShop::ButtonTab_Rockets);
    shop.highlightBtn_Melee = AddShopTab(shop, "Melee", &WeaponShop::ButtonTab_Melees);
    // The cards are all made up front and listed in the order in which they stand on the shelf. A
    // longer catalogue list needs a larger count here.
    for (int i = 0; i < kWeaponCards; ++i) {
        auto& card = AddCard<ItemWeapon>(shop.content->Object(), i);
        SceneObject& figures = FillCard(card);
        card.objButtonUnEquip = Ui::Button(card.Object(), "Unequip", CardButtonSpot(), "UNEQUIP", Theme::kGrey,
                                           {&card, &ItemWeapon::ButtonUnEquip})
                                    .Object();
        AddAmmoRow(card);
        // The unequip button and the ammo row were added after the figures, so the figures are
        // moved back to the end to cover them when open.
        figures.SetIndexInParent(-1);
        card.objTabWeaponInfo = figures;
        card.itemDamage = AddStat(figures, 0, "Damage", Theme::kRed);
        card.itemAttackSpeed = AddStat(figures, 1, "Rate", Theme::kBrass);
        card.itemAmmo = AddStat(figures, 2, "Magazine", Theme::kTeal);
        shop.lstItemWeapons.emplace_back(card);
    }
    return shop;
}

VehicleShop& AddVehicleShop(SceneObject& body) {
    auto& shop = AddPanel<VehicleShop>(body, "VehicleShop");
    shop.highlightBtn_Cars = AddShopTab(shop, "Cars", &VehicleShop::ButtonVehicleTab_Cars);
    shop.highlightBtn_Motors = AddShopTab(shop, "Bikes", &VehicleShop::ButtonVehicleTab_Motor);
    shop.highlightBtn_Army = AddShopTab(shop, "Army", &VehicleShop::ButtonVehicleTab_Army);
    for (int i = 0; i < kVehicleCards; ++i) {
        auto& card = AddCard<ItemVehicle>(shop.content->Object(), i);
        SceneObject& figures = FillCard(card);
        // Vehicles have no unequip button; a plain text takes its place in the shared spot, so an
        // equipped vehicle offers nothing to press there.
        card.objButtonEquiped =
            Ui::Text(card.Object(), "InGarage", CardButtonSpot(), "<icon=check> IN THE GARAGE", {.size = 34}).Object();
        card.objTabVehicleInfo = figures;
        card.itemSpeed = AddStat(figures, 0, "Speed", Theme::kBrass);
        card.itemAcceleration = AddStat(figures, 1, "Acceleration", Theme::kTeal);
        shop.lstItemVehicles.emplace_back(card);
    }
    return shop;
}

// Serves weapon and vehicle slots alike. The slot's name and the held picture share one well, and
// the view gets both so that it can show the name while the slot is empty.
template <class View>
View& AddSlotView(SceneObject& bar, std::string name) {
    SceneObject& well = Ui::Image(bar, name + "Slot", Ui::Centered({230, kSlotBarHeight}), Theme::Well()).Object();
    auto& view = well.Add<View>();
    view.objIconSlot =
        Ui::Text(well, "Empty", Ui::Filling(), ToUpper(name), {.size = Theme::kSmallType, .color = Theme::kGrey})
            .Object();
    view.imgIcon = Ui::Picture(well, "Held", Ui::Filling(10), nullptr);
    return view;
}

// The caption and five slots with five gaps of 18 take 260 + 1150 + 90 = 1500, within the window's
// 1700. A sixth slot would need 248 more and would not fit.
ShopSlot& AddSlotBar(SceneObject& body) {
    SceneObject& bar = Ui::Row(body, "Equipped", Ui::AlongBottom(kSlotBarHeight, -10), 18).Object();
    Ui::Text(bar, "Caption", Ui::Centered({260, 60}), "EQUIPPED", {.color = Theme::kSoftText});
    auto& slots = bar.Add<ShopSlot>();
    slots.slot_Melee = AddSlotView<ItemWeaponSlot>(bar, "Melee");
    slots.slot_Pistol = AddSlotView<ItemWeaponSlot>(bar, "Pistol");
    slots.slot_Rifle = AddSlotView<ItemWeaponSlot>(bar, "Rifle");
    slots.slot_Hevy = AddSlotView<ItemWeaponSlot>(bar, "Heavy");
    slots.slot_Vehicle = AddSlotView<ItemVehicleSlot>(bar, "Vehicle");
    return slots;
}

}  // namespace

void DefineHudShop() {
    // The builder captures nothing and works only on the popup it is given, so it can be kept and
    // run after this function has returned.
    Ui::DefinePopup<PopupShop>([](PopupShop& popup) {
        SceneObject& body = Ui::PopupWindow(popup, "SHOP", {1700, 940}, {&popup, &PopupShop::ButtonClose}).body;
        popup.objButtonWeaponHighlight = AddTab(body, "Weapons", Ui::At(Side::kTopLeft, {}, {300, 92}), "WEAPONS",
                                                {&popup, &PopupShop::ButtonWeapon});
        // Starts at 316, which leaves 16 after the first tab's 300. Both tabs are 92 high, so the
        // shelves, which start at 104, stay 12 below them.
        popup.objButtonVehicleHighlight = AddTab(body, "Vehicles", Ui::At(Side::kTopLeft, {316, 0}, {300, 92}),
                                                 "VEHICLES", {&popup, &PopupShop::ButtonVehicle});
        AddPopupBalances(body, Ui::At(Side::kTopRight, {}, {600, 92}), {&popup, &PopupShop::ButtonGold},
                         {&popup, &PopupShop::ButtonGem});
        popup.weaponShop = AddWeaponShop(body);
        popup.vehicleShop = AddVehicleShop(body);
        popup.shotSlot = AddSlotBar(body);
    });
}

}  // namespace Content::StoreUi
