/*
 * Fills the shop's info panels for a chosen item and animates their fades, arrows and sliders. The
 * manager switches to the panel whose Type matches the item and calls its ShowInfo. The panels for
 * a particular kind of item first let the base version write name and description, then cast the
 * item and stop with a warning if it is of another kind. For weapons and vehicles ShowInfo only
 * sets slider targets, and OnFrame glides the sliders there. The requirement panel works apart
 * from these: it compares the player's VIP and level with the item's and slides in or out.
 */
#include "game/store/shop/info_panels.h"

#include "engine/ui/ui.h"
#include "game/combat/weapons/weapon.h"
#include "game/core/util/helper.h"
#include "game/store/items/items.h"
#include "game/store/items/power_ups.h"
#include "game/store/items/skins.h"
#include "game/store/shop/store_control.h"
#include "game/store/stats/upgrade_screen.h"

namespace Veltrane {
namespace {

using ItemRef = Ref<HeroGameItemCore>;

constexpr float kSlideDistance = 50;

/// One frame of a fade's progress, which stops just past either end.
void StepProgress(float& progress, bool rising, float speed) {
    // Movement ends only after an end has been passed, so progress can overshoot by one step: from
    // 0.99, at speed 2 and a frame of 0.1 seconds, it stops at 1.19. Curves read with it must
    // therefore bear values slightly outside 0 to 1. As the direction is given anew each frame, a
    // fade can turn round halfway.
    if (rising ? progress <= 1 : progress >= 0) progress += (rising ? speed : -speed) * Clock::RealDelta();
}

// Casts the item to the kind a panel is made for. For any other kind it logs the warning and
// returns null, which the callers must test before they read the item's own fields.
template <class T>
Ref<T> Showing(const ItemRef& item, std::string_view warning) {
    const Ref<T> typed = item.As<T>();
    if (!typed) Log::Warning(warning);
    return typed;
}

std::string Figure(std::string_view label, const std::string& value) {
    return ToUpper(Format("{}: <color=orange>{}</color>", label, value));
}

std::string AmmoTypeFigure(GameHeroAmmoTypes type) { return Figure("AmmoType", EnumName(type)); }

int Held(const HeroGameItemCore& item) { return GameStoreControl::Instance()->CountOf(item); }

Ref<GameStoreControl> StoreOrError() {
    const Ref<GameStoreControl> store = GameStoreControl::Instance();
    if (!store) Log::Error("ShopManager Instance is Null");
    // A missing store is returned as null after the log line, so callers still have to test it.
    return store;
}

}  // namespace

void GameInfoPopup::ShowInfo(const ItemRef& incItem) {
    ItemName->text = ToUpper(incItem->ShopVariables.Name);
    Description->text = ToUpper(incItem->ShopVariables.Description);
}

void ExpandableInfoPopup::ShowInfo(const ItemRef& incItem) {
    // A new item starts folded. The progress is not reset here, so details that were open fade out
    // from where they stand.
    m_ExpandFullInfo = false;
    GameInfoPopup::ShowInfo(incItem);
}

void ExpandableInfoPopup::ShowIcon(const HeroGameItemCore& item) const { m_Icon->sprite = item.ShopVariables.ItemIcon; }

void ExpandableInfoPopup::OnEnable() {
    // A panel that is switched on starts folded at once, with no fade left over from the last time
    // it was shown.
    m_AnimaitonProgress = 0;
    m_FullInfoPanel->alpha = 0;
}

void ExpandableInfoPopup::OnFrame() {
    StepProgress(m_AnimaitonProgress, m_ExpandFullInfo, m_AnimationSpeed);
    // One curve value drives the fade, the slide and the arrow together. At 0 the details are
    // invisible and 50 units to the right, at 0.5 they are half visible and 25 units off, and at 1
    // they are in place with the arrow fully turned.
    const float shown = m_AlphaCurve.At(m_AnimaitonProgress);
    m_FullInfoPanel->alpha = shown;
    m_FullInfoPanel->Object().SetLocalPosition(kRight * kSlideDistance * (1 - shown));
    m_Arrow->SetLocalRotation(
        Lerp(Quat::FromAngles(m_ArrowRotationNormal), Quat::FromAngles(m_ArrowRotationExpanded), shown));
}

void GameStoreInfoPopupDefault::ShowInfo(const ItemRef& incItem) {
    ExpandableInfoPopup::ShowInfo(incItem);
    ShowIcon(*incItem);
}

void GameStoreInfoPopupAmmo::ShowInfo(const ItemRef& incItem) {
    GameStoreInfoPopupDefault::ShowInfo(incItem);
    const auto ammo =
        Showing<HeroGameItemAmmo>(incItem, "Пытался показать инфо о патронах для неизвестного типа предмета.");
    if (!ammo) return;
    AmmoTypeText->text = AmmoTypeFigure(ammo->AmmoType);
    CurrAmmoAmountText->text = Figure("Current amount", std::to_string(Held(*ammo)));
}

void GameStoreInfoPopupWeapons::ShowInfo(const ItemRef& incItem) {
    ExpandableInfoPopup::ShowInfo(incItem);
    const auto item =
        Showing<HeroGameItemHeroWeapon>(incItem, "Пытался показать инфо оружия для неизвестного типа предмета.");
    if (!item) return;
    const GameHeroWeapon& weapon = *item->Weapon;
    SetSliderRange(*DamageSlider, 0, *HeroGameItemHeroWeapon::maxDamage);
    // Held to the slider's upper end, so a weapon above the shared maximum shows a full bar.
    damage = std::min(weapon.Damage, *HeroGameItemHeroWeapon::maxDamage);
    // The bar shows a rate, one over the delay, so the smallest delay gives the upper end. With a
    // smallest delay of 0.2 the range is 0 to 5, and a weapon with a delay of 0.5 stands at 2.
    SetSliderRange(*AttackSpeedSlider, 0, 1 / *HeroGameItemHeroWeapon::minAttackDelay);
    attackSpeed = 1 / weapon.AttackDelay;
    // The value is a fraction: 0.25 is shown as 25%, since this format drops trailing zeros.
    DefenceIgnorenceText->text = Figure("Defence Ignorence", Format("{:.7g}%", weapon.DefenceIgnorence * 100));
    DamageTypeText->text = Figure("Damage Type", EnumName(weapon.WeaponDamageType));
    ShowIcon(*item);
    ShowAmmo(*item);
}

void GameStoreInfoPopupWeapons::ShowAmmo(const HeroGameItemHeroWeapon& item) const {
    const GameHeroAmmoTypes type = item.Weapon->AmmoType;
    const Ref<GameStoreItem> cell = GameStoreControl::Instance()->AmmoCellOf(item);
    AmmoTypeContainer->SetActive(type != GameHeroAmmoTypes::None);
    // The ammo type and the shop's cell for it are tested separately. A weapon whose ammo has no
    // cell still shows the type, but neither icon nor count.
    m_AmmoCount->SetActive(static_cast<bool>(cell));
    if (type != GameHeroAmmoTypes::None) AmmoTypeText->text = AmmoTypeFigure(type);
    if (!cell) return;
    m_AmmoIcon->sprite = cell->GameItem->ShopVariables.ItemIcon;
    m_AmmoCountLabel->text = StringsUtility::FormatNumber(Held(*cell->GameItem));
}

void GameStoreInfoPopupWeapons::OnFrame() {
    GlideSlider(*DamageSlider, damage, m_SliderFillSpeed);
    GlideSlider(*AttackSpeedSlider, attackSpeed, m_SliderFillSpeed);
    // The base step must still run, or the details would no longer fade and the arrow would not
    // turn.
    ExpandableInfoPopup::OnFrame();
}

void GameInfoPopupVehicle::ShowInfo(const ItemRef& incItem) {
    ExpandableInfoPopup::ShowInfo(incItem);
    const auto item =
        Showing<HeroGameItemVehicleCore>(incItem, "Tried to show vehicle info for an unknown kind of item.");
    if (!item) return;
    // Both ranges come from figures shared by all vehicles and not from this item, so the bars of
    // different vehicles can be compared.
    SetSliderRange(*m_MaxSpeedSlider, 0, *HeroGameItemVehicleCore::maxSpeed);
    speed = item->Speed;
    SetSliderRange(*m_AccelerationSlider, 0, *HeroGameItemVehicleCore::maxAcceleration);
    acceleration = item->Accelation;
    ShowIcon(*item);
}

void GameInfoPopupVehicle::OnFrame() {
    GlideSlider(*m_MaxSpeedSlider, speed, m_SliderFillSpeed);
    GlideSlider(*m_AccelerationSlider, acceleration, m_SliderFillSpeed);
    ExpandableInfoPopup::OnFrame();
}

void GameStoreInfoPopupSkin::ShowInfo(const ItemRef& incItem) {
    ExpandableInfoPopup::ShowInfo(incItem);
    // Cleared before the kind is tested, so rows of the last skin neither pile up nor stay beside
    // an item that is no skin.
    m_StatViewHolder->DestroyChildren();
    const auto skin = Showing<GameItemSkin>(incItem, "Пытался показать инфо о скине для неизвестного типа предмета.");
    if (!skin) return;
    ShowIcon(*skin);
    for (const GameStatAtt& bonus : skin->StatAttributes) {
        const GameStatIconCore definition = m_StatDefenitions->GetDefinition(bonus.StatType());
        StatView& row = *m_StatViewPrefab->Object().Clone(m_StatViewHolder).Get<StatView>();
        row.SetIcon(definition.icon);
        row.SetName(ToUpper(definition.statShowName));
        row.SetSlider(definition.statMinBonusValue, definition.statMaxBonusValue);
        row.SetValue(bonus.GetStatValue());
    }
}

void GameStoreInfoPopupPowerUp::ShowInfo(const ItemRef& incItem) {
    GameInfoPopup::ShowInfo(incItem);
    const auto item =
        Showing<HeroGameItemPowerUpOk>(incItem, "Пытался показать инфо PowerUp'а для неизвестного типа предмета.");
    if (!item) return;
    // The range covers everything held: three power-ups of 60 each give 0 to 180. The cooldown's
    // range below does not depend on the count.
    SetSliderRange(*RemainingTimeSlider, 0, static_cast<float>(item->Duration * Held(*item)));
    RemainingTimeSlider->SetValue(static_cast<float>(item->RemainingDuration));
    SetSliderRange(*RemainingCooldownSlider, 0, static_cast<float>(item->Cooldawn));
    RemainingCooldownSlider->SetValue(static_cast<float>(item->RemainingCooldawn));
}

void GameStoreInfoPopupManager::Init() {
    // Only the first call has an effect. It must come before ShowItemInfo, which reads the type of
    // the current panel.
    if (!std::exchange(inited, true)) MakeCurrent(DefaultInfoPanelPrefab);
}

void GameStoreInfoPopupManager::MakeCurrent(const Ref<GameInfoPopup>& panel) {
    // The old panel is hidden before the new one is shown. In this order it also works when both
    // are the same, which then ends up active.
    if (currInfoPanel) currInfoPanel->Object().SetActive(false);
    currInfoPanel = panel;
    panel->Object().SetActive(true);
}

void GameStoreInfoPopupManager::ShowItemInfo(const ItemRef& item, bool /*isAvailable*/) {
    // A type without a panel of its own gets the default one. If that is already current but has
    // another Type, it is switched off and on again for each such item.
    if (item->Type != currInfoPanel->Type) MakeCurrent(GetPanelByType(item->Type));
    currInfoPanel->ShowInfo(item);
}

Ref<GameInfoPopup> GameStoreInfoPopupManager::GetPanelByType(HeroItemsTypesCore neededType) const {
    // If two panels have the same Type, the first in the list is used.
    const auto found = std::ranges::find(InfoPanelsPrefabs, neededType, &GameInfoPopup::Type);
    return found == InfoPanelsPrefabs.end() ? DefaultInfoPanelPrefab : *found;
}

void GameStoreInfoPopupManager::FixPanelRect() const {
    UiRect& rect = *currInfoPanel->Get<UiRect>();
    rect.Object().SetLocalScale(kOne);
    rect.SetPivot(Side::kMiddle);
    rect.Stretch({}, rect.AnchorMin(), rect.AnchorMax());
}

void GameInfoRequirementPanel::ShowItemRequirement(const ItemRef& item, bool isAvailable) {
    const GameStoreVariables& shop = item->ShopVariables;
    // Reaching the required value is enough. An item that asks for VIP 2 and level 10 is held back
    // from a player with VIP 0 and level 12 by its VIP alone, so the level label and the separator
    // stay hidden.
    vipLow = !isAvailable && CharacterInfoControl::VipLevel() < shop.VipLvl;
    levelLow = !isAvailable && CharacterInfoControl::Level() < shop.playerLvl;
    m_State = Blocks() ? AnimationState::SHOW : AnimationState::HIDE;
    // The labels are left as they were, so the text does not change while the panel fades out.
    if (isAvailable) return;
    m_VIPObject->SetActive(vipLow);
    if (vipLow) m_VIPText->text = Format("VIP - {}", shop.VipLvl);
    m_LvlObject->SetActive(levelLow);
    if (levelLow) m_LvlText->text = Format("LVL - {}", shop.playerLvl);
    m_SeparatorObject->SetActive(vipLow && levelLow);
}

void GameInfoRequirementPanel::OnFrame() {
    StepProgress(m_AnimaitonProgress, m_State == AnimationState::SHOW, m_AnimationSpeed);
    const float shown = m_AlphaCurve.At(m_AnimaitonProgress);
    m_CanvasPanel->alpha = shown;
    // Pointers are caught only while something is visible, so a hidden panel does not block what
    // lies beneath it.
    m_CanvasPanel->catchesPointers = shown > 0;
    // Hidden, the panel sits 50 units above its place, and it slides down as it fades in.
    m_Panel->SetLocalPosition(kUp * kSlideDistance * (1 - shown));
}

void GameInfoRequirementPanel::JumpToVIP() const {
    if (const Ref<GameStoreControl> store = StoreOrError()) store->ActivateVipPanel(true);
}

void GameInfoRequirementPanel::JumpToExp() const {
    if (const Ref<GameStoreControl> store = StoreOrError()) store->ActivateLevelPanel(true);
}

}  // namespace Veltrane
