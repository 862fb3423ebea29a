/*
 * Keeps a scrolling list of weapon panels in step with the hero's weapon slots and puts the
 * centred weapon in hand. A slot change rebuilds the slot list, then the panels, then the icons,
 * and ends in OnPointerUp, through which a release, a settled scroll and a purchase also pass.
 * That method chooses the slot and refreshes the ammunition warning and the button beside the
 * list. Between such events OnFrame compares the ammunition state with what was last shown. Panel
 * indices and slot numbers differ; lstWeaponID turns the first into the second.
 */
#include "game/ui/hud/weapon_select.h"

#include "engine/ui/ui.h"
#include "game/combat/weapons/ammo.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/app/manager.h"
#include "game/core/core.h"
#include "game/core/save/data_manager.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"
#include "game/live/ads/ad_unit_keys.h"
#include "game/live/telemetry/telemetry.h"
#include "game/store/items/items.h"
#include "game/store/values/player_values.h"
#include "game/ui/hud/game_mode.h"
#include "game/ui/hud/level_ui.h"
#include "game/ui/hud/money_effects.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {
namespace {

constexpr int kSlotCount = 5, kFirstFirearmSlot = 2;
constexpr float kPanelFadeSeconds = 0.25f, kButtonSlideSeconds = 0.3f;

GameHeroWeaponController& HeroWeapons() { return *PlayerManager::Instance()->WeaponController; }

// Empty both for a slot without a weapon and for one past the end of the set, which may hold fewer
// slots than kSlotCount.
Ref<GameHeroWeapon> WeaponInSlot(int slot) {
    const std::vector<GameHeroWeaponSlot>& slots = HeroWeapons().WeaponSet.Slots;
    return slot < Count(slots) ? slots.at(static_cast<size_t>(slot)).WeaponPrefab : nullptr;
}

Ref<GameJointAmmoContainer> StockOf(const GameHeroWeapon& weapon) {
    return GameAmmoController::Instance()->GetContainer(weapon.AmmoType);
}

// Needs a stock container for the weapon's ammunition type; IsEnoughMoney tests for one before it
// asks for the price.
int PackPriceOf(const GameHeroWeapon& weapon) { return StockOf(weapon)->GameItemAmmo->ShopVariables.price; }

}  // namespace

void ItemWeaponSelect::Init(int index, SpritePtr icon) {
    id = index;
    sprIcon = std::move(icon);
    UpdateUI();
}

void ItemWeaponSelect::UpdateUI() { imgIcon->sprite = sprIcon; }
void ItemWeaponSelect::FadeIn() { TweenAlpha(imgIcon, 1, kPanelFadeSeconds).InRealTime(); }
void ItemWeaponSelect::FadeOut() { TweenAlpha(imgIcon, 0, kPanelFadeSeconds).InRealTime(); }

void WeaponSelect::OnStart() {
    // A count above zero keeps the empty warning away until a real one is written, since the test
    // adds currentAmmo to maxAmmo.
    WeaponController->currentAmmo = 1;
    curWeaponCenter = 0;
    oldWeaponCenter = 1;
    Server::Get<Veltrane::OnWeaponSlotChanged>().AddListener(this, &WeaponSelect::OnWeaponSlotChanged);
    UpdateUI();
    ShowButtonBuyAmmo(false, curWeaponCenter == 0);
}

// A gun runs dry, and ammunition and money are picked up, without any choice being applied.
void WeaponSelect::OnFrame() {
    // Stops when no panel is centred, as the tests below index the list, and from a press until
    // the choice is applied, while objSelected is on.
    if (curWeaponCenter >= Count(lstWeaponID) || objSelected->ActiveSelf()) return;
    FollowLockedHand();
    // Refreshing just on a change matters: ShowAmmoState restarts a running button slide, which
    // would never finish if that happened each frame.
    if (IsShowHighlightNeedAmmo() != shownEmpty || OffersAmmo() != shownOffer) ShowAmmoState();
}

// A locked set keeps the weapon that a task put in hand, whatever panel was centred or chosen since.
void WeaponSelect::FollowLockedHand() {
    const GameHeroWeaponController& weapons = HeroWeapons();
    const int held = IndexOf(lstWeaponID, weapons.CurrentSlotIndex());
    if (weapons.WeaponSet.Locked && held >= 0 && held != curWeaponCenter) scrollSnap->GoTo(held);
}

void WeaponSelect::OnDestroy() {
    Server::Get<Veltrane::OnWeaponSlotChanged>().RemoveListener(this, &WeaponSelect::OnWeaponSlotChanged);
}

void WeaponSelect::GetAllWeaponID() {
    lstWeaponID.clear();
    // With slots 0, 2 and 3 filled the list becomes {0, 2, 3}, so panel 1 stands for slot 2.
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (WeaponInSlot(slot)) lstWeaponID.push_back(slot);
}

