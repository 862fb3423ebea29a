#pragma once

#include "engine/render/fwd.h"
#include "game/camerakit/effects/noise.h"

namespace Veltrane::inline Hero::EffectOfCam {

/// The kinds of effect that can be made by number.
enum class GameCamType : int { Explosion, Stomp, Earthquake, Yes, No, FireKick, SprintShake };

/// A short movement laid over the camera's pose. Times are seconds.
class GameCameraEff : public Component {
public:
    enum class FadeState : int { FadeIn, Full, FadeOut };

    bool Loop = false;
    float Length = 1, FadeIn = 0.5f, FadeOut = 0.5f;

    bool Playing() const { return playing; }
    FadeState CurrentFade() const { return fadeState; }
    /// Also restarts it.
    void Play();
    void Stop();
    /// Takes it off the controller's list.
    void Delete();
    void PostUpdate();

    virtual void Init();
    virtual void OnPlay() {}
    virtual void OnStop() {}
    virtual void OnUpdate() {}

    void OnStart() override;

protected:
    SceneObject& Eye() const;
    /// `value` as far as it has faded in or out.
    float Faded(float value) const;
    /// What a spring's displacement is multiplied by.
    float PushWeight(float displacement) const { return fadeState == FadeState::Full ? 1 : Faded(displacement); }
    /// Takes last frame's `diff` off the camera's angles and puts `offset` on.
    void ReplaceTilt(Vec3& diff, Vec3 offset) const;

    float timeout = 0, timeoutNormalized = 0, fadeInNormalized = 0, fadeOutNormalized = 0;
    FadeState fadeState = FadeState::FadeIn;
    Ref<Camera> viewCamera;

private:
    bool playing = false;
};

/// Keeps the effects on the camera's object. They move the camera only where somebody calls `PostUpdate`.
class EffController : public Component {
public:
    static constexpr int kOrder = -55;

    static Ref<EffController> Instance();

    /// The T on this object, added and registered if there is none.
    template <class T>
    Ref<T> Create() {
        if (const Ref<T> existing = Get<T>()) return existing;
        T& effect = Object().Add<T>();
        Register(effect);
        effect.Init();
        return effect;
    }
    /// Empty for an unknown kind.
    Ref<GameCameraEff> Create(GameCamType effectType);
    void Register(const Ref<GameCameraEff>& cameraEffect);
    void Delete(const Ref<GameCameraEff>& cameraEffect) { RemoveFirst(effects, cameraEffect); }
    void StopAll();
    /// Once a frame, after the camera has been placed.
    void PostUpdate();

private:
    void OnCreate() override;

    std::vector<Ref<GameCameraEff>> effects;
};

/// An effect that is driven by a spring.
class SpringEffect : public GameCameraEff {
public:
    float Mass = 0, Distance = 0, Strength = 0, Damping = 0;

    void OnPlay() override { spring.Setup(Mass, Distance, Strength, Damping); }

protected:
    GameSpringCore spring;
};

/// A shake, and a push along the line to the blast.
class GameExplosionGameFXCore : public SpringEffect {
public:
    Vec3 position;
    float Size = 1, Speed = 10;

    void OnPlay() override;
    void OnUpdate() override;

private:
    float size = 0;  ///< The shake's strength in this frame.
    Vec3 v0, diff;
};

/// A vertical bounce.
class GameStompCore : public SpringEffect {
public:
    void OnUpdate() override;
};

/// The dip of a landing.
class HeroFallCore : public SpringEffect {
public:
    float Force = 0;
    int ForceFrames = 0;
    float ImpactVelocity = 0;

    void Init() override;
    void OnPlay() override;
    void OnUpdate() override;

private:
    int frameCounter = 0;
    float DistanceMax = 0;  ///< The deepest dip that this impact allows.
};

/// A shake of `Size` degrees.
class ShakeEffect : public GameCameraEff {
public:
    float Size = 1, Speed = 10;

    void OnPlay() override { diff = {}; }
    void OnUpdate() override;

private:
    float size = 0;
    Vec3 diff;
};
class GameEarthQuakeCore : public ShakeEffect {};
class GameSprintShakeCore : public ShakeEffect {};

/// A swing to and fro, during which the camera is held in its place.
class SwingEffect : public GameCameraEff {
public:
    float Angle = 1, Speed = 10;

    void OnPlay() override;
    void OnUpdate() override;

private:
    virtual void TurnBy(float degrees) = 0;

    float diff = 0, size = 0;
    Vec3 origPos, currPos;
};
class GameCamYes : public SwingEffect {
    void TurnBy(float degrees) override;
};
class GameNoCore : public SwingEffect {
    void TurnBy(float degrees) override;
};

/// Recoil: the view rises over `KickTime` and settles over the rest of its length.
class GameFireKickCore : public GameCameraEff {
public:
    float KickTime = 0, KickAngle = 0;

    void OnPlay() override;
    void OnUpdate() override;

private:
    Vec3 diff;
};

}  // namespace Veltrane::inline Hero::EffectOfCam
