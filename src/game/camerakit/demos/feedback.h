#pragma once

#include "engine/render/fwd.h"
#include "engine/ui/fwd.h"
#include "game/game.h"

namespace Veltrane::inline Hero::inline GameExtras {

/// A component whose `Instance` is the last one created.
template <class T>
class LastCreated : public Component {
public:
    static Ref<T> Instance() { return *instance; }

    void OnCreate() override { *instance = static_cast<T*>(this); }

private:
    static inline RunStatic<Ref<T>> instance;
};

/// An upright bar that empties from the top.
class GameHPBar : public LastCreated<GameHPBar> {
public:
    float PosX = 0, PosY = 0;  ///< Its top left corner, as fractions of the screen.
    TexturePtr HealthBarFull, HealthBarEmpty;

    /// Out of 100.
    void SetHealth(float newHealth);
    float Health() const { return health; }
    Rect EmptyArea() const;
    Rect FullArea() const;

private:
    void OnGui() override;

    float health = 0;
};

/// Flashes the text on its object, which then fades.
class GameBloodScreenSplashCore : public LastCreated<GameBloodScreenSplashCore> {
public:
    float FadeoutTimer = 1, MaxAlpha = 0.5f;

    void Hit() { timeout = FadeoutTimer; }

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<UiText> bloodTexture;
    float timeout = 0;
};

class GameSparksFX : public LastCreated<GameSparksFX> {
public:
    void Emit(Vec3 pos);

private:
    void OnCreate() override;

    std::vector<Ref<ParticleEmitter>> emmiters;
};

/// Its particles run all the time, wherever it was last put.
class GameWaterSprayFX : public LastCreated<GameWaterSprayFX> {
public:
    void Emit(Vec3 pos) { Object().SetPosition(pos); }
};

}  // namespace Veltrane::inline Hero::inline GameExtras
