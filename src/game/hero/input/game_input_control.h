#pragma once

#include "game/hero/input/input_filters.h"

namespace Veltrane {

/// The value is the index of the slot.
enum class GameInputTypeCore : int {
    Pan,
    Zoom,
    Rotate,
    Move,
    Reset,
    Aim,
    Fire,
    Crouch,
    Walk,
    Sprint,
    Jump,
    Die,
    WaypointPos,
    ShootRope,
    MeleeArm,
    MeleeFoot,
    Fly,
    Action,
    InputLast,
    Skill_1,
};

enum class GameInputGroupCore : int { CameraMove, Character, All, None };
enum class GameInputPreset : int { ThirdPerson, RTS, RPG, Orbit, FPS, Custom };

using GameInputValue = std::variant<std::monostate, bool, float, Vec2, Vec3>;

/// One input slot.
struct GameInputTest {
    bool Valid = false;  ///< Written since the last reset.
    GameInputTypeCore Type = GameInputTypeCore::Pan;
    GameInputValue Value;
    bool Enabled = false;  ///< A disabled slot ignores writes.

    /// Fails if the slot was written with another type.
    template <class T>
    T As() const {
        if (const T* value = std::get_if<T>(&Value)) return *value;
        Fail("An input slot was read as another type than it holds");
    }
};

using GameInputSlots = std::array<GameInputTest, 20>;

/// A way of filling the input slots.
class GameHeroInputCore : public Component {
public:
    virtual GameInputPreset PresetType() const = 0;
    virtual void UpdateInput(GameInputSlots& inputs) = 0;

    /// Whether every slot is marked invalid before each update.
    bool ResetInputArray() const { return resetInputArray; }
    void SetResetInputArray(bool value) { resetInputArray = value; }

    static void SetInput(GameInputSlots& inputs, GameInputTypeCore type, GameInputValue value);
    /// The nearest solid point under a screen position.
    static std::optional<Vec3> FindWaypointPosition(Vec2 screenPosition);

protected:
    /// Feeds the movement axes to `padFilter` and returns its value. Call it once a frame: the filter takes samples
    /// at a steady rate of real time, so that the stick eases in and out over the same time at any frame rate.
    Vec2 FilterPad(Vec2 axes);

    GameInputFilterCore mouseFilter{10, 0.5f};
    GameInputFilterCore padFilter{10, 0.6f};
    float doubleClickTimeout = 0;

private:
    bool resetInputArray = true;
};

/// The game's preset: it copies the on-screen controls' axes and buttons into the slots.
class ThirdPersonInput : public GameHeroInputCore {
public:
    static constexpr std::string_view ResetName = "Reset", HorizontalRName = "Horizontal_R",
                                      VerticalRName = "Vertical_R", MouseXName = "Mouse X", MouseYName = "Mouse Y",
                                      HorizontalName = "Horizontal", VerticalName = "Vertical", AimName = "Aim",
                                      FireName = "Fire", CrouchName = "Crouch", WalkName = "Walk", JumpName = "Jump",
                                      SprintName = "Sprint", JabName = "Jab", CrossName = "Cross",
                                      ShootRopeName = "ShootRope", FlyName = "Fly", ActionName = "Action";

    GameInputPreset PresetType() const override { return GameInputPreset::ThirdPerson; }
    void UpdateInput(GameInputSlots& inputs) override;
};

/// The one place where player input is read from. The presets on its object fill it once a frame.
class GameInputControl : public Component {
public:
    static constexpr int kOrder = -60;
    static constexpr float DoubleClickTimeout = 0.25f;

    bool FilterInput = true;
    GameInputPreset InputPreset = GameInputPreset::ThirdPerson;  ///< A change takes effect at the next frame.
    bool MobileInput = false;
    bool IsValid = false;  ///< Since the first frame.
    /// Off in a developer's scene that is worked with mouse and keys: `MobileInput` then stays as it is.
    bool startsMobile = true;

    /// Made under the camera root when the scene has none.
    static Ref<GameInputControl> Instance();

    /// Inside a physics step, what a press said in a frame with no step, until one step has seen it.
    GameInputTest& GetInput(GameInputTypeCore type);
    template <class T>
    T GetInput(GameInputTypeCore type, T defaultValue) {
        const GameInputTest& slot = GetInput(type);
        return slot.Valid ? slot.As<T>() : defaultValue;
    }
    GameInputSlots& GetInputArray() { return inputs; }
    Ref<GameHeroInputCore> GetInputPresetCurrent() const { return currInput; }

    /// Does nothing if no preset on the object is of that kind.
    void SetInputPreset(GameInputPreset preset);
    void EnableInputGroup(GameInputGroupCore group, bool status);
    void ResetInputArray();
    void GameUpdate();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void KeepUnseenPresses();

    GameInputSlots inputs;
    /// What the slots said in a frame that no physics step followed, and no later frame says.
    std::array<std::optional<GameInputTest>, std::tuple_size_v<GameInputSlots>> unseen;
    int stepsSinceUpdate = 0;
    std::vector<Ref<GameHeroInputCore>> GameInputs;
    Ref<GameHeroInputCore> currInput;
};

}  // namespace Veltrane