void WeaponSelect::SpawnItemFromListWeaponID() {
    while (lstItemWeaponSelects.size() > lstWeaponID.size()) {
        // After the pop the list's size equals the index of the panel to remove: five panels
        // shrink to four, and panel 4 goes.
        lstItemWeaponSelects.pop_back();
        scrollSnap->RemovePanel(Count(lstItemWeaponSelects));
    }
    while (lstItemWeaponSelects.size() < lstWeaponID.size()) {
        const SceneObject& panel = scrollSnap->AddPanel(ItemWeaponSelectPrefab->Object(), Count(lstItemWeaponSelects));
        lstItemWeaponSelects.push_back(panel.Get<ItemWeaponSelect>());
    }
}

void WeaponSelect::UpdateUI() {
    GetAllWeaponID();
    SpawnItemFromListWeaponID();
    for (size_t panel = 0; panel < lstWeaponID.size(); ++panel)
        lstItemWeaponSelects[panel]->Init(static_cast<int>(panel), WeaponInSlot(lstWeaponID[panel])->image);
    OnPointerUp(true);
}

void WeaponSelect::OnPointerDown(Vec2) {
    for (const Ref<ItemWeaponSelect>& panel : lstItemWeaponSelects) panel->FadeIn();
    ShowHighlightWeaponSelect();
    onWeaponSelectState(WeaponSelectState::MouseDown);
}

void WeaponSelect::OnPointerUp(bool force) {
    if (curWeaponCenter >= Count(lstWeaponID)) curWeaponCenter = 0;
    if (lstWeaponID.empty()) GetAllWeaponID();
    // A forced call skips the exchange, so the last reported panel stays as it was. After a report
    // for panel 1, a release on panel 2 logs and stores 2, and another release there logs nothing.
    if (!force && std::exchange(oldWeaponCenter, curWeaponCenter) != curWeaponCenter)
        TelemetryManager::Instance()->LogEvent_ChangeWeaponSuccess();
    for (int index = 0; const Ref<ItemWeaponSelect>& panel : lstItemWeaponSelects)
        index++ == curWeaponCenter ? panel->FadeIn() : panel->FadeOut();
    ShowPips();
    if (lstWeaponID.empty()) return;

    HideHighlightSelected();
    // Comes before ShowAmmoState, which judges the weapon in hand by the controller's counts.
    HeroWeapons().ChooseSlot(lstWeaponID.at(static_cast<size_t>(curWeaponCenter)));
    ShowAmmoState();
    GameMode::Instance()->ChangeWeaponIcon();
    onWeaponSelectState(WeaponSelectState::MouseUp);
    onWeaponSelectChanged();
}

// A single panel needs no dots.
void WeaponSelect::ShowPips() {
    const int panels = Count(lstItemWeaponSelects);
    for (int index = 0; const Ref<UiImage>& pip : pips) {
        // With three panels and five dots, dots 0 to 2 are on, and 3 and 4 are off.
        pip->Object().SetActive(panels > 1 && index < panels);
        pip->color = index++ == curWeaponCenter ? pipLit : pipDim;
    }
}

void WeaponSelect::Centered(int value, int) {
    curWeaponCenter = value;
    OnPointerUp(true);
}

void WeaponSelect::ShowAmmoState() {
    shownEmpty = IsShowHighlightNeedAmmo();
    shownOffer = OffersAmmo();
    shownEmpty ? ShowHighlightNeedAmmo() : HideHighlightAmmo();
    txtNumber->color = shownEmpty ? Colors::kRed : Colors::kWhite;
    ShowButtonBuyAmmo(shownOffer, curWeaponCenter == 0);
}

void WeaponSelect::ActiveFirstWeapon() { scrollSnap->GoTo(0); }
void WeaponSelect::ActiveRifleWeapon() { scrollSnap->GoTo(1); }
void WeaponSelect::SelectWeaponByWeaponSlotID(int slotID) { scrollSnap->GoTo(IndexOf(lstWeaponID, slotID)); }
void WeaponSelect::SelectWeaponTutorial() { scrollSnap->GoTo(Count(lstWeaponID) - 1); }

void WeaponSelect::SelectWeaponByWeaponType(GameHeroWeaponTypes type) {
    // A type found in no slot falls back to slot 0.
    SelectWeaponByWeaponSlotID(SlotOfWeaponType(type).value_or(0));
}

