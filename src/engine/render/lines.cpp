/*
 * Turns lines, trails and lightning into strips of quads that face the camera. Each view works out
 * a path of world points, and the shared base class widens it into a ribbon. A line takes its
 * points as given, a trail records its object's positions in the late frame step, and a bolt keeps
 * two ends and a countdown and makes up its kinks in each draw from a seed. Drawing changes
 * nothing in a view, so submitting it twice in a frame gives the same path.
 */
#include "engine/render/lines.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/render/builtin_textures.h"
#include "engine/render/draw_list.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float kForkReach = 0.3f;  ///< Of a bolt's length.

/// A way from `from` to `to` whose every stretch is kinked in the middle, several times over.
std::vector<Vec3> Zigzagged(Vec3 from, Vec3 to, int halvings, float jaggedness, Dice& dice) {
    // Each pass adds one point to every stretch, so 5 halvings give 32 stretches and 33 points,
    // while both ends stay exact. The push is a share of the stretch's own length; the factor of
    // 1, 1.5, 2 and so on keeps the later, finer kinks visible.
    std::vector<Vec3> points{from, to};
    for (int pass = 0; pass < halvings; ++pass) {
        std::vector<Vec3> finer{from};
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Vec3 stretch = points[i] - points[i - 1];
            const float wander = stretch.Length() * jaggedness * (1 + 0.5f * static_cast<float>(pass));
            finer.push_back(points[i] - stretch / 2 + Across(dice.InBall(), stretch) * wander);
            finer.push_back(points[i]);
        }
        points = std::move(finer);
    }
    return points;
}

const Material& BoltMaterial() {
    static const Material glow{.shading = Shading::Unlit, .blend = Blend::Additive, .texture = BuiltinTextures::Beam()};
    return glow;
}

}  // namespace

// Grows by the full width, though a ribbon reaches only half of it to each side, because AddRibbon
// may double that at a corner: a width of 0.1 reaches 0.05, or 0.1 at most. Without points the box
// is a single spot at the object.
Bounds RibbonView::BoundsAround(std::span<const Vec3> worldPoints) const {
    if (worldPoints.empty()) return {Object().Position(), Object().Position()};
    Bounds bounds = Bounds::Empty();
    for (const Vec3 point : worldPoints) bounds.Include(point);
    return bounds.Grown(std::max(startWidth, endWidth));
}

void RibbonView::AddRibbon(DrawList& list, std::span<const Vec3> worldPoints, float widthScale, float alpha) const {
    constexpr float kWidestCorner = 2;
    std::vector<Vec3> path(worldPoints.begin(), worldPoints.end());
    // Equal neighbours would make a stretch without a direction, and a path of nothing else would
    // have a length of 0 to divide by.
    path.erase(std::unique(path.begin(), path.end(), [](Vec3 a, Vec3 b) { return (a - b).IsZero(); }), path.end());
    if (path.size() < 2) return;
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);

    const auto sideOf = [&](std::size_t stretch, Vec3 at) {
        return Cross((path[stretch + 1] - path[stretch]).Normalized(), list.SightLine(at)).Normalized();
    };
    float travelled = 0;
    std::array<StreamVertex, 2> last;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The stretches on both sides of the point. An end has just one, used twice: three points
        // give the pairs 0 and 0, 0 and 1, 1 and 1.
        const std::size_t before = i == 0 ? 0 : i - 1, after = std::min(i, path.size() - 2);
        travelled += Distance(path[before], path[i]);
        const float along = travelled / length;
        // A corner is mitred, so that the ribbon keeps its width on both sides of it.
        const Vec3 incoming = sideOf(before, path[i]);
        const Vec3 mitre = (incoming + sideOf(after, path[i])).Normalized();
        // A right-angled bend widens the ribbon 1.41 times. The limit of 2, reached at a bend of
        // 120 degrees, keeps sharper corners from growing into spikes.
        const Vec3 side = mitre * (Mix(startWidth, endWidth, along) * widthScale / 2 /
                                   std::max(Dot(mitre, incoming), 1 / kWidestCorner));
        const Color color = Mix(startColor, endColor, along) * Colors::kWhite.WithAlpha(alpha);
        const std::array<StreamVertex, 2> edge{
            {{path[i] - side, {along, 0}, color}, {path[i] + side, {along, 1}, color}}};
        if (i > 0) list.AddQuad({last[0], last[1], edge[1], edge[0]});
        last = edge;
    }
}

