#pragma once

#include "engine/render/fwd.h"
#include "engine/ui/fwd.h"
#include "game/store/fwd.h"

// The screens that sell the next level and the next VIP rank.

namespace Veltrane {

/// The icon of an item that a rank unlocks.
class GameGameItemshow : public Component {
public:
    Ref<UiImage> m_Icon;

    void SetIcon(SpritePtr sprite) const;
    void SetIconColor(Color color) const;
};

/// One rank on either screen.
class GameVipLvShow : public Component {
public:
    Ref<UiText> m_VipLevelLabel, m_MoneyBonusLabel, m_ExpBonusLabel;
    Ref<SceneObject> m_UnlockedItemsHolder, m_UnlockedItemsContent;

    void SetVipLevel(std::string_view text) const;
    void SetMoneyBonus(std::string text) const;
    void SetExpBonus(std::string text) const;
    void ActivateUnlockItem(bool value) const { m_UnlockedItemsHolder->SetActive(value); }
    Ref<SceneObject> GetUnlockItemsContent() const { return m_UnlockedItemsContent; }
};

/// What the two screens share. While it is active, each change of money or gems rebuilds it.
class RankScreen : public Component {
public:
    Ref<SceneObject> m_VipRaisePanel, m_VipMaxPanel, m_UpgradeButtonHolder;
    Ref<UiButton> m_UpgradeButton;
    Ref<UiText> m_UpgradeCostLabel;
    std::string m_GemIconId, m_MoneyIconId;  ///< Written after the price.
    Ref<GameVipLvShow> m_CurrentVipView, m_NextVipView, m_AfterNextVipView;
    Ref<GameGameItemshow> m_GameItemViewObject;  ///< A template.

    void SetupViews();

protected:
    struct Offer {
        int price = 0;
        bool inGems = false;
        bool affordable = false;
        std::vector<Ref<GameStoreItem>> unlocks;
    };

    explicit RankScreen(GameCharInfoType kind) : kind(kind) {}

    void OnEnable() override;
    void OnDisable() override;

    virtual bool HasManagers() const { return m_PlayerInfoManager && m_ShopManager; }
    virtual Offer OfferFor(int nextRank) const = 0;
    virtual void FillRow(const GameVipLvShow& row, int rank) const = 0;
    int Rank() const;
    int TopRank() const;

    Ref<CharacterInfoControl> m_PlayerInfoManager;
    Ref<GameStoreControl> m_ShopManager;

private:
    void OnBalanceChanged(int) { SetupViews(); }
    void ShowUnlocks(const std::vector<Ref<GameStoreItem>>& cells) const;

    GameCharInfoType kind;
};

class GameLvShowManager : public RankScreen {
public:
    bool m_InGemCost = false;
    int m_ExpCost = 0;  ///< The price of a point of experience.

    GameLvShowManager();

    /// Buys a whole level's worth of experience.
    void Upgrade();
    int GetUpgradeCost(int exp) const { return exp * m_ExpCost; }
    bool CanBuyUpgarde(int cost) const;

private:
    void OnEnable() override;
    bool HasManagers() const override { return m_LevelManager && RankScreen::HasManagers(); }
    Offer OfferFor(int nextRank) const override;
    void FillRow(const GameVipLvShow& row, int rank) const override;

    Ref<GameLvControl> m_LevelManager;
};

class GameVipShowManager : public RankScreen {
public:
    std::vector<Ref<HeroGameItemBonus>> m_VipsGameItems;  ///< By rank, from 0.

    GameVipShowManager();

    void Upgrade();

private:
    Offer OfferFor(int nextRank) const override;
    void FillRow(const GameVipLvShow& row, int rank) const override;
};

}  // namespace Veltrane
