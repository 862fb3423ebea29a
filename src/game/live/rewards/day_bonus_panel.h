#pragma once

#include "engine/render/fwd.h"
#include "game/live/fwd.h"
#include "game/store/fwd.h"
#include "game/ui/fwd.h"

namespace Veltrane {

class DailyBonusesManager;

struct GameDailyBonus {
    SpritePtr Icon;
    int Money = 0, Gems = 0;
    Ref<HeroGameItemCore> Item;
};

/// The tile of one bonus.
class DailyBonusUIButton : public Component {
public:
    int BonusID = 0;
    Ref<UiImage> m_Icon, m_BackGround;
    Ref<SceneObject> m_Border, m_Checkmark;
    Ref<SceneObject> m_Holder;       ///< All that is shown.
    Ref<Component> m_GrayAnimation;  ///< Greys the tile while enabled.
    Ref<DailyBonusesManager> m_Manager;

    void SetIcon(SpritePtr icon);
    void SetBackgroundColor(Color color);
    void SetTaken(bool taken);
    void SetGray(bool gray) { m_GrayAnimation->SetEnabled(gray); }
    void SetShown(bool shown) { m_Holder->SetActive(shown); }
    void OnClick();
};

/// A list of day bonuses with profile keys of its own; it shares nothing with the seven-day reward.
class DailyBonusesManager : public Component {
public:
    std::vector<GameDailyBonus> Bonuses;
    Ref<SceneObject> m_ViewPanel, m_ButtonBonusContainer, m_InfoRewardContainer;
    Ref<SceneObject> m_BonusButtonObject;  ///< The tiles' template.
    /// The templates of the reward lines.
    Ref<SceneObject> m_InfoPrimitiveMoneyObject, m_InfoPrimitiveGemObject, m_InfoPrimitiveItemObject;
    Color m_UnSelectColor, m_SelectColor;

    /// Whether today is later than the day of the last bonus.
    bool SomeBonusAvailable() const;
    void ShowBonusesPanel();
    void HideBonusesPanel();
    void Select(const Ref<DailyBonusUIButton>& tile);
    /// Pays today's bonus, if there is one, and hides the panel.
    void ProceedCurrentBonus();

private:
    void OnCreate() override;
    void BuildList();
    Routine Reveal(std::vector<Ref<DailyBonusUIButton>> tiles);
    /// The day that the next claim pays.
    int StoredIndex() const;

    int64_t bonusReceivingTime = 0;  ///< Universal ticks since 1601.
    Ref<DailyBonusUIButton> currentSelected;
};

}  // namespace Veltrane
