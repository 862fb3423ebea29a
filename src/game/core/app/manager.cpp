/*
 * Keeps the app-wide switches, turns a quality level into a render size with matching effects, and
 * tells whether the hero is busy. The screen is measured on creation, and the saved quality is
 * applied at the start; later changes take the same path but stop early when the level stays the
 * same. The busy test reads the HUD, the hero and the input axes, and the ad countdown can use it
 * to put off an interval ad.
 */
#include "game/core/app/manager.h"

#include "engine/input/named_input.h"
#include "engine/render/environment.h"
#include "game/core/save/data_manager.h"
#include "game/core/util/helper.h"
#include "game/hero/motion/hero_anim_controller.h"
#include "game/hero/player/player.h"
#include "game/live/rewards/daily_reward.h"
#include "game/store/popups/popup_weapon_pack.h"
#include "game/store/shop/store_control.h"
#include "game/ui/hud/game_mode.h"

namespace Veltrane {
namespace {

constexpr float kMediumScale = 0.85f, kLowScale = 0.7f;
/// How far, as a share of their draw distances, the lower levels draw small things: people, props, the streets' detail.
constexpr float kMediumReach = 0.75f, kLowReach = 0.55f;

// The casts drop the fraction: a 1366x768 screen at 0.85 gives 1161.1 by 652.8, hence 1161x652.
Manager::Resolution ScreenScaledBy(float scale) {
    const Vec2 size = Screen::Size() * scale;
    return {static_cast<int>(size.x), static_cast<int>(size.y)};
}

}  // namespace

void Manager::OnCreate() {
    if (!Register()) return;
    MeasureScreen();
    isShowDailyRewardOneTime = false;
    // This reads the interval through `DataManager`, whose instance must exist by now.
    ResetTimeInter();
}

void Manager::MeasureScreen() {
    highQuality = ScreenScaledBy(1);
    mediumQuality = ScreenScaledBy(kMediumScale);
    lowQuality = ScreenScaledBy(kLowScale);
}

// The saved level equals the current one, so without `force` the call would return early and the
// render size would never be applied.
void Manager::OnStart() { ChangeQualityType(DataManager::Instance()->GameInfoPrefs().qualityType, true); }

void Manager::ChangeSceneType(SceneType sceneType) {
    curSceneType = sceneType;
    // Left set, `isTrial` would keep the ad countdown standing still, and `isSprint` would go on
    // blocking videos while time runs.
    if (sceneType == SceneType::MainMenu) isSprint = isTrial = popupAddBulletIsShowing = false;
}

bool Manager::ChangeQualityType(QualityType qualityType, bool force) {
    if (!DataManager::Instance()->GameInfoPrefs().ChangeQuality(qualityType, force)) return false;
    MeasureScreen();  // The window may have been resized.
    Resolution size = highQuality;
    if (qualityType == QualityType::Medium) size = mediumQuality;
    if (qualityType == QualityType::Low) size = lowQuality;
    Environment::Current().SetRenderSize(size.width, size.height);
    // Below High the stretch softens the picture, which hides the steps of edges and the ground's grain.
    const bool fullSize = qualityType == QualityType::High;
    Environment::Current().smoothEdges = fullSize;
    Environment::Current().grain = fullSize;
    Environment::Current().reachScale = qualityType == QualityType::Low      ? kLowReach
                                        : qualityType == QualityType::Medium ? kMediumReach
                                                                             : 1;
    return true;
}

// Purchases in coins and in gems are kept apart, so either set is enough.
bool Manager::CheckItemUnlocked(int itemId) const {
    return GameStoreControl::BoughtItemsCoins().contains(itemId) ||
           GameStoreControl::BoughtItemsGems().contains(itemId);
}

// This only raises the flag; a quest outside the list leaves it as it is, and
// `ResetShowWeaponPack` lowers it.
void Manager::CheckShowWeaponPack(const std::string& name) {
    if (!DataManager::Instance()->GameInfoPrefs().IsBoughtAllPack() && Has(questsShowWeaponPack, name))
        isShowWeaponPack = true;
}

void Manager::ShowPack() { PopupWeaponPack::Show({}); }

void Manager::ShowDailyReward() { PopupDailyReward::Show(); }

Routine Manager::DelayCallback(float time, Action onComplete) {
    return Utilss::delayCoroutine(std::move(onComplete), time);
}

bool Manager::IsSetInteracing() const {
    const Ref<Veltrane::GameMode> hud = Veltrane::GameMode::Instance();
    // Without a HUD or a hero there is nothing to interrupt.
    if (!hud || !hud->player) return false;
    const Player& hero = *hud->player;
    const bool steering = VirtualInput::Axis(Horizontal) != 0, throttling = VirtualInput::Axis(Vertical) != 0;
    // Flying and climbing also take the feet off the ground, but they can be steady states. They
    // are left out here, so a hero who hovers without input does not count as busy for that alone.
    const bool airborne = !hero.AnimationController->AnimOnGround && !hero.IsFlying() && !hero.IsWallClimbing();
    return (hero.IsFlying() && (steering || throttling)) || airborne || hero.IsSprinting() || hero.IsRopeActive() ||
           (hud->IsInVehicle() && throttling) || hero.IsAttacking();
}

}  // namespace Veltrane
