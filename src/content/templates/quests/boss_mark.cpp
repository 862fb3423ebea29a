// The mark at a boss mission's door: a breathing ring of light on the ground, a beam that fades upward with bands
// climbing it, and the bosses' horned skull looking about over the hero's head. It is of the quest beacons' family,
// but taller, red and never still, so that it reads from a street away.
#include <cmath>
#include <numbers>

#include "content/art/kit/solids.h"
#include "content/templates/quests/quests.h"
#include "engine/render/camera.h"
#include "engine/render/view.h"
#include "engine/scene/clock.h"

namespace Content {
namespace {

using namespace Palette;

constexpr Color kGlow = kRed, kHotGlow = Hex(0xff8a6a);
constexpr int kSides = 28;
constexpr float kLift = 0.06f;  // Over the pavement, clear of its grain.
constexpr float kShaftHeight = 16, kRimRadius = 1.6f;
constexpr float kSigilHeight = 2.8f, kSigilScale = 2.2f;
constexpr int kBands = 3;
constexpr float kTau = 2 * std::numbers::pi_v<float>;

Ring Circle(float radius, float y) { return RingAtY(Oval(radius, radius, kSides), y); }

/// A flat ring between two radii, its colour blending from the inner edge to the outer.
Shape Annulus(float inner, float outer, Color innerColor, Color outerColor) {
    Shape annulus = Loft({Circle(inner, 0), Circle(outer, 0)}, false).TwoSided();
    for (Shape::Point& point : annulus.points) {
        const float across = (std::hypot(point.position.x, point.position.z) - inner) / (outer - inner);
        point.surface = Mix(innerColor, outerColor, across);
    }
    return annulus;
}

/// A low see-through wall that gathers the light at the foot of the beam, fading to nothing at its top.
Shape Foot() {
    constexpr float kRadius = 0.8f, kHeight = 1.4f, kAlpha = 0.3f;
    Shape foot = Loft({Circle(kRadius, 0), Circle(kRadius, kHeight)}, false).TwoSided();
    for (Shape::Point& point : foot.points) point.surface = kHotGlow.WithAlpha(point.position.y > 0 ? 0 : kAlpha);
    return foot;
}

/// A sheet of the beam, which is turned to face the camera: dense along its middle and fading to nothing at its sides
/// and its top. A lit column of even colour reads as a box; this reads as light.
Shape Beam(float halfWidth, float peakAlpha, Color middle, Color sides) {
    constexpr float kFadingShare = 0.65f;
    constexpr float kRows[] = {0, 0.5f, 1.5f, 3, 5, 8, 11, 13.5f, kShaftHeight};
    constexpr int kColumns = 10;
    Shape beam;
    const auto column = [&](int i) { return halfWidth * (2 * static_cast<float>(i) / kColumns - 1); };
    for (int row = 0; row + 1 < std::ssize(kRows); ++row)
        for (int i = 0; i < kColumns; ++i)
            beam.Face({{column(i), kRows[row], 0},
                       {column(i), kRows[row + 1], 0},
                       {column(i + 1), kRows[row + 1], 0},
                       {column(i + 1), kRows[row], 0}});
    for (Shape::Point& point : beam.points) {
        const float across = std::abs(point.position.x) / halfWidth, up = point.position.y / kShaftHeight;
        const float side = 1 - across * across;
        const float fade = std::min((1 - up) / kFadingShare, 1.f);
        point.surface = Mix(middle, sides, across).WithAlpha(peakAlpha * side * fade);
    }
    return beam.TwoSided();
}

/// A short bright hoop that climbs the shaft.
Shape Band() {
    constexpr float kDepth = 0.14f, kRadius = 1.5f;
    Shape band = Loft({Circle(kRadius, 0), Circle(kRadius, kDepth)}, false).TwoSided();
    for (Shape::Point& point : band.points) point.surface = kHotGlow.WithAlpha(point.position.y > 0 ? 0.15f : 0.8f);
    return band;
}

/// A bright rim with a glow inside it and a haze outside.
Shape GroundGlow() {
    Shape glow = Annulus(0, kRimRadius - 0.15f, kGlow.WithAlpha(0.4f), kGlow.WithAlpha(0.12f));
    glow.Add(Annulus(kRimRadius - 0.15f, kRimRadius, kGlow.WithAlpha(0.5f), kHotGlow.WithAlpha(0.95f)));
    glow.Add(Annulus(kRimRadius, kRimRadius + 0.35f, kHotGlow.WithAlpha(0.6f), kGlow.WithAlpha(0)));
    return glow.Move({0, kLift, 0});
}

/// A broken ring around the rim.
Shape Dashes() {
    constexpr int kCount = 10;
    constexpr float kInner = 2.05f, kOuter = 2.3f, kShare = 0.55f;
    Shape dashes;
    for (int i = 0; i < kCount; ++i) {
        const float from = kTau * static_cast<float>(i) / kCount;
        const float to = from + kTau * kShare / kCount;
        const auto at = [](float angle, float radius) {
            return Vec3{std::cos(angle) * radius, 0, std::sin(angle) * radius};
        };
        dashes.Face({at(from, kInner), at(from, kOuter), at(to, kOuter), at(to, kInner)}, kHotGlow.WithAlpha(0.85f));
    }
    return dashes.TwoSided().Move({0, kLift + 0.005f, 0});
}

/// A horned skull of old bone with embers for eyes, half a metre high before scaling: every boss's sign.
Shape Sigil() {
    constexpr Color kSocket = Hex(0x2a1418), kHorn = Hex(0x3a2230);
    const Surface bone = Glowing(Hex(0xefe3c8), 0.3f), ember = Glowing(Hex(0xff5a3c));
    Shape skull = Ellipsoid({0.2f, 0.19f, 0.21f}, 14).Move({0, 0.1f, -0.01f}).Paint(bone);
    skull.Add(Ellipsoid({0.16f, 0.09f, 0.15f}, 12).Move({0, -0.02f, 0.04f}).Paint(bone));
    skull.Add(BevelBox({0.2f, 0.09f, 0.15f}, 0.03f).Move({0, -0.1f, 0.07f}).Paint(bone));
    skull.AddPair(Ellipsoid({0.058f, 0.05f, 0.035f}, 8).Move({0.075f, 0.03f, 0.175f}).Paint(kSocket));
    skull.AddPair(Gem(0.026f).Move({0.075f, 0.03f, 0.19f}).Paint(ember));
    skull.Add(Cone(0.03f, 0, 0.055f, 3).Turn({180, 0, 0}).Move({0, -0.02f, 0.2f}).Paint(kSocket));
    skull.Add(Box({0.15f, 0.012f, 0.01f}).Move({0, -0.1f, 0.148f}).Paint(kSocket));
    for (const float x : {-0.05f, 0.f, 0.05f})
        skull.Add(Box({0.008f, 0.06f, 0.01f}).Move({x, -0.1f, 0.149f}).Paint(kSocket));
    skull.AddPair(TaperTube({{0.15f, 0.17f, 0}, {0.27f, 0.22f, 0.02f}, {0.34f, 0.34f, 0.01f}, {0.33f, 0.48f, -0.03f}},
                            {0.055f, 0.042f, 0.026f, 0.004f}, 7)
                      .Paint(kHorn));
    skull.Add(Torus(0.36f, 0.025f, 24, 5).Turn({90, 0, 0}).Move({0, 0.1f, -0.12f}).Paint(ember));
    return skull.Smooth(40);
}

/// Keeps the mark alive: the beam faces the camera, the sigil looks about and bobs, the bands climb and fade, the
/// ground glow breathes and its dashes turn the other way.
class BossMarkMotion : public Component {
public:
    Ref<SceneObject> beam, sigil, ground, dashes;
    std::vector<Ref<MeshView>> bands;

private:
    void OnLateFrame() override {
        if (const Ref<Camera> camera = Camera::Main())
            beam->SetRotation(Quat::FromYaw(Heading(camera->Object().Position() - beam->Position())));
        constexpr float kSwing = 35, kSwingSeconds = 3.1f, kBob = 0.12f, kBobSeconds = 2.2f;
        constexpr float kBreathSeconds = 1.4f, kBreath = 0.06f, kDashTurnPerSecond = -25;
        constexpr float kClimbSeconds = 2.7f, kClimb = kShaftHeight * 0.7f;
        const float now = Clock::SceneNow();
        sigil->SetLocalPosition({0, kSigilHeight + kBob * std::sin(now * kTau / kBobSeconds), 0});
        sigil->SetRotation(beam->Rotation() * Quat::FromYaw(kSwing * std::sin(now * kTau / kSwingSeconds)));
        const float breath = 1 + kBreath * std::sin(now * kTau / kBreathSeconds);
        ground->SetLocalScale({breath, 1, breath});
        dashes->SetLocalAngles({0, now * kDashTurnPerSecond, 0});
        for (int i = 0; i < Count(bands); ++i) {
            const float climbed = std::fmod(now / kClimbSeconds + static_cast<float>(i) / kBands, 1.f);
            bands[i]->Object().SetLocalPosition({0, kLift + climbed * kClimb, 0});
            bands[i]->properties.SetColor(kColorProperty, Color{1, 1, 1, (1 - climbed) * std::min(climbed * 6, 1.f)});
        }
    }
};

}  // namespace

SceneObject& AddBossMark(SceneObject& parent) {
    const MaterialPtr light = Material::Unlit({}, nullptr, Blend::Alpha);
    const auto glow = [](SceneObject& object, MeshPtr mesh, MaterialPtr material) -> MeshView& {
        auto& view = object.Add<MeshView>(std::move(mesh), std::move(material));
        view.castShadows = false;
        return view;
    };
    SceneObject& mark = parent.AddChild("BossMark");
    auto& motion = mark.Add<BossMarkMotion>();
    glow(mark.AddChild("Foot"), Foot().ToMesh(), light);
    motion.beam = mark.AddChild("Beam");
    glow(*motion.beam, Beam(1.8f, 0.85f, Mix(kHotGlow, kGlow, 0.3f), kGlow).ToMesh(), light);
    // A brighter core that adds its light to whatever lies behind.
    glow(motion.beam->AddChild("Core"), Beam(0.7f, 0.7f, kHotGlow, kGlow).ToMesh(),
         Material::Unlit({}, nullptr, Blend::Additive));
    motion.ground = mark.AddChild("Ground");
    glow(*motion.ground, GroundGlow().ToMesh(), light);
    motion.dashes = mark.AddChild("Dashes");
    glow(*motion.dashes, Dashes().ToMesh(), light);
    const MeshPtr band = Band().ToMesh();
    for (int i = 0; i < kBands; ++i) motion.bands.emplace_back(glow(mark.AddChild("Band"), band, light));
    motion.sigil = mark.AddChild("Sigil", kUp * kSigilHeight);
    motion.sigil->SetLocalScale(kOne * kSigilScale);
    motion.sigil->Add<MeshView>(Sigil().ToMesh());
    return mark;
}

}  // namespace Content
