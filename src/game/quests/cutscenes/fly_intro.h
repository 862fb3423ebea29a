#pragma once

#include "engine/ui/fwd.h"
#include "game/hero/fwd.h"
#include "game/quests/fwd.h"

namespace Engine {
class AnimPlayer;
class OrbitRig;
}  // namespace Engine

namespace Veltrane {

/// Opens the game with the hero hanging from a helicopter; he drops, the HUD returns and the daily reward opens.
class FlyIntro : public Component {
public:
    Ref<Player> player;
    Ref<AnimPlayer> playerAnimator;
    std::string cling = "isCling";
    Ref<SceneObject> helicopter;
    Ref<SceneObject> playerClingPoint;
    Ref<OrbitRig> freeLookCamera;
    Ref<SceneObject> timeLine;         ///< Destroyed at the end.
    std::vector<Ref<SceneObject>> ui;  ///< Hidden meanwhile.
    float timeActive = 14;             ///< Seconds of hanging.
    float timeActiveUI = 2;            ///< From the drop to the HUD's return.

    /// How long others should hold back; 0 when its object is off.
    float GetTime() const { return Object().Active() ? timeActive + timeActiveUI : 0; }

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(Play()); }

    Routine Play();
    Routine Hang();
    void ShowUi(bool shown) const;
    void SetRecentering(bool on) const;
};

/// Covers the screen after a teleport to a property, and fades out.
class BlackScreenShow : public Component {
public:
    Ref<UiImage> BlackScreen;

private:
    void OnFrame() override;
    Routine Fade();
};

}  // namespace Veltrane
