/*
 * Shows the running power-ups on the HUD as a strip of pooled icons with countdowns. When enabled
 * and then periodically, the strip compares its map with GameStuffControl's list, returns finished
 * icons to the pool and adds missing ones. Each icon counts down by itself and takes over the
 * power-up's own time when the two drift apart.
 */
#include "game/store/items/power_up_strip.h"

#include "engine/ui/ui.h"
#include "game/core/core.h"
#include "game/store/equip/stuff_control.h"
#include "game/store/items/power_ups.h"
#include "game/ui/hud/hud_widgets.h"

namespace Veltrane {
namespace {

constexpr int kSecondsPerMinute = 60;

}  // namespace

void HeroPowerUpTimeStatusItemCore::Init(const Ref<HeroGameItemPowerUpOk>& displayedPowerUp) {
    CurrentPowerUp = displayedPowerUp;
    ShowedImage->sprite = CurrentPowerUp->ShopVariables.ItemIcon;
    remainingTime = static_cast<float>(CurrentPowerUp->RemainingDuration);
    lastRemMin = lastRemSec = -1;  // From the pool, it still shows another's time.
}

int HeroPowerUpTimeStatusItemCore::GetRemainingMinutes() const {
    return std::max(FloorInt(remainingTime / kSecondsPerMinute), 0);
}

int HeroPowerUpTimeStatusItemCore::GetRemainingSeconds() const {
    return Clamp(FloorInt(std::fmod(remainingTime, static_cast<float>(kSecondsPerMinute))), 0, kSecondsPerMinute);
}

void HeroPowerUpTimeStatusItemCore::OnFrame() {
    if (!CurrentPowerUp) return;
    remainingTime -= Clock::Delta();
    const auto actual = static_cast<float>(CurrentPowerUp->RemainingDuration);
    // The power-up's own time falls 3 seconds at a time, so a gap of that size is normal and
    // stays; a refill or a long pause makes a larger one.
    if (std::abs(remainingTime - actual) > MaxTimeDiff) remainingTime = actual;

    const int minutes = GetRemainingMinutes(), seconds = GetRemainingSeconds();
    const bool minuteChanged = std::exchange(lastRemMin, minutes) != minutes;
    const bool secondChanged = std::exchange(lastRemSec, seconds) != seconds;
    // Minutes are rounded down, so 125 seconds show as 2m; in the last minute the text is seconds,
    // such as 05.
    if (minutes > 0 && minuteChanged) TimerText->text = Format("{}m", minutes);
    if (minutes == 0 && (secondChanged || minuteChanged)) TimerText->text = Format("{:02}", seconds);
    // With a Duration of 60, 15 seconds left fill 0.75 of the ring. Two units owned start at 120,
    // and the ring stays empty until 60 are left.
    Filler->SetFillAmount(1 - Saturate(remainingTime / static_cast<float>(CurrentPowerUp->Duration)));
}

void HeroPowerUpTimeStatusItemCore::ShowDescription() const {
    if (!ShowDescriptionOnClick) return;
    const std::string text = Format("{} ({:02}:{:02})", CurrentPowerUp->ShopVariables.Description,
                                    GetRemainingMinutes(), GetRemainingSeconds());
    GameUIDescriptorCore::Instance()->ShowInfo(Get<UiRect>(), text, DescriptionShowedTime);
}

void HeroPowerUpTimeStatusPopup::OnCreate() { background = Get<UiImage>(); }

void HeroPowerUpTimeStatusPopup::CheckActualPowerUp() {
    const auto& running = *GameStuffControl::ActivePowerUps;
    // Walks a copy, because erasing from the map would invalidate the iterator in use.
    for (const auto& [powerUp, status] : OrderedMap(powerUpToStatus)) {
        if (Has(running, powerUp)) continue;
        GamePoolControl::Instance()->ReturnToPool(Ref(status->Object()));
        powerUpToStatus.erase(powerUp);
    }
    // After the loop the map holds running power-ups alone, so equal sizes mean that none is
    // missing.
    if (running.size() != powerUpToStatus.size()) FillContent();

    const bool any = !powerUpToStatus.empty();
    background->SetEnabled(any);
    GridLayoutGroup->SetEnabled(any);
    RatioFitter->SetEnabled(any);
    RatioFitter->aspect = AdditionalAspectRatio + static_cast<float>(powerUpToStatus.size());
}

void HeroPowerUpTimeStatusPopup::FillContent() {
    for (const Ref<HeroGameItemPowerUpOk>& powerUp : *GameStuffControl::ActivePowerUps) {
        if (MaxShowedItemsCount > 0 && Count(powerUpToStatus) >= MaxShowedItemsCount) break;
        if (powerUpToStatus.contains(powerUp)) continue;
        // Passed over for now: with a limit of 30, a power-up with 45 seconds left can get its
        // icon at a later check.
        if (MinRemainingDurationToShow > 0 && MinRemainingDurationToShow < powerUp->RemainingDuration) continue;
        const Ref<HeroPowerUpTimeStatusItemCore> status = GamePoolControl::Instance()->GetFromPool(StatusItemPrefab);
        status->Object().SetParent(ContentContainer, Keep::LocalPose);
        status->Object().SetLocalScale(kOne);
        status->Init(powerUp);
        powerUpToStatus[powerUp] = status;
    }
}

}  // namespace Veltrane
