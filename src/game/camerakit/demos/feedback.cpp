/*
 * Shows the effects of combat: a health bar made of two pictures, a blood overlay that fades with
 * a timer, and sparks played at a given point.
 */
#include "game/camerakit/demos/feedback.h"

#include "engine/render/particles.h"
#include "engine/ui/graphics.h"
#include "engine/ui/gui.h"

namespace Veltrane::inline Hero::inline GameExtras {
namespace {

constexpr Vec2 kBarSize{50, 200};
constexpr float kFullHealth = 100, kLeastHealth = 0.1f, kMostShortening = 5;

}  // namespace

void GameHPBar::SetHealth(float newHealth) { health = newHealth < 0 ? kLeastHealth : newHealth; }

Rect GameHPBar::EmptyArea() const {
    const Vec2 corner = Vec2{PosX, PosY} * Screen::Size();
    return {corner.x, corner.y, kBarSize.x, kBarSize.y};
}

Rect GameHPBar::FullArea() const {
    // At health 50 the picture starts 100 pixels down and is 100 - 2.5 = 97.5 high, so the bar
    // sinks from the top.
    const float share = health / kFullHealth;
    const float shortening = health > kLeastHealth ? kMostShortening * Saturate(1 - share) : 0;
    const Rect whole = EmptyArea();
    return {whole.x, whole.y + whole.height * (1 - share), whole.width, whole.height * share - shortening};
}

void GameHPBar::OnGui() {
    Gui::Picture(EmptyArea(), HealthBarEmpty);
    Gui::Picture(FullArea(), HealthBarFull);
}

void GameBloodScreenSplashCore::OnCreate() {
    LastCreated::OnCreate();
    bloodTexture = Get<UiText>();
}

void GameBloodScreenSplashCore::OnFrame() {
    // With 1 second left of a FadeoutTimer of 2 the alpha is half of MaxAlpha; once timeout is
    // below zero it stays at 0.
    bloodTexture->SetAlpha(Saturate(timeout / FadeoutTimer) * MaxAlpha);
    timeout -= Clock::Delta();
}

void GameSparksFX::OnCreate() {
    LastCreated::OnCreate();
    emmiters = Object().GetAllBelow<ParticleEmitter>();
}

void GameSparksFX::Emit(Vec3 pos) {
    // Moved first, so that the emitters start at the new place.
    Object().SetPosition(pos);
    for (const Ref<ParticleEmitter>& emitter : emmiters) emitter->Play();
}

}  // namespace Veltrane::inline Hero::inline GameExtras
