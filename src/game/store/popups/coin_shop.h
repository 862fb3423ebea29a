/*
 * Declares a two-tab shop whose packs cost a video, and a prompt for a player who is short of
 * money or gems. Both tabs share one body class and differ in its currency flag, and both kinds of
 * cell share a base that leaves to them how the amount is shown. Each popup keeps what its static
 * Show was given, for Init and the buttons to use.
 */
#pragma once

#include "engine/ui/fwd.h"
#include "game/store/fwd.h"
#include "game/ui/popups/base_popup.h"

// Money and gems for a video, and the prompt that leads there.

namespace Veltrane {

enum class ShopCoinType : int { Gold, Gem };

struct ShopCoinData {
    std::string name;
    int reward = 0;
};

/// The cell of one pack.
class CoinPackCell : public Component {
public:
    using OnClick = Callback<void(const ShopCoinData&)>;

    Ref<UiText> txtName, txtPrice;
    Ref<SceneObject> objButtonVideo;
    // Position of the pack in its tab, counted from 0.
    int id = 0;

    void Init(int index, ShopCoinData pack, OnClick clicked);
    void ButtonClick() const { onClick(shopCoinData); }

protected:
    virtual void ShowAmount(std::string amount) const = 0;

private:
    // The cell's own copy: ButtonClick hands it to the tab, so a click pays by the pack last given
    // to Init.
    ShopCoinData shopCoinData;
    OnClick onClick;
};

class ItemGold : public CoinPackCell {
public:
    Ref<UiText> txtGoldNumber;

private:
    void ShowAmount(std::string amount) const override;
};

class ItemGem : public CoinPackCell {
public:
    Ref<UiText> txtNumber;

private:
    void ShowAmount(std::string amount) const override;
};

/// The body of a tab. Packs beyond its cells are not shown.
class CoinPackTab : public Component {
public:
    Ref<SceneObject> bg;
    std::vector<ShopCoinData> packs;

    void Hide() const { bg->SetActive(false); }

protected:
    explicit CoinPackTab(bool inGems) : inGems(inGems) {}
    void Fill(const std::vector<Ref<CoinPackCell>>& cells);

private:
    void OnBuy(const ShopCoinData& pack) const;

    // Chooses the currency of the payout, since the packs themselves name none.
    bool inGems;
};

class ShopGold : public CoinPackTab {
public:
    std::vector<Ref<ItemGold>> lstItemGold;

    ShopGold() : CoinPackTab(false) {}
    // Builds a vector of base-class refs from the range, since a vector of gold cells does not
    // convert to the type Fill takes.
    void Show() { Fill({lstItemGold.begin(), lstItemGold.end()}); }
};

class ShopGem : public CoinPackTab {
public:
    std::vector<Ref<ItemGem>> lstItemGem;

    ShopGem() : CoinPackTab(true) {}
    void Show() { Fill({lstItemGem.begin(), lstItemGem.end()}); }
};

class PopupShopCoin : public SinglePopup<PopupShopCoin> {
public:
    Ref<SceneObject> objButtonGold, objButtonGem;  ///< The tabs' highlights.
    Ref<ShopGold> shopGold;
    Ref<ShopGem> shopGem;
    ShopCoinType shopCoinType = ShopCoinType::Gold;

    static void Show(ShopCoinType shopCoinType, Action onClose = {});
    static void Dismiss() { DismissAndDestroy(); }
    void Init() override;
    void ButtonGold();
    void ButtonGem();
    void ButtonClose();

private:
    void SwitchTab(ShopCoinType type);

    Action onClose;
};

/// Names a shortfall.
class PopupOutOfCoin : public SinglePopup<PopupOutOfCoin> {
public:
    Ref<UiText> txtName, txtDes;

    static void Show(ShopCoinType shopCoinType, int number, Action onGoToShop);
    void Init() override;
    void ButtonClose() { Dismiss(); }
    void ButtonGoToShop();

private:
    ShopCoinType shopCoinType = ShopCoinType::Gold;
    // How much is missing, not the price: 120 for a price of 500 and a balance of 380.
    int number = 0;
    Action onGoToShop;
};

}  // namespace Veltrane
