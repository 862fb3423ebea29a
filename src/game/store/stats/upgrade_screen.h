#pragma once

#include "engine/ui/fwd.h"
#include "game/store/stats/stats_control.h"
#include "game/store/values/player_values.h"
#include "game/ui/fwd.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/vehicles/fwd.h"

namespace Veltrane {

/// A tab of the upgrade screen.
class GameStatGroupBtn : public Component {
public:
    Ref<UiImage> m_Icon, m_Background;
    Ref<UiButton> m_Button;
};

/// A row of the upgrade screen.
class GameStatItemShow : public Component {
public:
    Ref<UiImage> m_Icon;
    Ref<UiText> m_Name;
    Ref<UiSlider> m_Slider;
    Ref<SceneObject> m_PlusBackground;
    Ref<UiButton> m_RaiseButton;
    Ref<UiGraphic> m_RaiseGraphic;
};

/// The screen on which upgrade points are spent, one for a rung.
class GameUpgradeControl : public Component {
public:
    Color m_ColorCanRaise, m_ColorCanNotRaise;
    std::vector<Ref<GameUpgradeGroupCore>> m_StatGroups;
    Ref<GameStatIconListCore> m_StatDefenition;
    Ref<GameUpgradeListCore> m_StatList;
    Ref<TabViewController> m_TabController;
    Ref<GameStatGroupBtn> m_StatGroupButtonObject;  ///< These two are templates.
    Ref<GameStatItemShow> m_StatItemViewObject;
    Ref<SceneObject> m_TabButtonHolder, m_ContentHolder;

    void SelectGroup(int index);
    bool CanRaise(GameStatsListCore stat) const;
    void Raise(GameStatsListCore stat);

private:
    struct Record {
        Ref<GameStatItemShow> view;
        GameStatsListCore stat;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnPointsChanged(int) { RefreshRows(); }
    void BuildTabs();
    void BuildRows();
    void RefreshRows() const;
    int TopRung(GameStatsListCore stat) const;

    Ref<CharacterInteractionController> m_PlayerInteractionsManager;
    std::vector<Record> m_Records;
    int m_CurrentGroup = 0;
};

/// A badge's count of one of the player's values.
class UpgradeCount : public CountScriptable {
public:
    GameCharInfoType InfoType = GameCharInfoType::UpgradePoints;

    std::string GetValue() override { return std::to_string(Value()); }
    bool NeedShow() override { return Value() > 0; }

private:
    int Value() const;
};

/// A stat's bar that glides to its value, in real time.
class StatView : public Component {
public:
    Ref<UiImage> m_Icon;
    Ref<UiText> m_Name;
    Ref<UiSlider> m_Slider;
    float m_SliderFillSpeed = 2;

    void SetIcon(SpritePtr sprite) const;
    void SetName(std::string text) const;
    /// Also empties the bar.
    void SetSlider(float min, float max) const;
    void SetValue(float value) { target = value; }

private:
    void OnFrame() override;

    float target = 0;
};

/// One frame of a bar's glide toward `goal`, in real time.
void GlideSlider(UiSlider& slider, float goal, float speed);
void SetSliderRange(UiSlider& slider, float min, float max);

}  // namespace Veltrane
