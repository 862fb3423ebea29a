#include "game/camerakit/events/cam_event.h"

#include "engine/physics/collider.h"
#include "game/camerakit/math/camera_math.h"
#include "game/camerakit/modes/mode.h"
#include "game/hero/camera/cam_manager.h"

namespace Veltrane::inline Hero::inline GameEvents {
namespace {

using Kind = GameSetupOk::ConfigValue;

Ref<GameCamModeCore2> CurrentMode() { return CamManager::Instance()->currMode; }
Ref<GameSetupOk> CurrentSet() { return CurrentMode() ? CurrentMode()->Configuration() : Ref<GameSetupOk>(); }

}  // namespace

void GameCamEvent::ITween::Interpolate(float t) const {
    const Ref<GameSetupOk> config = CurrentSet();
    if (!config) return;
    const auto eased = [&]<class T>(T from) { return GameInterpolation::LerpS(from, std::get<T>(t1), t); };
    if (const auto* from = std::get_if<float>(&t0)) config->SetFloat(mode, key, eased(*from));
    if (const auto* from = std::get_if<Vec2>(&t0)) config->SetVector2(mode, key, eased(*from));
    if (const auto* from = std::get_if<Vec3>(&t0)) config->SetVector3(mode, key, eased(*from));
}

void GameCamEvent::SmoothParam(std::string mode, std::string key, float t0, float t1, float time) {
    tweens.push_back({std::move(mode), std::move(key), t0, t1, time, time});
}

void GameCamEvent::SmoothParam(std::string mode, std::string key, Vec2 t0, Vec2 t1, float time) {
    tweens.push_back({std::move(mode), std::move(key), t0, t1, time, time});
}

void GameCamEvent::SmoothParam(std::string mode, std::string key, Vec3 t0, Vec3 t1, float time) {
    tweens.push_back({std::move(mode), std::move(key), t0, t1, time, time});
}

void GameCamEvent::OnTriggerEnter(Collider& other) {
    if (other.Get<GameCamTrigger>()) {
        if (cameraTrigger) return;
        cameraTrigger = other;
        Apply();
    }
    if (RestoreOnTimeout) restorationTimeout = RestoreTimeout;
}

void GameCamEvent::OnTriggerExit(Collider& other) { Exit(false, other); }

void GameCamEvent::Exit(bool onTimeout, const Ref<Collider>& other) {
    const bool restore = onTimeout ? RestoreOnTimeout : RestoreOnExit && cameraTrigger == other;
    if (restore || (!RestoreOnExit && !RestoreOnTimeout)) cameraTrigger = {};
    if (restore) Undo();
}

void GameCamEvent::OnFrame() {
    for (auto tween = tweens.begin(); tween != tweens.end(); ++tween) {
        tween->timeout -= Clock::Delta();
        tween->Interpolate(tween->time > 0 ? 1 - Saturate(tween->timeout / tween->time) : 1);
        if (tween->timeout >= 0) continue;
        tweens.erase(tween);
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
            if (const Ref<EffController> effects = EffController::Instance()) effects->Create(CameraEffect)->Play();
            return;
        case GameEventType::ConfigParam:
            if (!config || StringParam0.empty()) return;
            oldSubMode = config->GetCurrentMode();
            oldKey = StringParam0;
            oldValue = Read(*config);
            return Change(*config, NewValue());
        case GameEventType::ConfigMode:
            if (!config || StringParam0.empty()) return;
            oldSubMode = config->GetCurrentMode();
            if (oldSubMode != StringParam0) paramChanged = config->SetCameraMode(StringParam0);
            return;
        case GameEventType::LookAt: {
            const bool complete = (!LookAtFrom || LookAtFromObject) && (!LookAtTo || LookAtToObject);
            if ((LookAtFrom || LookAtTo) && complete && CurrentMode()) oldCameraType = CurrentMode()->Type();
            return;
        }
        case GameEventType::CustomMessage: return SendMessage(StringParam0);
    }
}

void GameCamEvent::Undo() {
    const Ref<GameSetupOk> config = CurrentSet();
    switch (Type) {
        case GameEventType::Effect: return;
        case GameEventType::ConfigParam:
            if (config && !std::holds_alternative<std::monostate>(oldValue)) Change(*config, oldValue);
            return;
        case GameEventType::ConfigMode:
            if (paramChanged && config) config->SetCameraMode(oldSubMode);
            return;
        case GameEventType::LookAt:
            if (oldCameraType && RestoreConfiguration && !RestoreConfigurationName.empty())
                CamManager::Instance()->SetDefaultConfiguration(*oldCameraType, RestoreConfigurationName);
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
        default: return StringParam1;
    }
}

GameCamEvent::Value GameCamEvent::Read(const GameSetupOk& config) const {
    const auto text = [](const GameSetupOk::Text& found) { return found ? Value(*found) : Value(); };
    switch (ConfigParamValueType) {
        case Kind::Bool: return config.GetBool(oldSubMode, oldKey);
        case Kind::Range: return config.GetFloat(oldSubMode, oldKey);
        case Kind::Vector3: return config.GetVector3(oldSubMode, oldKey);
        case Kind::Vector2: return config.GetVector2(oldSubMode, oldKey);
        case Kind::String: return text(config.GetString(oldSubMode, oldKey));
        default: return text(config.GetSelection(oldSubMode, oldKey));
    }
}

void GameCamEvent::Change(GameSetupOk& config, const Value& to) {
    const Kind kind = ConfigParamValueType;
    if (SmoothFloatParams && (kind == Kind::Range || kind == Kind::Vector2 || kind == Kind::Vector3))
        tweens.push_back({oldSubMode, oldKey, Read(config), to, SmoothTimeout, SmoothTimeout});
    else
        Write(config, to);
}

void GameCamEvent::Write(GameSetupOk& config, const Value& value) const {
    switch (ConfigParamValueType) {
        case Kind::Bool: return config.SetBool(oldSubMode, oldKey, std::get<bool>(value));
        case Kind::Range: return config.SetFloat(oldSubMode, oldKey, std::get<float>(value));
        case Kind::Vector3: return config.SetVector3(oldSubMode, oldKey, std::get<Vec3>(value));
        case Kind::Vector2: return config.SetVector2(oldSubMode, oldKey, std::get<Vec2>(value));
        case Kind::String: return config.SetString(oldSubMode, oldKey, std::get<std::string>(value));
        case Kind::Selection: return config.SetSelection(oldSubMode, oldKey, std::get<std::string>(value));
    }
}

void GameCamEvent::SendMessage(const std::string& name) const {
    if (CustomObject && !name.empty()) CustomObject->Send({.name = name});
}

}  // namespace Veltrane::inline Hero::inline GameEvents
