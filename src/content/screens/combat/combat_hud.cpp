/*
 * Builds the wanted stars, the combo meter and the weapon panel in places the HUD provides, and
 * connects them to the combat components. The stars read the faction relations and refresh on
 * their change event, while the combo control and the weapon manager are handed the objects built
 * for them. The HUD's places, the hero with its weapon slots and the weapon manager must exist
 * first.
 */
#include "content/screens/combat/combat_hud.h"

#include "content/screens/hud/hud.h"
#include "content/templates/hero/hero.h"
#include "game/combat/combos/combo_control.h"
#include "game/combat/factions/factions_control.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/combat/weapons/weapon_manager.h"
#include "game/core/wiring/game_event.h"
#include "game/ui/hud/screen_markers.h"
#include "game/ui/hud/weapon_select.h"

namespace Content {
namespace {

void AddSlotButton(SceneObject& row, int slotIndex) {
    SceneObject& cell = Ui::Image(row, Format("Slot{}", slotIndex), Ui::Centered({230, 230}), Theme::Well()).Object();
    Ui::MakeButton(cell);
    auto& slot = cell.Add<GameHeroUIWeaponHelper>();
    slot.RelatedSlotIndex = slotIndex;
    // The three backgrounds fill the same cell and are all built now; the helper holds each one,
    // to tell the slot's states apart.
    slot.bgNormal = Ui::Image(cell, "Normal", Ui::Filling(), Theme::Card());
    slot.bgSelect = Ui::Image(cell, "Selected", Ui::Filling(), Theme::Card(Theme::kBrass));
    slot.bgClose = Ui::Image(cell, "Closed", Ui::Filling(), Theme::Card(Theme::kGrey));
    slot.WeaponIcon = Ui::Picture(cell, "Weapon", Ui::Centered({200, 130}), nullptr);
    slot.EmptySlotIcon = Theme::Ring(4);
    slot.objAdd = Ui::Icon(cell, "Add", Ui::Centered({70, 70}), "plus", Theme::kSoftText).Object();
    slot.objLocked = Ui::VideoMark(cell).Object();
}

}  // namespace

void AddWantedStars(const GameHeroFactionsControl& factions) {
    constexpr int kStars = 5;
    constexpr float kStarSize = 56, kPitch = 60, kSlack = 0.1f;  // The view lights a star strictly below its value.
    SceneObject& row = Ui::Node(Hud::Wanted(), "Stars");
    auto& view = row.Add<CurrentRelationsView>();
    view.m_RelationManager = factions.m_RelationManager;
    // Each lit star lies in an opaque socket of its own shape, so that neither takes the colour of the street.
    view.m_NormalColor = Colors::kClear;
    for (int star = 0; star < kStars; ++star) {
        const Ui::Spot spot = Ui::At(Side::kLeft, {star * kPitch, 0}, {kStarSize, kStarSize});
        SceneObject& socket = Ui::Picture(row, Format("Socket{}", star + 1), spot, Theme::Star(false)).Object();
        // The bounds go down as stars go up. With a weight of W the third star's bound is 0.1 -
        // 3W, so a standing of exactly -3W falls below it and lights the star; without the slack
        // it would stay dark.
        view.m_RelationViews.push_back({Ui::Picture(socket, Format("Star{}", star + 1), Ui::Filling(), Theme::Star()),
                                        kSlack - (star + 1) * GameCharRelations::OneStarWeight, Colors::kWhite});
    }
    auto& listener = row.Add<GameEventListener>();
    listener.Event = factions.m_RelationChangeEvent;
    listener.Response.Add(&view, &CurrentRelationsView::UpdateValues);
}

void AddComboMeter(GameComboControl& combos) {
    // The 94 left free on the right holds the weapon button, 84 wide at the top right of the same
    // place, and a gap of 10.
    SceneObject& panel = Ui::Image(Hud::Combo(), "ComboMeter", Ui::Filling({0, 0, 94, 0}), Theme::Glass()).Object();
    combos.ComboPanel = panel;
    panel.Add<MarkerKeepClear>();
    combos.ComboMeterText = Ui::Text(panel, "ComboText", Ui::AlongTop(60, 8, 16), "", {.color = Theme::kBrass});
    combos.ComboMeterSlider = Ui::Meter(panel, "ComboTime", Ui::AlongBottom(24, 14, 22), Theme::kOrange);
    combos.AutoCalculateMult = 0.6f;
}

void AddWeaponPanel() {
    SceneObject& panel = Ui::Node(Hud::Notices(), "ChooseWeapon");
    panel.SetActive(false);
    auto& chooser = panel.Add<ChooseWeaponPanel>();
    Ui::Blocker(panel, "Dim", Theme::kDim);
    const Ui::Window window = Ui::Framed(panel, "Weapons", {1660, 480}, {&chooser, &ChooseWeaponPanel::ClosePanel});
    SceneObject& row = Ui::Row(window.body, "Slots", Ui::Filling()).Object();
    // Counted once, so slots added later get no button. The window's body is 1660 - 96 = 1564
    // wide: six cells of 230 with gaps of 20 take 1480, but seven would need 1730.
    const int slots = Count(Scenes::At(HeroPaths::kHero).Get<GameHeroWeaponController>()->WeaponSet.Slots);
    for (int slot = 0; slot < slots; ++slot) AddSlotButton(row, slot);
    Scenes::FindFirst<GameHeroWeaponManager>()->chooseWeaponPanel = panel;

    SceneObject& button = Ui::RoundButton(Hud::Combo(), "WeaponSlots", Ui::At(Side::kTopRight, {}, {84, 84}),
                                          "view-grid", Theme::kBlue, {&chooser, &ChooseWeaponPanel::OpenPanel})
                              .Object();
    Ui::BindKeys(button, {Key::Tab});
    button.Add<MarkerKeepClear>();
}

}  // namespace Content
