/*
 * Changes the camera when a trigger enters the volume and can take the change back on exit or
 * after a timeout. Entering calls Apply, which acts by Type and stores in the old parameters and
 * changedSet what Undo will need; Exit decides whether Undo runs. Changes of a configuration value
 * go through Change in both directions, which either writes at once or adds a tween. OnFrame then
 * advances the tweens and counts down the timeout.
 */
#include "game/camerakit/events/cam_event.h"

#include "engine/physics/collider.h"
#include "game/camerakit/math/camera_math.h"
#include "game/camerakit/modes/mode.h"
#include "game/hero/camera/cam_manager.h"

namespace Veltrane::inline Hero::inline GameEvents {
namespace {

using Kind = GameSetupOk::ConfigValue;

Ref<GameCamModeCore2> CurrentMode() { return CamManager::Instance()->currMode; }
// Empty when there is no current mode, so callers have to test it.
Ref<GameSetupOk> CurrentSet() { return CurrentMode() ? CurrentMode()->Configuration() : Ref<GameSetupOk>(); }

}  // namespace

template <class T>
void GameCamEvent::TweenOf<T>::Interpolate(float t) const {
    if (!config) return;
    const T value = GameInterpolation::LerpS(t0, t1, t);
    // The setter is chosen at compile time, so each tween type contains just the call that fits
    // its value.
    if constexpr (std::is_same_v<T, float>) config->SetFloat(mode, key, value);
    if constexpr (std::is_same_v<T, Vec2>) config->SetVector2(mode, key, value);
    if constexpr (std::is_same_v<T, Vec3>) config->SetVector3(mode, key, value);
}

template <class Tween>
std::shared_ptr<GameCamEvent::ITween> GameCamEvent::AddTween(GameSetupOk& config, std::string mode, std::string key,
                                                             typename Tween::ValueType t0, typename Tween::ValueType t1,
                                                             float time) {
    // Two eased changes of one value would fight, and the one that ends first would leave its goal for a frame.
    std::erase_if(tweens, [&](const auto& running) {
        // Compares mode and key, so it has to come before they are moved into the new tween.
        return running->config == &config && running->mode == mode && running->key == key;
    });
    auto tween = std::make_shared<Tween>();
    tween->config = config;
    tween->mode = std::move(mode);
    tween->key = std::move(key);
    tween->t0 = t0;
    tween->t1 = t1;
    tween->time = tween->timeout = time;
    tweens.push_back(tween);
    return tween;
}

// Eases from the caller's t0, not from the stored value, and does nothing without a current
// configuration.
void GameCamEvent::SmoothParam(std::string mode, std::string key, float t0, float t1, float time) {
    if (const Ref<GameSetupOk> config = CurrentSet())
        AddTween<FloatTween>(*config, std::move(mode), std::move(key), t0, t1, time);
}

void GameCamEvent::SmoothParam(std::string mode, std::string key, Vec2 t0, Vec2 t1, float time) {
    if (const Ref<GameSetupOk> config = CurrentSet())
        AddTween<Vector2Tween>(*config, std::move(mode), std::move(key), t0, t1, time);
}

void GameCamEvent::SmoothParam(std::string mode, std::string key, Vec3 t0, Vec3 t1, float time) {
    if (const Ref<GameSetupOk> config = CurrentSet())
        AddTween<Vector3Tween>(*config, std::move(mode), std::move(key), t0, t1, time);
}

bool GameCamEvent::IsRestoring(const GameSetupOk& config, const std::string& mode, const std::string& key) const {
    // The weak pointer expires once the undo's tween leaves the list, whether it finished or was
    // replaced, so nothing has to reset it.
    const std::shared_ptr<ITween> undo = restoring.lock();
    return undo && undo->config == &config && undo->mode == mode && undo->key == key;
}

void GameCamEvent::OnTriggerEnter(Collider& other) {
    if (other.Get<GameCamTrigger>()) {
        // One trigger holds the event at a time: another one entering meanwhile neither applies
        // the change again nor restarts the timeout.
        if (cameraTrigger) return;
        cameraTrigger = other;
        Apply();
    }
    if (RestoreOnTimeout) restorationTimeout = RestoreTimeout;
}

void GameCamEvent::OnTriggerExit(Collider& other) { Exit(false, other); }

void GameCamEvent::Exit(bool onTimeout, const Ref<Collider>& other) {
    // On exit the collider must be the one that applied the change; on a timeout that is not
    // asked.
    const bool restore = onTimeout ? RestoreOnTimeout : RestoreOnExit && cameraTrigger == other;
    // With neither restore option the change stays, but the slot is freed so that a later entry
    // applies it again. With RestoreOnTimeout alone, an exit leaves the slot taken until the time
    // is up.
    if (restore || (!RestoreOnExit && !RestoreOnTimeout)) cameraTrigger = {};
    if (restore) Undo();
}

void GameCamEvent::OnFrame() {
    for (auto tween = tweens.begin(); tween != tweens.end(); ++tween) {
        ITween& step = **tween;
        step.timeout -= Clock::Delta();
        // With a time of 2 and 0.5 left, the tween is at 0.75. A time of zero goes straight to the
        // goal instead of dividing by it.
        step.Interpolate(step.time > 0 ? 1 - Saturate(step.timeout / step.time) : 1);
        // Tested after the step, so a tween that has run out has already written its exact goal.
        if (step.timeout >= 0) continue;
        tweens.erase(tween);
        // erase invalidates the iterator, so the loop has to end here; tweens further on take
        // their next step in the next frame.
        break;
    }
    if (!cameraTrigger || !RestoreOnTimeout) return;
    restorationTimeout -= Clock::Delta();
    if (restorationTimeout < 0) Exit(true, cameraTrigger);
}

void GameCamEvent::Apply() {
    const Ref<GameSetupOk> config = CurrentSet();
    switch (Type) {
        case GameEventType::Effect:
            // Create hands back an effect of that kind already on the object, so entering again
            // restarts it instead of adding a second.
            if (const Ref<EffController> effects = EffController::Instance()) effects->Create(CameraEffect)->Play();
            return;
        case GameEventType::ConfigParam:
            // The mode's name is kept with the value, since Undo may run when another mode of the
            // set is active. With no configuration it is emptied, which makes Undo do nothing.
            oldParam2 = config ? Value(config->GetCurrentMode()) : Value();
            if (!config || StringParam0.empty()) return;
            // Back while the undo still eases, the value read now is half-way: the first entry's stays the one to
            // go back to.
            if (!IsRestoring(*config, config->GetCurrentMode(), StringParam0))
                oldParam1 = Read(*config, config->GetCurrentMode(), StringParam0);
            // Undo writes to this set even if the camera has moved on to another one by then.
            changedSet = config;
            oldParam0 = StringParam0;
            Change(*config, config->GetCurrentMode(), StringParam0, NewValue());
            return;
        case GameEventType::ConfigMode:
            if (!config || StringParam0.empty()) return;
            changedSet = config;
            oldParam0 = config->GetCurrentMode();
            // Undo goes back only if the result kept here is true.
            if (config->GetCurrentMode() != StringParam0) paramChanged = config->SetCameraMode(StringParam0);
            return;
        case GameEventType::LookAt: {
            // A side passes when it is not asked for or when its object is set; the type stored
            // below is what lets Undo act.
            const bool complete = (!LookAtFrom || LookAtFromObject) && (!LookAtTo || LookAtToObject);
            if ((LookAtFrom || LookAtTo) && complete && CurrentMode()) oldParam0 = CurrentMode()->Type();
            return;
        }
        case GameEventType::CustomMessage: return SendMessage(StringParam0);
    }
}

void GameCamEvent::Undo() {
    const Ref<GameSetupOk> config = changedSet;
    switch (Type) {
        case GameEventType::Effect: return;
        case GameEventType::ConfigParam: {
            const auto *key = std::get_if<std::string>(&oldParam0), *mode = std::get_if<std::string>(&oldParam2);
            // An old value of monostate means that no text was found when it was read, so there is
            // nothing to go back to. The tween that Change returns is remembered for IsRestoring;
            // a change made at once leaves that empty.
            if (config && key && mode && !key->empty() && !mode->empty() &&
                !std::holds_alternative<std::monostate>(oldParam1))
                restoring = Change(*config, *mode, *key, oldParam1);
            return;
        }
        case GameEventType::ConfigMode: {
            const auto* mode = std::get_if<std::string>(&oldParam0);
            // Skipped when the set is already back in the old mode, for instance because something
            // else switched it.
            if (paramChanged && config && mode && !mode->empty() && *mode != config->GetCurrentMode())
                config->SetCameraMode(*mode);
            return;
        }
        case GameEventType::LookAt:
            // oldParam0 holds a type only after a complete LookAt was applied; otherwise get_if
            // gives null and nothing is restored.
            if (const auto* type = std::get_if<GameCamType>(&oldParam0);
                type && RestoreConfiguration && !RestoreConfigurationName.empty())
                CamManager::Instance()->SetDefaultConfiguration(*type, RestoreConfigurationName);
            return;
        case GameEventType::CustomMessage: return SendMessage(StringParam1);
    }
}

GameCamEvent::Value GameCamEvent::NewValue() const {
    switch (ConfigParamValueType) {
        case Kind::Bool: return ConfigParamBool;
        case Kind::Range: return ConfigParamFloat;
        case Kind::Vector3: return ConfigParamVector3;
        case Kind::Vector2: return ConfigParamVector2;
        // Strings and selections both carry their new value as text.
        default: return StringParam1;
    }
}

GameCamEvent::Value GameCamEvent::Read(const GameSetupOk& config, const std::string& mode,
                                       const std::string& key) const {
    // Turns a missing text into an empty Value, which Undo recognises.
    const auto text = [](const GameSetupOk::Text& found) { return found ? Value(*found) : Value(); };
    switch (ConfigParamValueType) {
        case Kind::Bool: return config.GetBool(mode, key);
        case Kind::Range: return config.GetFloat(mode, key);
        case Kind::Vector3: return config.GetVector3(mode, key);
        case Kind::Vector2: return config.GetVector2(mode, key);
        case Kind::String: return text(config.GetString(mode, key));
        default: return text(config.GetSelection(mode, key));
    }
}

// Ranges and vectors may ease from the stored value; the other kinds change at once.
std::shared_ptr<GameCamEvent::ITween> GameCamEvent::Change(GameSetupOk& config, const std::string& mode,
                                                           const std::string& key, const Value& to) {
    if (SmoothFloatParams) {
        // Read and NewValue both choose by ConfigParamValueType, so `from` and `to` hold the same
        // kind. If that field changed between Apply and Undo, std::get would throw.
        const Value from = Read(config, mode, key);
        if (const auto* goal = std::get_if<float>(&to))
            return AddTween<FloatTween>(config, mode, key, std::get<float>(from), *goal, SmoothTimeout);
        if (const auto* goal = std::get_if<Vec2>(&to))
            return AddTween<Vector2Tween>(config, mode, key, std::get<Vec2>(from), *goal, SmoothTimeout);
        if (const auto* goal = std::get_if<Vec3>(&to))
            return AddTween<Vector3Tween>(config, mode, key, std::get<Vec3>(from), *goal, SmoothTimeout);
    }
    Write(config, mode, key, to);
    // Tells the caller that nothing is easing.
    return nullptr;
}

void GameCamEvent::Write(GameSetupOk& config, const std::string& mode, const std::string& key,
                         const Value& value) const {
    // The value must hold the kind named by ConfigParamValueType, as std::get throws on another.
    switch (ConfigParamValueType) {
        case Kind::Bool: return config.SetBool(mode, key, std::get<bool>(value));
        case Kind::Range: return config.SetFloat(mode, key, std::get<float>(value));
        case Kind::Vector3: return config.SetVector3(mode, key, std::get<Vec3>(value));
        case Kind::Vector2: return config.SetVector2(mode, key, std::get<Vec2>(value));
        case Kind::String: return config.SetString(mode, key, std::get<std::string>(value));
        case Kind::Selection: return config.SetSelection(mode, key, std::get<std::string>(value));
    }
}

void GameCamEvent::SendMessage(const std::string& name) const {
    // A missing object or an empty name means that no message is wanted, so an event may have one
    // for entering and none for leaving.
    if (CustomObject && !name.empty()) CustomObject->Send({.name = name});
}

}  // namespace Veltrane::inline Hero::inline GameEvents
