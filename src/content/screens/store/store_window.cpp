#include "content/screens/hud/hud.h"
#include "content/screens/shape_painter.h"
#include "content/screens/store/store_screens.h"
#include "engine/anim/anim_player.h"
#include "engine/input/named_input.h"
#include "engine/ui/font.h"
#include "game/store/equip/garage.h"
#include "game/store/shop/info_panels.h"
#include "game/store/shop/store_control.h"
#include "game/store/values/value_displays.h"

namespace Content::StoreUi {
namespace {

constexpr Vec2 kCellSize{236, 190}, kCategorySize{190, 110};
constexpr float kTopBarHeight = 116, kCategoriesWidth = 214, kListWidth = 530;
constexpr float kDetailsWidth = 560, kMargin = 24, kButtonHeight = 112;

/// Turns a drag into the axis that spins the preview. The axis is 300 degrees a frame at 1.
class SpinPad final : public Component, public DragHandler {
    static constexpr const char* kAxis = "Horizontal";
    static constexpr float kAxisPerScreenWidth = 2.4f;

    void OnDrag(const PointerEvent& event) override { dragged += event.delta.x; }
    void OnFrame() override {
        VirtualInput::SetAxis(kAxis, std::exchange(dragged, 0) / Screen::Size().x * kAxisPerScreenWidth);
    }
    void OnDisable() override { VirtualInput::SetAxis(kAxis, 0); }

