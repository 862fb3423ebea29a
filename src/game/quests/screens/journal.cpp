/*
 * Builds the journal's rows from the active quests and animates them. `Init` throws away the old
 * rows and makes new ones, and each row's buttons carry its index in `m_Records`, so rows and
 * records must keep the same order. The task text is read only while the rows are built and stays
 * as it was until the next `Init`.
 */
#include "game/quests/screens/journal.h"

#include "engine/ui/ui.h"
#include "game/quests/event_control.h"
#include "game/quests/quest.h"
#include "game/quests/quest_timers.h"

namespace Veltrane {

void GameQuestPopupControl::Init() {
    m_ContentHolder->DestroyChildren();
    m_Records.clear();
    // `Existing` may return null, which leads to the message for no data. `m_Records` is then
    // empty, so the frame loop and the row actions never reach a missing manager.
    m_GameEventManager = GameEventControl::Existing();
    m_QwestTimerManager = GameQuestTimerControl::Existing();
    const bool hasQuests = m_GameEventManager && m_QwestTimerManager && m_GameEventManager->HadActiveQuest();
    m_NoDataMessage->SetActive(!hasQuests);
    if (hasQuests) CreateView();
}

void GameQuestPopupControl::CreateView() {
    for (const Ref<GameQuest>& quest : m_GameEventManager->ActiveQwests) {
        const Ref<GameQuestUIRecord> row = m_QwestViewObject->Object().Clone(m_ContentHolder).Get<GameQuestUIRecord>();
        const auto bind = [&](const Ref<UiButton>& button, void (GameQuestPopupControl::*action)(int)) {
            // The index is taken before the record is pushed, so the first row gets 0. Binding
            // after the push would shift every button by one.
            button->clicked.Add(this,
                                [self = Self(this), action, index = Count(m_Records)] { (*self.*action)(index); });
        };
        bind(row->m_CancelButton, &GameQuestPopupControl::CancelQwest);
        bind(row->m_SelectButton, &GameQuestPopupControl::ActivateQwest);
        bind(row->m_ShowFullInfoButton, &GameQuestPopupControl::ToggleFullInfo);
        row->m_Title->text = ToUpper(quest->QwestTitle);
        row->m_Info->text = ToUpper(quest->GetCurrentTask()->TaskStatus());
        m_Records.push_back({row, quest});
    }
}

void GameQuestPopupControl::OnFrame() {
    // The share of the remaining way covered in this frame: 0.02 seconds at speed 3 gives 0.06, so
    // changes start fast and slow down near the end.
    const float t = Clock::RealDelta() * m_AnimationSpeed;
    for (const auto& [row, quest, isOpen] : m_Records) {
        const bool isSelected = quest == m_GameEventManager->MarkedQwest;
        row->m_CancelButton->Object().SetActive(isSelected);
        row->m_TitleImage->color = Lerp(row->m_TitleImage->color, isSelected ? m_ActiveColor : m_NormalColor, t);
        row->m_Title->color = Lerp(row->m_Title->color, isSelected ? m_ActiveTextColor : m_NormalTextColor, t);
        row->m_CanvasGroup->alpha = Lerp(row->m_CanvasGroup->alpha, isOpen ? 1.f : 0.f, t);
        float& height = row->m_LayoutElement->preferredHeight;
        height = Lerp(height, isOpen ? m_ActiveSize : m_NormalSize, t);
        const Quat turn = isOpen ? Quat{} : Quat::Around(kForward, 180);
        row->m_FullInfoArrow->SetLocalRotation(Lerp(row->m_FullInfoArrow->LocalRotation(), turn, t));
    }
}

void GameQuestPopupControl::ActivateQwest(int index) {
    const Ref<GameQuest> quest = m_Records.at(index).qwest;
    if (!quest || !m_GameEventManager->TaskSelectionAvailable()) return;
    m_GameEventManager->MarkedQwest = quest;
    // Comes after the new mark is set, so that the arrow is refreshed for the quest just chosen.
    m_GameEventManager->RefreshQwestArrow();
}

void GameQuestPopupControl::CancelQwest(int index) {
    const Ref<GameQuest> quest = m_Records.at(index).qwest;
    if (!quest) return;
    // The countdown is stopped before the quest is failed; left running, it would fail the same
    // quest again at zero.
    m_QwestTimerManager->QwestCanceled(quest);
    m_GameEventManager->QwestFailed(quest);
    // Removing a quest shifts the ones after it: when row 1 of three goes, the old row 2 becomes
    // row 1. The buttons need fresh indices.
    Init();
}

}  // namespace Veltrane
