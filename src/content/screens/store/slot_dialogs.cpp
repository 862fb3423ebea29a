/*
 * Builds the dialogs in which a player picks a slot for a weapon or an ability, or looks at the
 * outfit worn. AddSlotDialogs makes the hidden holder, and AddDialog then puts a sheet in it for
 * each dialog and registers it with the store along with the item kinds it serves. AddCell fills
 * the rows with tappable cells and lists them in their dialog, while the caller sets which slot a
 * cell stands for. The info panels must already exist under the same parent, because the outfit
 * dialog adds its buttons to them.
 */
#include "game/store/shop/slot_dialogs.h"

#include "content/screens/store/store_screens.h"
#include "game/store/equip/stuff_control.h"
#include "game/store/items/abilities.h"
#include "game/store/items/skins.h"
#include "game/store/shop/store_control.h"

namespace Content::StoreUi {
namespace {

using Kind = HeroItemsTypesCore;

template <class Cell>
Cell& AddCell(ShopDialogPanel& dialog, SceneObject& row, std::string name, Vec2 size, std::string caption = {}) {
    // The three backs are inset by 6, so this frame shows as a rim around them. It is also the
    // cell's ButtonIcon, the image meant to take the three colours set below.
    UiImage& frame = Ui::Image(row, std::move(name), Ui::Centered(size), Theme::Rounded(26));
    SceneObject& root = frame.Object();
    auto& cell = root.Add<Cell>();
    const auto back = [&](const char* backName, SpritePtr sprite) -> SceneObject& {
        return Ui::Image(root, backName, Ui::Filling(6), std::move(sprite)).Object();
    };
    // The backs cover the same area and a later one hides those before it, so the cell has to
    // switch them to show its state.
    cell.bgNormal = back("Unusable", Theme::Well());
    cell.bgSelect = back("Usable", Theme::Card(Theme::kBlue));
    cell.bgClose = back("Locked", Theme::Card(Theme::kViolet.Shaded(0.7f)));
    // A caption is 40 high and sits 12 up, so the picture ends 52 from the bottom to clear it;
    // without one, 18 is enough. This must come before the caption is moved into its text.
    cell.ItemIcon = Ui::Picture(root, "Held", Ui::Filling({18, 18, 18, caption.empty() ? 18.f : 52.f}), nullptr);
    if (!caption.empty())
        Ui::Text(root, "Caption", Ui::AlongBottom(40, 12), std::move(caption), {.size = Theme::kSmallType});
    cell.AvailavleColor = Theme::kBrass;
    cell.NotAvailavleColor = Theme::kInk;
    cell.HighlightedColor = Theme::kText;
    cell.DialogPanel = dialog;
    cell.Button = Ui::MakeButton(root, {&cell, &Cell::OnClick});
    cell.ButtonIcon = frame;
    dialog.DialogHelpers.emplace_back(cell);
    return cell;
}

/// Returns the dialog and the body of its window.
template <class Dialog>
std::pair<Dialog&, SceneObject&> AddDialog(GameStoreControl& store, std::string name, std::string title, Vec2 size,
                                           std::vector<Kind> kinds) {
    // The placeholder must be set by now. The close action is the store's own, which replaces the
    // sheet's default of merely hiding itself, so the store knows that the dialog is gone.
    const Sheet sheet = AddSheet(*store.Links.DialogPanelPlaceholder, std::move(name), std::move(title), size,
                                 Theme::kBlue, {&store, &GameStoreControl::CloseDialogPanel});
    auto& dialog = sheet.root.Add<Dialog>();
    dialog.DialogPanelTypes = std::move(kinds);
    store.Links.DialogPanelPrefabs.emplace_back(dialog);
    return {dialog, sheet.body};
}

void AddWeaponDialog(GameStoreControl& store) {
    const auto [dialog, body] =
        AddDialog<WeaponDialogPanel>(store, "WeaponSlots", "CHOOSE A SLOT", {1520, 400}, {Kind::Weapon});
    SceneObject& row = Ui::Row(body, "Slots", Ui::Filling(), 16).Object();
    // Captions are matched to slots by counting up from kMelee, so their order must follow the
    // slot numbers. Five cells of 268 with gaps of 16 take 1404 of the window's 1520.
    int slot = HeroSlot::kMelee;
    for (const char* caption : {"MELEE", "SIDEARM", "MAIN", "HEAVY", "ANY"}) {
        AddCell<GameDialogWeaponSlotHelper>(dialog, row, Format("Slot{}", slot), {268, 220}, caption).SlotIndex = slot;
        ++slot;
    }
}

void AddSuperpowerDialog(GameStoreControl& store) {
    constexpr float kRowHeight = 190;
    const auto [dialog, body] =
        AddDialog<SuperPowerDialogPanel>(store, "PowerSlots", "CHOOSE A SLOT", {1360, 560}, {Kind::Ability});
    for (const bool active : {true, false}) {
        const std::string name = active ? "Active" : "Passive";
        UiStack& row = Ui::Row(body, name, active ? Ui::AlongTop(kRowHeight, 8) : Ui::AlongBottom(kRowHeight), 16);
        row.alignment = Side::kLeft;
        Ui::Text(row.Object(), "Caption", Ui::Centered({220, 60}), ToUpper(name));
        // The number of cells follows the ability rows in CharAbilityControl. The caption and n
        // cells need 220 + 206 * n, so five take 1250 and a sixth would need 1456, more than the
        // window's 1360.
        for (int slot = 0; slot < Count(CharAbilityControl::Row(active)); ++slot) {
            auto& cell = AddCell<GameDialogSuperpowerSlotHelper>(dialog, row.Object(), Format("{}{}", name, slot),
                                                                 {kRowHeight, kRowHeight});
            // Slot numbers start again at 0 in the second row, so a cell is identified by
            // SlotIndex and Active together.
            cell.SlotIndex = slot;
            cell.Active = active;
        }
    }
}

/// Clothes go straight on, so this one opens only from its own button, to show what is worn.
void AddOutfitDialog(GameStoreControl& store) {
    using Slot = GameSkinSlotCore;
    const auto [dialog, body] = AddDialog<SkinDialogPanel>(store, "OutfitSlots", "WHAT YOU WEAR", {1360, 400},
                                                           {Kind::Clothes, Kind::Accessory});
    SceneObject& row = Ui::Row(body, "Slots", Ui::Filling(), 16).Object();
    // Only the slots listed here get a cell; six of 192 with gaps of 16 take 1232 of the window's
    // 1360.
    const std::pair<Slot, const char*> kShown[] = {{Slot::Hat, "HAT"},     {Slot::Glass, "EYES"},
                                                   {Slot::Mask, "MASK"},   {Slot::Body, "TOP"},
                                                   {Slot::Thighs, "LEGS"}, {Slot::RightPalm, "HAND"}};
    for (const auto& [slot, caption] : kShown)
        AddCell<GameDialogSkinSlotHelper>(dialog, row, EnumName(slot), {192, 220}, caption).SlotType = slot;

    // The selected item is read at the tap, not now, and used directly, so something must be
    // selected by then. Its kind leads the store to this dialog.
    const Action show =
        Calling(store, [](GameStoreControl& it) { it.OpenDialogPanel(it.CurrentSelectedItem->GameItem); });
    for (const char* panel : {"ClothesInfo", "AccessoryInfo"}) {
        // The placeholder's parent is the `parent` given to AddSlotDialogs. The names come from
        // AddPanel in info_panels.cpp, and the result is used at once, so both panels must be
        // there already.
        SceneObject& info = *store.Links.DialogPanelPlaceholder->Parent()->FindBelow(panel);
        Ui::RoundButton(info, "Worn", Ui::At(Side::kTopLeft, {-96, 0}, {84, 84}), "hanger", Theme::kTeal, show);
    }
}

}  // namespace

// The holder comes first, since AddDialog puts its sheets in it and AddOutfitDialog finds the info
// panels through its parent.
void AddSlotDialogs(SceneObject& parent, GameStoreControl& store) {
    store.Links.DialogPanelPlaceholder = Hidden(Ui::Node(parent, "Dialogs"));
    AddWeaponDialog(store);
    AddSuperpowerDialog(store);
    AddOutfitDialog(store);
}

}  // namespace Content::StoreUi
