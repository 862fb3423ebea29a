/*
 * Builds the achievement list on screen from the quest manager's achievements. Each time the popup
 * is enabled, Init empties the holder, looks up the manager and either shows the no-data message
 * or lets CreateView clone one row per achievement. SetupView reads the achievement and pushes
 * texts, icons, colours and progress into the row, whose setters touch nothing but widgets. The
 * rows are a snapshot: progress made while the popup is open appears at the next Init.
 */
#include "game/quests/achievements/achievement_list.h"

#include "engine/ui/ui.h"
#include "game/core/util/helper.h"
#include "game/quests/achievements/achievements.h"
#include "game/quests/event_control.h"

namespace Veltrane {

void GameAchievementPopupItem::SetTitle(std::string_view text) { m_Title->text = ToUpper(text); }
void GameAchievementPopupItem::SetInfo(std::string_view text) { m_Info->text = ToUpper(text); }

void GameAchievementPopupItem::SetAchieveIcon(SpritePtr icon, Color color) {
    m_IconAchieve->sprite = std::move(icon);
    m_IconAchieve->color = color;
}

void GameAchievementPopupItem::SetActivateProgressBar(bool shown) {
    m_SliderProgress->Object().SetActive(shown);
    m_LabelProgress->Object().SetActive(shown);
    m_Info->Object().SetActive(shown);
}

void GameAchievementPopupItem::SetProgress(int current, int max) {
    m_SliderProgress->SetMin(0);
    m_SliderProgress->SetMax(static_cast<float>(max));
    m_SliderProgress->SetValue(static_cast<float>(current));
    // The slider is only a display here, so the player must not be able to drag it.
    m_SliderProgress->interactable = false;
    m_LabelProgress->text = Format("{}/{}", current, max);
}

void GameAchievementPopupItem::SetReward(SpritePtr icon, Color coloricon, std::string value, Color colortext) {
    m_IconReward->sprite = std::move(icon);
    m_IconReward->color = coloricon;
    m_LabelReward->text = std::move(value);
    m_LabelReward->color = colortext;
}

void GameAchievementPopupItem::SetViewColor(Color col) { m_BackgroundReward->color = m_SliderFill->color = col; }

void GameAchievmentPopup::Init() {
    // CreateView only appends, so without this each showing would add another full set of rows.
    m_ContentHolder->DestroyChildren();
    m_GameEventManager = GameEventControl::Existing();
    const bool hasAny = m_GameEventManager && !m_GameEventManager->allAchievements.empty();
    m_NoDataMessage->SetActive(!hasAny);
    if (hasAny) CreateView();
}

void GameAchievmentPopup::CreateView() {
    for (const Ref<GameModeAchievement>& achievement : m_GameEventManager->allAchievements)
        SetupView(*achievement,
                  *m_AchievementViewObject->Object().Clone(m_ContentHolder).Get<GameAchievementPopupItem>());
}

void GameAchievmentPopup::SetupView(const GameModeAchievement& achievement, GameAchievementPopupItem& view) const {
    // Binds by position: swapping the two ints in SaveLoadAchievmentStruct would still compile,
    // but show target and counter reversed.
    const auto& [isDone, counter, target] = achievement.achiveParams;
    const bool inGems = achievement.Rewards.RewardInGems;
    view.SetTitle(achievement.achievementName);
    view.SetInfo(achievement.achievementDiscription);
    view.SetReward(inGems ? m_IconGem : m_IconMoney, inGems ? m_ColorGem : m_ColorMoney,
                   StringsUtility::FormatNumber(achievement.Rewards.MoneyReward), Colors::kWhite);
    view.SetAchieveIcon(achievement.achievementPicture, isDone ? m_ColorAchieveIconUnlock : m_ColorAchieveIconLock);
    view.SetViewColor(isDone ? m_ColorViewUnlock : m_ColorViewLock);
    view.SetActivateCompliteIcon(isDone);
    // An open goal at 3 of 10 shows "3/10". With a target of 0 there is no ratio to show, so
    // SetProgress is skipped.
    const bool hasProgress = !isDone && target != 0;
    view.SetActivateProgressBar(hasProgress);
    if (hasProgress) view.SetProgress(counter, target);
}

}  // namespace Veltrane
