/*
 * Paints the pictures of the touch controls and builds the displays that answer to the hero's
 * hits. Every picture comes from a function of a point, sampled once per pixel by Painted, with
 * discs and icons layered on top of that. The control pictures are registered as assets by name,
 * while the bar and kill pictures are painted as the displays are set up. HitFeedback links the
 * hero to the displays: it subscribes to his damage event once, copies his health to the bar each
 * frame, and sets off the splash and effects through their shared instances.
 */
#include "content/art/effects/effects.h"
#include "content/scenes/camera_demos/demo_parts.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "game/camerakit/demos/spawners.h"
#include "game/camerakit/input/touch_controls.h"
#include "game/hero/player/player.h"

namespace Content::CameraDemo {
namespace {

using namespace Palette;

constexpr int kIconPixels = 128;

/// `paint` gets the middle of each pixel, from 0 to 1 both ways.
TexturePtr Painted(int width, int height, const std::function<Color(Vec2)>& paint) {
    const auto texture = std::make_shared<Texture>(width, height);
    // The half pixel keeps samples off the edges: with a width of 50 they run from 0.01 to 0.99.
    const auto middle = [](int pixel, int of) { return (static_cast<float>(pixel) + 0.5f) / static_cast<float>(of); };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) texture->SetPixel(x, y, paint({middle(x, width), middle(y, height)}));
    return texture;
}

/// How much of a point an icon covers that takes up `size` of the square.
float IconCover(std::string_view icon, Vec2 point, float size) {
    // Scales about the middle of the square. With a size of 0.6, a point at 0.2 lands on 0 and one
    // at 0.8 on 1; whatever falls outside covers nothing. An empty name returns before any sprite
    // is looked up.
    const Vec2 at = (point - Vec2{0.5f, 0.5f}) / size + Vec2{0.5f, 0.5f};
    if (icon.empty() || !Rect{0, 0, 1, 1}.Contains(at)) return 0;
    const SpritePtr sprite = IconSprite(icon);
    const Vec2 pixel = sprite->region.Min() + at * sprite->region.Size();
    return sprite->texture->Pixel(FloorInt(pixel.x), FloorInt(pixel.y)).ToColor().a;
}

// The radius is 1 where the disc touches the square's sides. Rim and icon share one white, so the
// larger of their covers decides the mix instead of their sum.
Color DiscAt(Vec2 point, Color fill, std::string_view icon) {
    const float radius = (point - Vec2{0.5f, 0.5f}).Length() * 2;
    const Color color = Mix(fill, kWhite, std::max(Fraction(0.88f, 0.91f, radius), IconCover(icon, point, 0.6f)));
    // Fades from full at 0.97 to nothing at 1, which softens the edge. Multiplying by the colour's
    // own alpha keeps glassy fills see-through.
    return color.WithAlpha(color.a * Fraction(1, 0.97f, radius));
}

// The lambda copies the view of the icon's name, not its characters, so they must live as long as
// the definition does; string literals do.
void DefineDisc(const std::string& name, Color fill, std::string_view icon = {}) {
    Library::DefineAsset<Mobile::ControlTexture>("MobileResources/" + name, [=](Mobile::ControlTexture& texture) {
        texture.picture = Painted(kIconPixels, kIconPixels, [&](Vec2 point) { return DiscAt(point, fill, icon); });
    });
}

TexturePtr BarTexture(Color bottom, Color top) {
    return Painted(50, 200, [=](Vec2 point) {
        // At 50 pixels wide, this inks four columns on each side. The highlight is strongest at
        // the left and fades towards the right.
        return std::abs(point.x - 0.5f) > 0.42f ? kInk : Lighter(Mix(bottom, top, point.y), 0.25f * (1 - point.x));
    });
}

/// A worm over a zombie, beside their counts.
TexturePtr KillIcons() {
    return Painted(kIconPixels, 2 * kIconPixels, [](Vec2 point) {
        const bool worm = point.y > 0.5f;
        // Doubling and wrapping the height gives each half its own full disc: 0.75 becomes 1.5,
        // then 0.5, the middle of the upper one.
        return DiscAt({point.x, Wrap(point.y * 2, 1)}, worm ? kCoral : kForest, worm ? "bug" : "emoticon-devil");
    });
}

/// Shows what happens to the hero.
class HitFeedback : public Component {
public:
    // Must be set before OnStart, which subscribes through it.
    Ref<Player> hero;

private:
    void OnStart() override { hero->DamageEvent.Add(this, &HitFeedback::Show); }
    void OnFrame() override { GameHPBar::Instance()->SetHealth(100 * hero->Health->Current / hero->Health->Max); }
    void Show(float, Ref<GameActor> attacker) {
        GameBloodScreenSplashCore::Instance()->Hit();
        GameSparksFX::Instance()->Emit(hero->Object().Position() + kUp);
        // A hit may come without an attacker; the splash and sparks still play, and only the spray
        // needs one.
        if (attacker) GameWaterSprayFX::Instance()->Emit(attacker->Object().Position());
    }
};

}  // namespace

void DefineControlTextures() {
    const Color glass = kInk.WithAlpha(0.45f);
    DefineDisc("Ring", kInk.WithAlpha(0.25f));
    DefineDisc("Knob", kBrass);
    constexpr std::pair<const char*, const char*> kButtons[] = {
        {"Aim", "crosshairs"}, {"Fire", "flash"}, {"Jump", "arrow-up-bold"}, {"Sprint", "run"}};
    for (const auto& [name, icon] : kButtons) {
        DefineDisc(name, glass, icon);
        DefineDisc(Format("{}Pressed", name), kBrass, icon);
    }
}

void AddCombatDisplays(SceneObject& canvas, Player& hero) {
    SceneObject& displays = SceneObject::Create("Displays");
    displays.Add<HitFeedback>().hero = hero;
    auto& bar = displays.Add<GameHPBar>();
    bar.PosX = 0.02f;
    bar.PosY = 0.69f;
    bar.HealthBarFull = BarTexture(kWine, kRed);
    bar.HealthBarEmpty = BarTexture(kInk, kCharcoal);

    // The text starts at zero alpha, so it is unseen until its colour is given some.
    Ui::Text(canvas, "Splash", Ui::Filling(), "OUCH!",
             {.size = 220, .color = kRed.WithAlpha(0), .align = Side::kBottom})
        .Object()
        .Add<GameBloodScreenSplashCore>();

    UiText& counts = Ui::Text(canvas, "Kills", Ui::At(Side::kBottomLeft, {270, 54}, {160, 216}), "");
    auto& kills = counts.Object().Add<GameZombieTest>();
    kills.HUD = KillIcons();
    kills.Position = {0.08f, 0.73f};
    kills.Size = {0.07f, 0.24f};
    kills.Size2 = 0.075f;

    SceneObject& sparks = displays.AddChild("Sparks");
    AddEffect(sparks, "Sparks");
    // Has to follow AddEffect, which brings the emitters; otherwise the sparks would play as soon
    // as they are enabled.
    for (const Ref<ParticleEmitter>& emitter : sparks.GetAllBelow<ParticleEmitter>())
        emitter->settings.playOnEnable = false;
    sparks.Add<GameSparksFX>();
    // Placed 20 units below its parent, and its emitters keep their own settings, so anything it
    // gives off before being moved appears down there.
    SceneObject& spray = displays.AddChild("Spray", kUp * -20);
    AddEffect(spray, "Bubbles");
    spray.Add<GameWaterSprayFX>();
}

}  // namespace Content::CameraDemo
