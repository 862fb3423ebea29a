#pragma once

#include "engine/input/input.h"
#include "game/camerakit/fwd.h"

namespace Veltrane::inline Hero::inline Input20::Mobile {

enum class GameTouchStatusCore : int { Invalid, Start, Stationary, Moving, End };
enum class MouseStatus : int { StartDown, Down, Up, None };

/// Follows one finger. Positions are pixels from the bottom left.
class GameSimTouchCore {
public:
    static constexpr Key SimulationKey = Key::LeftAlt;  ///< Holds the second finger while the mouse stands in.

    int FingerId = 0;
    Vec2 Position, StartPosition;
    GameTouchStatusCore Status = GameTouchStatusCore::Invalid;
    int TapCount = 0;
    float DeltaTime = 0;
    Vec2 DeltaPosition;  ///< Since the start or the last recognised move, not since the last frame.
    float TapTimeWindow = 0.3f;
    float PressTime = 0;
    float MoveThreshold = 0.5f;

    explicit GameSimTouchCore(int fingerId) : FingerId(fingerId) {}

    bool IsActive() const { return Status != GameTouchStatusCore::Invalid; }
    void ScanInput() { UpdateTouchInput(); }
    void UpdateTouchInput();
    /// The same from the mouse.
    void UpdateTouchSim();
    static std::optional<Finger> GetTouchByID(int id);
    MouseStatus GetMouseStatus();

private:
    void Begin();
    void Continue();
    void Lapse();

    Vec2 lastPosition;
    float tapTimeout = 0;
    MouseStatus lastMouseStatus = MouseStatus::None;
};

/// One record for each tracked finger.
class GameTouchProcessorCore {
public:
    explicit GameTouchProcessorCore(int numberOfTouches);

    const std::vector<GameSimTouchCore>& GetTouches() const { return touches; }
    int GetTouchCount() const { return Count(touches); }
    int GetActiveTouchCount() const;
    const GameSimTouchCore& GetTouch(int index) const { return touches.at(index); }
    void ScanInput();
    /// Touches have no debug view.
    void ShowDebug(bool) const {}

private:
    std::vector<GameSimTouchCore> touches;
};

}  // namespace Veltrane::inline Hero::inline Input20::Mobile