    float dragged = 0;
};

/// The store sizes a cell's back to its sprite, so this is painted at full size.
SpritePtr CellBack(Color face, Color rim) {
    ShapePainter painter(RoundInt(kCellSize.x), RoundInt(kCellSize.y));
    const FlatShape outline = FlatShape::Box(painter.Area(), 22);
    return painter.Fill(outline, rim).Shade(outline.Grown(-5), face.Shaded(1.15f), face.Shaded(0.75f)).Finish();
}

GameStoreIcons Icons() {
    return {.Money = Theme::Coin(),
            .Gems = Theme::Gem(),
            .LockedSlotSprite = IconSprite("lock", true),
            .iconShopWeaponItemOn = CellBack(Theme::kBlue.Shaded(0.85f), Theme::kBrass),
            .iconShopWeaponItemOff = CellBack(Theme::kCard, Theme::kInk),
            .ShopItemBackScaleOn = kOne * 1.04f,
            .NotAvailablePriceColor = Color::Hex(0xff8a80)};
}

/// Writes an element's name once the store has given it its item.
class NameLabel final : public Component {
    void OnStart() override {
        Get<UiText>()->text = Object().GetAbove<GameStoreElement>()->GameItem->ShopVariables.Name;
    }
};

SceneObject& BlankCell(const GameStoreIcons& icons) {
    SceneObject& root = Blank("Cell", kCellSize);
    root.Add<UiImage>().color = Colors::kClear;
    auto& cell = root.Add<GameStoreItem>();
    cell.Back = Ui::Image(root, "Back", Ui::Centered(kCellSize), icons.iconShopWeaponItemOff);
    cell.Icon = Ui::Picture(root, "Icon", Ui::Filling({14, 12, 14, 48}), nullptr);
    Ui::Text(root, "Name", Ui::AlongBottom(42, 8, 10), "", {.size = Theme::kSmallType}).Object().Add<NameLabel>();
    cell.SaleLabel = Ui::Badge(root, "Sale", "%");
    cell.SaleImage = cell.SaleLabel->Object().Parent();
    Ui::MakeButton(root, {&cell, &GameStoreItem::OnClick});
    return root;
}

void SelectFirstItem(GameStoreCategory& category) {
    GameStoreControl::Instance()->SelectItem(GameStoreControl::GetFirstItemInCategory(category));
}

SceneObject& BlankCategory() {
    SceneObject& root = Blank("Category", kCategorySize);
    auto& category = root.Add<GameStoreCategory>();
    category.Back = root.Add<UiImage>();
    category.Back->sprite = Theme::Button(Theme::kCard);
    category.IconHighlight = Hidden(Ui::Image(root, "Highlight", Ui::Filling(), Theme::Button(Theme::kBrass)).Object());
    category.Icon = Ui::Picture(root, "Icon", Ui::At(Side::kTop, {-15, -6}, {60, 60}), nullptr);
    Ui::Text(root, "Name", Ui::AlongBottom(36, 14, 8), "", {.size = Theme::kSmallType}).Object().Add<NameLabel>();
    Ui::MakeButton(root, {&category, &GameStoreCategory::OnClick}).clicked.Add(Calling(category, SelectFirstItem));
    return root;
}

SceneObject& BlankContainer() {
    SceneObject& holder = Blank("Container", {kListWidth, kListWidth});
    return Ui::ScrollGrid(holder, "List", Ui::Filling(6), kCellSize).Object();
}

GameBuyButtonShow& AddBuyButton(SceneObject& parent, std::string name, const Ui::Spot& spot, Action onBuy,
                                Action onVideo) {
    UiStack& row = Ui::Row(parent, name + "Offer", spot, 14);
    row.stretchAcross = true;
    auto& view = Hidden(row.Object()).Add<GameBuyButtonShow>();
    const Ui::Spot size = Ui::Centered({kDetailsWidth / 2, kButtonHeight});

    UIButton& buy = Ui::Button(row.Object(), name, size, "", Theme::kGreen, std::move(onBuy), Theme::Coin());
    view.m_Button = buy;
    view.objButtonCoin = buy.Object();
    view.m_CurrencyIcon = Ui::IconOf(buy);
    view.m_PriceLabel = Ui::LabelOf(buy);
    view.m_Icon = Ui::Picture(buy.Object(), "Item", Ui::At(Side::kRight, {-16, 6}, {84, 84}), nullptr);
    Ui::Put(view.m_PriceLabel->Object(), Ui::Filling({92, 6, 96, 16}));
    view.m_StackLabel = Ui::Text(buy.Object(), "Stack", Ui::At(Side::kBottomRight, {-14, 10}, {130, 40}), "",
                                 {.size = 30, .align = Side::kRight});

    UIButton& video =
        Ui::Button(row.Object(), name + "ByVideo", size, "", Theme::kOrange, std::move(onVideo), Theme::VideoBadge());
    view.objButtonVideo = video.Object();
    view.txtVideoNumber = Ui::LabelOf(video);
    view.txtVideoContent = Ui::Text(video.Object(), "Hint", Ui::At(Side::kTopRight, {0, 42}, {kDetailsWidth, 38}), "",
                                    {.size = Theme::kSmallType, .align = Side::kRight});
    for (UIButton* button : {&buy, &video}) button->Object().Add<UiLayoutItem>().weight = 1;
    return view;
}

void AddButtons(SceneObject& window, GameStoreControl& store) {
    GameStoreLinks& links = store.Links;
    const auto row = [](int fromBottom) {
        return Ui::At(Side::kBottomRight, {-kMargin, kMargin + static_cast<float>(fromBottom) * (kButtonHeight + 14)},
                      {kDetailsWidth, kButtonHeight});
    };
    links.BuySelectedItemButton = AddBuyButton(window, "Buy", row(0), {&store, &GameStoreControl::BuySelectedItem},
                                               {&store, &GameStoreControl::BuySelectedItemByVideo});
    links.BuySelectedItemAmmoButton =
        AddBuyButton(window, "BuyAmmo", row(1), {&store, &GameStoreControl::BuyWeaponAmmoItem}, {});
    UIButton& equip =
        Ui::Button(window, "Equip", row(0), "", Theme::kBlue, Calling(store, [](GameStoreControl& it) { it.Equip(); }));
    equip.clicked.Add(Switching(Hud::Game(), false));  // A change of hero switches the HUD on.
    links.EquipButton = Hidden(equip.Object());
    links.EquipButtonLabel = Ui::LabelOf(equip);
    links.EquipedButton = Hidden(Ui::Image(window, "InGarage", row(0), Theme::Glass()).Object());
    Ui::Text(*links.EquipedButton, "Label", Ui::Filling(), "<icon=check> IN THE GARAGE", {.size = Theme::kButtonType});
    const Action recall = Calling(store, [](GameStoreControl& it) {
        GarageManager::Instance()->ResetVehicle();
        it.UpdateInfo();
    });
    links.ResetVehicleButton =
        Hidden(Ui::Button(window, "Recall", row(1), "BRING IT BACK", Theme::kTeal, recall).Object());
    links.InfoRequirementPanel =
        AddRequirementPanel(window, Ui::At(Side::kBottomRight, {-kMargin, kMargin}, {kDetailsWidth, kButtonHeight}));
}

void AddValue(SceneObject& bar, std::string name, SpritePtr icon, GameCharInfoType kind, float width, Action onClick) {
    UiText& amount = Ui::Counter(bar, std::move(name), Ui::Centered({width, 68}), std::move(icon));
    SceneObject& glass = *amount.Object().Parent();
    auto& display = glass.Add<GameChantInfoDisplay>();
    display.InfoType = kind;
    display.TextLink = amount;
    AddPlusMark(amount);
    Ui::MakeButton(glass, std::move(onClick));
}

void AddTopBar(SceneObject& window, GameStoreControl& store, Action onClose) {
    using Store = GameStoreControl;
    using Kind = GameCharInfoType;
    SceneObject& bar = Ui::Image(window, "TopBar", Ui::AlongTop(kTopBarHeight), nullptr, Theme::kNight).Object();
    Ui::Image(bar, "Trim", Ui::AlongBottom(5), nullptr, Theme::kBrass);
    Ui::Text(bar, "Title", Ui::At(Side::kLeft, {kMargin + 10, 0}, {420, 90}), "EMPORIUM",
             {.size = Theme::kTitleType, .color = Theme::kBrass, .align = Side::kLeft});
    UiStack& values = Ui::Row(bar, "Values", Ui::Filling({460, 0, 170, 0}), 44);
    values.alignment = Side::kRight;
    AddValue(values.Object(), "Level", Theme::Star(), Kind::LvL, 200,
             Calling(store, [](Store& it) { it.ActivateLevelPanel(true); }));
    AddValue(values.Object(), "Vip", Theme::Medallion("crown", Theme::kViolet), Kind::VipLvL, 190,
             Calling(store, [](Store& it) { it.ActivateVipPanel(true); }));
    AddValue(values.Object(), "Exchange", Theme::Coin(), Kind::Money, 280,
             Calling(store, [](Store& it) { it.ActivateMoneyPanel(true, nullptr); }));
    AddValue(values.Object(), "Gems", Theme::Gem(), Kind::Gems, 260,
             Calling(store, [](Store& it) { it.ActivateGemsPanel(true); }));
    Ui::CloseButton(bar, Ui::At(Side::kRight, {-kMargin, 0}, {96, 96}), std::move(onClose));
}

void OpenStore(AnimPlayer& window) {
    GameStoreControl& store = *GameStoreControl::Instance();
    OpenPausedPanel(window);
    store.Links.Categories->SetActive(true);
    store.Enable();
    SelectFirstItem(*store.ActiveCategory);
}

void CloseStore(GameStoreControl& store) {
    store.Disable();
    store.CloseDialogPanel();
    store.Links.Categories->SetActive(false);
    ClosePausedPanel();
}

}  // namespace

void AddStoreWindow(GameStoreControl& store, Action openProperties) {
    AnimPlayer& panel = Ui::SwitchedPanel(Hud::Canvas(), "Store");
    SceneObject& window = panel.Object();
    GameStoreLinks& links = store.Links;
    store.ShopIcons = Icons();

    links.Background = Ui::Blocker(window, "SpinPad", Theme::kInk.WithAlpha(0));
    links.Background->Object().Add<SpinPad>();
    SceneObject& side = Ui::Image(window, "Shelves", Ui::AlongLeft(kCategoriesWidth + kListWidth + 12), nullptr,
                                  Theme::kPanel.WithAlpha(0.94f))
                            .Object();
    side.Get<UiImage>()->catchesPointers = true;
    UiStack& categories = Ui::Column(side, "Categories", Ui::Filling({0, kTopBarHeight + 14, kListWidth + 12, 12}), 8);
    categories.alignment = Side::kTop;
    links.Categories = Hidden(categories.Object());
    UIButton& estates = Ui::Button(side, "Properties", Ui::At(Side::kBottomLeft, {12, 14}, {kCategorySize.x, 96}),
                                   "Estates", Theme::kGreen, Calling(store, CloseStore));
    estates.clicked.Add(std::move(openProperties));
    links.Elements =
        Ui::Image(side, "Elements", Ui::Filling({kCategoriesWidth, kTopBarHeight + 14, 12, 14}), Theme::Well())
            .Object();
    links.InfoPanelManager =
        AddInfoPanels(window, Ui::At(Side::kTopRight, {-kMargin, -kTopBarHeight - kMargin}, {kDetailsWidth, 200}));
    AddButtons(window, store);
    AddTopBar(window, store, Calling(store, CloseStore));
    AddSlotDialogs(window, store);
    AddCurrencyPanels(window, store);

    store.BlankElement = BlankCell(store.ShopIcons);
    store.BlankCategory = BlankCategory();
    store.BlankContainer = BlankContainer();
    store.GenerateUI();

    SceneObject& button = Ui::Tile(Hud::Offers(), "Emporium", Hud::TileSpot(), IconSprite("store", true), "STORE",
                                   Theme::kViolet, Calling(panel, OpenStore))
                              .Object();
    button.SetIndexInParent(0);
    Ui::BindKeys(button, {Key::I});
}

}  // namespace Content::StoreUi
