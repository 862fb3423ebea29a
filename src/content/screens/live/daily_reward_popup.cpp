/*
 * Lays out the daily reward popup: a tile for each day, then one bottom row that holds the claim
 * buttons and a line of text in the same space. DefineDailyRewardPopup registers BuildDailyReward
 * as the builder for PopupDailyReward. The builder only creates widgets and stores references to
 * them in the popup and its ItemDailyReward tiles, so texts left empty here are for those classes
 * to fill.
 */
#include "content/data/offers.h"
#include "content/screens/live/live_screens.h"
#include "game/live/rewards/daily_reward.h"

namespace Content {
namespace {

using Ui::At;

constexpr Vec2 kTileSize{300, 250};
constexpr float kGap = 18;
constexpr int kColumns = 3;

/// Six small tiles in two rows, and a tall one for the last day.
Ui::Spot TileSpot(int day) {
    const bool last = day == GameDailyRewardPrefs::kDays - 1;
    // Day index 4 falls in column 1, row 1, at x 318 and y -278. The last day takes column 3 at x
    // 954 and is 518 high, which is two small tiles plus the gap.
    const auto column = static_cast<float>(last ? kColumns : day % kColumns),
               row = static_cast<float>(last ? 0 : day / kColumns);
    const Vec2 size = last ? Vec2{390, 2 * kTileSize.y + kGap} : kTileSize;
    return At(Side::kTopLeft, {column * (kTileSize.x + kGap), -10 - row * (kTileSize.y + kGap)}, size);
}

ItemDailyReward& AddTile(SceneObject& parent, int day) {
    SceneObject& card = Ui::Image(parent, Format("Day{}", day + 1), TileSpot(day), Theme::Card()).Object();
    auto& tile = card.Add<ItemDailyReward>();
    tile.objEffSelected = Ui::Sunburst(card, Ui::Centered({240, 240}));
    tile.txtDay = Ui::Text(card, "Day", Ui::AlongTop(56, 6), "");

    tile.objGem = Ui::Node(card, "Gems");
    Ui::Picture(*tile.objGem, "Gem", Ui::Centered({112, 112}), Theme::Gem());
    tile.txtCurrency = Ui::Text(*tile.objGem, "Amount", Ui::AlongBottom(52, 14, 8), "", {.size = 34});
    // A day without a weapon keeps itemID, freeWeaponData and objItem at their defaults. The gem
    // node above is built for every day.
    if (const std::optional<WeaponOffer> gift = DailyGift(day)) {
        tile.itemID = {gift->data.id};
        tile.freeWeaponData = gift->data;
        SceneObject& item = Ui::Picture(card, "Weapon", Ui::Filling({20, 56}), gift->icon).Object();
        Ui::Text(item, "Name", At(Side::kBottom, {0, -42}, {280, 52}), gift->name,
                 {.size = 32, .color = Theme::kBrass});
        tile.objItem = {item};
    }

    tile.objHighlight = Ui::Image(card, "Highlight", Ui::Filling(-4), Theme::Frame(24, 8), Theme::kBrass).Object();
    // The check is a child of the dark sheet, so switching objTick shows or hides both at once.
    tile.objTick = Ui::Image(card, "Tick", Ui::Filling(), Theme::Rounded(), Theme::kInk.WithAlpha(0.6f)).Object();
    Ui::Icon(*tile.objTick, "Check", Ui::Centered({130, 130}), "check", Theme::kGreen);
    return tile;
}

void BuildDailyReward(PopupDailyReward& popup) {
    SceneObject& body =
        Ui::PopupWindow(popup, "Daily reward", {1440, 820}, {&popup, &PopupDailyReward::ButtonClose}).body;
    // Tiles are added in day order, so a tile's index in the list is its day counted from 0.
    for (int day = 0; day < GameDailyRewardPrefs::kDays; ++day)
        popup.lstItemDailyReward.emplace_back(AddTile(body, day));

    // Both buttons and the city text hang from this node, so switching off objButtonClaim hides
    // all three. At x -230 and 230, the two buttons of width 420 leave 40 between them.
    SceneObject& buttons = Ui::Node(body, "Buttons", Ui::AlongBottom(116));
    popup.objButtonClaim = buttons;
    popup.objButtonClaimNow = Ui::Button(buttons, "ClaimNow", At(Side::kBottom, {-230, 0}, {420, 116}), "Claim",
                                         Theme::kGreen, {&popup, &PopupDailyReward::ButtonClaimNow})
                                  .Object();
    // As on every other gift's popup, Enter claims: the day's reward is the first thing a keyboard player meets.
    Ui::BindKeys(*popup.objButtonClaimNow, {Key::Return});
    popup.objButtonClaimVideo =
        VideoButton(buttons, "Claim x2", {&popup, &PopupDailyReward::ButtonVideo}, 230).Object();
    popup.objClaimInCity =
        Ui::Text(buttons, "ClaimInCity", Ui::Filling(), "Today's weapon is waiting for you in the city").Object();
    popup.animatorEventConfig = AddOpeningRelay(popup.Object());
}

}  // namespace

void DefineDailyRewardPopup() { Ui::DefinePopup<PopupDailyReward>(BuildDailyReward); }

}  // namespace Content
