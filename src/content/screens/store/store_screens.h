#pragma once

#include "content/screens/builders.h"
#include "game/store/fwd.h"

/// The store's screens.
namespace Content::StoreUi {

using namespace Veltrane;
namespace Side = Engine::Side;

/// The marks that follow a price in a text.
inline constexpr const char *kGemMark = "<color=#d9a8ff><icon=diamond></color>",
                            *kMoneyMark = "<color=#ffd24a><icon=coin></color>";

/// "PopupShop", "PopupShopCoin", "PopupOutOfCoin" and "PopupWeaponPack".
void DefineHudShop();
void DefineOfferPopups();

/// The category store with all its panels, and the HUD button that opens it.
void AddStoreWindow(GameStoreControl& store, Action openProperties);
/// The upgrade screen and its HUD button.
void AddUpgradeScreen();
void AddPowerUpStrip();
/// The properties' marks, and a screen with the full map on which to tap them. Returns what opens it.
Action AddPropertyMap();

// Parts of the window.
GameStoreInfoPopupManager& AddInfoPanels(SceneObject& parent, const Ui::Spot& spot);
GameInfoRequirementPanel& AddRequirementPanel(SceneObject& parent, const Ui::Spot& spot);
void AddSlotDialogs(SceneObject& parent, GameStoreControl& store);
/// The panels for gems, exchange, VIP and level.
void AddCurrencyPanels(SceneObject& parent, GameStoreControl& store);

// Shared pieces.

/// Rises from 0 to 1, fast at first.
Curve FadeCurve();
/// An action that switches an object on or off.
Action Switching(SceneObject& object, bool on);
/// An action that calls `call` on a component for as long as that exists.
template <class T, class Call>
Action Calling(T& component, Call call) {
    return {&component, [target = Ref<T>(component), call] { call(*target); }};
}
/// Opens a panel of the HUD's switcher in place of the HUD, and pauses; and goes back.
void OpenPausedPanel(AnimPlayer& panel);
void ClosePausedPanel();
/// Marks the `Ui::Counter` of that amount as one to press for more.
void AddPlusMark(UiText& amount);
SceneObject& Hidden(SceneObject& object);
/// The root of a template for a row or cell.
SceneObject& Blank(std::string name, Vec2 size);

struct Sheet {
    SceneObject& root;
    SceneObject& body;
};
/// A framed window over a dimmed screen, switched off. Without `onClose`, its close button switches it off.
Sheet AddSheet(SceneObject& parent, std::string name, std::string title, Vec2 size, Color ribbon = Theme::kBrass,
               Action onClose = {});
/// A tab that is lit while the object that it returns is active.
SceneObject& AddTab(SceneObject& parent, std::string name, const Ui::Spot& spot, std::string label, Action onClick);
/// A caption and a bar on one line.
UiSlider& AddBarRow(SceneObject& parent, std::string name, const Ui::Spot& spot, std::string caption, Color color);
/// The money and gem counters of a shop popup, side by side. They are buttons if they are given actions.
void AddPopupBalances(SceneObject& parent, const Ui::Spot& spot, Action onMoney = {}, Action onGems = {});

}  // namespace Content::StoreUi
