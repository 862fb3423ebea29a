#pragma once

#include "game/camerakit/fwd.h"

namespace Engine {
class AnyValue;
}

namespace Veltrane::inline Hero::inline Setup20 {

/// The tuning of one camera mode: named parameters in named sub-modes ("Default", "Aim" ...). One sub-mode is active,
/// and a switch blends the current values over to it. Using a parameter as a kind that it is not fails.
class GameSetupOk : public Component {
public:
    static constexpr int kOrder = -70;
    static constexpr float kTransitionSeconds = 0.25f;
    static constexpr const char* kDefaultMode = "Default";

    enum class ConfigValue : int { Bool, Range, Vector3, Vector2, String, Selection };
    using Values = std::vector<AnyValue>;
    using Text = std::optional<std::string>;

    struct Param {
        virtual ~Param() = default;
        virtual ConfigValue Type() const = 0;
        /// The kind's name, then its values.
        virtual Values Serialize() const = 0;
        virtual void Deserialize(const Values& data) = 0;
        virtual void Interpolate(const Param& p0, const Param& p1, float t) = 0;
        virtual void Set(const Param& p) = 0;
        virtual std::shared_ptr<Param> Clone() const = 0;

        template <class Kind>
        Kind& As() const {
            if (Type() != Kind::kType) Fail("A camera parameter was used as another kind than it is");
            return static_cast<Kind&>(const_cast<Param&>(*this));
        }
    };

    /// What the kinds have in common: unless one says otherwise, it copies whole and switches at once.
    template <class Kind, ConfigValue Which>
    struct ParamOf : Param {
        static constexpr ConfigValue kType = Which;
        ConfigValue Type() const override { return Which; }
        void Interpolate(const Param&, const Param& p1, float) override { Set(p1); }
        void Set(const Param& p) override { As<Kind>() = p.As<Kind>(); }
        std::shared_ptr<Param> Clone() const override { return std::make_shared<Kind>(As<Kind>()); }
    };

    struct BoolParam final : ParamOf<BoolParam, ConfigValue::Bool> {
        bool value = false;
        Values Serialize() const override;
        void Deserialize(const Values& data) override;
    };
    struct RangeParam final : ParamOf<RangeParam, ConfigValue::Range> {
        float value = 0, min = 0, max = 0;
        Values Serialize() const override;
        void Deserialize(const Values& data) override;
        void Interpolate(const Param& p0, const Param& p1, float t) override;
    };
    struct Vector3Param final : ParamOf<Vector3Param, ConfigValue::Vector3> {
        Vec3 value;
        Values Serialize() const override;
        void Deserialize(const Values& data) override;
        void Interpolate(const Param& p0, const Param& p1, float t) override;
    };
    struct Vector2Param final : ParamOf<Vector2Param, ConfigValue::Vector2> {
        Vec2 value;
        Values Serialize() const override;
        void Deserialize(const Values& data) override;
        void Interpolate(const Param& p0, const Param& p1, float t) override;
    };
    struct StringParam final : ParamOf<StringParam, ConfigValue::String> {
        Text value;
        Values Serialize() const override;
        void Deserialize(const Values& data) override;
    };
    struct SelectionParam final : ParamOf<SelectionParam, ConfigValue::Selection> {
        int index = 0;
        std::vector<std::string> value;
        Values Serialize() const override;
        void Deserialize(const Values& data) override;
        void Set(const Param& p) override { index = p.As<SelectionParam>().index; }
    };

    using Table = OrderedMap<std::string, std::shared_ptr<Param>>;
    using OnTransitMode = Callback<void(const std::string& newMode, float t)>;
    using OnTransitionStart = Callback<void(const std::string& oldMode, const std::string& newMode)>;

    OrderedMap<std::string, Table> Params;       ///< The stored values of every sub-mode; empty until loaded.
    OrderedMap<std::string, float> Transitions;  ///< Seconds that a switch to each sub-mode takes.
    Text ResourceAsset;                          ///< Stands in for the shipped preset when content sets it.
    OnTransitMode TransitCallback;
    OnTransitionStart TransitionStartCallback;
    int ModeIndex = 0;

