#pragma once

#include "engine/ui/fwd.h"
#include "game/core/save/save_sections.h"
#include "game/hero/fwd.h"
#include "game/live/fwd.h"

namespace Veltrane {

/// Shows a skill's charges on its button, or the badge that refills them for a video.
class SkillValidate : public Component {
public:
    Ref<UiText> txtNumber;
    SkillType skillType = SkillType::Skill_1_FireBall;
    Ref<SceneObject> objVideo, objNumberSkill;

    void ButtonVideoAddSkill();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show(SkillType type, int count);
};

/// What the two flight buttons share: the handler that presses "Fly", and the countdown of the flight time.
class FlightButton : public Component {
public:
    Ref<ButtonHandler> btnHandler;
    Ref<UiImage> imgCoolDown;
    Ref<CoolDownTimeVideo> timeCoolDownBase;
    std::string flyName = "Fly";
    int maxTime = 90;  ///< Replaced by the remote value.

protected:
    void OnCreate() override;

    void RunCountdown(Action onEnd);
    void PressFly();
};

/// The button that starts a flight. The first flight is free; after that a video buys a stretch of flight time.
class ButtonFlyRewardController : public FlightButton {
public:
    Ref<SceneObject> bg;  ///< The overlay that offers the video.

    void ButtonClick();
    void ResetTimesUseSkill() { canUseSkill = true; }
    void SetCanNotUseSkill() { canUseSkill = false; }
    void UpdateUI();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void OnButtonDown();
    void OnTimeUp();

    bool canUseSkill = false;
};

/// The button that ends a flight. It presses itself when the flight time runs out.
class ButtonFlyOff : public FlightButton {
public:
    void UpdateUI();

private:
    void OnEnable() override { UpdateUI(); }
};

}  // namespace Veltrane
