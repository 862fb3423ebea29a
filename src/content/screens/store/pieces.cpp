/*
 * Holds the small parts shared by the store screens: framed sheets, tabs, labelled bars, balances,
 * hidden and template objects, and the pair of calls that open and close a panel over the game.
 * The builders return the object or component their callers need to keep, which is not always the
 * outermost one. Optional actions may be empty, and then a part falls back to a plain or
 * self-closing form.
 */
#include "content/screens/hud/hud.h"
#include "content/screens/store/store_screens.h"
#include "engine/anim/anim_player.h"
#include "game/core/app/manager.h"
#include "game/store/values/value_displays.h"
#include "game/ui/hud/panel_switcher.h"

namespace Content::StoreUi {
namespace {

template <class Counter>
void AddBalance(SceneObject& row, std::string name, SpritePtr icon, Action onClick) {
    UiText& amount = Ui::Counter(row, std::move(name), Ui::Centered({270, 64}), std::move(icon));
    // Ui::Counter returns the text, so its frame is reached through the parent. The counter
    // component and the button both go on that frame, which makes the whole balance tappable.
    SceneObject& glass = *amount.Object().Parent();
    glass.Add<Counter>().txtCoin = amount;
    if (!onClick) return;
    AddPlusMark(amount);
    Ui::MakeButton(glass, std::move(onClick));
}

}  // namespace

// Rises from 0 to 1, starting at slope 2 and landing flat, so a fade moves fastest at first and
// eases into its end.
Curve FadeCurve() { return {{{0, 0, 2, 2}, {1, 1, 0, 0}}}; }

Action Switching(SceneObject& object, bool on) {
    return Calling(object, [on](SceneObject& target) { target.SetActive(on); });
}

// Must be paired with ClosePausedPanel: the two pass opposite flags to ChangeTimeScale, so a way
// out that skips the other call would leave the time scale changed.
void OpenPausedPanel(AnimPlayer& panel) {
    Hud::Canvas().Get<GameMenuPopupManager>()->OpenPanel(panel);
    Manager::Instance()->ChangeTimeScale(true);
}

void ClosePausedPanel() {
    GameMenuPopupManager& panels = *Hud::Canvas().Get<GameMenuPopupManager>();
    // Goes back to the panel the manager has as its first one, not to whichever was open before.
    panels.OpenPanel(panels.FirstOpen);
    Manager::Instance()->ChangeTimeScale(false);
}

void AddPlusMark(UiText& amount) {
    SceneObject& glass = *amount.Object().Parent();
    // Makes room for the icon on the left and for the plus sign on the right, which is 62 wide and
    // sticks out 6 past the frame.
    Ui::Put(amount.Object(), Ui::Filling({64, 0, 62, 0}));
    SceneObject& plus =
        Ui::Image(glass, "Plus", Ui::At(Side::kRight, {6, 0}, {62, 62}), Theme::RoundButton(Theme::kGreen)).Object();
    Ui::Icon(plus, "Icon", Ui::Centered({42, 42}, {0, 2}), "plus");
}

SceneObject& Hidden(SceneObject& object) {
    object.SetActive(false);
    return object;
}

SceneObject& Blank(std::string name, Vec2 size) {
    SceneObject& root = Library::MakeTemplate(std::move(name));
    Ui::Put(root, Ui::Centered(size));
    return root;
}

Sheet AddSheet(SceneObject& parent, std::string name, std::string title, Vec2 size, Color ribbon, Action onClose) {
    SceneObject& root = Hidden(Ui::Node(parent, std::move(name)));
    Ui::Blocker(root, "Dim", Theme::kDim);
    // An action passed in replaces the default one, so it has to hide the sheet itself. Without
    // one, the close button just switches the root off.
    return {root, Ui::Framed(root, std::move(title), size, onClose ? onClose : Switching(root, false), ribbon).body};
}

SceneObject& AddTab(SceneObject& parent, std::string name, const Ui::Spot& spot, std::string label, Action onClick) {
    SceneObject& tab =
        Ui::Button(parent, std::move(name), spot, std::move(label), Theme::kCard, std::move(onClick)).Object();
    SceneObject& light = Ui::Image(tab, "Highlight", Ui::Filling(), Theme::Button(Theme::kBrass)).Object();
    // Moved to the first place among the children, so that it is drawn behind the label.
    light.SetIndexInParent(0);
    return light;
}

UiSlider& AddBarRow(SceneObject& parent, std::string name, const Ui::Spot& spot, std::string caption, Color color) {
    // The caption gets 42% of the width and the bar the rest: in a row 500 wide that is 210, less
    // a gap of 10, and 290.
    constexpr float kCaptionShare = 0.42f;
    SceneObject& row = Ui::Node(parent, std::move(name), spot);
    Ui::Text(row, "Caption", Ui::Filling({0, 0, 10, 0}, {0, 0}, {kCaptionShare, 1}), std::move(caption),
             {.size = Theme::kSmallType, .color = Theme::kSoftText, .align = Side::kLeft});
    return Ui::Meter(row, "Bar", Ui::Filling({0, 4}, {kCaptionShare, 0}, {1, 1}), color);
}

void AddPopupBalances(SceneObject& parent, const Ui::Spot& spot, Action onMoney, Action onGems) {
    SceneObject& row = Ui::Row(parent, "Balances", spot, 40).Object();
    AddBalance<GoldValidate>(row, "MoreMoney", Theme::Coin(), std::move(onMoney));
    AddBalance<GemValidate>(row, "MoreGems", Theme::Gem(), std::move(onGems));
}

}  // namespace Content::StoreUi
