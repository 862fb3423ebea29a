/*
 * Runs the property marks on the map and the panel through which a property is bought, pays out
 * and is travelled to. A tap on a mark hands its item to the panel container, whose
 * CurrentProperty then tells Buy, SetMoney and the frame update what they work on; null means
 * closed. Buying and collecting both end in a request for a server time stamp, and the countdown
 * is worked out from that stamp and the server clock. The connection is tested again at each of
 * these steps, since it can drop while the panel is open.
 */
#include "game/store/property/property_panel.h"

#include "engine/anim/anim_player.h"
#include "engine/ui/ui.h"
#include "game/core/save/data_manager.h"
#include "game/store/items/items.h"
#include "game/store/shop/info_panels.h"
#include "game/store/shop/store_control.h"
#include "game/store/values/player_values.h"
#include "game/vehicles/interaction/interaction_controller.h"
#include "services/web.h"

namespace Veltrane {

bool CheckInternet::CheckInternetConnection() { return !Services::TimeService::Get().IsReachable(); }

void CheckInternet::ConnectInternet() const {
    // The answer is read once, so both faces are switched from the same value and exactly one of
    // them is on.
    const bool offline = CheckInternetConnection();
    Propertys->SetActive(!offline);
    Another->SetActive(offline);
    if (offline) InternetConnectionPanel->SetActive(true);
}

void GameMarkProperty::OnStart() {
    PropertyPanelAnimator = PropertyPanel->Get<AnimPlayer>();
    CheckInternet = PropertyPanel->Get<Veltrane::CheckInternet>();
    Container = InteracitvePanel->Get<InteractivePanelContainer>();
}

void GameMarkProperty::DrawIcon() {
    constexpr float kColliderScale = 2;
    GameMarkMiniMap::DrawIcon();
    MakeIconPressable(kColliderScale);
}

bool GameMarkProperty::ConnectInternet() const {
    const bool offline = Veltrane::CheckInternet::CheckInternetConnection();
    if (offline) CheckInternet->InternetConnectionPanel->SetActive(true);
    return offline;
}

void GameMarkProperty::MarckOnClick() {
    if (ConnectInternet()) return;
    Log::Info("MarkForProperty");
    // The opening animation is started only from the closed state. A tap on another mark while a
    // property is shown just refills the panel.
    if (!Container->CurrentProperty) {
        PropertyPanel->SetActive(true);
        PropertyPanelAnimator->Set(InteractivePanelContainer::kOpenFlag, true);
    }
    // Object() is this mark's own scene object, from which SetValues gets the mark back.
    Container->SetValues(GameItemProperty, Object());
}

void InteractivePanelContainer::OnCreate() {
    _dataMaster = DataMaster::Instance();
    _dateMaster = GameDateMaster::Instance();
    // Asked for at creation, so that the clock may already be running when a panel is first
    // filled.
    _dateMaster->GetTimeNow();
}

void InteractivePanelContainer::SetValues(const Ref<GameItemProperty>& gameItemProperty,
                                          const Ref<SceneObject>& sceneObject) {
    const GameStoreVariables& shop = gameItemProperty->ShopVariables;
    const GameStoreIcons& icons = GameStoreControl::Instance()->ShopIcons;
    Income->text = std::to_string(gameItemProperty->Income);
    Price->text = std::to_string(shop.price);
    Period->text = gameItemProperty->Period;
    Description->text = shop.Description;
    NameProperty->text = shop.Name;
    ImageOfProperty->sprite = shop.ItemIcon;
    // Has to be set before the ownership and time calls further down, which all read the property
    // through it.
    CurrentProperty = sceneObject->Get<GameMarkProperty>();
    PriceIcon->sprite = icons.CurrencyIcon(shop.gemPrice);
    PriceIcon->color = icons.CurrencyColor(shop.gemPrice);
    RequirementPanel->ShowItemRequirement(gameItemProperty, false);
    _collectStatus = false;

    PricePanel->SetActive(!IsOwned());
    TeleportButton->Object().SetActive(IsOwned());
    if (!_dateMaster->DateTimeNow) _dateMaster->GetTimeNow();  // The first request may have failed.
    AskForMissingStamp();
    UpdateTimeStatus();
}

bool InteractivePanelContainer::IsOwned() const {
    return GameStoreControl::Instance()->BoughtAlredy(CurrentProperty->GameItemProperty);
}

Duration InteractivePanelContainer::TimeToIncome() const {
    const GameItemProperty& property = *CurrentProperty->GameItemProperty;
    const std::string& name = property.ShopVariables.Name;
    const Duration wholePeriod = GameDateMaster::ParsePeriod(property.Period);
    // Until the answer comes, the profile still holds the old stamp or none. The old one would
    // make income that was just collected look due again, so a full period is reported meanwhile.
    if (_dataMaster->IsStampInFlight(name)) return wholePeriod;
    // The time service may have failed to give a purchase time: the period starts only once one is stored.
    return _dateMaster->GetBalance(name, property.Period).value_or(wholePeriod);
}

void InteractivePanelContainer::AskForMissingStamp() const {
    const std::string& name = CurrentProperty->GameItemProperty->ShopVariables.Name;
    // PurchaseTime gives nothing for a stamp that cannot be read as well as for a missing one, so
    // both are asked for anew. The in-flight test keeps a reopened panel from sending a second
    // request.
    if (IsOwned() && !DataMaster::PurchaseTime(name) && !_dataMaster->IsStampInFlight(name))
        _dataMaster->SavePurchaseTime(name);
}

void InteractivePanelContainer::UpdateTimeStatus() const {
    if (!CurrentProperty) return;
    const bool owned = IsOwned();
    // Zero here means either due or not owned, which is why the button's condition tests `owned`
    // as well.
    const Duration left = owned ? TimeToIncome() : Duration{};
    CheckedButton->SetActive(owned && !_collectStatus && left == Duration{});
    // With no server clock the time left comes out enormous, so the text stays blank instead of
    // showing it.
    Remaining->text = left > Duration{} && _dateMaster->DateTimeNow ? left.ToString() : "";
}

void InteractivePanelContainer::CheckInternet() {
    // Closing clears CurrentProperty. Buy and SetMoney therefore test it after this call, and stop
    // there when the device is offline.
    if (CurrentProperty && CurrentProperty->ConnectInternet()) SetDefaultValue();
}

void InteractivePanelContainer::Buy() {
    CheckInternet();
    if (!CurrentProperty || IsOwned()) return;
    GameStoreControl& store = *GameStoreControl::Instance();
    if (!store.EnoughMoneyToBuyItem(CurrentProperty->GameItemProperty)) return DontHaveMoneyPanel->SetActive(true);
    store.Buy(CurrentProperty->GameItemProperty);
    // SetValues filled this label from ShopVariables.Name, the same name under which TimeToIncome
    // looks up the stamp.
    _dataMaster->SavePurchaseTime(NameProperty->text);
    PricePanel->SetActive(false);
    TeleportButton->Object().SetActive(true);
}

void InteractivePanelContainer::SetMoney() {
    CheckInternet();
    if (!CurrentProperty || !IsOwned() || _collectStatus || TimeToIncome() > Duration{}) return;
    // Holds until the panel is filled again, so one filling pays at most once.
    _collectStatus = true;
    CheckedButton->SetActive(false);
    const GameItemProperty& property = *CurrentProperty->GameItemProperty;
    CharacterInfoControl::AddToBalance(property.ShopVariables.gemPrice, property.Income);
    // The new period counts from this request's answer, not from when the income fell due.
    // Unclaimed periods do not add up: with a period of one hour, collecting after five hours pays
    // Income once.
    _dataMaster->SavePurchaseTime(NameProperty->text);
    DataManager::SavePaidState();
}

void InteractivePanelContainer::Teleport() const {
    CharacterInteractionController::Instance()->TeleportPlayerToPosition(CurrentProperty->Object());
    *TeleportState = true;
}

void InteractivePanelContainer::SetDefaultValue() {
    InteractivePanelAnimator->Set(kCloseFlag, true);
    InteractivePanelAnimator->Set(kOpenFlag, false);
    CurrentProperty = nullptr;
}

// Unlike SetDefaultValue, this leaves the close flag alone and does nothing on an inactive panel.
// Both forget the property, so the next tap plays the opening again.
void InteractivePanelContainer::CheckSetTrigger() {
    if (!Object().Active() || !CurrentProperty) return;
    InteractivePanelAnimator->Set(kOpenFlag, false);
    CurrentProperty = nullptr;
}

}  // namespace Veltrane
