#pragma once

#include <array>

#include "engine/input/keys.h"
#include "engine/physics/body.h"
#include "engine/render/fwd.h"
#include "engine/render/particles.h"
#include "engine/ui/fwd.h"
#include "game/game.h"

// Small components for trying things out.
namespace Veltrane {

/// Walks toward a target. Without a body it steps in its own axes, so it gets there only while it is not turned.
class PlayerTesting : public Component {
public:
    Ref<Body> rb;
    Ref<SceneObject> target;
    float speed = 2;
    bool isRb = false;

private:
    void OnFrame() override;
    void OnPhysicsStep() override;
    Vec3 StepFrom(Vec3 position) const;
};

/// Its key works in every build: put it in a scene only for developers.
class PlayerKiller : public Component {
public:
    Ref<SceneObject> KillButton;
    Key KillKey = Key::KeypadMinus;

    void KillPlayer();

private:
    void OnCreate() override { KillButton->SetActive(Run::Settings().development); }
    void OnFrame() override;
};

/// Fades a skinned mesh out.
class GameTesting : public Component {
public:
    float fadeDuration = 1;
    Ref<SkinnedView> skinnedMeshRenderer;

    void StartFade() { isFading = true; }

private:
    void OnStart() override;
    void OnFrame() override;

    MaterialPtr material;
    Color originalColor, fadedColor;
    bool isFading = false;
    float currentFadeTime = 0;
};

/// Draws the particles of an emitter toward a target as their life runs out.
class TestingDemo : public Component {
public:
    static constexpr int kMostParticles = 1000;

    Ref<SceneObject> Target;
    Ref<ParticleEmitter> system;  ///< That of its own object unless it is set.
    /// Where the live particles are read to and written back from, shared by every instance.
    static inline RunStatic<std::array<Particle, kMostParticles>> particles;
    int count = 0;  ///< Particles moved in this frame.

private:
    void OnStart() override;
    void OnFrame() override;
};

class Testing3 : public Component {
private:
    void OnDisable() override { Log::Error("123"); }
};

/// Floods the message feed, and spins two rects by a fixed angle in each frame.
class TestUI : public Component {
public:
    Ref<UiRect> UIObject, UIObjectOnCanvas;
    bool work = false, rotate = false, rotateCanvas = false;

    void Work() { work = !work; }
    void Rotate() { rotate = !rotate; }
    void RotateCanvas() { rotateCanvas = !rotateCanvas; }

private:
    void OnFrame() override;

    float timer = 0;
};

/// Makes many copies of a template, and switches a hundred of them over in each frame.
class Spawner : public Component {
public:
    int count = 10'000;
    Ref<SceneObject> m_Prefab;
    std::vector<Ref<SceneObject>> m_Objects;

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace Veltrane
