/*
 * Builds the store's item info panels, one hidden panel per item kind, and the cover that tells
 * what a locked item still needs. AddInfoPanels creates the manager; AddPanel makes the common
 * part of a panel and registers it there, and then a builder for the kind hangs strips of bars or
 * figures below it. Widgets whose content depends on the item are stored in fields of the popup
 * components, which fill them later. Positions are chained: a strip hangs below its panel, and the
 * details hang below that strip.
 */
#include "game/store/shop/info_panels.h"

#include "content/data/stats.h"
#include "content/screens/store/store_screens.h"
#include "game/store/stats/upgrade_screen.h"

namespace Content::StoreUi {
namespace {

using Kind = HeroItemsTypesCore;

constexpr float kLineHeight = 42, kPadding = 22, kFadeSpeed = 5;
constexpr float kDetailsSlide = 12;  ///< The gap between a panel and its details.

// Rows are 38 high and start 42 apart: index 0 spans 16 to 54 from the top, index 1 spans 58 to
// 96. The height worked out in AddStrip relies on these numbers.
Ui::Spot Line(int index) {
    return Ui::AlongTop(kLineHeight - 4, kPadding - 6 + kLineHeight * static_cast<float>(index), kPadding);
}

UiText& AddFigure(SceneObject& parent, std::string name, int line) {
    return Ui::Text(parent, std::move(name), Line(line), "", {.size = Theme::kSmallType, .align = Side::kLeft});
}

/// A strip of glass with room for that many lines, `gap` below the bottom of `parent`.
SceneObject& AddStrip(SceneObject& parent, std::string name, int lines, float gap = kDetailsSlide) {
    // Two lines give 42 * 2 + 28 = 112, which leaves 16 below the last row, the same as above the
    // first.
    const float height = kLineHeight * static_cast<float>(lines) + 2 * (kPadding - 8);
    // The negative offset pushes the whole strip out under its parent: for a height of 112 and a
    // gap of 12 it is -124, so the strip's top edge lies 12 below the parent's bottom.
    return Ui::Image(parent, std::move(name), Ui::AlongBottom(height, -height - gap), Theme::Glass()).Object();
}

// The object is named after the kind plus "Info". AddOutfitDialog in slot_dialogs.cpp looks up the
// clothes and accessory panels by that name, so the two must change together.
template <class Panel>
Panel& AddPanel(GameStoreInfoPopupManager& manager, Kind kind) {
    SceneObject& root =
        Hidden(Ui::Image(manager.Object(), EnumName(kind) + "Info", Ui::Filling(), Theme::Glass()).Object());
    auto& panel = root.Add<Panel>();
    panel.Type = kind;
    // Both texts stop 150 short of the right edge, because the icon from AddDetails reaches 16 +
    // 124 = 140 in from there.
    panel.ItemName = Ui::Text(root, "ItemName", Ui::Filling({kPadding, 12, 150, 124}), "",
                              {.size = 46, .color = Theme::kBrass, .align = Side::kLeft});
    panel.Description = Ui::Text(root, "Description", Ui::Filling({kPadding, 80, 150, 14}), "",
                                 {.size = Theme::kSmallType, .align = Side::kTopLeft, .plain = true});
    manager.InfoPanelsPrefabs.emplace_back(panel);
    return panel;
}

/// Gives the panel its icon and its arrow. The details hang below `above`; returns their strip.
SceneObject& AddDetails(ExpandableInfoPopup& panel, SceneObject& above, int lines) {
    SceneObject& root = panel.Object();
    panel.m_Icon = Ui::Picture(root, "Icon", Ui::At(Side::kTopRight, {-16, -12}, {124, 100}), nullptr);
    UIButton& more = Ui::RoundButton(root, "More", Ui::At(Side::kBottomRight, {-40, 12}, {74, 74}), "chevron-down",
                                     Theme::kBlue, {&panel, &ExpandableInfoPopup::ShowFullInfoToggle});
    // With no lines there is nothing to unfold, so the button is switched off. It is still built,
    // since m_Arrow takes its icon.
    more.Object().SetActive(lines > 0);
    panel.m_Arrow = Ui::IconOf(more).Object();
    panel.m_AlphaCurve = FadeCurve();
    panel.m_AnimationSpeed = panel.m_SliderFillSpeed = kFadeSpeed;
    // The group wraps the strip so that the details can fade as one. As a child of `above` it
    // follows that object, whatever its height.
    SceneObject& details = Ui::Node(above, "Details");
    panel.m_FullInfoPanel = details.Add<UiGroup>();
    return AddStrip(details, "Strip", lines);
}

void AddWeaponPanel(GameStoreInfoPopupManager& manager) {
    auto& panel = AddPanel<GameStoreInfoPopupWeapons>(manager, Kind::Weapon);
    SceneObject& bars = AddStrip(panel.Object(), "Bars", 2);
    panel.DamageSlider = AddBarRow(bars, "Damage", Line(0), "DAMAGE", Theme::kRed);
    panel.AttackSpeedSlider = AddBarRow(bars, "Rate", Line(1), "RATE", Theme::kBrass);
    SceneObject& details = AddDetails(panel, bars, 4);
    // The rows used here, 0 to 3, must stay below the 4 given to AddDetails, which sets the height
    // of the glass behind them.
    panel.DefenceIgnorenceText = AddFigure(details, "Piercing", 0);
    panel.DamageTypeText = AddFigure(details, "DamageType", 1);
    panel.AmmoTypeText = AddFigure(details, "AmmoType", 2);
    // The container is the text's own object, so hiding it leaves this line blank and the stock
    // row where it was.
    panel.AmmoTypeContainer = panel.AmmoTypeText->Object();
    SceneObject& stock = Ui::Node(details, "Stock", Line(3));
    panel.m_AmmoCount = stock;
    panel.m_AmmoIcon = Ui::Picture(stock, "Icon", Ui::AlongLeft(kLineHeight), nullptr);
    panel.m_AmmoCountLabel = Ui::Text(stock, "Count", Ui::Filling({kLineHeight + 10, 0, 0, 0}), "",
                                      {.size = Theme::kSmallType, .align = Side::kLeft});
}

void AddVehiclePanel(GameStoreInfoPopupManager& manager) {
    auto& panel = AddPanel<GameInfoPopupVehicle>(manager, Kind::Vehicle);
    SceneObject& bars = AddStrip(panel.Object(), "Bars", 2);
    panel.m_MaxSpeedSlider = AddBarRow(bars, "Speed", Line(0), "TOP SPEED", Theme::kBrass);
    panel.m_AccelerationSlider = AddBarRow(bars, "Acceleration", Line(1), "ACCELERATION", Theme::kTeal);
    // The text does not depend on the vehicle, so no field of the panel keeps it.
    AddFigure(AddDetails(panel, bars, 1), "Where", 0).text = "IT WAITS IN YOUR GARAGE";
}

// One stat row, kept as a template for the skin panels to copy. The name starts at 62, 8 past the
// icon's end at 54, and stops 220 from the right, 8 before the bar, which takes 16 + 196 = 212.
StatView& BlankStatView() {
    SceneObject& root = Blank("Stat", {520, 54});
    root.Add<UiImage>().sprite = Theme::Glass();
    auto& view = root.Add<StatView>();
    view.m_SliderFillSpeed = kFadeSpeed;
    view.m_Icon = Ui::Picture(root, "Icon", Ui::At(Side::kLeft, {14, 0}, {40, 40}), nullptr);
    view.m_Name =
        Ui::Text(root, "Name", Ui::Filling({62, 0, 220, 0}), "", {.size = Theme::kSmallType, .align = Side::kLeft});
    view.m_Slider = Ui::Meter(root, "Bar", Ui::AlongRight(196, 16, 12), Theme::kGreen);
    return view;
}

void AddSkinPanel(GameStoreInfoPopupManager& manager, Kind kind, StatView& blank) {
    // Room for three stat rows: 3 * 54 + 2 * 8 = 178. A fourth would need 240 and run into the
    // details, which hang below this fixed height however few rows are filled.
    constexpr float kRoomForRows = 186;
    auto& panel = AddPanel<GameStoreInfoPopupSkin>(manager, kind);
    SceneObject& room =
        Ui::Node(panel.Object(), "Bonuses", Ui::AlongBottom(kRoomForRows, -kRoomForRows - kDetailsSlide));
    UiStack& rows = Ui::Column(room, "Rows", Ui::Filling(), 8);
    rows.alignment = Side::kTop;
    rows.stretchAcross = true;
    panel.m_StatViewHolder = rows.Object();
    panel.m_StatViewPrefab = blank;
    panel.m_StatDefenitions = StatDefinitions();
    AddFigure(AddDetails(panel, room, 1), "When", 0).text = "ITS BONUS LASTS WHILE YOU WEAR IT";
}

void AddAmmoPanel(GameStoreInfoPopupManager& manager) {
    auto& panel = AddPanel<GameStoreInfoPopupAmmo>(manager, Kind::PatronContainer);
    SceneObject& stock = AddStrip(panel.Object(), "Stock", 1);
    panel.CurrAmmoAmountText = AddFigure(stock, "Amount", 0);
    panel.AmmoTypeText = AddFigure(AddDetails(panel, stock, 1), "AmmoType", 0);
}

// There is no AddDetails call here, so this panel gets no icon, arrow or second strip.
void AddPowerUpPanel(GameStoreInfoPopupManager& manager) {
    auto& panel = AddPanel<GameStoreInfoPopupPowerUp>(manager, Kind::PowerUp);
    SceneObject& bars = AddStrip(panel.Object(), "Bars", 2);
    panel.RemainingTimeSlider = AddBarRow(bars, "TimeLeft", Line(0), "TIME LEFT", Theme::kGreen);
    panel.RemainingCooldownSlider = AddBarRow(bars, "Cooldown", Line(1), "COOLDOWN", Theme::kRed);
}

// The label starts empty and is reached later through Ui::LabelOf. Equal weights let the two
// requirements share the row's width evenly.
UIButton& AddJump(SceneObject& row, std::string name, Color color, Action onClick) {
    UIButton& button = Ui::Button(row, std::move(name), Ui::Centered({200, 96}), "", color, std::move(onClick),
                                  Theme::Medallion("lock", Theme::kNight));
    button.Object().Add<UiLayoutItem>().weight = 1;
    return button;
}

}  // namespace

GameStoreInfoPopupManager& AddInfoPanels(SceneObject& parent, const Ui::Spot& spot) {
    auto& manager = Ui::Node(parent, "Info", spot).Add<GameStoreInfoPopupManager>();
    // The fallback panel goes through AddPanel too, so it is also the first entry in the manager's
    // list.
    auto& plain = AddPanel<GameStoreInfoPopupDefault>(manager, Kind::None);
    AddDetails(plain, plain.Object(), 0);
    manager.DefaultInfoPanelPrefab = plain;
    AddWeaponPanel(manager);
    AddVehiclePanel(manager);
    // Built once and shared by both skin panels.
    StatView& blank = BlankStatView();
    for (const Kind kind : {Kind::Clothes, Kind::Accessory}) AddSkinPanel(manager, kind, blank);
    AddAmmoPanel(manager);
    AddPowerUpPanel(manager);
    return manager;
}

GameInfoRequirementPanel& AddRequirementPanel(SceneObject& parent, const Ui::Spot& spot) {
    auto& panel = Ui::Node(parent, "Requirement", spot).Add<GameInfoRequirementPanel>();
    // The cover reaches 6 past its node on each side and catches pointers, so a button under it,
    // such as the buy button on the property card, gets no taps while the cover is up.
    UiImage& cover = Ui::Image(panel.Object(), "Cover", Ui::Filling(-6), Theme::Well());
    cover.catchesPointers = true;
    // The component sits on the outer node and the cover is its child, so hiding the cover leaves
    // the component itself active.
    panel.m_Panel = cover.Object();
    panel.m_CanvasPanel = cover.Object().Add<UiGroup>();
    panel.m_CanvasPanel->alpha = 0;
    panel.m_AlphaCurve = FadeCurve();
    panel.m_AnimationSpeed = kFadeSpeed;

    SceneObject& row = Ui::Row(cover.Object(), "Needs", Ui::Filling(12), 8).Object();
    UIButton& level = AddJump(row, "NeedsLevel", Theme::kBlue, {&panel, &GameInfoRequirementPanel::JumpToExp});
    // The plus sign is kept as an object of its own so that it can be hidden when just one
    // requirement applies.
    panel.m_SeparatorObject = Ui::Text(row, "And", Ui::Centered({36, 60}), "+").Object();
    UIButton& vip = AddJump(row, "NeedsVip", Theme::kViolet, {&panel, &GameInfoRequirementPanel::JumpToVIP});
    panel.m_LvlObject = level.Object();
    panel.m_LvlText = Ui::LabelOf(level);
    panel.m_VIPObject = vip.Object();
    panel.m_VIPText = Ui::LabelOf(vip);
    return panel;
}

}  // namespace Content::StoreUi
