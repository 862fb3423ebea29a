#pragma once

#include "game/camerakit/config/setup.h"
#include "game/camerakit/effects/effects.h"
#include "game/hero/camera/cam_type.h"

namespace Veltrane::inline Hero::inline GameEvents {

enum class GameEventType : int { Effect, ConfigParam, ConfigMode, LookAt, CustomMessage };

/// Marks the object whose collider sets off camera zones.
class GameCamTrigger : public Component {};

/// A trigger volume that does one thing to the camera on entry, and may undo it on exit or after a time. It works on
/// the set of whichever mode is current on entry, and does nothing to a set while there is none; the undo, and every
/// eased change, go to the set that was changed, whichever mode is current by then.
class GameCamEvent : public Component {
public:
    GameEventType Type = GameEventType::Effect;
    std::string StringParam0;  ///< The parameter, the sub-mode, or the message on entry.
    std::string StringParam1;  ///< The new text or option, or the message on undoing.
    GameSetupOk::ConfigValue ConfigParamValueType = GameSetupOk::ConfigValue::Bool;
    bool ConfigParamBool = false;
    float ConfigParamFloat = 0;
    Vec2 ConfigParamVector2;
    Vec3 ConfigParamVector3;
    EffectOfCam::GameCamType CameraEffect{};
    Ref<SceneObject> CustomObject;
    bool RestoreOnExit = false;
    bool SmoothFloatParams = false;
    float SmoothTimeout = 0;
    bool LookAtFrom = false, LookAtTo = false;
    Ref<SceneObject> LookAtFromObject, LookAtToObject;
    bool RestoreOnTimeout = false;
    float RestoreTimeout = 0;
    bool RestoreConfiguration = false;  ///< Undoing a `LookAt` gives the recorded mode this default sub-mode:
    std::string RestoreConfigurationName;

    /// Eases a stored value of the current mode's set. A change of the same value that is still easing stops.
    void SmoothParam(std::string mode, std::string key, float t0, float t1, float time);
    void SmoothParam(std::string mode, std::string key, Vec2 t0, Vec2 t1, float time);
    void SmoothParam(std::string mode, std::string key, Vec3 t0, Vec3 t1, float time);
    void Exit(bool onTimeout, const Ref<Collider>& other);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    /// An eased change of one stored value of a set.
    struct ITween {
        Ref<GameSetupOk> config;
        std::string mode, key;
        float time = 0, timeout = 0;

        virtual ~ITween() = default;
        virtual void Interpolate(float t) const = 0;
    };
    template <class T>
    struct TweenOf final : ITween {
        using ValueType = T;
        T t0{}, t1{};
        void Interpolate(float t) const override;
    };
    using FloatTween = TweenOf<float>;
    using Vector2Tween = TweenOf<Vec2>;
    using Vector3Tween = TweenOf<Vec3>;

    /// What the undo needs, by the zone's type: names, a stored value or a camera type.
    using Value = std::variant<std::monostate, bool, float, Vec2, Vec3, std::string, GameCamType>;

    void OnFrame() override;
    void Apply();
    void Undo();
    template <class Tween>
    std::shared_ptr<ITween> AddTween(GameSetupOk& config, std::string mode, std::string key,
                                     typename Tween::ValueType t0, typename Tween::ValueType t1, float time);
    bool IsRestoring(const GameSetupOk& config, const std::string& mode, const std::string& key) const;
    Value NewValue() const;
    Value Read(const GameSetupOk& config, const std::string& mode, const std::string& key) const;
    /// Gives back the eased change that it started, if any.
    std::shared_ptr<ITween> Change(GameSetupOk& config, const std::string& mode, const std::string& key,
                                   const Value& to);
    void Write(GameSetupOk& config, const std::string& mode, const std::string& key, const Value& value) const;
    void SendMessage(const std::string& name) const;

    std::vector<std::shared_ptr<ITween>> tweens;
    std::weak_ptr<ITween> restoring;  ///< The eased undo, while it runs.
    Ref<GameSetupOk> changedSet;      ///< The set that the last entry changed, for its undo.
    Ref<Collider> cameraTrigger;
    Value oldParam0, oldParam1, oldParam2;
    float restorationTimeout = 0;
    bool paramChanged = false;
};

}  // namespace Veltrane::inline Hero::inline GameEvents
