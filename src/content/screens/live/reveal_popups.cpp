/*
 * Builds the three popups that present a new weapon, vehicle or outfit, all on one shared layout.
 * BuildReveal makes the window, the stat bars, the model's node and an empty holder for actions,
 * and fills the RevealLayout fields that the popup animates. The builder of each popup then puts
 * its own action buttons into that holder. DefineRevealPopups registers the builders with their
 * popup types.
 */
#include "content/screens/live/live_screens.h"
#include "game/live/weapons/weapon_popup.h"
#include "game/store/popups/item_stats.h"

namespace Content {
namespace {

using Ui::At;

constexpr Vec2 kButtonSize{460, 116};

ItemStats& AddStatBar(SceneObject& parent, const std::string& label, int index) {
    // Bars are 96 high and 112 apart, so indices 0, 1 and 2 start at 20, 132 and 244 with 16
    // between them. The label serves both as the node's name and as the visible text.
    auto& stat = Ui::Node(parent, label, Ui::AlongTop(96, 20 + 112 * static_cast<float>(index))).Add<ItemStats>();
    SceneObject& bar = Ui::Node(stat.Object(), "Bar");
    stat.bg = bar;
    Ui::Text(bar, "Label", Ui::AlongTop(46), label, {.size = 32, .color = Theme::kSoftText, .align = Side::kLeft});
    stat.txtValue = Ui::Text(bar, "Value", Ui::AlongTop(46), "", {.align = Side::kRight});
    stat.sldValue = Ui::Meter(bar, "Meter", Ui::AlongBottom(40, 6), Theme::kBrass);
    return stat;
}

// Writes the common entrance values first and the special ones after. Fields that aren't set here
// keep the defaults of their config types.
void SetTimings(RevealLayout& layout) {
    // The list holds pointers, so the loop changes the layout's own configs and not copies of
    // them.
    for (SceneObjectConfig* config :
         {&layout.bgConfig, &layout.objWeaponIconConfig, &layout.objButtonVideo, &layout.objButtonClose}) {
        config->ease_1 = Ease::OutBack;
        config->delay_1 = 0.15f;
    }
    layout.txtWeaponNameConfig.duration_1 = 0.03f;  // A letter.
    layout.txtWeaponNameConfig.delay_1 = layout.txtWeaponNameConfig.delay_2 = 0.15f;

    // This is the same config that the loop above has touched: the model keeps the OutBack
    // entrance with its 0.15 delay, and the lines below add the later phases.
    SceneObjectConfig& flight = layout.objWeaponIconConfig;
    flight.ease_2 = Ease::OutBack;
    flight.ease_3 = Ease::OutQuad;
    flight.delay_3 = 0.5f;
    flight.duration_4 = flight.duration_5 = 0.45f;
    flight.ease_4 = flight.ease_5 = Ease::InCubic;
}

/// Returns the holder of the action buttons. The popup draws its own backdrop, since it fades that out by itself.
SceneObject& BuildReveal(BasePopup& popup, RevealLayout& layout, const std::string& title,
                         const std::vector<std::string>& stats, Action onClose) {
    // Callers pass the same object as `popup` and as `layout`: the first gives access to the popup
    // itself, the second to the animated fields.
    SceneObject& root = popup.Object();
    popup.popupType = PopupType::PANEL;
    layout.canvasGroupBGDarkConfig.canvasGroup = Ui::Blocker(root, "Dark", Theme::kDim).Object().Add<UiGroup>();

    const Ui::Window window = Ui::Framed(root, title, {1300, 760}, std::move(onClose));
    layout.bgConfig.obj = window.frame;
    layout.canvasGroupConfig.canvasGroup = window.frame.Add<UiGroup>();
    // The close button is found by its name inside the frame that Ui::Framed has built, so it has
    // to be looked up after that call and under exactly this name.
    layout.objButtonClose.obj = window.frame.At("Close");
    // Without stats the model stands in the middle. With stats it moves 290 to the left, because
    // the bars take the right part of the body, from 660 on. The sunburst and the model share this
    // value so that they stay lined up.
    const float modelX = stats.empty() ? 0 : -290;
    Ui::Sunburst(window.body, Ui::Centered({500, 500}, {modelX, 40}));
    layout.txtWeaponNameConfig.txt =
        Ui::Text(window.body, "Name", Ui::AlongTop(80), "", {.size = Theme::kTitleType, .color = Theme::kBrass});
    SceneObject& bars = Ui::Node(window.body, "Stats", Ui::Filling({660, 90, 20, 130}));
    // The position in `stats` becomes the position in itemStats, so the order of the names that a
    // builder passes decides which bar a value belongs to.
    for (int i = 0; i < Count(stats); ++i) layout.itemStats.emplace_back(AddStatBar(bars, stats[i], i));
    // The holder, not a single button, is what gets animated. Whichever action is shown therefore
    // moves along with it.
    layout.objButtonVideo.obj = Ui::Node(window.body, "Actions", At(Side::kBottom, {}, kButtonSize));

    // Outside the frame, which fades while the model flies off.
    layout.objWeaponIconConfig.obj = Ui::Node(root, "Showpiece", Ui::Centered({500, 400}, {modelX, 0}));
    // The model has its own node below the showpiece, so the flight can move the parent while the
    // content keeps its local placement.
    layout.content = Ui::Node(*layout.objWeaponIconConfig.obj, "Model");
    layout.content->Add<UiModel>();
    SetTimings(layout);
    return *layout.objButtonVideo.obj;
}

/// Only one action shows at a time. Enter takes the free ones, as it claims every other gift; a video asks a click.
SceneObject& AddAction(SceneObject& holder, const std::string& name, const std::string& label, Action onClick) {
    // The name decides more than the label of the node: exactly "Video" gives the orange look with
    // the badge and leaves out the Return key. Renaming that button would change how it behaves.
    const bool video = name == "Video";
    SceneObject& button = Ui::Button(holder, name, Ui::Filling(), label, video ? Theme::kOrange : Theme::kGreen,
                                     std::move(onClick), video ? Theme::VideoBadge() : nullptr)
                              .Object();
    if (!video) Ui::BindKeys(button, {Key::Return});
    return button;
}

void BuildWeaponBox(PopupWeaponBox& popup) {
    // The stat names fix the order of itemStats: 0 is damage, 1 attack speed and 2 ammunition.
    SceneObject& actions = BuildReveal(popup, popup, "New weapon", {"Damage", "Attack speed", "Ammunition"},
                                       {&popup, &PopupWeaponBox::ButtonClose});
    popup.objVideo = AddAction(actions, "Video", "Keep it", {&popup, &PopupWeaponBox::ButtonVideo});
    popup.objClaim = AddAction(actions, "Claim", "Claim", {&popup, &PopupWeaponBox::ButtonClaim});
    popup.objTrial = AddAction(actions, "Try", "Try for a minute", {&popup, &PopupWeaponBox::ButtonTrial});
}

void BuildVehicle(PopupVehicle& popup) {
    SceneObject& actions =
        BuildReveal(popup, popup, "New vehicle", {"Speed", "Acceleration"}, {&popup, &PopupVehicle::ButtonClose});
    popup.objVideo = AddAction(actions, "Video", "Keep it", {&popup, &PopupVehicle::ButtonVideo});
    popup.objClaim = AddAction(actions, "Claim", "Claim", {&popup, &PopupVehicle::ButtonClaim});
}

void BuildSkin(PopupSkin& popup) {
    // The empty list leaves itemStats empty and centres the model.
    SceneObject& actions = BuildReveal(popup, popup, "New outfit", {}, {&popup, &PopupSkin::ButtonClose});
    popup.objVideo = AddAction(actions, "Video", "Keep it", {});
    popup.objClaim = AddAction(actions, "Claim", "Claim", {&popup, &PopupSkin::ButtonClaim});
}

}  // namespace

void DefineRevealPopups() {
    Ui::DefinePopup<PopupWeaponBox>(BuildWeaponBox);
    Ui::DefinePopup<PopupVehicle>(BuildVehicle);
    Ui::DefinePopup<PopupSkin>(BuildSkin);
}

}  // namespace Content
