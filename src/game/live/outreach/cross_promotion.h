#pragma once

#include "engine/audio/sound.h"
#include "engine/render/fwd.h"
#include "engine/ui/fwd.h"
#include "game/live/fwd.h"

namespace Veltrane {

class GameCrossPromoSetup : public Asset {
public:
    bool ShowPromo = false;
    SpritePtr GameIconSprite;
    std::string PromotionText = "Try our new game";
    float DurabilityOfPromo = 7;          ///< Seconds fully shown.
    float FrequencyOfPromoInMinutes = 5;  ///< Hidden between two showings.
    std::string PromoLink;

    /// Logs each missing piece.
    bool CheckConfigCompleteness() const;
};

enum class CrossPromotionPanelState : int { None = -1, IsHidden, IsGoingToShow, IsShown, IsGoingToHide };

/// A strip that slides in from the top edge now and then, in real time, and links to another game.
class GameCrossPromotionPopup : public Component {
public:
    Ref<UiImage> imageComponent;
    Ref<UiText> textComponent;
    float animationDuration = 1;
    Ref<GameCrossPromoSetup> config;

    void GoToLink();
    void HidePromo() { SwitchState(CrossPromotionPanelState::IsGoingToHide); }
    /// With that state's full time, unless it is the current one.
    void SwitchState(CrossPromotionPanelState state);
    CrossPromotionPanelState State() const { return currentState; }

private:
    void OnStart() override;
    void OnFrame() override;
    bool Configure();
    float ShownShare() const;

    float durabilityOfPromo = 7, frequencyOfPromo = 300;
    std::string promoLink;
    float timer = 0, currentStateFullDuration = 0;
    CrossPromotionPanelState currentState = CrossPromotionPanelState::None;
    Ref<UiRect> rectTransform;
    float hideYPos = 0, showYPos = 0;
};

/// Three buttons to the publisher's pages. The first press of any of them pays a bonus, once.
class GameFollowUsOk : public Component {
public:
    int bonus = 15000;
    Ref<UiText> bonusText;

    static bool BonusUsed();
    void openCommunityPage();
    void openSocialPage();
    void openVideoPage();
    void ChangeText();

private:
    void OnStart() override { ChangeText(); }
    void Visit(const std::string& url);
};

/// A consent screen: the music is silent while it is up, and accepting plays a clip and closes it.
class PrivacyViewController : public Component {
public:
    SoundPtr confirmClip;

    void Accept();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Veltrane