std::vector<Vec3> LineView::WorldPoints() const {
    std::vector<Vec3> world = points;
    if (!worldSpace) {
        for (Vec3& point : world) point = Object().ToWorld(point);
    }
    return world;
}

Bounds LineView::WorldBounds() const { return BoundsAround(WorldPoints()); }

void LineView::Submit(DrawList& list) const {
    list.BeginQuads(MaterialOr(PlainQuadMaterial()));
    AddRibbon(list, WorldPoints());
}

void TrailView::Clear() { points.clear(); }

void TrailView::OnLateFrame() {
    const float now = Clock::Now();
    // Old points go before a new one is added at the back, which keeps the list oldest first, as
    // Path needs. This runs even when not emitting, so that a stopped trail still dies away.
    std::erase_if(points, [&](const Point& point) { return now - point.time > seconds; });
    const Vec3 here = Object().Position();
    if (emitting && (points.empty() || Distance(points.back().position, here) >= minSpacing)) {
        points.push_back({here, now});
    }
}

void TrailView::OnDisable() {
    View::OnDisable();
    Clear();
}

std::vector<Vec3> TrailView::Path() const {
    std::vector<Vec3> path;
    // The object itself leads, since the newest recorded point may lie up to `minSpacing` behind
    // it.
    if (emitting) path.push_back(Object().Position());
    for (auto point = points.rbegin(); point != points.rend(); ++point) path.push_back(point->position);
    return path;
}

Bounds TrailView::WorldBounds() const { return BoundsAround(Path()); }

void TrailView::Submit(DrawList& list) const {
    list.BeginQuads(MaterialOr(PlainQuadMaterial()));
    AddRibbon(list, Path());
}

BoltView::BoltView() {
    startWidth = 0.35f;
    endWidth = 0.7f;
    startColor = endColor = {0.75f, 0.95f, 1.5f};
}

void BoltView::Strike(Vec3 from, Vec3 to) {
    start = from;
    end = to;
    secondsLeft = seconds;
    // Part of the seed in Submit, so that each strike gets its own shape.
    ++strikes;
}

void BoltView::OnFrame() { secondsLeft = std::max(secondsLeft - Clock::Delta(), 0.f); }

Bounds BoltView::WorldBounds() const {
    return BoundsAround(std::array{start, end}).Grown(Distance(start, end) * kForkReach);
}

void BoltView::Submit(DrawList& list) const {
    constexpr int kTrunkHalvings = 5, kForkHalvings = 3;
    constexpr float kFlickersPerSecond = 20, kForkWidth = 0.45f, kFadeShare = 0.4f;
    if (!IsShowing()) return;
    // The same seed gives the same bolt, so a shape holds for a twentieth of a second whatever the
    // frame rate. The strike fills the high half and the flicker step the low one: with 0.32 s
    // left the step is 6.
    Dice dice(std::uint64_t{strikes} << 32 | FloorInt(secondsLeft * kFlickersPerSecond));
    // Fades over the last 0.4 of the time, which is 0.18 s of the default 0.45.
    const float alpha = Fraction(0, seconds * kFadeShare, secondsLeft);
    const std::vector<Vec3> trunk = Zigzagged(start, end, kTrunkHalvings, jaggedness, dice);
    list.BeginQuads(MaterialOr(BoltMaterial()));
    AddRibbon(list, trunk, 1, alpha);
    for (int fork = 0; fork < forks; ++fork) {
        const Vec3 root = dice.Pick(trunk);
        // A fork covers 0.3 of the way left to the end, bent at random: rooted 10 metres away, it
        // heads 3 metres onward with up to 1.8 metres of deflection.
        const Vec3 reach = (end - root + dice.Direction() * (Distance(root, end) * 0.6f)) * kForkReach;
        AddRibbon(list, Zigzagged(root, root + reach, kForkHalvings, 2 * jaggedness, dice), kForkWidth, alpha);
    }
}

}  // namespace Engine
