#pragma once

#include "engine/render/fwd.h"
#include "game/camerakit/input/touches.h"
#include "game/hero/input/game_input_control.h"

namespace Engine {
class AnyValue;
}

namespace Veltrane::inline Hero::inline Input20::Mobile {

enum class GameControlTypeCore : int { None, Stick, CameraPanel, Button, Zoom, Rotate, Pan };
enum class GameControlSideCore : int { Left, Right, Arbitrary };

/// A control's settings in a layout file.
using ControlRecord = OrderedMap<std::string, AnyValue>;

/// A picture that a layout names: the asset at "MobileResources/" and its name.
struct ControlTexture : Asset {
    TexturePtr picture;
};

/// An on-screen control, on the object of the touch manager.
class GameBaseManagerCore : public Component {
public:
    static constexpr int kNoTouch = -1;

    Vec2 Position, Size;  ///< Fractions of the screen, from its top left.
    bool PreserveTextureRatio = true;
    GameControlSideCore Side = GameControlSideCore::Left;
    GameInputGroupCore DisableInputGroup = GameInputGroupCore::None;  ///< Switched off while a button is held.
    int TouchIndex = kNoTouch, TouchIndexAux = kNoTouch;
    std::string InputKey0, InputKey1;
    bool HideGUI = false;
    int Priority = 1;
    float OperationTimer = 0;
    bool Active = false, Operating = false;
    int Operations = 0;

    virtual GameControlTypeCore Type() const = 0;
    virtual void Init(std::shared_ptr<const GameTouchProcessorCore> processor);
    ControlRecord SerializeJSON();
    /// Fails at the first required key that is missing.
    void DeserializeJSON(const ControlRecord& jsonDic);
    virtual void GameUpdate() { DetectTouches(); }
    virtual void Draw() = 0;
    virtual Vec2 GetInputAxis() const { return {}; }
    bool AbortUpdateOtherControls() const { return false; }
    /// Takes the first touch that started on the control's side.
    virtual void DetectTouches();
    void OnTouchDown() const;
    void OnTouchUp() const;

    static Ref<ControlTexture> FindTexture(std::string_view name);
    bool IsSide(Vec2 pos) const;
    /// In the GUI's pixels, from the top left.
    Rect Area() const { return Rect::Between(Position * Screen::Size(), (Position + Size) * Screen::Size()); }
    bool ContainPoint(Vec2 point) const;

protected:
    class RecordFields;
    /// Lists the stored settings once, for writing and for reading.
    virtual void Fields(RecordFields& field);

    const GameSimTouchCore& Touch(int index) const { return touchProcessor->GetTouch(index); }
    /// Picks up or lets go, and returns the touch that it then follows, if any.
    const GameSimTouchCore* FollowTouch();

    std::shared_ptr<const GameTouchProcessorCore> touchProcessor;
};

/// A stick that appears under the finger. Its response grows with the square of the push.
class GameStickCore : public GameBaseManagerCore {
public:
    float CircleSize = 160, HitSize = 32;
    Ref<ControlTexture> MoveControlsCircle, MoveControlsHit;
    float Sensitivity = 1;  ///< Below 1 bends the push toward straight up.

    GameControlTypeCore Type() const override { return GameControlTypeCore::Stick; }
    void GameUpdate() override;
    void Draw() override;
    Vec2 GetInputAxis() const override { return input; }

private:
    void Fields(RecordFields& field) override;
    Vec2 input;
};

/// An unseen panel that reports how a finger moves on it.
class GameCamPopup : public GameBaseManagerCore {
public:
    Vec2 Sensitivity{0.5f, 0.5f};

    GameControlTypeCore Type() const override { return GameControlTypeCore::CameraPanel; }
    void GameUpdate() override;
    void Draw() override {}
    Vec2 GetInputAxis() const override { return input; }

private:
    void Fields(RecordFields& field) override;
    void Smooth(Vec2 move);

    GameInputFilterCore cameraFilter{10, 0.5f};  ///< Of the finger's pace: a tuned frame's move.
    Vec2 input;
    Vec2 unsampledMove;         ///< What the finger moved since the filter last took a sample.
    float unsampledFrames = 0;  ///< Tuned frames since then.
};

class Button : public GameBaseManagerCore {
public:
    enum class ButtonState : int { Pressed, Begin, End, None };

    bool Toggle = false;
    bool HoldDrag = false;  ///< Without it, a press longer than `HoldTimeout` reports no release.
    bool InvalidateOnDrag = false;
    float HoldTimeout = 0.3f;
    Ref<ControlTexture> TextureDefault, TexturePressed;
    ButtonState State = ButtonState::None;

    GameControlTypeCore Type() const override { return GameControlTypeCore::Button; }
    void Init(std::shared_ptr<const GameTouchProcessorCore> processor) override;
    void DetectTouches() override;
    void Draw() override;

    void Press();
    void Reset();
    bool IsPressed() const { return pressed; }
    void CheckForMove(Vec2 touch);
    bool IsHoldDrag() const { return TouchIndex != kNoTouch && Touch(TouchIndex).PressTime > HoldTimeout; }

private:
    void Fields(RecordFields& field) override;
    /// True when the touch that it follows has gone.
    bool Track(const GameSimTouchCore& touch);

    bool pressed = false;
    Vec2 startTouch;
};

/// An area for a gesture.
class GestureArea : public GameBaseManagerCore {
public:
    float Sensitivity = 1;

    void Init(std::shared_ptr<const GameTouchProcessorCore> processor) override;
    void Draw() override;

protected:
    void Fields(RecordFields& field) override;
    void Release();
    /// Takes touches that started in the area, and is `Active` once it has two.
    void PickUpTwoTouches();
    bool HasBothTouches() const { return Touch(TouchIndex).IsActive() && Touch(TouchIndexAux).IsActive(); }
    Vec2 Span() const { return Touch(TouchIndexAux).Position - Touch(TouchIndex).Position; }
};

class GameZoomCore : public GestureArea {
public:
    float ZoomDelta = 0;  ///< Negative as the fingers part.
    bool ReverseZoom = false;

    GameControlTypeCore Type() const override { return GameControlTypeCore::Zoom; }
    void DetectTouches() override;

private:
    void Fields(RecordFields& field) override;
    float lastDistance = 0;
};

class GameRotateCore : public GestureArea {
public:
    float RotateAngle = 0;  ///< Negative as the fingers turn clockwise.

    GameControlTypeCore Type() const override { return GameControlTypeCore::Rotate; }
    void DetectTouches() override;

private:
    std::optional<Vec3> lastVector;  ///< The direction from the first finger to the second; none before the first.
};

/// One finger pans at once; two do after they have moved together for a few frames.
class GamePan : public GestureArea {
public:
    static constexpr int kOperationsToPan = 4;

    Vec2 PanPosition;
    bool DoublePan = true;

    GameControlTypeCore Type() const override { return GameControlTypeCore::Pan; }
    void GameUpdate() override;
    void DetectTouches() override;

private:
    void Fields(RecordFields& field) override;
    void TakeAndDropTouches();
    void JudgeTwoFingers();
    void MarkStarts();

    Vec2 offset, start0, start1;
    float negTimeout = 0;
};

}  // namespace Veltrane::inline Hero::inline Input20::Mobile
