/*
 * Pairs a passive row, which holds widget references and setters, with the popup that clones and
 * fills it. Enabling the popup starts the whole chain from Init through CreateView to SetupView.
 */
#pragma once

#include "engine/render/fwd.h"
#include "engine/ui/fwd.h"
#include "game/quests/fwd.h"

namespace Veltrane::inline MissionAchievements {

/// A row of the achievement list.
class GameAchievementPopupItem : public Component {
public:
    Ref<UiImage> m_IconAchieve, m_IconReward;
    Ref<UiSlider> m_SliderProgress;
    Ref<UiText> m_Title, m_Info, m_LabelProgress, m_LabelReward;
    Ref<SceneObject> m_CompliteIcon;
    // SetViewColor tints both alike, so they change together between the locked and unlocked
    // colours.
    Ref<UiImage> m_BackgroundReward, m_SliderFill;

    void SetTitle(std::string_view text);
    void SetInfo(std::string_view text);
    void SetAchieveIcon(SpritePtr icon, Color color);
    /// The description comes and goes with the bar.
    void SetActivateProgressBar(bool shown);
    void SetProgress(int current, int max);
    void SetReward(SpritePtr icon, Color coloricon, std::string value, Color colortext);
    void SetViewColor(Color col);
    void SetActivateCompliteIcon(bool shown) { m_CompliteIcon->SetActive(shown); }
};

/// Lists the achievements, anew each time it is shown.
class GameAchievmentPopup : public Component {
public:
    SpritePtr m_IconGem, m_IconMoney;
    Color m_ColorGem = Colors::kRed, m_ColorMoney = Colors::kYellow;
    Color m_ColorAchieveIconLock, m_ColorAchieveIconUnlock;
    Color m_ColorViewLock = Colors::kGrey, m_ColorViewUnlock;
    Ref<SceneObject> m_NoDataMessage, m_ContentHolder;
    // The template for each row. It must live outside m_ContentHolder, because Init destroys that
    // object's children.
    Ref<GameAchievementPopupItem> m_AchievementViewObject;

    void Init();
    // Needs m_GameEventManager to be set. Init calls it only when there is at least one
    // achievement.
    void CreateView();
    void SetupView(const GameModeAchievement& achievement, GameAchievementPopupItem& view) const;

private:
    void OnEnable() override { Init(); }

    // Looked up again by each Init, and null while no manager exists.
    Ref<GameEventControl> m_GameEventManager;
};

}  // namespace Veltrane::inline MissionAchievements
