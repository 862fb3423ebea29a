// What the store adds to the HUD: the upgrade screen and the power-up strip.

#include "content/data/stats.h"
#include "content/screens/hud/hud.h"
#include "content/screens/store/store_screens.h"
#include "engine/anim/anim_player.h"
#include "engine/ui/font.h"
#include "game/store/items/power_up_strip.h"
#include "game/store/stats/upgrade_screen.h"
#include "game/store/values/value_displays.h"
#include "game/ui/popups/widgets.h"

namespace Content::StoreUi {
namespace {

// Makes a blank tab for the upgrade screen, which gets it as its tab template.
GameStatGroupBtn& BlankStatTab() {
    SceneObject& root = Blank("Tab", {150, 150});
    auto& tab = root.Add<GameStatGroupBtn>();
    tab.m_Background = root.Add<UiImage>();
    // White leaves the colour to the tint. The tab controller in `AddUpgradeScreen` has one colour
    // for normal tabs and one for the selected tab.
    tab.m_Background->sprite = Theme::Button(Colors::kWhite);
    tab.m_Icon = Ui::Picture(root, "Icon", Ui::Centered({96, 96}, {0, 5}), nullptr);
    UIButton& button = Ui::MakeButton(root);
    // The button's own scaling is off because the tab controller scales the selected tab, and the
    // two would work on the same object.
    button.isScale = false;
    tab.m_Button = button;
    return tab;
}

GameStatItemShow& BlankStatRow() {
    SceneObject& root = Blank("Stat", {1000, 100});
    root.Add<UiImage>().sprite = Theme::Card();
    auto& row = root.Add<GameStatItemShow>();
    row.m_Icon = Ui::Picture(root, "Icon", Ui::At(Side::kLeft, {20, 0}, {68, 68}), nullptr, Theme::kBrass);
    row.m_Name = Ui::Text(root, "Name", Ui::At(Side::kLeft, {104, 0}, {350, 70}), "", {.align = Side::kLeft});
    row.m_Slider = Ui::Meter(root, "Rungs", Ui::Filling({470, 28, 140, 28}), Theme::kTeal);
    constexpr int kRungs = 5;
    // Marks the borders between rungs, so it starts at 1: five rungs need four notches, at 0.2,
    // 0.4, 0.6 and 0.8 of the meter. Both anchors have the same x, so the negative inset is what
    // gives a notch its width.
    for (int rung = 1; rung < kRungs; ++rung) {
        const float share = static_cast<float>(rung) / kRungs;
        Ui::Image(row.m_Slider->Object(), "Notch", Ui::Filling({-2, 3}, {share, 0}, {share, 1}), nullptr, Theme::kInk);
    }
    const Ui::Spot spot = Ui::At(Side::kRight, {-24, 0}, {84, 84});
    // Centred on the raise button: 24 + 42 and -4 + 70 both lie 66 from the right edge. It is
    // added before the button so that it stays behind it.
    row.m_PlusBackground =
        Ui::Image(root, "Glow", Ui::At(Side::kRight, {4, 0}, {140, 140}), Theme::Glow(), Theme::kGreen).Object();
    row.m_RaiseButton = Ui::RoundButton(root, "Raise", spot, "plus", Colors::kWhite);
    // The button is drawn white, so the screen's two colours for can and cannot raise show true on
    // this image.
    row.m_RaiseGraphic = row.m_RaiseButton->Get<UiImage>();
    return row;
}

// Ties a label to the upgrade points, with the prefix before the number. Both the screen's heading
// and the badge on the HUD tile use it, so they show the same value.
void ShowPoints(UiText& label, std::string prefix) {
    auto& display = label.Object().Add<GameChantInfoDisplay>();
    display.InfoType = GameCharInfoType::UpgradePoints;
    display.TextLink = label;
    display.m_Prefix = std::move(prefix);
}

HeroPowerUpTimeStatusItemCore& BlankPowerUpStatus() {
    SceneObject& root = Blank("PowerUpStatus", {96, 96});
    root.Add<UiImage>().sprite = Theme::GlassDisc();
    auto& status = root.Add<HeroPowerUpTimeStatusItemCore>();
    status.ShowedImage = Ui::Picture(root, "Icon", Ui::Filling(12), nullptr);
    // Lies over the icon as a ring that fills clockwise.
    status.Filler = Ui::Image(root, "Spent", Ui::Filling(), Theme::Ring(16), Theme::kRed);
    status.Filler->fill = UiImage::Fill::Clockwise;
    status.TimerText = Ui::Text(root, "Time", Ui::AlongBottom(36, -6), "", {.size = 32});
    status.ShowDescriptionOnClick = true;
    // The disc itself is the button, so a click anywhere on it asks for the description.
    Ui::MakeButton(root, {&status, &HeroPowerUpTimeStatusItemCore::ShowDescription});
    return status;
}

}  // namespace

// Builds the panel first, because the HUD tile added at the end needs it to open.
void AddUpgradeScreen() {
    AnimPlayer& panel = Ui::SwitchedPanel(Hud::Canvas(), "Upgrades");
    Ui::Blocker(panel.Object(), "Dim", Theme::kDim);
    SceneObject& body = Ui::Framed(panel.Object(), "UPGRADES", {1420, 920}, &ClosePausedPanel, Theme::kTeal).body;
    ShowPoints(Ui::Text(body, "Points", Ui::AlongTop(60), "", {.size = Theme::kButtonType, .color = Theme::kBrass}),
               "Points to spend: ");

    auto& screen = body.Add<GameUpgradeControl>();
    screen.m_ColorCanRaise = Theme::kGreen;
    screen.m_ColorCanNotRaise = Theme::kGrey;
    screen.m_StatGroups = StatGroups();
    screen.m_StatDefenition = StatDefinitions();
    screen.m_StatList = HeroUpgrades();
    screen.m_StatGroupButtonObject = BlankStatTab();
    screen.m_StatItemViewObject = BlankStatRow();
    screen.m_TabButtonHolder = Ui::Column(body, "Tabs", Ui::AlongLeft(170, 0, 70), 28).Object();
    // Starts 190 from the left, past the tab column of 170, and 70 from the top, below the points
    // line of 60.
    screen.m_ContentHolder = Ui::ScrollColumn(body, "Stats", Ui::Filling({190, 70, 0, 0})).content->Object();
    auto& tabs = screen.m_TabButtonHolder->Add<TabViewController>();
    // Tabs are not controlled automatically; the screen gets the controller below and does the
    // selecting.
    tabs.m_AutoControlTabs = false;
    tabs.m_AnimationDurationScale = 12;
    tabs.m_ColorNormal = Theme::kCard;
    tabs.m_ColorSelect = Theme::kBrass;
    tabs.m_ScaleSelect = kOne * 1.1f;
    screen.m_TabController = tabs;

    SceneObject& button = Ui::Tile(Hud::Offers(), "Upgrade", Hud::TileSpot(), IconSprite("chevron-double-up", true),
                                   "SKILLS", Theme::kTeal, Calling(panel, OpenPausedPanel))
                              .Object();
    // Moves the tile to the second place among the offers. The U key is bound to the same button,
    // so both open the panel in the same way.
    button.SetIndexInParent(1);
    Ui::BindKeys(button, {Key::U});
    UiText& points = Ui::Badge(button, "LevelUpBadge");
    ShowPoints(points, "");
    points.Object().Parent()->Add<GameLvUpedBtn>();
}

void AddPowerUpStrip() {
    // Must match the size of the blank status, which is 96 on each side. The strip is 16 higher,
    // which leaves 8 above and below a cell.
    constexpr float kCell = 96;
    const Ui::Spot spot = Ui::At(Side::kBottom, {-280, 150}, {kCell, kCell + 16});
    SceneObject& root = Ui::Image(Hud::Game(), "PowerUps", spot, Theme::Glass()).Object();
    auto& strip = root.Add<HeroPowerUpTimeStatusPopup>();
    // One object is background, container, grid and fitter at once. The grid is held to one row,
    // so more power-ups need width and not height.
    strip.ContentContainer = root;
    strip.StatusItemPrefab = BlankPowerUpStatus();
    strip.AdditionalAspectRatio = 0.1f;
    strip.RatioFitter = root.Add<UiAspectFitter>();
    strip.GridLayoutGroup = root.Add<UiGrid>();
    strip.GridLayoutGroup->cellSize = {kCell, kCell};
    strip.GridLayoutGroup->rows = 1;
    strip.GridLayoutGroup->alignment = Side::kMiddle;
}

}  // namespace Content::StoreUi