    bool enableLiveGUI = false;
    Vec2 WindowPos{10, 10}, WindowSize{400, 800};

    /// A preset builds its tables, merges its preset text and then calls this one.
    virtual void LoadDefault();
    static void CopyParams(const Table& src, Table& dst);

    /// False for an unknown or the active sub-mode.
    bool SetCameraMode(std::string_view mode);
    const std::string& GetCurrentMode() const { return currentMode; }
    /// The progress of the switch, 0..1.
    float GetTransitionTime(const std::string& mode) const;
    /// Advances the blend by the frame's time, once a frame however often it is called.
    void TickTransition();

    // With a sub-mode these read its stored value, and a missing one is false, -1, zero or none.
    bool GetBool(std::string_view mode, std::string_view key) const;
    float GetFloat(std::string_view mode, std::string_view key) const;
    float GetFloatMin(std::string_view mode, std::string_view key) const;
    float GetFloatMax(std::string_view mode, std::string_view key) const;
    Vec3 GetVector3(std::string_view mode, std::string_view key) const;
    Vec2 GetVector2(std::string_view mode, std::string_view key) const;
    Text GetString(std::string_view mode, std::string_view key) const;
    Text GetSelection(std::string_view mode, std::string_view key) const;

    bool GetBool(std::string_view key) const { return GetBool(currentMode, key); }
    float GetFloatMin(std::string_view key) const { return GetFloatMin(currentMode, key); }
    float GetFloatMax(std::string_view key) const { return GetFloatMax(currentMode, key); }
    Text GetString(std::string_view key) const { return GetString(currentMode, key); }
    Text GetSelection(std::string_view key) const { return GetSelection(currentMode, key); }

    // These read the blended values, the last one the stored value, and fail for a missing name.
    float GetFloat(std::string_view key) const;
    Vec3 GetVector3(std::string_view key) const;
    Vec2 GetVector2(std::string_view key) const;
    Vec3 GetVector3Direct(std::string_view key) const;

    // These three test for the name, not for the kind.
    bool IsBool(std::string_view key) const { return Stored(currentMode, key) != nullptr; }
    bool IsFloat(std::string_view key) const { return KindOf(key).has_value(); }
    bool IsVector3(std::string_view key) const { return KindOf(key).has_value(); }
    std::optional<ConfigValue> KindOf(std::string_view key) const;

    // These change the stored value, if there is one.
    void SetBool(std::string_view mode, std::string_view key, bool inputValue);
    void SetFloat(std::string_view mode, std::string_view key, float inputValue);
    void SetVector3(std::string_view mode, std::string_view key, Vec3 inputValue);
    void SetVector2(std::string_view mode, std::string_view key, Vec2 inputValue);
    void SetString(std::string_view mode, std::string_view key, Text inputValue);
    /// An index or a text that names no option changes nothing.
    void SetSelection(std::string_view mode, std::string_view key, int inputValue);
    void SetSelection(std::string_view mode, std::string_view key, std::string_view inputValue);

    void AddMode(const std::string& cfgName);
    void DeleteMode(const std::string& cfgName);

    static std::string ResourceDir();
    static std::string ResourceDirRel() { return "Config/"; }
    std::string DefaultConfigPath() const;
    void RefreshResourceAsset();
    /// Merges the file's text, or else the shipped preset. What cannot be read is logged and leaves the defaults.
    void Deserialize(const std::string& file);
    void Serialize(const std::string& file) const;

    void EnableLiveGUI(bool status) { enableLiveGUI = status; }
    /// The body of the window in which a developer tunes the set.
    void GUIWindow(int id);

    void OnCreate() override { LoadDefault(); }
    void OnFrame() override { TickTransition(); }

private:
    Param* Stored(std::string_view mode, std::string_view key) const;
    void Merge(std::string_view text);
    void DrawModes();
    void DrawTransitions();

    std::string currentMode;
    float transitionTime = 0;
    int64_t tickedFrame = -1;
    Table currParams, oldParams;
    Vec2 scrolling;
    int modeIndex = 0;
    bool showTransitions = false;
};

}  // namespace Veltrane::inline Hero::inline Setup20
