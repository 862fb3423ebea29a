/*
 * Takes the app from the splash to the game scene, and offers two simpler ways to load a scene.
 * The start-up routine shows the loading popup, loads the game scene on hold and then asks for the
 * opening ad, unless ads were removed. The paths after the ad and the popup meet in one method,
 * which releases the held scene, so `async` must be set before either gets there.
 */
#include "game/core/app/scene_flow.h"

#include "game/core/app/manager.h"
#include "game/core/save/data_manager.h"
#include "game/live/ads/app_open_ads.h"
#include "game/live/ads/mediation_ads.h"
#include "game/live/telemetry/telemetry.h"
#include "game/ui/popups/loading_popups.h"

namespace Veltrane {
namespace {

constexpr int kFrameRate = 60;
constexpr float kSplashSeconds = 1, kStageSeconds = 2.3f, kPanelSeconds = 0.5f;

bool AdsRemoved() { return DataManager::Instance()->GameInfoPrefs().IsRemoveAllAds(); }

}  // namespace

void FirstScene::OnStart() { StartRoutine(StartUp()); }

Routine FirstScene::StartUp() {
    Screen::Wanted().frameCap = kFrameRate;
    Screen::Wanted().keepAwake = true;
    Manager::Instance()->ChangeSceneType(Manager::SceneType::MainMenu);
    co_await Wait(kSplashSeconds);

    PopupFirstLoading::Show({this, &FirstScene::EnterGame});
    co_await Wait(kStageSeconds);
    async = Scenes::LoadInBackground(SceneKeys::GameMode);
    async->held = true;
    co_await Wait(kStageSeconds);
    co_await Wait(kStageSeconds);

    // By the waits alone, this is reached 1 + 3 × 2.3 = 7.9 seconds after the start.
    if (AdsRemoved())
        OnAppOpenAdsClosed();
    else
        AppOpenAdsManager::Instance()->ShowOpenAds({this, &FirstScene::OnOpeningAdDone});
}

// The argument is ignored, so start-up goes on whether or not an ad was shown.
void FirstScene::OnOpeningAdDone(bool) {
    TelemetryManager::Instance()->LogEvent_OpenAdsShow_start();
    OnAppOpenAdsClosed();
}

void FirstScene::OnAppOpenAdsClosed() {
    PopupFirstLoading::Instance()->ExcuteSceneTransition(true, {this, &FirstScene::EnterGame});
}

void FirstScene::EnterGame() {
    if (!AdsRemoved()) MediationAdsManager::Instance()->ShowBanner(AdUnitKeys::bannerID());
    async->held = false;
    AppOpenAdsManager::Instance()->SetActiveForeground();
}

void AsyncSceneLoader::LoadScene(const std::string& scene) {
    progress = 0;
    loading = true;
    if (m_Panel) m_Panel->SetActive(true);
    StopRoutines();  // A second press must not load twice.
    StartRoutine(Load(scene));
}

// Takes the name by value, because the routine outlives the call that started it and a reference
// could dangle after the first wait.
Routine AsyncSceneLoader::Load(std::string scene) {
    co_await Wait(kPanelSeconds);
    const Ref<SceneLoad> load = Scenes::LoadInBackground(scene);
    // A missing load skips the loop, so the panel still goes away and `loading` is cleared.
    while (load && !load->IsDone()) {
        progress = load->Progress();
        co_await NextFrame();
    }
    if (m_Panel) m_Panel->SetActive(false);
    loading = false;
}

void LoadSceneController::Load() {
    Manager::Instance()->LoadScene(SceneKeys::GameMode);
    Manager::Instance()->ChangeSceneType(Manager::SceneType::GameMode);
}

}  // namespace Veltrane
