/*
 * Runs the opening flight as one routine: the hero is fixed to the helicopter, dropped, and then
 * given back his HUD, the daily reward and a recentred camera in turn. The manager's intro flag is
 * raised at creation and lowered near the end of that routine. A separate component answers the
 * teleport flag with a black image that holds for a while and fades.
 */
#include "game/quests/cutscenes/fly_intro.h"

#include "engine/anim/anim_player.h"
#include "engine/physics/body.h"
#include "engine/rig/orbit_rig.h"
#include "engine/scene/frame_time.h"
#include "engine/ui/graphics.h"
#include "game/core/app/manager.h"
#include "game/core/save/data_manager.h"
#include "game/hero/player/player.h"
#include "game/live/ads/mediation_ads.h"
#include "game/live/rewards/daily_reward.h"
#include "game/store/property/property_panel.h"
#include "game/ui/popups/system_popups.h"

namespace Veltrane {
namespace {

constexpr float kBoardSeconds = 0.5f, kBeforeRewardSeconds = 1.5f, kRecenterSeconds = 1.2f;
constexpr float kBlackSeconds = 2, kFadePerFrame = 0.006f;

}  // namespace

// Done at creation, so that the hero neither falls nor takes control before the routine begins in
// OnStart.
void FlyIntro::OnCreate() {
    player->rigidbody->SetGravity(false);
    player->SetEnabled(false);
    Manager::Instance()->isIntro = true;
}

Routine FlyIntro::Hang() {
    SceneObject& hero = player->Object();
    hero.SetParent(helicopter);
    player->rigidbody->SetGravity(false);
    player->rigidbody->SetKinematic(true);  // Only a kinematic body rides along with its parent.
    // He first hangs at this object's place and moves to the cling point after half a second, when
    // the free camera is switched off.
    hero.SetPosition(Object().Position());
    playerAnimator->Set(cling, true);
    co_await Wait(kBoardSeconds);

    freeLookCamera->Object().SetActive(false);
    hero.SetPosition(playerClingPoint->Position());
    co_await Wait(timeActive);

    freeLookCamera->Object().SetActive(true);
    player->SetEnabled(true);
    playerAnimator->Set(cling, false);
    player->rigidbody->SetKinematic(false);
    player->rigidbody->SetGravity(true);
    hero.SetParent(nullptr);
    // Dropping the vertical part of his heading sets him upright, whatever tilt he took over from
    // the helicopter.
    hero.Face(hero.Forward().Flat());
}

Routine FlyIntro::Play() {
    ShowUi(false);
    co_await Hang();
    co_await Wait(timeActiveUI);
    ShowUi(true);

    const Ref<Manager> app = Manager::Instance();
    const bool showsReward =
        DataManager::Instance()->GameDailyRewardPrefs().HadReward() && !app->isShowDailyRewardOneTime;
    if (showsReward) {
        // Blocks the screen through the wait. It is dismissed only after the reward has opened,
        // which leaves no gap between the two.
        PopupBlockOperation::Show();
        // Real time: a dialogue that opens meanwhile stops game time, and the blocker would then cover it for good.
        co_await WaitReal(kBeforeRewardSeconds);
    }
    freeLookCamera->Object().SetActive(true);
    SetRecentering(true);
    if (showsReward) {
        app->ChangeTimeScale(true);
        // Keeps a later intro from showing the reward again while this manager lives.
        app->isShowDailyRewardOneTime = true;
        PopupDailyReward::Show();
        PopupBlockOperation::Dismiss();
    }
    if (timeLine) timeLine->Destroy();
    app->isIntro = false;
    MediationAdsManager::Instance()->ResetCurrentTime();
    co_await Wait(kRecenterSeconds);
    // Recentering has had its 1.2 seconds to turn the camera, which is now left to the player.
    SetRecentering(false);
}

void FlyIntro::ShowUi(bool shown) const {
    for (const Ref<SceneObject>& object : ui) object->SetActive(shown);
}

void FlyIntro::SetRecentering(bool on) const {
    freeLookCamera->headingRecentering.enabled = freeLookCamera->elevationRecentering.enabled = on;
}

void BlackScreenShow::OnFrame() {
    // Reading the flag also clears it, so one teleport starts one fade.
    if (!std::exchange(*InteractivePanelContainer::TeleportState, false)) return;
    BlackScreen->Object().SetActive(true);
    StartRoutine(Fade());
}

Routine BlackScreenShow::Fade() {
    co_await Wait(kBlackSeconds);
    // Steps are scaled by real time, so the frame rate doesn't change the fade's length. At 0.006
    // a tuned frame, an alpha of 1 takes about 167 of them.
    for (; BlackScreen->color.a > 0; co_await NextFrame())
        BlackScreen->color.a -= kFadePerFrame * Clock::TunedFrames(Clock::RealDelta());
    // Restored so that the next teleport starts fully black.
    BlackScreen->color.a = 1;
    *InteractivePanelContainer::TeleportState = false;
    BlackScreen->Object().SetActive(false);
}

}  // namespace Veltrane
