/*
 * Plays one pretend full-screen ad at a time as a countdown, with the game loop suspended until it
 * ends and `Changed` raised for whatever draws it.
 */
#include "services/local/ad_stage.h"

#include "engine/scene/loop.h"
#include "services/local/replies.h"

namespace Services {
namespace {

constexpr float kAppOpenSeconds = 2, kInterstitialSeconds = 5, kRewardedSeconds = 4;
constexpr float kSecondsBeforeSkip = 1;

Engine::RunStatic<AdStage> stage;

float LengthOf(AdFormat format) {
    if (format == AdFormat::AppOpen) return kAppOpenSeconds;
    return format == AdFormat::Rewarded ? kRewardedSeconds : kInterstitialSeconds;
}

}  // namespace

AdStage& AdStage::Get() { return *stage; }

bool AdStage::Present(AdFormat format, Action closed) {
    if (card) return false;
    card = Card{format, cardsShown++, LengthOf(format), LengthOf(format)};
    Engine::Loop::SetSuspended(true);
    Local::Poll([this, closed = std::move(closed)](float deltaSeconds) {
        card->secondsLeft -= deltaSeconds;
        const bool over = card->secondsLeft <= 0;
        if (over) {
            // Cleared and resumed before `closed` runs, so that the callback may present another
            // card at once.
            card.reset();
            Engine::Loop::SetSuspended(false);
        }
        Changed();
        if (over) closed();
        return over;
    });
    Changed();
    return true;
}

bool AdStage::CanSkip() const {
    // A 5-second interstitial can be skipped once 4 seconds or fewer are left.
    return card && card->format != AdFormat::Rewarded && card->seconds - card->secondsLeft >= kSecondsBeforeSkip;
}

void AdStage::Skip() {
    // Only the countdown is emptied; the poll in `Present` then closes the card as usual, `closed`
    // included.
    if (CanSkip()) card->secondsLeft = 0;
}

void AdStage::SetBannerShown(bool shown) {
    bannerShown = shown;
    Changed();
}

}  // namespace Services
