#pragma once

#include "engine/render/fwd.h"
#include "game/ui/fwd.h"

// Components that keep an object moving by themselves. Speeds are degrees a second. A spin that reaches 360 starts
// again at 0 and drops the rest.

namespace Veltrane {

/// Scales its object, in real time, whenever it is enabled: once, or there and back for ever.
class ScaleFx : public Component {
public:
    bool loop = false;
    float duration = 1;
    float startScaleValue = 1, endScaleValue = 1;

private:
    void OnStart() override { Play(); }
    void OnEnable() override { Play(); }
    void Play();
    void Return();

    Tween tween;
};

/// Spins about any of the local axes.
class RotateConfigFx : public Component {
public:
    float speedX = 50, speedY = 50, speedZ = 50;
    bool rotateX = false, rotateY = false, rotateZ = false;
    float x = 0, y = 0, z = 0;
    bool unTimeScale = false;

private:
    void OnFrame() override;
};

/// The same as `RotateConfigFx`.
class RotateEffect : public Component {
public:
    float xSpeed = 50, ySpeed = 50, zSpeed = 50;
    bool x = false, y = false, z = false;
    float xValue = 0, yValue = 0, zValue = 0;
    bool UntimeScale = false;

private:
    void OnFrame() override;
};

/// Spins about the local z axis, in real time.
class RotateFx : public Component {
public:
    float speed = 50;
    float z = 0;

private:
    void OnFrame() override;
};

class RotateFxConfig : public RotateFx {};

/// Spins about the world's vertical, in game time.
class Rotate : public Component {
private:
    void OnStart() override { angle = Object().Angles(); }
    void OnFrame() override;

    Vec3 angle;
};

/// Lets the clouds drift.
class SkyboxRotate : public Component {
private:
    void OnPhysicsStep() override;
};

class RunEffect : public Component {
public:
    Ref<ParticleEmitter> runEff;

    void PLay();
    void Stop();
};

/// Keeps the particles on its object moving while the game is paused.
class UnscaledTimeParticle : public Component {
private:
    void OnEnable() override;
    void OnFrame() override;

    Ref<ParticleEmitter> m_ParticleSystem;
};

struct GifImage {
    SpritePtr Frame;
    float Delay = 0;  ///< Real seconds.
};

/// Shows a sequence of sprites over and over.
class GifAnimator : public Component {
public:
    Ref<UiImage> m_TargetImage;
    std::vector<GifImage> m_Images;

private:
    void OnEnable() override { Restart(playing, SwitchFrame()); }
    void OnDisable() override { playing.Stop(); }
    Routine SwitchFrame();

    RoutineHandle playing;
};

/// Switches its object off `timeDelay` game seconds after each time it is switched on.
class TurnOffIn10sec : public Component {
public:
    float timeDelay = 5;

private:
    void OnEnable() override;
    void OnFrame() override;

    bool isTimerOn = false;
    float timer = 0;
};

/// Remembers where its object was created.
class ObjAwakePosition : public Component {
public:
    static constexpr int kOrder = -1;  ///< Before whatever folds the object away on waking.

    Vec3 awakePosition, awakeLocalPosition;

private:
    void OnCreate() override;
};

/// Beside a canvas scaler: matches the height, except on a screen at least twice as high as it is wide.
class FixCanvasScaler : public Component {
private:
    void OnCreate() override;

    Ref<UiScaler> canvasScaler;
};

/// Matches the height on wide screens and the width on squarer ones.
class CanvasResolution : public Component {
public:
    Ref<UiScaler> _canvasScaler;

    static float MatchFor(float aspect);

private:
    void OnFrame() override;
};

}  // namespace Veltrane
