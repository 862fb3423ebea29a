/*
 * Turns tracked fingers into sticks, camera drags, button presses, pinches, twists and pans. Each
 * control claims a finger by its index in the shared touch processor, keeps it until it lifts, and
 * works out its value from that finger's positions. Sticks and camera panels claim by screen half,
 * buttons and gesture areas by their own rectangle. The processor is only read here, so it must
 * have been scanned earlier in the frame. Values that depend on pace or easing take the frame's
 * length into account.
 */
#include "game/camerakit/input/touch_controls.h"

#include "engine/scene/frame_time.h"
#include "engine/ui/gui.h"
#include "game/camerakit/math/camera_math.h"

namespace Veltrane::inline Hero::inline Input20::Mobile {
namespace {

using Status = GameTouchStatusCore;

constexpr float kEasingRate = 10;

// Touches count y from the bottom and the GUI from the top: on a screen 1080 high, y = 100 becomes
// 980.
Vec2 ToGui(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

void DrawPicture(const Rect& area, const Ref<ControlTexture>& texture) {
    if (texture) Gui::Picture(area, texture->picture);
}

}  // namespace

void GameBaseManagerCore::Init(std::shared_ptr<const GameTouchProcessorCore> processor) {
    touchProcessor = std::move(processor);
    TouchIndex = kNoTouch;
}

Ref<ControlTexture> GameBaseManagerCore::FindTexture(std::string_view name) {
    return Library::FindAsset<ControlTexture>(Format("MobileResources/{}", name));
}

bool GameBaseManagerCore::IsSide(Vec2 pos) const {
    return Side == GameControlSideCore::Arbitrary ||
           (pos.x < Screen::Size().x / 2) == (Side == GameControlSideCore::Left);
}

bool GameBaseManagerCore::ContainPoint(Vec2 point) const { return Area().Contains(ToGui(point)); }

void GameBaseManagerCore::OnTouchDown() const {
    GameInputControl::Instance()->EnableInputGroup(DisableInputGroup, false);
}
void GameBaseManagerCore::OnTouchUp() const { GameInputControl::Instance()->EnableInputGroup(DisableInputGroup, true); }

void GameBaseManagerCore::DetectTouches() {
    if (touchProcessor->GetActiveTouchCount() == 0) TouchIndex = kNoTouch;
    // Goes by where the finger started, so one that crosses the middle of the screen stays with
    // its control. A finger already held is not swapped for another.
    for (int i = 0; i < touchProcessor->GetTouchCount() && TouchIndex == kNoTouch; ++i)
        if (Touch(i).IsActive() && IsSide(Touch(i).StartPosition)) TouchIndex = i;
}

const GameSimTouchCore* GameBaseManagerCore::FollowTouch() {
    DetectTouches();
    // Comes after the search, so a control whose finger has lifted reports none for this frame and
    // can claim another only in the next.
    if (TouchIndex != kNoTouch && !Touch(TouchIndex).IsActive()) TouchIndex = kNoTouch;
    return TouchIndex == kNoTouch ? nullptr : &Touch(TouchIndex);
}

void GameStickCore::GameUpdate() {
    input = {};
    const GameSimTouchCore* touch = FollowTouch();
    if (!touch) return;
    const Vec2 stroke = touch->Position - touch->StartPosition;
    Vec3 push{stroke.x, stroke.y};
    // Below 1, sensitivity pulls the stroke towards straight up by the missing share of the angle:
    // at 0.5 a stroke to the right, 90 degrees off, is turned by 45.
    if (Sensitivity < 1) push = TurnToward(push, kUp, AngleBetween(push, kUp) * Saturate(1 - Sensitivity));
    // The gain makes the answer grow with the square of the stroke, for fine control near the
    // centre. With a circle of 120 and a knob of 60 the reach is 30: a stroke of 15 gives 7.5 / 30
    // = 0.25, and one of 30 gives 1. The axes are clamped apart, so a long diagonal can reach 1 on
    // both. Without a positive reach the input stays zero.
    const float reach = CircleSize / 2 - HitSize / 2, gain = stroke.Length() / reach;
    if (reach > 0) input = Vec2{Clamp(push.x * gain, -reach, reach), Clamp(push.y * gain, -reach, reach)} / reach;
}

void GameStickCore::Draw() {
    if (HideGUI || TouchIndex == kNoTouch) return;
    DrawPicture(Rect::Around(ToGui(Touch(TouchIndex).StartPosition), {CircleSize, CircleSize}), MoveControlsCircle);
    DrawPicture(Rect::Around(ToGui(Touch(TouchIndex).Position), {HitSize, HitSize}), MoveControlsHit);
}

void GameCamPopup::GameUpdate() {
    const GameSimTouchCore* touch = FollowTouch();
    if (!touch) {
        input = unsampledMove = {};
        unsampledFrames = 0;
        return;
    }
    Smooth(touch->DeltaPosition * Sensitivity);
}

// The filter takes a sample a tuned frame, so it smooths the finger's pace rather than a frame's move: a move made in a
// frame that takes no sample waits for the next one, and the input is the pace over this frame, neither lost nor
// counted twice at any frame rate.
void GameCamPopup::Smooth(Vec2 move) {
    const float frames = Clock::TunedFrames(Clock::RealDelta());
    unsampledMove += move;
    unsampledFrames += frames;
    // At 120 frames a second a frame counts as 0.5. A finger moving 3 pixels a frame has gathered
    // 6 over 1 after two frames, a pace of 6, and once the filter settles the input is 6 * 0.5 = 3
    // a frame. The check for zero keeps a frame without length from dividing by it.
    if (unsampledFrames > 0 && cameraFilter.AddSampleOver(unsampledMove / unsampledFrames, Clock::RealDelta()) > 0) {
        unsampledMove = {};
        unsampledFrames = 0;
    }
    input = cameraFilter.GetValue() * frames;
}

void Button::Init(std::shared_ptr<const GameTouchProcessorCore> processor) {
    GameBaseManagerCore::Init(std::move(processor));
    State = ButtonState::None;
    Side = GameControlSideCore::Arbitrary;
}

void Button::Press() {
    // Without `Toggle` this is true at each press; with it, presses alternate between on and off.
    pressed = !Toggle || !pressed;
    pressed ? OnTouchDown() : OnTouchUp();
}

void Button::Reset() {
    pressed = false;
    OnTouchUp();
}

void Button::CheckForMove(Vec2 touch) {
    constexpr float kDragPixelsSquared = 10;
    // The limit is a squared distance: a finger 3 across and 1 up is at 10 and still counts, 3
    // across and 2 up is at 13 and cancels the press.
    if (!InvalidateOnDrag || (touch - startTouch).LengthSquared() <= kDragPixelsSquared) return;
    State = ButtonState::None;
    pressed = false;
}

bool Button::Track(const GameSimTouchCore& touch) {
    // A touch that has just started keeps the `Begin` its caller set. The result says whether the
    // touch is over, which an inactive one is at once.
    if (touch.Status == Status::Start || !touch.IsActive()) return !touch.IsActive();
    State = touch.Status == Status::End ? ButtonState::End : ButtonState::Pressed;
    CheckForMove(touch.Position);
    return touch.Status == Status::End;
}

void Button::DetectTouches() {
    // A release clears the index but leaves `End` standing for that frame's queries; this drops it
    // in the next.
    if (TouchIndex == kNoTouch) State = ButtonState::None;
    bool released = touchProcessor->GetActiveTouchCount() == 0;
    for (int i = 0; i < touchProcessor->GetTouchCount(); ++i) {
        if (Touch(i).Status == Status::Start && ContainPoint(Touch(i).StartPosition)) {
            Press();
            State = ButtonState::Begin;
            TouchIndex = i;
            startTouch = Touch(i).StartPosition;
        }
        if (i == TouchIndex) released |= Track(Touch(i));
    }
    if (!released) return;
    // Takes back the `End` set by `Track`, so `GetButtonUp` does not report such a release.
    if (!HoldDrag && IsHoldDrag()) State = ButtonState::None;
    TouchIndex = kNoTouch;
    if (!Toggle) Reset();
}

void Button::Draw() {
    if (!HideGUI) DrawPicture(Area(), pressed ? TexturePressed : TextureDefault);
}

void GestureArea::Init(std::shared_ptr<const GameTouchProcessorCore> processor) {
    GameBaseManagerCore::Init(std::move(processor));
    Side = GameControlSideCore::Arbitrary;
    // Controls with a lower priority are updated, and found by key, before a gesture area.
    Priority = 2;
}

void GestureArea::Draw() {
    if (!HideGUI) Gui::Box(Area(), EnumName(Type()) + " area");
}

void GestureArea::Release() {
    Active = false;
    TouchIndex = TouchIndexAux = kNoTouch;
}

void GestureArea::PickUpTwoTouches() {
    for (int i = 0; i < touchProcessor->GetTouchCount(); ++i) {
        if (!Touch(i).IsActive() || !ContainPoint(Touch(i).StartPosition) || i == TouchIndex) continue;
        if (TouchIndex == kNoTouch)
            TouchIndex = i;
        else if (TouchIndexAux == kNoTouch)
            TouchIndexAux = i;
    }
    Active = TouchIndex != kNoTouch && TouchIndexAux != kNoTouch;
}

void GameZoomCore::DetectTouches() {
    constexpr float kPerPixel = 0.01f;
    if (touchProcessor->GetActiveTouchCount() < 2) {
        Release();
        lastDistance = ZoomDelta = 0;
    } else if (!Active) {
        PickUpTwoTouches();
        // The span at pick-up becomes the base, so zoom starts from zero instead of jumping.
        if (Active) lastDistance = Span().Length();
        OperationTimer = 0;
    } else if (HasBothTouches()) {
        // Only part of the change is used in a frame, and the rest carries over through
        // `lastDistance`. From 100 to a span of 160 at 60 frames a second, a sixth of the way
        // gives 110, so at sensitivity 1 the zoom is (100 - 110) * 0.01 = -0.1: spreading the
        // fingers is negative unless reversed.
        const float distance = Lerp(lastDistance, Span().Length(), kEasingRate * Clock::Delta());
        ZoomDelta =
            lastDistance > 0 ? (lastDistance - distance) * kPerPixel * Sensitivity * (ReverseZoom ? -1.f : 1.f) : 0;
        lastDistance = distance;
    }
}

void GameRotateCore::DetectTouches() {
    constexpr float kPerRadian = 20;
    if (touchProcessor->GetActiveTouchCount() < 2) {
        Release();
        lastVector.reset();
        RotateAngle = 0;
    } else if (!Active) {
        PickUpTwoTouches();
    } else if (HasBothTouches()) {
        const Vec2 span = Span().Normalized();
        // The first measured frame is compared with itself and gives no turn.
        const Vec3 previous = lastVector.value_or(Vec3{span.x, span.y, 0});
        float turn = std::atan2(span.y, span.x) - std::atan2(previous.y, previous.x);
        // The angle jumps where `atan2` wraps: going from 179 to -179 degrees reads as -358,
        // though the fingers turned by 2.
        GameMathCore::ToPIRange(turn);
        RotateAngle = Sensitivity * turn * kPerRadian;
        lastVector = Vec3{span.x, span.y, 0};
    }
}

// `Operations` rises in each frame in which the fingers move together, and decays slowly.
void GamePan::GameUpdate() {
    constexpr int kMostOperations = 20;
    constexpr float kDecaySeconds = 0.1f;
    if (Active) {
        OperationTimer += Clock::Delta();
        if (Operating) Operations = std::min(Operations + 1, kMostOperations);
        if (OperationTimer > kDecaySeconds) {
            OperationTimer = 0;
            Operations = std::max(Operations - 1, 0);
        }
        negTimeout -= Clock::Delta();
        if (negTimeout > 0) Operations = 0;
    } else {
        OperationTimer = 0;
        Operations = 0;
    }
    DetectTouches();
}

void GamePan::DetectTouches() {
    if (touchProcessor->GetActiveTouchCount() == 0) {
        Release();
        Operating = false;
        PanPosition = offset = {};
        return;
    }
    TakeAndDropTouches();
    Active = TouchIndex != kNoTouch || TouchIndexAux != kNoTouch;
    if (!Active) return;

    const Vec2 position = Touch(TouchIndex != kNoTouch ? TouchIndex : TouchIndexAux).Position + offset;
    // Has to be set before `JudgeTwoFingers`, which may clear it, and before `PanPosition` takes
    // the new place. A single finger then pans at once, while two without `DoublePan` leave the
    // gesture to pinch and twist.
    Operating = IsNonZero(position - PanPosition);
    if (TouchIndex == kNoTouch || TouchIndexAux == kNoTouch)
        Operations = kOperationsToPan;
    else if (DoublePan)
        JudgeTwoFingers();
    else
        Operations = 0;
    PanPosition = position;
}

void GamePan::MarkStarts() {
    start0 = Touch(0).Position;
    start1 = Touch(1).Position;
}

// When the first finger lifts, `offset` lets the second carry on from where that was.
void GamePan::TakeAndDropTouches() {
    const bool startedHere = ContainPoint(Touch(0).StartPosition);
    if (Touch(0).Status == Status::End) {
        TouchIndex = kNoTouch;
        // With the first finger lifted at (300, 200) and the second at (500, 200), the offset is
        // (-200, 0), so the pan goes on from (300, 200) without a jump.
        if (TouchIndexAux != kNoTouch) offset = Touch(0).Position - Touch(1).Position;
    } else if (Touch(0).Status == Status::Start && startedHere) {
        TouchIndex = 0;
        offset = {};
        MarkStarts();
    }
    if (Touch(1).Status == Status::End) {
        TouchIndexAux = kNoTouch;
    } else if (Touch(1).Status == Status::Start && startedHere) {
        TouchIndexAux = 1;
        MarkStarts();
    }
}

void GamePan::JudgeTwoFingers() {
    constexpr float kTogether = 0.8f, kPinchPauseSeconds = 1;
    if (negTimeout > 0) {
        MarkStarts();
        offset = {};
    } else {
        start0 = Lerp(start0, Touch(0).Position, kEasingRate * Clock::Delta());
        start1 = Lerp(start1, Touch(1).Position, kEasingRate * Clock::Delta());
        if (IsNonZero(offset)) offset = start0 - start1;
    }
    // Compares the directions in which the fingers move away from their trailing start points: 1
    // is the same way, -1 opposite. At 0.8 they may differ by about 37 degrees and still pan;
    // below 0 it counts as a pinch and stops panning for a second.
    const float agreement = Dot((Touch(0).Position - start0).Normalized(), (Touch(1).Position - start1).Normalized());
    if (agreement < kTogether) Operating = false;
    if (agreement < 0) negTimeout = kPinchPauseSeconds;
    if (Operations == 0) {
        MarkStarts();
        offset = {};
    }
}

}  // namespace Veltrane::inline Hero::inline Input20::Mobile
