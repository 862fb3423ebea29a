#pragma once

#include "engine/ui/fwd.h"
#include "game/quests/fwd.h"

namespace Veltrane::inline AllCompo::inline Qwest {

/// A row of the journal.
class GameQuestUIRecord : public Component {
public:
    Ref<UiText> m_Title, m_Info;
    Ref<UiLayoutItem> m_LayoutElement;
    Ref<UiGroup> m_CanvasGroup;  ///< Of the details.
    Ref<UiImage> m_TitleImage;
    Ref<UiButton> m_CancelButton, m_SelectButton, m_ShowFullInfoButton;
    Ref<SceneObject> m_FullInfoArrow;
};

/// Lists the active quests, anew each time it is shown. It animates in real time.
class GameQuestPopupControl : public Component {
public:
    float m_AnimationSpeed = 3;
    Color m_NormalTextColor = Colors::kBlack, m_ActiveTextColor;
    Color m_NormalColor, m_ActiveColor;
    float m_NormalSize = 150, m_ActiveSize = 300;  ///< A row's height, folded and open.
    Ref<SceneObject> m_NoDataMessage, m_ContentHolder;
    Ref<GameQuestUIRecord> m_QwestViewObject;

    void Init();
    void CreateView();
    /// Makes it the marked quest, unless a massacre is under way.
    void ActivateQwest(int index);
    void CancelQwest(int index);
    void ToggleFullInfo(int index) { m_Records.at(index).showFullInfo ^= true; }

private:
    struct QwestUIStruct {
        Ref<GameQuestUIRecord> QwestView;
        Ref<GameQuest> qwest;
        bool showFullInfo = false;
    };

    void OnEnable() override { Init(); }
    void OnFrame() override;

    Ref<GameEventControl> m_GameEventManager;
    Ref<GameQuestTimerControl> m_QwestTimerManager;
    std::vector<QwestUIStruct> m_Records;
};

}  // namespace Veltrane::inline AllCompo::inline Qwest
