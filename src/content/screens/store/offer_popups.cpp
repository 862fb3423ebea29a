/*
 * Builds three popups: the bank with its money and gem packs, the notice for a player who is short
 * of money, and the weapon pack given for a video. DefineOfferPopups registers one builder per
 * popup class, and a builder receives the popup, lays out its window and stores the widgets in the
 * popup's fields. Buttons are bound to methods of the popup or of a pack's cell, so the builders
 * hold layout and pack data but no purchase logic. The weapon pack has two panels stacked in one
 * window, and the popup switches between them through the objects stored here.
 */
#include "content/art/models/models.h"
#include "content/screens/store/store_screens.h"
#include "engine/anim/anim_player.h"
#include "game/core/util/small_components.h"
#include "game/store/items/registry.h"
#include "game/store/popups/coin_shop.h"
#include "game/store/popups/popup_weapon_pack.h"

namespace Content::StoreUi {
namespace {

// `name` serves both as the card's object name and as the pack's name in the tab's list, and
// `model` selects the picture.
struct PackSpec {
    const char* name;
    int reward;
    const char* model;
};
constexpr PackSpec kGoldPacks[] = {{"Handful", 3000, "Coin"}, {"Wad", 5000, "Money"}, {"Heap", 8000, "MoneyPile"}};
constexpr PackSpec kGemPacks[] = {{"Chip", 50, "Gem"}, {"Cluster", 100, "GemPile"}, {"Hoard", 150, "Crown"}};

// The two shops name their fields differently, so the cell list and the amount text come in as
// member pointers, from which Tab and Cell are deduced. Cell must also offer txtName, txtPrice,
// objButtonVideo and ButtonClick.
template <class Tab, class Cell>
Tab& AddPackTab(SceneObject& body, std::string name, std::span<const PackSpec> packs,
                std::vector<Ref<Cell>> Tab::* cells, Ref<UiText> Cell::* amount) {
    // The top inset of 116 clears the 92 high tabs by 24. Three cards of 370 with gaps of 28 take
    // 1166 of the 1320 wide window.
    SceneObject& row = Ui::Row(body, std::move(name), Ui::Filling({0, 116, 0, 0}), 28).Object();
    auto& tab = row.Add<Tab>();
    tab.bg = row;
    for (const PackSpec& pack : packs) {
        SceneObject& card = Ui::Image(row, pack.name, Ui::Centered({370, 490}), Theme::Card()).Object();
        auto& cell = card.Add<Cell>();
        cell.txtName = Ui::Text(card, "Name", Ui::AlongTop(60, 14), "");
        Ui::Sunburst(card, Ui::Centered({300, 300}, {0, 60}));
        Ui::Picture(card, "Picture", Ui::Centered({210, 210}, {0, 60}), ModelIcon(pack.model));
        cell.*amount =
            Ui::Text(card, "Amount", Ui::AlongBottom(70, 124), "", {.size = Theme::kTitleType, .color = Theme::kBrass});
        UIButton& watch = Ui::Button(card, "Watch", Ui::AlongBottom(100, 18, 24), "Free", Theme::kOrange,
                                     {&cell, &Cell::ButtonClick}, Theme::VideoBadge());
        cell.objButtonVideo = watch.Object();
        cell.txtPrice = Ui::LabelOf(watch);
        (tab.*cells).emplace_back(cell);
        // Cells and packs are appended in the same pass, so an index means the same pack in both
        // lists.
        tab.packs.push_back({pack.name, pack.reward});
    }
    return tab;
}

void BuildCoinShop(PopupShopCoin& popup) {
    SceneObject& body = Ui::PopupWindow(popup, "BANK", {1320, 760}, {&popup, &PopupShopCoin::ButtonClose}).body;
    // AddTab returns the highlight, not the button. Switching objButtonGold or objButtonGem off
    // therefore only unlights a tab, which stays tappable.
    popup.objButtonGold =
        AddTab(body, "GoldTab", Ui::At(Side::kTopLeft, {}, {260, 92}), "MONEY", {&popup, &PopupShopCoin::ButtonGold});
    popup.objButtonGem = AddTab(body, "GemTab", Ui::At(Side::kTopLeft, {276, 0}, {260, 92}), "GEMS",
                                {&popup, &PopupShopCoin::ButtonGem});
    AddPopupBalances(body, Ui::At(Side::kTopRight, {}, {600, 92}));
    popup.shopGold = AddPackTab(body, "GoldPacks", kGoldPacks, &ShopGold::lstItemGold, &ItemGold::txtGoldNumber);
    popup.shopGem = AddPackTab(body, "GemPacks", kGemPacks, &ShopGem::lstItemGem, &ItemGem::txtNumber);
}

void BuildOutOfCoin(PopupOutOfCoin& popup) {
    const Ui::Window window =
        Ui::PopupWindow(popup, "", {860, 560}, {&popup, &PopupOutOfCoin::ButtonClose}, Theme::kRed);
    // The title is built empty and handed to the popup, which supplies the wording.
    popup.txtName = window.title;
    Ui::Picture(window.body, "Picture", Ui::At(Side::kTop, {}, {180, 180}), ModelIcon("MoneyPile"));
    // The insets keep the text between the picture, 180 high, and the button, whose 112 leaves a
    // gap of 18 within the 130.
    popup.txtDes = Ui::Text(window.body, "Shortfall", Ui::Filling({0, 180, 0, 130}), "", {.size = Theme::kTitleType});
    Ui::Button(window.body, "GoToShop", Ui::At(Side::kBottom, {}, {420, 112}), "GET MORE", Theme::kGreen,
               {&popup, &PopupOutOfCoin::ButtonGoToShop});
}

/// The four items side by side. Returns their row.
SceneObject& AddPackItems(SceneObject& panel) {
    SceneObject& row = Ui::Row(panel, "Items", Ui::AlongTop(300, 90), 18).Object();
    for (const int id : PopupWeaponPack::kPack1) {
        // The result of Find is used at once, so the ids in kPack1 must be in the item registry
        // before this popup is built. Names and icons come from there and follow the shop's own
        // data.
        const GameStoreVariables& item = HeroItemsControl::Find(id)->ShopVariables;
        SceneObject& card =
            Ui::Image(row, item.Name, Ui::Centered({290, 300}), Theme::Card(Theme::kViolet.Shaded(0.75f))).Object();
        Ui::Image(card, "Glow", Ui::Centered({280, 260}, {0, 24}), Theme::Glow(), Colors::kWhite.WithAlpha(0.5f));
        Ui::Picture(card, "Picture", Ui::Filling({12, 20, 12, 80}), item.ItemIcon);
        Ui::Text(card, "Name", Ui::AlongBottom(64, 12, 12), item.Name, {.size = 32});
    }
    return row;
}

/// Pops the row in, in real time, and then says so.
AnimatorEventConfig& AddIntro(SceneObject& holder, const SceneObject& row) {
    constexpr float kSeconds = 0.5f;
    auto& clip = Library::MakeAsset<Clip>("WeaponPackIntro");
    clip.length = kSeconds;
    // The clip finds the row by its object name. The scale goes from 0.2 to 1.08 at 0.35 seconds,
    // then settles at 1 at 0.5, which gives a slight overshoot.
    clip.values = {{row.Name(),
                    [](SceneObject& object, float scale) { object.SetLocalScale(kOne * scale); },
                    {{0, 0.2f}, {kSeconds * 0.7f, 1.08f}, {kSeconds, 1}}}};
    // The event falls on the clip's last moment, so it is sent once the row is at full size.
    clip.events = {{.time = kSeconds, .name = "OnEvent", .text = "Intro"}};
    auto& graph = Library::MakeAsset<AnimGraph>("WeaponPack");
    graph.AddLayer().Add("Intro", Ref(clip));
    auto& player = holder.Add<AnimPlayer>();
    player.realTime = true;
    player.SetGraph(graph);
    // The event component goes on the same object as the player that sends the event.
    return holder.Add<AnimatorEventConfig>();
}

void BuildWeaponPack(PopupWeaponPack& popup) {
    SceneObject& body =
        Ui::PopupWindow(popup, "WEAPON PACK", {1360, 700}, {&popup, &PopupWeaponPack::ButtonClose}, Theme::kViolet)
            .body;
    // Both panels use these two spots, so heading and button stay put when one panel replaces the
    // other.
    const Ui::Spot heading = Ui::AlongTop(70, 6), button = Ui::At(Side::kBottom, {0, 16}, {460, 120});
    // What shows once both panels are gone.
    Ui::Text(body, "Claimed", Ui::Filling(), "The pack is yours. Find its weapons in the shop.",
             {.color = Theme::kSoftText});

    SceneObject& offer = Ui::Image(body, "Pack", Ui::Filling(), Theme::Well()).Object();
    popup.objPack1 = offer;
    Ui::Text(offer, "Pitch", heading, "Four weapons for one video");
    // AddPackItems runs first, as the argument, because AddIntro needs the finished row's name for
    // its clip.
    popup.animatorEventConfig = AddIntro(body, AddPackItems(offer));
    Ui::Button(offer, "ClaimPack", button, "GET ALL", Theme::kOrange, {&popup, &PopupWeaponPack::ButtonClickPack1},
               Theme::VideoBadge());

    // This panel fills the same area as the offer and is added after it, so it would cover the
    // offer if both were shown. The popup decides which is visible.
    SceneObject& success = Ui::Image(body, "Success", Ui::Filling(), Theme::Well()).Object();
    popup.objBuySuccessPack1 = success;
    Ui::Text(success, "Praise", heading, "All yours!", {.size = Theme::kTitleType, .color = Theme::kBrass});
    AddPackItems(success);
    Ui::Button(success, "Ok", button, "OK", Theme::kGreen, {&popup, &PopupWeaponPack::ButtonClosePack1});
}

}  // namespace

void DefineOfferPopups() {
    Ui::DefinePopup<PopupShopCoin>(BuildCoinShop);
    Ui::DefinePopup<PopupOutOfCoin>(BuildOutOfCoin);
    Ui::DefinePopup<PopupWeaponPack>(BuildWeaponPack);
}

}  // namespace Content::StoreUi
