/*
 * Passes ad requests to a registered controller if there is one, reserves a strip of the screen
 * for a banner, and runs the game's own full-screen pictures. The strip is resized when the banner
 * is toggled or the screen turns. The pictures share one static callback, so one result is pending
 * at a time.
 */
#include "game/live/ads/older_ad_layer.h"

#include "engine/ui/rect.h"
#include "game/core/util/helper.h"
#include "services/device.h"

namespace Veltrane {
namespace {

constexpr float kSecondsBeforeClose = 5;

RunStatic<Ref<GameModeAdControl_Old>> control;
RunStatic<bool> holderCreated;

// Null while no controller is registered; the calls below then do nothing or answer false, and a
// callback passed in is not called.
AdsController_Old* Controller() { return AdsController_Old::instance->Ptr(); }

float StripHeightDp(float screenHeightDp) {
    // Both limits are exclusive: 800 gives 90, 720 gives 50 and 400 gives 33.
    if (screenHeightDp > 720) return 90;
    return screenHeightDp > 400 ? 50 : 33;
}

}  // namespace

Ref<GameModeAdControl_Old> GameModeAdControl_Old::Instance() { return *control; }

void GameModeAdControl_Old::ShowFullscreenAd(AdResultCallback callback) {
    if (Controller()) Controller()->ShowFullscreenAd(std::move(callback));
}

void GameModeAdControl_Old::ShowRewardAd(AdResultCallback callback) {
    if (Controller()) Controller()->ShowRewardAd(std::move(callback));
}

bool GameModeAdControl_Old::IsFullscreenReady() { return Controller() && Controller()->IsFullscreenReady(); }

bool GameModeAdControl_Old::IsRewardReady() { return Controller() && Controller()->IsRewardReady(); }

void GameModeAdControl_Old::DropFullscreenCountdown() {
    if (Controller()) Controller()->DropFullscreenCountdown();
}

void GameModeAdControl_Old::ReloadBanner() {
    if (Controller()) Controller()->ReloadBanner();
}

void GameModeAdControl_Old::PauseByAds(bool paused) {
    if (Controller()) Controller()->PauseByAds(paused);
}

void GameModeAdControl_Old::UpdateBanner() {
    if (Controller()) Controller()->ToggleBanner(*BannerEnabled);
}

void GameModeAdControl_Old::OnCreate() {
    *control = this;
    dpxRatio = ScreenUtils::DpxRatio();
    ToggleBanner(ActiveOnAwake);
}

void GameModeAdControl_Old::ToggleBanner(bool show) {
    *BannerEnabled = show;
    show ? UpdateBannerSize() : RemoveBanner();
    UpdateBanner();
}

void GameModeAdControl_Old::OnPhysicsStep() {
    // A square screen counts as neither orientation and keeps the last one.
    if (!*BannerEnabled || Screen::Width() == Screen::Height()) return;
    const Orientation now = Screen::Width() > Screen::Height() ? Orientation::LandscapeLeft : Orientation::Portrait;
    if (now == currentOrientation) return;
    ReloadBanner();
    currentOrientation = now;
    UpdateBannerSize();
}

void GameModeAdControl_Old::UpdateBannerSize() {
    // A height of 1920 with a density ratio of 3 is 640 dp, so the strip is 50 dp or 150 pixels; a
    // scale ratio of 1.5 turns that into 100.
    SetStripSize(StripHeightDp(Screen::Size().y / dpxRatio) * ScreenUtils::DpxRatio() / ScreenUtils::ScaleRatio());
}

void GameModeAdControl_Old::SetStripSize(float size) {
    MainPanel->SetExtraSize({0, -size});
    BannerPanel->SetExtraSize({0, size});
}

void GameModeAdsPrefabManager::OnCreate() {
    // The first copy finds false and stays; a later one finds true and destroys itself.
    if (std::exchange(*holderCreated, true)) return Object().Destroy();
    Scenes::KeepAcrossLoads(Object());
}

void OfflineAdsFullscreen::ShowAd(AdResultCallback result) {
    *callback = std::move(result);
    GameModeAdControl_Old::PauseByAds(true);
    Object().Parent()->SetActive(true);
    Object().SetActive(true);
    CloseButton->SetActive(false);
    // Real time, so the wait goes on even if game time stands still.
    timeToEnableCoseButton = Clock::RealNow() + kSecondsBeforeClose;
}

void OfflineAdsFullscreen::OnFrame() {
    if (Clock::RealNow() > timeToEnableCoseButton) CloseButton->SetActive(true);
}

void OfflineAdsFullscreen::CloseButtonClick() {
    GameModeAdControl_Old::PauseByAds(false);
    CloseButton->SetActive(false);
    for (const auto& screen : Object().Parent()->GetAllBelow<OfflineAdsFullscreen>(Search::All))
        screen->Object().SetActive(false);
    // Emptied before the call, so that a callback that shows another picture does not lose the one
    // it sets.
    std::exchange(*callback, {})(GameModeAdResult::Skipped);
}

void GameExternalLinkFullscreen::Click() { Services::Links::Get().Open(ExternalLink); }

}  // namespace Veltrane
