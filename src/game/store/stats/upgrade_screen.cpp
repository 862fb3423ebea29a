/*
 * Builds the upgrade screen's tabs and rows and spends points from it. Choosing a tab rebuilds the
 * rows for its group, and `m_Records` ties each row to its stat so that `RefreshRows` can fill it
 * from the profile. A press on a row runs `Raise`, which stores the change, updates the player and
 * refreshes the rows. A change in the player's points refreshes them too.
 */
#include "game/store/stats/upgrade_screen.h"

#include "engine/ui/ui.h"
#include "game/core/save/data_manager.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"
#include "game/ui/popups/widgets.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {

void GameUpgradeControl::OnEnable() {
    m_PlayerInteractionsManager = CharacterInteractionController::Instance();
    m_CurrentGroup = 0;
    // Without the controller no tabs or rows are built, yet the listener below is added either
    // way, to match its removal in `OnDisable`.
    if (m_PlayerInteractionsManager) {
        BuildTabs();
        SelectGroup(0);
    }
    CharacterInfoControl::Instance()->AddOnValueChangedEvent(GameCharInfoType::UpgradePoints,
                                                             {this, &GameUpgradeControl::OnPointsChanged});
}

void GameUpgradeControl::OnDisable() {
    if (const Ref<CharacterInfoControl> values = CharacterInfoControl::Existing()) {
        values->RemoveOnValueChangedEvent(GameCharInfoType::UpgradePoints,
                                          {this, &GameUpgradeControl::OnPointsChanged});
    }
}

void GameUpgradeControl::BuildTabs() {
    // Both the tab objects and the controller's list of them are emptied, or the tabs would double
    // each time the screen opens.
    m_TabButtonHolder->DestroyChildren();
    m_TabController->Clear();
    for (int i = 0; i < Count(m_StatGroups); ++i) {
        GameStatGroupBtn& tab = *m_StatGroupButtonObject->Object().Clone(m_TabButtonHolder).Get<GameStatGroupBtn>();
        tab.Object().SetName(m_StatGroups[i]->AssetName());
        tab.m_Icon->sprite = m_StatGroups[i]->m_Icon;
        tab.m_Button->clicked.Add(this, [self = Self(this), i] { self->SelectGroup(i); });
        m_TabController->AddTabObserver(tab.m_Background, tab.Object(), nullptr);
    }
}

void GameUpgradeControl::SelectGroup(int index) {
    // Tabs are added in the order of `m_StatGroups`, so one index serves for both.
    m_TabController->m_CurrentTab = m_CurrentGroup = index;
    BuildRows();
    RefreshRows();
}

void GameUpgradeControl::BuildRows() {
    m_ContentHolder->DestroyChildren();
    // The records refer to the rows just destroyed, so they go with them.
    m_Records.clear();
    for (const GameStatsListCore stat : m_StatGroups.at(m_CurrentGroup)->m_Details) {
        const GameStatIconCore definition = m_StatDefenition->GetDefinition(stat);
        GameStatItemShow& row = *m_StatItemViewObject->Object().Clone(m_ContentHolder).Get<GameStatItemShow>();
        row.Object().SetName(EnumName(stat));
        row.m_Icon->sprite = definition.icon;
        row.m_Name->text = ToUpper(definition.statShowName);
        row.m_RaiseButton->clicked.Add(this, [self = Self(this), stat] { self->Raise(stat); });
        m_Records.push_back({row, stat});
    }
}

void GameUpgradeControl::RefreshRows() const {
    for (const auto& [row, stat] : m_Records) {
        // A ladder of six values has its top rung at 5, so the bar runs from 0 to 5 and two points
        // spent fill it to 2.
        SetSliderRange(*row->m_Slider, 0, static_cast<float>(TopRung(stat)));
        row->m_Slider->SetValue(static_cast<float>(GameStatsControl::GetStat(stat)));
        const bool can = CanRaise(stat);
        row->m_PlusBackground->SetActive(can);
        row->m_RaiseButton->interactable = can;
        row->m_RaiseGraphic->color = can ? m_ColorCanRaise : m_ColorCanNotRaise;
    }
}

int GameUpgradeControl::TopRung(GameStatsListCore stat) const {
    const GameStatsMaskCore* ladder = m_StatList->GetStatMas(stat);
    // A stat without a ladder has its top at 0. As the points spent are not below 0, `CanRaise`
    // then refuses it.
    return ladder ? ladder->TopRung() : 0;
}

bool GameUpgradeControl::CanRaise(GameStatsListCore stat) const {
    return GameStatsControl::GetStat(stat) < TopRung(stat) && CharacterInfoControl::UpgradePoints() > 0;
}

void GameUpgradeControl::Raise(GameStatsListCore stat) {
    // Checked again here, because the row may have been drawn before the points changed.
    if (!CanRaise(stat)) return;
    const int spent = GameStatsControl::GetStat(stat);
    // This may refresh the rows through the listener while the profile still holds the old rung;
    // the refresh at the end shows the new one.
    CharacterInfoControl::SetUpgradePoints(CharacterInfoControl::UpgradePoints() - 1);
    GameStatsControl::SaveStat(stat, spent + 1);
    DataManager::SavePaidState();  // The rung is stored at once, and the point it cost goes to the disk with it.
    PlayerManager::Instance()->Player->UpdateStats(true);
    RefreshRows();
}

int UpgradeCount::Value() const {
    const Ref<CharacterInfoControl> values = CharacterInfoControl::Existing();
    // Without the player's values the count is 0, which also hides the badge.
    return values ? values->GetInfoValue(InfoType) : 0;
}

void StatView::SetIcon(SpritePtr sprite) const { m_Icon->sprite = std::move(sprite); }

void StatView::SetName(std::string text) const { m_Name->text = std::move(text); }

void StatView::SetSlider(float min, float max) const {
    SetSliderRange(*m_Slider, min, max);
    // Starts at the low end, from where `OnFrame` glides to the target.
    m_Slider->SetValue(min);
}

void StatView::OnFrame() { GlideSlider(*m_Slider, target, m_SliderFillSpeed); }

void GlideSlider(UiSlider& slider, float goal, float speed) {
    // Covers a share of the gap that is left, so the bar slows as it nears the goal. At speed 2
    // and a frame of 0.1 seconds the share is a fifth: from 0 toward 10 it goes to 2, then to 3.6.
    slider.SetValue(Lerp(slider.Value(), goal, speed * Clock::RealDelta()));
}

void SetSliderRange(UiSlider& slider, float min, float max) {
    slider.SetMin(min);
    slider.SetMax(max);
}

}  // namespace Veltrane
