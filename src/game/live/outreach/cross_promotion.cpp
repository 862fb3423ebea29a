/*
 * Runs a promotion strip, a set of follow buttons with a one-time bonus, and a consent screen that
 * mutes the music. The strip is a timed cycle: OnFrame counts down the current state, SwitchState
 * loads the next one's duration, and ShownShare turns the time left into a position. The bonus
 * rests on a saved flag, so it is not paid again in a later session.
 */
#include "game/live/outreach/cross_promotion.h"

#include "engine/ui/graphics.h"
#include "game/core/audio/audio_control.h"
#include "game/core/save/base_profile.h"
#include "game/live/rewards/reward_popup.h"
#include "services/device.h"
#include "services/settings.h"

namespace Veltrane {

using enum CrossPromotionPanelState;

namespace {
constexpr const char* kBonusKey = "SocialBonus";
}

bool GameCrossPromoSetup::CheckConfigCompleteness() const {
    if (!GameIconSprite) Log::Error("GameIconSprite is missing");
    if (PromotionText.empty()) Log::Error("PromotionText is missing");
    if (PromoLink.empty()) Log::Error("PromoLink is missing");
    return GameIconSprite && !PromotionText.empty() && !PromoLink.empty();
}

void GameCrossPromotionPopup::OnStart() {
    // Configure must come first, as it finds the rectangle that OnFrame moves and checks the
    // config read below. On failure the object is switched off, which keeps OnFrame from running.
    if (!Configure()) return Object().SetActive(false);
    durabilityOfPromo = config->DurabilityOfPromo;
    frequencyOfPromo = config->FrequencyOfPromoInMinutes * 60;
    promoLink = config->PromoLink;
    imageComponent->sprite = config->GameIconSprite;
    textComponent->text = config->PromotionText;
    SwitchState(IsHidden);
}

bool GameCrossPromotionPopup::Configure() {
    rectTransform = Get<UiRect>();
    if (!rectTransform) {
        Log::Error("Can't find RectTransform");
        return false;
    }
    const float height = rectTransform->Size().y;
    // The pivot is the middle and the anchors lie on the top edge. A strip 100 high therefore
    // rests at 50, just above the edge, and shows at -50, just below it.
    hideYPos = height / 2;
    showYPos = -height / 2;
    rectTransform->SetPivot(Side::kMiddle);
    rectTransform->SetAnchors(Side::kTopLeft, Side::kTopRight);
    rectTransform->SetExtraSize({0, height});
    rectTransform->SetAnchoredPosition({0, hideYPos});

    if (!config) Log::Error("No config file");
    return config && config->ShowPromo && config->CheckConfigCompleteness();
}

void GameCrossPromotionPopup::SwitchState(CrossPromotionPanelState state) {
    // Asking for the current state again leaves its timer alone, so repeated calls to HidePromo do
    // not restart the slide.
    if (std::exchange(currentState, state) == state) return;
    currentStateFullDuration = animationDuration;
    if (state == IsHidden) currentStateFullDuration = frequencyOfPromo;
    if (state == IsShown) currentStateFullDuration = durabilityOfPromo;
    timer = currentStateFullDuration;
}

void GameCrossPromotionPopup::OnFrame() {
    timer -= Clock::RealDelta();
    if (timer <= 0) {
        // Relies on the order of the enum: each state is followed by the next value, and
        // IsGoingToHide wraps round to IsHidden.
        const int following = static_cast<int>(currentState) + 1;
        SwitchState(currentState == IsGoingToHide ? IsHidden : static_cast<CrossPromotionPanelState>(following));
    }
    rectTransform->SetAnchoredPosition({0, Lerp(hideYPos, showYPos, ShownShare())});
}

float GameCrossPromotionPopup::ShownShare() const {
    // Runs from 0 with the full time left to 1 at none. With 0.25 s left of a 1 s slide in, it is
    // 0.75, which puts a strip 100 high at -25.
    const float progress = Fraction(currentStateFullDuration, 0, timer);
    if (currentState == IsGoingToShow) return progress;
    if (currentState == IsGoingToHide) return 1 - progress;
    return currentState == IsShown ? 1 : 0;
}

void GameCrossPromotionPopup::GoToLink() {
    Services::Links::Get().Open(promoLink);
    HidePromo();
}

bool GameFollowUsOk::BonusUsed() { return BaseProfile::ResolveValue(kBonusKey, false); }

void GameFollowUsOk::openCommunityPage() { Visit(Services::Settings::Get().communityUrl); }

void GameFollowUsOk::openSocialPage() { Visit(Services::Settings::Get().socialUrl); }

void GameFollowUsOk::openVideoPage() { Visit(Services::Settings::Get().videoUrl); }

void GameFollowUsOk::Visit(const std::string& url) {
    Services::Links::Get().Open(url);
    if (!BonusUsed()) {
        // Stored before paying, so that BonusUsed is already true for later visits and for
        // ChangeText below.
        BaseProfile::StoreValue(true, kBonusKey);
        PayReward({CurrencyType::coin, bonus});
    }
    ChangeText();
}

void GameFollowUsOk::ChangeText() {
    bonusText->text = BonusUsed() ? "Follow us" : "Follow us to get bonuses 15000 money";
}

void PrivacyViewController::OnEnable() { GameAudioControl::instance().SetMusicMuted(true); }

void PrivacyViewController::OnDisable() { GameAudioControl::instance().SetMusicMuted(false); }

void PrivacyViewController::Accept() {
    GameAudioControl::PlaySoundAtPosition(confirmClip, {}, GameAudioControl::SoundType::Sound);
    // Switching the object off also brings the music back, through OnDisable.
    Object().SetActive(false);
}

}  // namespace Veltrane
