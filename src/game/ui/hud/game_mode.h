#pragma once

#include "engine/render/fwd.h"
#include "game/core/fwd.h"
#include "game/hero/fwd.h"
#include "game/live/weapons/free_weapon_data.h"
#include "game/quests/fwd.h"
#include "game/ui/fwd.h"

namespace Engine {
class OrbitRig;
}

namespace Veltrane {

/// The hub of the game scene: it holds what the rest of the game needs of the scene, runs the HUD's buttons, lifts
/// parts of the HUD over offers about them, and chooses and times the free weapon. It does nothing per frame.
class GameMode : public Component {
public:
    static constexpr int kOrder = CreationOrder::kSceneServices;

    Ref<Player> player;
    Ref<OrbitRig> camCharacter, camVehicle_Tank, camVehicle_Helicopter;
    Ref<Camera> camera;
    Ref<FlyIntro> _flyIntro;                 ///< Optional.
    Ref<SceneObject> garage;                 ///< Hidden until three seconds after the intro.
    std::vector<Ref<SceneObject>> vehicles;  ///< While any of these is active, the hero counts as in a vehicle.

    // Templates.
    Ref<SceneObject> fireEffect, objBulletTrailPrefab, objHitGroundPrefab;
    std::vector<Ref<SceneObject>> lstPolice, npcPrefabs, monsterPrefabs;

    // The HUD.
    Ref<SceneObject> objGame;
    Ref<SceneObject> objButtonGetOutDriver, objButtonFly, objButtonJoystick, objThumpJoystick;
    Ref<SceneObject> objHighlightSkill_1, objHighlightSkill_2;
    Ref<SceneObject> objButtonAddStamina;
    std::vector<Ref<SceneObject>> objButtonsUseStamina;  ///< Shown only where the stamina popup is switched off.
    std::vector<Ref<SceneObject>> meleeIcons, weaponIcons;
    Ref<WeaponSelect> _weaponSelect;
    Ref<TutorialUseWeapon> tutorialUseWeapon;
    Ref<TimeTrial> timeTrial;
    bool isTutorialFly = false;
    float stamina = 0;  ///< At or below this the add-stamina button shows.
    int numberBulletTank = 10, numberBulletHelicopter = 10;

    // The map.
    Ref<SceneObject> objCameraMinimap_1, objCameraMinimap_2;
    Ref<Camera> camera_2;
    LayerMask roadLayer = kAllLayers;
    Ref<SceneObject> minimapTarget;
    Ref<LineMinimap> _lineMinimap;

    // The lifts.
    Ref<UiCanvas> minimapHighlightCanvas, weaponHighlightCanvas;
    Ref<UiHitTester> minimapHighlightGraphicRaycaster, weaponHighlightGraphicRaycaster;
    Ref<SceneObject> objManaHighlight2;
    float delayShowMinimap = 0.5f;
    Ref<UiText> txtAmmo;

    // The free weapons.
    std::vector<FreeWeaponData> freeWeaponDatas;
    std::optional<FreeWeaponData> curFreeWeaponData;  ///< The offer that is handed out next.

    static Ref<GameMode> Instance() { return *instance; }

    void StaminaProcessing();
    bool IsInVehicle() const;
    /// A police template: never the last of several. Empty if there are none.
    Ref<SceneObject> GetRandomPrefab() const;

    /// The pending offer, which is then used up, or else any weapon that the player does not own. `onlyChecking`
    /// leaves the pending one alone.
    std::optional<FreeWeaponData> GetFreeWeaponDataByID(bool onlyChecking);
    void SetFreeWeaponData(std::optional<FreeWeaponData> data) { curFreeWeaponData = std::move(data); }
    /// Starts (`value`) or ends the minute's trial of a weapon. With `isCancel`, its end takes the weapon away.
    void ShowTimeTrial(const std::optional<FreeWeaponData>& freeWeaponData, bool value, bool isCancel);
    bool IsClaimWeaponHaveAnimation() const { return false; }

    // These lift a part of the HUD over the popups, or drop it at once, in real time.
    void EnableHighlightMinimap(bool value);
    void EnableHighlightWeapon(bool value);
    /// Without the delay; `position` is where the weapon element is.
    void EnableHighlightWeapon(bool value, Vec3& position);
    void EffectScaleIconWeapon(Action onComplete);
    void AmmoHighlight();
    void StopAmmoHighlight();

    void ChangeWeaponIcon();
    void RefreshWeaponAmmo();
    void ActiveFirstWeapon();
    void SelectRifleWeapon();
    void SelectWeaponByWeaponType(GameHeroWeaponTypes type);
    void ShowTutorialSelectWeapon(Action onComplete);
    /// True switches to the mini-map's camera, false to that of the map popup.
    void ShowCameraMinimap_1(bool value);

    // The HUD's buttons.
    void ButtonPause();
    void ButtonSpin();
    void ButtonMinimap();
    void ShowPopupShop();
    void ShowPopupStamina();
    void ButtonAddStamina();
    void ButtonFreeGem();
    void ButtonVideoAddBulletTank();
    void ButtonVideoAddBulletHelicopter();
    /// These two are cheats.
    void AddGem();
    void AddMoney();
    /// The winter event has no screen of its own.
    void ButtonNoel() {}

    /// Has the follow camera recentre only while the hero moves and the player leaves it alone.
    void OnUserInteracting(GameActorControlsType controlsType, InteractingType interactingType);

private:
    /// One side's lift.
    struct Lift {
        Tween step;
        std::optional<Vec3> normalScale;  ///< Noted at the first lift.
    };

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Routine DelaySpawnCarInGarage(float introSeconds);
    Routine TeachWeaponChoice(Action onComplete);
    void OnMapTapped(Vec2 mapPosition);
    void OnTrialEnded(const FreeWeaponData& offer, bool isCancel);
    void SetLifted(Lift& lift, const Ref<UiCanvas>& canvas, const Ref<UiHitTester>& tester, bool value, float delay,
                   Action onLifted);
    void LiftWeapon(bool value, float delay);

    static inline RunStatic<Ref<GameMode>> instance;
    std::vector<int> lstFreeWeaponCheck;
    Lift minimapLift, weaponLift;
    Tween tweenAmmo, tweenTrial;
};

}  // namespace Veltrane
