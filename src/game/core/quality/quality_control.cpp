/*
 * Keeps the quality level, view distance and traffic counts in the profile, and connects them to
 * the camera, the traffic and the settings widgets. Getters read the profile on every call and
 * hold no copy, so a setter's value is seen by the next reader. The widgets subscribe to the
 * shared `updateQuality` event when created and leave it when destroyed. A separate popup covers
 * slow work with a waiting panel.
 */
#include "game/core/quality/quality_control.h"

#include "engine/render/camera.h"
#include "engine/ui/widgets/controls.h"
#include "game/core/save/base_profile.h"
#include "game/hero/camera/cam_manager.h"
#include "game/vehicles/traffic/spawn_tables.h"
#include "game/vehicles/traffic/traffic_control.h"

namespace Veltrane {
namespace {

constexpr const char *kVehiclesKey = "MaxCountVehicles", *kPedestriansKey = "MaxCountPedestrians";
// Both must lie within the count limits of 3 to 10: a default is stored unchecked, and one outside
// them would be rejected as damage at the next read.
constexpr int kDefaultCount = 5, kStartingCount = 4;
constexpr int kLowestShaderLod = 600, kShaderLodPerLevel = 100;
constexpr float kSecondsBeforeWork = 2, kSecondsAfterWork = 1;

// Filled by `OnCreate`, so neither can be used earlier. `GameQualityControl::Instance` fails while
// its reference is empty, whereas the popup's `Instance` hands the empty reference back and leaves
// the check to the caller.
RunStatic<Ref<GameQualityControl>> instance;
RunStatic<Ref<GameWaitingPopupManager>> waitingPopup;

/// Returns the traffic manager, if there is one.
Ref<GameTrafficControl> StoreDensity(const char* key, int count) {
    BaseProfile::StoreValue(count, key);
    GameTrafficSlider::UpdteValue();
    return GameTrafficControl::Existing();
}

}  // namespace

Ref<GameQualityControl> GameQualityControl::Instance() {
    if (!*instance) Fail("QualityManager is not initialized");
    return *instance;
}

void GameQualityControl::OnCreate() { *instance = this; }

void GameQualityControl::OnStart() {
    // `SetQuality` does nothing itself, but its arguments are still evaluated: reading them stores
    // the defaults where the profile has no usable level or distance.
    SetQuality(QualityLevel(), FarClipPlane(), true);
    ChangeTrafficDensity(QualityLvl());
}

int GameQualityControl::QualityLevel() {
    // A stored 12 is outside 6 to 9, so it is warned of, and 6 is stored and returned.
    return BaseProfile::ResolveValue(EnumName(GameSystemSetupList::QualityLevel), LowQualityLevelIndex,
                                     BaseProfile::Range{LowQualityLevelIndex, UltraQualityLevelIndex});
}

void GameQualityControl::SetQualityLevel(int index) {
    BaseProfile::StoreValue(index, EnumName(GameSystemSetupList::QualityLevel));
}

GameQualityLv GameQualityControl::QualityLvl() {
    const int index = QualityLevel();
    if (index < LowQualityLevelIndex || index > UltraQualityLevelIndex) return GameQualityLv::Low;
    // Relies on the enum having the same order as the level indices: 8 - 6 = 2, which is `High`.
    return static_cast<GameQualityLv>(index - LowQualityLevelIndex);
}

// Any whole number is a distance the game may have stored (older builds stored the camera's own, 1000 m, from the
// settings in the city), so one outside the slider's range is brought into it, not taken for damage.
int GameQualityControl::FarClipPlane() {
    // The clamped distance is not written back: a stored 1000 reads as 650 and stays 1000 until a
    // new distance is set.
    return Clamp(BaseProfile::ResolveValue(EnumName(GameSystemSetupList::FarClipPlane), MinFarClipPlane),
                 MinFarClipPlane, MaxFarClipPlane);
}

void GameQualityControl::SetFarClipPlane(int metres) {
    BaseProfile::StoreValue(metres, EnumName(GameSystemSetupList::FarClipPlane));
}

int GameQualityControl::CountVehicles() {
    return BaseProfile::ResolveValue(kVehiclesKey, kDefaultCount,
                                     BaseProfile::Range{MinCountVehicles, MaxCountVehicles});
}

int GameQualityControl::CountPedestrians() {
    return BaseProfile::ResolveValue(kPedestriansKey, kDefaultCount,
                                     BaseProfile::Range{MinCountPedestrians, MaxCountPedestrians});
}

void GameQualityControl::SetCountVehicles(int count) {
    if (const auto traffic = StoreDensity(kVehiclesKey, Clamp(count, MinCountVehicles, MaxCountVehicles)))
        traffic->MaxCountVehicles = count;
}

void GameQualityControl::SetCountPedestrians(int count) {
    if (const auto traffic = StoreDensity(kPedestriansKey, Clamp(count, MinCountPedestrians, MaxCountPedestrians)))
        traffic->MaxCountPedestrians = count;
}

void GameQualityControl::ChangeTrafficDensity(GameQualityLv) {
    SetCountVehicles(kStartingCount);
    SetCountPedestrians(kStartingCount);
}

void GameQualityControl::ChangeQuality(GameQualityLv level, bool setNow) {
    // The sum is an `int`, so this calls the other overload and not itself: `Ultra` becomes 6 + 3
    // = 9. A value outside the enum is ignored.
    if (level >= GameQualityLv::Low && level <= GameQualityLv::Ultra)
        ChangeQuality(LowQualityLevelIndex + static_cast<int>(level), setNow);
}

void GameQualityControl::ChangeCameraCliping(float farClip) {
    // Cut to whole metres first, so that the camera and the profile agree: 449.8 becomes 449 in
    // both. The live camera must exist by now.
    const int metres = static_cast<int>(farClip);
    CamManager::Instance()->SceneCamera->farClip = static_cast<float>(metres);
    SetFarClipPlane(metres);
}

void GameQualityControl::ApplyShaderLOD() {
    *m_ShaderLod = kLowestShaderLod + kShaderLodPerLevel * static_cast<int>(QualityLvl());
}

void GameQualitySlider::OnCreate() {
    // Must come before `SetLimits`, which does nothing without a slider.
    slider = Object().GetBelow<UiSlider>();
    SetLimits();
    GameQualityControl::updateQuality->Add(this, &GameQualitySlider::UpdateSlider);
}

// The event is static and outlives the widget, so the handler has to be taken off here.
void GameQualitySlider::OnDestroy() { GameQualityControl::updateQuality->RemoveAllOf(*this); }

void GameQualitySlider::SetLimits() {
    if (!slider) return;
    showingStored = true;  // The limits move the slider, which must not overwrite the stored value.
    // The maximum goes first: on a slider that ended below 180, the new minimum would otherwise
    // stand above it for a moment.
    slider->SetMax(GameQualityControl::MaxFarClipPlane);
    slider->SetMin(GameQualityControl::MinFarClipPlane);
    // Also clears `showingStored`; without this call the slider would go on ignoring the player.
    UpdateSlider();
}

void GameQualitySlider::UpdateSlider() {
    showingStored = true;
    if (slider) slider->SetValue(static_cast<float>(GameQualityControl::FarClipPlane()));
    showingStored = false;
}

void GameQualitySlider::ChangeValue(float value) {
    // Moving the slider from code can arrive here too, and must not be stored as a choice.
    if (showingStored) return;
    // The live path needs a `GameQualityControl` in the scene and fails without one; the other
    // only writes the profile, so it works in a scene that has none.
    if (ApplyNow)
        GameQualityControl::Instance()->ChangeCameraCliping(value);
    else
        GameQualityControl::SetFarClipPlane(static_cast<int>(value));
}

void GameQualityBtn::OnCreate() { GameQualityControl::updateQuality->Add(this, &GameQualityBtn::UpdateButtonState); }

void GameQualityBtn::OnDestroy() { GameQualityControl::updateQuality->RemoveAllOf(*this); }

void GameQualityBtn::UpdateButtonState() { OnStateObject->SetActive(QualityLvl == GameQualityControl::QualityLvl()); }

Ref<GameWaitingPopupManager> GameWaitingPopupManager::Instance() { return *waitingPopup; }

void GameWaitingPopupManager::OnCreate() { *waitingPopup = this; }

void GameWaitingPopupManager::StartWaiting(Action callback) {
    // One wait at a time: a new call drops the earlier one, and a callback still in its two-second
    // wait is then not run.
    StopRoutines();
    StartRoutine(WaitAround(std::move(callback)));
}

// The callback is taken by value because it runs after `StartWaiting` has returned. The pause
// before it gives the panel time to be drawn, since the work may hold up the frames.
Routine GameWaitingPopupManager::WaitAround(Action callback) {
    PanelWaiting->SetActive(true);
    co_await WaitReal(kSecondsBeforeWork);
    callback();
    co_await WaitReal(kSecondsAfterWork);
    PanelWaiting->SetActive(false);
}

}  // namespace Veltrane
