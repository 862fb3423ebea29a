#pragma once

#include "game/hero/input/control_panels.h"
#include "game/vehicles/fwd.h"

namespace Veltrane {

/// The controls of a vehicle with guns.
class ArmedVehiclePanel : public GameManagerPopup2 {
public:
    Ref<UiImage> ReloadIndicator;
    Ref<SceneObject> GetOutButton;

    void DefferedGetOutButtonActivate();

protected:
    void ShowGetOutButtonAfter(float seconds);
    void HideGetOutButton();
};

class GameHeroHelicopterManagerPopup : public ArmedVehiclePanel, public HeroSticks {
public:
    static constexpr float GetInAnimationLength = 5;

    /// Fails when there is none, as do those of the other two panels.
    static Ref<GameHeroHelicopterManagerPopup> Instance();
    void OnOpen() override;
    void OnClose() override { SetComponentActiveStatus(false); }
    void SetComponentActiveStatus(bool status);

private:
    void OnCreate() override;
};

class GameTankManagerPopup : public ArmedVehiclePanel {
public:
    float GetInAnimationLength = 0;

    static Ref<GameTankManagerPopup> Instance();
    void OnOpen() override { ShowGetOutButtonAfter(GetInAnimationLength); }
    void OnClose() override { HideGetOutButton(); }

private:
    void OnCreate() override;
};

inline namespace AllCompo {

class GameMechManagerPopup : public ArmedVehiclePanel, public HeroSticks {
public:
    Ref<SceneObject> RotateRight, RotateLeft;
    float GetInAnimationLength = 0;
    bool isBigFoot = false;  ///< Not read.

    static Ref<GameMechManagerPopup> Instance();
    void OnOpen() override;
    void OnClose() override;
    void EnableToSideRotationButtons() const { ShowRotationButtons(true); }

private:
    void OnCreate() override;
    void ShowRotationButtons(bool shown) const;
};

}  // namespace AllCompo

/// Shows a saved stock of shots, and the button that refills it once it is empty.
class ShotCounter : public Component {
public:
    Ref<UiText> txtBulletNumber;
    Ref<SceneObject> objButtonVideo;

protected:
    void Show(int number, int fullStock) const;
};

class BulletHelicopterValidate : public ShotCounter {
public:
    void OnBulletChanged(int number);

private:
    void OnEnable() override;
    void OnDisable() override;
};

class BulletTankValidate : public ShotCounter {
public:
    void OnBulletTankChanged(int number);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Veltrane