void WeaponSelect::ShowButtonBuyAmmo(bool value, bool forceShowShop) {
    const bool buyAmmo = value && !forceShowShop;
    const Ref<UiRect> incoming = (buyAmmo ? imgButtonBuyAmmo : imgButtonShop)->Box();
    const Ref<UiRect> outgoing = (buyAmmo ? imgButtonShop : imgButtonBuyAmmo)->Box();
    const Vec2 shown = shopActivePoint->AnchoredPosition(), hidden = shopInActivePoint->AnchoredPosition();
    tweenChangeWeapon.Kill();

    // The slide that was just ended may have left the button half way in and deaf.
    if (!outgoing->Object().Active()) {
        // Nothing has to slide out, so the end state is set at once.
        outgoing->Object().SetActive(false);
        incoming->Object().SetActive(true);
        incoming->SetAnchoredPosition(shown);
        return SetButtonsCatchPointers(true);
    }
    // Neither button takes presses until the second slide ends, 0.6 seconds later: one slide out
    // and one in, 0.3 each.
    SetButtonsCatchPointers(false);
    outgoing->SetAnchoredPosition(shown);
    incoming->SetAnchoredPosition(hidden);
    tweenChangeWeapon = TweenAnchoredPosition(outgoing, hidden, kButtonSlideSeconds).InRealTime();
    tweenChangeWeapon.OnDone([=, self = Self(this)] {
        outgoing->Object().SetActive(false);
        incoming->Object().SetActive(true);
        // Kept in the same field, so that a call during this second half can kill it too.
        self->tweenChangeWeapon = TweenAnchoredPosition(incoming, shown, kButtonSlideSeconds).InRealTime();
        self->tweenChangeWeapon.OnDone([self] { self->SetButtonsCatchPointers(true); });
    });
}

void WeaponSelect::SetButtonsCatchPointers(bool value) {
    imgButtonShop->catchesPointers = imgButtonBuyAmmo->catchesPointers = value;
}

Ref<GameHeroWeapon> WeaponSelect::CentredFirearm() const {
    const int slot = lstWeaponID.at(static_cast<size_t>(curWeaponCenter));
    return slot < kFirstFirearmSlot ? nullptr : WeaponInSlot(slot);
}

bool WeaponSelect::IsShowHighlightNeedAmmo() const {
    const Ref<GameRangedWeapon> gun = WeaponController->CurrentWeapon().As<GameRangedWeapon>();
    if (gun && !gun->IsFiniteAmmo) return false;  // An endless one keeps no counts.
    // With 0 in currentAmmo and 30 in maxAmmo the weapon is not empty; with 0 in both it is.
    return WeaponController->currentAmmo + WeaponController->maxAmmo <= 0;
}

bool WeaponSelect::IsEnoughMoney() const {
    const Ref<GameHeroWeapon> weapon = CentredFirearm();
    // The stock is tested before the price, which dereferences it. A balance equal to the price is
    // enough.
    return weapon && StockOf(*weapon) && CharacterInfoControl::Money() >= PackPriceOf(*weapon);
}

bool WeaponSelect::IsGun() const {
    const Ref<GameHeroWeapon> weapon = CentredFirearm();
    // A slot from kFirstFirearmSlot on can still hold a weapon of type None or Melee, for which no
    // ammunition is offered.
    return weapon && weapon->Type != GameHeroWeaponTypes::None && weapon->Type != GameHeroWeaponTypes::Melee;
}

void WeaponSelect::ShowHighlightWeaponSelect() {
    objSelected->SetActive(true);
    HideHighlightAmmo();
}

void WeaponSelect::ShowHighlightNeedAmmo() {
    objNeedAmmo->SetActive(true);
    HideHighlightSelected();
}

// Relies on the centred slot holding a weapon with a stock container, which OffersAmmo tests
// before the button is offered.
void WeaponSelect::ButtonAddAmmo() {
    const int slot = lstWeaponID.at(static_cast<size_t>(curWeaponCenter));
    const GameHeroWeapon& weapon = *WeaponInSlot(slot);
    const int price = PackPriceOf(weapon);
    GameAmmoController::Instance()->AddAmmo(weapon.AmmoType);
    HeroWeapons().ChooseSlot(slot);
    CharacterInfoControl::SetMoney(CharacterInfoControl::Money() - price);
    // Comes after the ammunition and the balance have both changed, so that the save sees the
    // finished purchase.
    DataManager::SavePaidState();
    SpawnMoneyFly(price);
    OnPointerUp(true);
}

void WeaponSelect::SpawnMoneyFly(int price) {
    const Ref<SceneObject> text = SpawnPools::Get(PoolKeys::MoneyFly).Spawn(MoneyFlyPrefab);
    // The ends of the flight are local positions, so the text gets its parent before Init.
    text->SetParent(moneyFlyContent->Object());
    text->Get<MoneyFly>()->Init(price, firstPoint->Object().LocalPosition(), nextPoint->Object().LocalPosition());
}

void ChooseWeaponPanel::OpenPanel() {
    const Ref<CharacterInteractionController> interaction = CharacterInteractionController::Instance();
    // Returns before Pause, so a refused panel leaves the game running and needs no ClosePanel,
    // whose Resume ends the pause.
    if (interaction->inVehicle || interaction->Player()->currentRagdoll) return;
    Object().SetActive(true);
    GameUIGame::Instance()->Pause();
    Manager::Instance()->ShowInterstitialAdDefault(AdUnitKeys::interstitialID(), "pause_choose_weapon");
}

void ChooseWeaponPanel::ClosePanel() {
    Object().SetActive(false);
    GameUIGame::Instance()->Resume();
}

}  // namespace Veltrane
