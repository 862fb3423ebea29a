/*
 * Answers the HUD's buttons in two ways. Buttons that open a popup stop time first and hand the
 * popup a callback that starts it again, so a new exit from a popup needs its own Resume. Buttons
 * that offer a video go through GrantAfterVideo, which carries the grant along until the ad
 * manager calls back. The map button also hands its popup OnMapTapped, which turns a tap into a
 * marker on a road.
 */
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/core/app/manager.h"
#include "game/core/keys.h"
#include "game/core/save/data_manager.h"
#include "game/hero/player/player.h"
#include "game/live/ads/ad_unit_keys.h"
#include "game/live/offers/rewarded_offers.h"
#include "game/live/rewards/lucky_spin.h"
#include "game/live/rewards/reward_popup.h"
#include "game/live/telemetry/telemetry.h"
#include "game/store/popups/popup_shop.h"
#include "game/store/values/player_values.h"
#include "game/ui/hud/game_mode.h"
#include "game/ui/hud/level_ui.h"
#include "game/ui/map/map_popup.h"
#include "game/ui/map/mini_map.h"
#include "game/ui/popups/system_popups.h"

namespace Veltrane {
namespace {

constexpr int kCheatBalance = 1'000'000;

void Pause() { Manager::Instance()->ChangeTimeScale(true); }
void Resume() { Manager::Instance()->ChangeTimeScale(false); }

/// Nothing is granted or logged unless a video is shown.
void GrantAfterVideo(std::string place, Action grant) {
    // The grant runs before the event is logged, and both wait for the ad manager's callback, so
    // code placed after this call cannot count on the reward.
    Manager::Instance()->ShowRewardedAd(AdUnitKeys::rewardedID(), [place = std::move(place), grant = std::move(grant)] {
        grant();
        TelemetryManager::Instance()->LogEventRewarded(place);
    });
}

// Time starts again first, because this is the pause popup's other way out and Resume is not
// called for it elsewhere. Without a level object the exit event is skipped, but the menu still
// loads.
void LeaveForMenu() {
    Resume();
    if (const Ref<GameUIGame> level = GameUIGame::Instance()) level->OnExitInMenu();
    Manager::Instance()->LoadScene(SceneKeys::Menu);
    Manager::Instance()->ChangeSceneType(Manager::SceneType::MainMenu);
}

}  // namespace

void GameMode::ButtonPause() {
    Pause();
    PopupPause::Show(&LeaveForMenu, &Resume);
}

void GameMode::ButtonSpin() {
    Pause();
    PopupSpin::Show(&Resume);
}

void GameMode::ButtonMinimap() {
    const auto onClose = [self = Self(this)] {
        Resume();
        self->ShowCameraMinimap_1(true);
    };
    ShowCameraMinimap_1(false);
    Pause();
    PopupMiniMap::Show(_lineMinimap, onClose, {this, &GameMode::OnMapTapped});
    Manager::Instance()->ShowInterstitialAdDefault(AdUnitKeys::interstitialID(), "button");
}

void GameMode::OnMapTapped(Vec2 mapPosition) {
    constexpr float kRayHeight = 10, kRayLength = 50;  // The map still covers the city, which stays paused.
    // The ray starts 10 above the tapped point and runs 50 down, so it finds roads from 10 above
    // to 40 below it. A tap that hits nothing, or whose first hit is not tagged as road, leaves
    // the old marker in place.
    const Vec3 point = MiniMapHelper::ConvertUIPosToWorldPointPos(mapPosition, camera_2, MiniMapHelper::kPopupMapScale);
    const std::optional<CastHit> hit = Physics::CastRay(point + kUp * kRayHeight, -kUp, kRayLength, roadLayer);
    if (!hit || !hit->collider->HasTag(TagKeys::Road)) return;
    minimapTarget->SetPosition(hit->point);
    PopupMiniMap::Instance()->OnSelectPoint(mapPosition);
}

void GameMode::ShowPopupShop() {
    objGame->SetActive(false);
    Pause();
    PopupShop::Show([self = Self(this)] {
        Resume();
        self->camera->Object().SetActive(true);
        self->objGame->SetActive(true);
    });
}

void GameMode::ShowPopupStamina() {
    Pause();
    PopupAddStamina::Show([self = Self(this)](bool) {
        Resume();
        self->player->BuffFullStamina();
        self->EnableHighlightMinimap(false);
    });
    EnableHighlightMinimap(true);
}

void GameMode::ButtonAddStamina() { GrantAfterVideo("add_stamina_ui_gameplay", {player, &Player::BuffFullStamina}); }

void GameMode::ButtonFreeGem() {
    static constexpr RewardInfo kReward{CurrencyType::gem, 150};
    // The video's grant only opens the reward popup. The 150 gems are paid in that popup's
    // callback, once time runs again.
    GrantAfterVideo("add_gem_ui_gameplay", [] {
        Pause();
        PopupReward::Show({kReward}, [] {
            Resume();
            PayReward(kReward);
            PopupFreeGem::Dismiss();
        });
    });
}

void GameMode::ButtonVideoAddBulletTank() {
    // The load replaces the count instead of adding to it: with a load of 10 and 3 bullets left,
    // the result is 10, not 13. It is stored before the event goes out, so a listener that reads
    // the saved value finds the new one.
    GrantAfterVideo("add_tank_bullet", [load = numberBulletTank] {
        DataManager::Instance()->GameInfoPrefs().numberBulletTank = load;
        Server::Get<OnBulletTankChanged>().Dispatch(load);
    });
}

void GameMode::ButtonVideoAddBulletHelicopter() {
    GrantAfterVideo("add_helicopter_bullet", [load = numberBulletHelicopter] {
        DataManager::Instance()->GameInfoPrefs().numberBulletHelicopter = load;
        Server::Get<OnBulletHelicopterChanged>().Dispatch(load);
    });
}

void GameMode::AddGem() { CharacterInfoControl::SetGems(kCheatBalance); }
void GameMode::AddMoney() { CharacterInfoControl::SetMoney(kCheatBalance); }

}  // namespace Veltrane
