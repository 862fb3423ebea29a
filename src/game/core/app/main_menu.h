#pragma once

#include "game/core/fwd.h"

namespace Veltrane {

/// The title menu.
class GameMainMenu : public Component {
public:
    Ref<SceneObject> objRemoveAds;
    Ref<UiImage> imgBGDark;
    float durationFade = 1;

    void ButtonDailyReward();
    void ButtonSpin();
    void ButtonNoAds();
    void ButtonPlayGame();

private:
    void OnStart() override;
    void RefreshRemoveAdsButton();
    void GrantNoAds();
    void EnterGame();

    Ref<SceneLoad> async;
};

/// Lists the radio stations and their tracks while it is enabled.
class GameCreditsControl : public Component {
public:
    Ref<GameMusicList> m_StationList;
    Ref<SceneObject> m_Content;
    Ref<SceneObject> m_StationViewObject, m_TrackViewObject;  ///< Row templates with a `BonusInfoPrimitive`.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Veltrane
