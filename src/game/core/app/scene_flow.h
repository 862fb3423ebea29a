#pragma once

#include "game/core/keys.h"

namespace Veltrane {

/// The start-up sequence of the "FirstLoading" scene. The game scene comes up when the opening ad is over or the
/// loading popup closes, whichever is first.
class FirstScene : public Component {
public:
    void OnAppOpenAdsClosed();

private:
    void OnStart() override;
    Routine StartUp();
    void OnOpeningAdDone(bool shown);
    void EnterGame();

    Ref<SceneLoad> async;
};

/// Loads a scene in the background behind a panel.
class AsyncSceneLoader : public Component {
public:
    Ref<UiImage> m_Slider;
    Ref<UiText> txtProgress;
    Ref<SceneObject> m_Panel;  ///< Optional.
    float progress = 0;
    bool loading = false;

    void LoadScene(const std::string& scene);

private:
    Routine Load(std::string scene);
};

/// Goes straight to the game scene.
class LoadSceneController : public Component {
public:
    void Load();
};

}  // namespace Veltrane
