#pragma once

#include "game/quests/rewards.h"
#include "game/quests/screens/bonus_line.h"

namespace Veltrane {

/// A screen that keeps the game paused until it lets go, whoever else resumes it meanwhile.
class PauseHolder : public Component {
public:
    void Pause(bool pause);

    void OnFrame() override;

private:
    bool timeWasFreezed = false;
};

/// A panel of reward lines. It only shows; paying is the caller's business.
class RewardPanel : public PauseHolder {
public:
    Ref<SceneObject> m_ViewPanel;
    Ref<SceneObject> m_RewardContent;
    Ref<BonusInfoPrimitive> m_InfoPrimitiveMoneyObject, m_InfoPrimitiveGemObject, m_InfoPrimitiveEXPObject,
        m_InfoPrimitiveItemObject;

    /// Replaces the lines. The amounts include the VIP bonus.
    void FillReward(const GameHeroUniversalReward& reward);
    void ActivatePanel(bool shown) const { m_ViewPanel->SetActive(shown); }
    /// The close button.
    void Confirm();

protected:
    BonusInfoPrimitive& AddLine(const Ref<BonusInfoPrimitive>& lineTemplate) const;
    void AddItemLine(const HeroGameItemCore& item) const;
    void Present();
};

}  // namespace Veltrane

namespace Veltrane::inline AllCompo {

class GameAchievmentCompleteShowManager : public RewardPanel {
public:
    Ref<UiImage> m_AchieveIcon;
    Ref<UiText> m_AchieveName;

    /// Does nothing for a reward of nothing.
    void Show(const SpritePtr& achievIcon, const std::string& achievmentName, const GameHeroUniversalReward& reward);
    void ActivateIcon(bool shown) const;
};

}  // namespace Veltrane::inline AllCompo

namespace Veltrane::inline AllCompo::inline Qwest {

/// What a quest has paid, or what it offers for sale.
class GameQuestCompleteShowManager : public RewardPanel {
public:
    Ref<BonusInfoPrimitive> m_InfoPrimitiveMessage;
    Ref<UiButton> buyButton;

    /// Does nothing for a reward of nothing.
    void Show(const GameHeroUniversalReward& reward);
    void ShowBuyItemPanel(const std::string& headerMessage, GameBuyItemRewardCore& reward);
    /// Forgets the offer, and hides the button.
    void ClearBuyButton();
    /// The discounted price, always in money.
    static GameBuyItemRewardCore& ChangeBuyItemRewardPrice(GameBuyItemRewardCore& reward);
};

}  // namespace Veltrane::inline AllCompo::inline Qwest
