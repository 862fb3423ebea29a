// What needs no graphics device.

#include <ranges>

#include "engine/render/camera.h"
#include "engine/render/cloth.h"
#include "engine/render/coarse_mesh.h"
#include "engine/render/debug_draw.h"
#include "engine/render/lines.h"
#include "engine/render/mesh.h"
#include "engine/render/occlusion.h"
#include "engine/render/overlay.h"
#include "engine/render/particles.h"
#include "engine/render/texture.h"
#include "engine/render/viewpoint.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using ViewsTest = EngineTest;

TEST_F(ViewsTest, TrianglesFaceTheWayOfTheirNormalsAlsoWhenMirrored) {
    for (const MeshPtr& shape : {Primitives::Cube(), Primitives::Sphere(), Primitives::Quad(), Primitives::Plane()}) {
        Mesh mesh = *shape;
        // The copy is scaled by -2 along x, which mirrors it. Mirroring reverses the order in
        // which a triangle's corners run, so unless Append makes up for that, the cross product
        // below points against the copy's normals.
        mesh.Append(*shape, Mat4::Compose({5, 0, 0}, Quat::FromYaw(30), {-2, 1, 3}));
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]];
            const Vec3 front = Cross(b.position - a.position, mesh.vertices[mesh.indices[i + 2]].position - a.position);
            // The bound lies a hair under zero so that a triangle without area, whose cross
            // product is zero, or a rounding error does not fail.
            ASSERT_GT(Dot(front, a.normal), -1e-6f);
        }
    }
    EXPECT_TRUE(Near(Primitives::Plane()->vertices[0].normal, kUp));
    EXPECT_TRUE(Near(Primitives::Quad()->vertices[0].normal, -kForward));
}

TEST_F(ViewsTest, AVertexNormalKeepsItsDirectionInThirtyTwoBits) {
    const Vec3 directions[] = {kUp, -kUp, kRight, -kForward, Vec3{1, 1, 1}.Normalized(), Vec3{-0.3f, 0.8f, -0.52f}};
    for (const Vec3 direction : directions) {
        const Vec3 kept = PackedNormal(direction);
        EXPECT_TRUE(Near(kept, direction, 1.5e-3f)) << direction.x << " " << direction.y << " " << direction.z;
    }
    EXPECT_EQ(Vec3(PackedNormal(-kForward)), -kForward) << "the axes are exact";
    // Packing does not normalize: a component beyond the range is cut to it on its own, so (3, -2,
    // 0) becomes (1, -1, 0) and its direction changes. Callers need to pass unit vectors.
    EXPECT_TRUE(Near(PackedNormal({3, -2, 0}), {1, -1, 0})) << "clamped";
    // A default one unpacks to the zero vector, which is no direction.
    EXPECT_EQ(Vec3(PackedNormal()), Vec3{});
}

TEST_F(ViewsTest, PixelBlocksCountRowsFromTheBottomAndStayInside) {
    Texture texture(4, 3);
    const Rgba8 red{255, 0, 0}, blue{0, 0, 255};
    // One column wide and two rows high from (3, 1): the first colour goes to row 1 and the second
    // to row 2 above it.
    texture.SetBlock(3, 1, 1, 2, std::array{red, blue});
    EXPECT_EQ(texture.Pixel(3, 2), blue);
    EXPECT_EQ(texture.Block(2, 1, 2, 1).back(), red);
    // Columns 3 and 4 are asked for and the last one is 3: a block that starts inside but runs
    // over the edge throws rather than being cut short.
    EXPECT_THROW(texture.Block(3, 0, 2, 1), Failure);
    EXPECT_THROW(texture.SetPixel(0, -1, red), Failure);
    // The pixel is within bounds here; it is being a render target that makes the read throw.
    EXPECT_THROW(Texture::RenderTarget(2, 2)->Pixel(0, 0), Failure);
    // A file that cannot be written is reported by the return value, not by a throw as above.
    EXPECT_FALSE(texture.SavePng(settings.dataFolder + "/no/such/folder.png"));
}

TEST_F(ViewsTest, CameraConversionsAgreeInBothProjections) {
    Screen::SetSize(800, 400);
    Camera& camera = Spawn<Camera>();
    camera.Object().SetPose({10, 5, -3}, Quat::FromAngles(20, 90, 0));
    // In the camera's own axes: 1 to the right, 2 up and 10 ahead. The camera is pitched and
    // turned, so a mix-up of its axes with the world's would show.
    const Vec3 point = camera.Object().ToWorld({1, 2, 10});
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 screen = camera.WorldToScreen(point);
        EXPECT_GT(screen.x, 400);
        // The middle of the screen is 200 and so is half its height. The point is 2 up, out of a
        // half height of 5 when orthographic, which gives 280, and of 10 * tan(30), about 5.77, in
        // perspective, which gives about 269.
        EXPECT_NEAR(screen.y, 200 + 200 * 2 / (orthographic ? 5 : 10 * std::tan(Radians(30))), 0.01f);
        EXPECT_TRUE(Near(camera.ScreenToWorld(screen), point));
        const Ray ray = camera.ScreenRay(screen.XY());
        // Measured from the ray's own origin, so that the check holds wherever each projection
        // starts its rays.
        EXPECT_TRUE(Near(ray.At(Distance(ray.origin, point)), point));
        EXPECT_LT(camera.WorldToViewport(camera.Object().ToWorld({0, 0, -4})).z, 0);

        // In the order of the frustum's planes: left, right, bottom, top, near, far. Each point
        // lies beyond the plane of the same index, 90 being well outside the view at depth 10 in
        // both projections.
        const Vec3 beyond[] = {{-90, 0, 10}, {90, 0, 10}, {0, -90, 10}, {0, 90, 10}, {0, 0, 0.1f}, {0, 0, 1001}};
        for (int side = 0; side < 6; ++side) {
            // Distances are positive on the inner side of a plane.
            EXPECT_GT(camera.FrustumPlanes()[side].DistanceTo(point), 0);
            EXPECT_LT(camera.FrustumPlanes()[side].DistanceTo(camera.Object().ToWorld(beyond[side])), 0);
        }
    }
}

TEST_F(ViewsTest, OwnMaterialLeavesClonesAlone) {
    MeshView& view = Spawn<MeshView>([](MeshView& it) { it.SetMaterial(Material::Lit(Colors::kRed)); });
    MeshView& clone = *view.Object().Clone().Get<MeshView>();
    // The clone shares the material until this call gives it one of its own; writing through the
    // shared one would fade the original too.
    clone.OwnMaterial().color.a = 0.5f;
    EXPECT_EQ(view.SharedMaterial()->color.a, 1);
    // Asking again returns the same own material, with the changed alpha, not a fresh copy of the
    // shared one.
    EXPECT_EQ(clone.OwnMaterial().color, Colors::kRed.WithAlpha(0.5f));
    view.Object().SetActive(false);
    EXPECT_EQ(std::vector(View::Active().begin(), View::Active().end()), std::vector<View*>{&clone});
}

TEST_F(ViewsTest, ABurstComesWhereThePooledEffectWasPlacedAndPlayReachesChildren) {
    // With no speed a particle stays where it was born, so its position tells where the burst
    // came. With playOnEnable off, the child can have particles only through its parent's Play.
    const ParticleSettings burst{.playOnEnable = false, .burst = 5, .lifetime = 0.5f, .speed = 0};
    ParticleEmitter& emitter = Spawn<ParticleEmitter>([&](ParticleEmitter& it) { it.settings = burst; });
    const ParticleEmitter& child = emitter.Object().AddChild("Child").Add<ParticleEmitter>(burst);
    emitter.Play();
    // Moved after Play but before a frame runs, as when an effect is taken from a pool and then
    // placed: the burst has to wait for the frame.
    emitter.Object().SetPosition({7, 0, 0});
    RunFrames();
    // Moving the emitter back must not drag along the particles already born.
    emitter.Object().SetPosition({});
    RunFrames();
    ASSERT_EQ(Count(child.particles), 5);
    EXPECT_TRUE(Near(emitter.particles.at(0).position, {7, 0, 0}));
    RunSeconds(1.1f);
    EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(ViewsTest, ParticlesKeepTheirRateAndStandStillInAPauseUnlessSteppedByHand) {
    ParticleEmitter& emitter = Spawn<ParticleEmitter>(
        [](ParticleEmitter& it) { it.settings = {.loop = true, .perSecond = 20, .lifetime = 10}; });
    // Drawn from a copy of the shared dice, which tells the next number without using it up.
    const float next = Dice(Random::Shared()).Unit();
    // 20 a second for 2.52 s make 50.4, so 50 are born; the extra 0.02 s keeps the count off the
    // edge at which the fiftieth appears.
    RunSeconds(2.52f);
    EXPECT_EQ(Count(emitter.particles), 50);
    EXPECT_EQ(Random::Unit(), next) << "effects must not disturb the game's dice";
    Clock::SetTimeScale(0);
    RunSeconds(1);
    // The paused second above adds none, while 0.25 s by hand adds 5.
    emitter.Simulate(0.25f);
    EXPECT_EQ(Count(emitter.particles), 55);
    emitter.Stop();
    // Once stopped none are added, and with a lifetime of 10 s none have died yet either.
    emitter.Simulate(1);
    EXPECT_EQ(Count(emitter.particles), 55);
}

TEST_F(ViewsTest, ATrailForgetsOldPointsAndAllOfThemWhenPooled) {
    TrailView& trail = Spawn<TrailView>([](TrailView& it) { it.seconds = 0.25f; });
    for (int frame = 0; frame < 60; ++frame) {
        trail.Object().Move(kRight);
        RunFrames();
    }
    // At 1 m a frame and 60 frames a second, a quarter of a second of trail is 15 m long, out of
    // the 60 m travelled.
    EXPECT_NEAR(trail.WorldBounds().Size().x, 15, 1.5f);
    trail.Object().SetActive(false);
    EXPECT_EQ(trail.PointCount(), 0);
}

TEST_F(ViewsTest, ClothHangsFromItsPinsWithoutChangingTheSharedMesh) {
    const auto flap = std::make_shared<Mesh>();
    // Vertices 1 and 2 are the upper edge, from which the sheet hangs; 0 and 3 are free and start
    // out almost level with it.
    flap->AddQuad({0, -0.1f, -1}, {0, 0, 0}, {1, 0, 0}, {1, -0.1f, -1});
    const MeshView& view = Spawn<MeshView>([&](MeshView& it) { it.mesh = flap; });
    Cloth& cloth = view.Object().Add<Cloth>();
    RunSeconds(4);
    // The free corner has swung down to about its own distance, 1 m, straight below the pinned
    // corner.
    EXPECT_TRUE(Near(view.mesh->vertices[0].position, {0, -1, 0}, 0.05f));
    EXPECT_TRUE(Near(view.mesh->vertices[2].position, {1, 0, 0}));
    cloth.SetEnabled(false);
    // Switched off, the cloth leaves the view with the positions that the flap was built with.
    EXPECT_TRUE(Near(view.mesh->vertices[0].position, {0, -0.1f, -1}));
}

// A frame's motion is the sheet's to feel over all the steps that the frame takes, not over its first alone.
TEST_F(ViewsTest, ClothStreamsAsFarBehindAtAnyFrameRate) {
    const auto trailing = [&](float framesPerSecond, float metresPerSecond) {
        const auto flap = std::make_shared<Mesh>();
        flap->AddQuad({0, -1, 0}, {0, 0, 0}, {1, 0, 0}, {1, -1, 0});
        MeshView& view = Spawn<MeshView>([&](MeshView& it) { it.mesh = flap; });
        // Without flutter the sheets differ by frame rate and speed alone.
        view.Object().Add<Cloth>().flutter = 0;
        const float frameSeconds = 1 / framesPerSecond;
        float behind = 0;
        int samples = 0;
        for (float seconds = 0; seconds < 2; seconds += frameSeconds) {
            view.Object().Move(kForward * (metresPerSecond * frameSeconds));
            Loop::RunFrame(frameSeconds);
            // The first 1.5 s let the sheet swing out; the lag is averaged over the rest.
            if (seconds < 1.5f) continue;
            // The view moves along kForward, so a corner that trails has a negative z in the
            // mesh's own axes.
            behind -= view.mesh->vertices[0].position.z;
            ++samples;
        }
        view.Object().DestroyNow();
        return behind / static_cast<float>(samples);
    };
    for (const float speed : {3.f, 8.f, 20.f}) {
        const float atSixty = trailing(60, speed);
        // Guards the comparison below: for sheets that hardly trail, agreement would prove little.
        EXPECT_GT(atSixty, 0.1f) << speed;
        for (const float rate : {30.f, 120.f})
            EXPECT_NEAR(trailing(rate, speed), atSixty, 0.1f * atSixty) << speed << " m/s at " << rate;
    }
}

TEST_F(ViewsTest, AnOccluderHidesOnlyWhatIsWhollyBehindIt) {
    Occluders& occluders = Spawn<Occluders>();
    for (const float yaw : {0.f, 45.f, 180.f, 270.f}) {
        const Quat turn = Quat::FromYaw(yaw);
        occluders.boxes.clear();
        // Before turning, the box spans x from -10 to 10, y from 0 to 20 and z from 15 to 25. Box,
        // eye and target turn together, so the answers are the same at each yaw.
        occluders.Add({turn * Vec3{0, 10, 20}, turn}, {20, 20, 10});
        const auto hides = [&](Vec3 eye, Vec3 center, LayerMask layers = kAllLayers) {
            return Horizon(turn * eye, layers).Hides(Bounds::Around(turn * center, kOne * 4));
        };
        EXPECT_TRUE(hides(kUp, {0, 2, 60})) << yaw;
        // The occluder is not on layer 9, so a horizon for that layer alone leaves it out.
        EXPECT_FALSE(hides(kUp, {0, 2, 60}, LayerBit(9)));
        EXPECT_FALSE(hides(kUp, {0, 2, 10})) << "in front";
        // The box's near corner is seen at a slope of 10 / 15, about 0.67. The target reaches from
        // 37 / 62, about 0.60, to 41 / 58, about 0.71, so a part of it shows.
        EXPECT_FALSE(hides(kUp, {39, 2, 60})) << "round the corner";
        // From 1 m up, the roof's near edge rises at 19 / 15, about 1.27, and the target's top at
        // 78 / 58, about 1.34: a strip shows over the roof.
        EXPECT_FALSE(hides(kUp, {0, 77, 60})) << "over the roof";
        EXPECT_FALSE(hides(kUp * 40, {0, 2, 60})) << "seen from above";
        EXPECT_FALSE(hides({0, 2, 20}, {0, 2, 60})) << "seen from inside";
    }
    // Close behind a long front, nearer than its far corners.
    occluders.boxes.clear();
    // The front's ends are some 35 m from the eye, further than the target 30 m ahead, though its
    // face is 18 m off. Judged by its far corners, it would wrongly count as behind the target.
    occluders.Add({{0, 10, 20}, {}}, {60, 20, 4});
    EXPECT_TRUE(Horizon(kUp, kAllLayers).Hides(Bounds::Around({0, 2, 30}, kOne * 4)));
    EXPECT_TRUE(Horizon(kUp, kAllLayers).Hides(Bounds::Around({-20, 2, 30}, kOne * 4)));
    EXPECT_FALSE(Horizon(kUp, kAllLayers).Hides(Bounds::Around({56, 2, 30}, kOne * 4))) << "seen past its end";
    // Walked out past the front and started again from the eye, as for the shadows of what the eye sees.
    Horizon again(kUp, kAllLayers);
    ASSERT_TRUE(again.Hides(Bounds::Around({0, 2, 30}, kOne * 4)));
    // The next box asked about is nearer than the last. Without starting again, the front already
    // passed would still count against it.
    again.Restart();
    EXPECT_FALSE(again.Hides(Bounds::Around({0, 2, 10}, kOne * 4))) << "in front, on the second walk";
    EXPECT_TRUE(again.Hides(Bounds::Around({0, 2, 30}, kOne * 4))) << "behind, on the second walk";
    // Only the occluders that come within the reach asked for count.
    EXPECT_TRUE(Horizon(kUp, kAllLayers, 18.1f).Hides(Bounds::Around({0, 2, 30}, kOne * 4)));
    EXPECT_FALSE(Horizon(kUp, kAllLayers, 17.9f).Hides(Bounds::Around({0, 2, 30}, kOne * 4))) << "beyond its reach";
}

TEST_F(ViewsTest, ACoarseMeshIsMadeOfTheMeshsOwnVerticesInItsParts) {
    Mesh ball = *Primitives::Sphere();
    const auto half = static_cast<std::uint32_t>(ball.indices.size() / 2);
    ball.parts = {{0, half}, {half, half}};
    for (Vertex& vertex : ball.vertices) {
        // Colours and bones change across the ball, so that joined vertices which mixed either
        // would be caught below.
        if (vertex.position.x > 0.2f) vertex.color = Rgba8(Colors::kRed);
        ball.skin.push_back({.bones = {static_cast<std::uint8_t>(vertex.position.y > 0 ? 1 : 0), 0, 0, 0}});
    }
    ball.inverseBindPoses = {Mat4{}, Mat4{}};

    const MeshPtr coarse = Coarsened(ball, 0.15f);
    ASSERT_TRUE(coarse);
    EXPECT_NO_THROW(coarse->Check());
    EXPECT_LT(coarse->indices.size(), ball.indices.size() * 3 / 4);
    ASSERT_EQ(coarse->parts.size(), 2u);
    // Coarsening must not empty a part or shift its triangles into the other.
    EXPECT_GT(coarse->parts[1].indexCount, 0u);
    EXPECT_EQ(coarse->inverseBindPoses.size(), 2u);
    // Each vertex left is one of the ball's, as it was.
    for (std::size_t at = 0; at < coarse->vertices.size(); ++at) {
        const Vertex& kept = coarse->vertices[at];
        const auto same = [&](std::size_t own) {
            const Vertex& vertex = ball.vertices[own];
            // Compared exactly: a vertex averaged from its neighbours would match none of the
            // ball's.
            return vertex.position == kept.position && vertex.color == kept.color &&
                   Vec3(vertex.normal) == Vec3(kept.normal) && ball.skin[own].bones == coarse->skin[at].bones;
        };
        const auto owns = std::views::iota(std::size_t{0}, ball.vertices.size());
        EXPECT_TRUE(std::ranges::any_of(owns, same)) << at;
    }
    // Every face of a cube faces its own way: nothing is joined, and there is no second mesh.
    EXPECT_FALSE(Coarsened(*Primitives::Cube(), 0.15f));
}

TEST_F(ViewsTest, WhatSpansLessThanAPixelIsToldFromWhatShows) {
    // 60 degrees high, 720 pixels: a metre a metre ahead spans some 624 pixels.
    const Quat turn = Quat::FromAngles(10, 35, 0);
    const Viewpoint eye = Viewpoint::Perspective({{5, 2, -7}, turn}, 60, 16.f / 9, 0.3f, 1000);
    const float perMetre = 360 / std::tan(Radians(30));
    // The sphere around a cube is the square root of 3 times as wide as its side, so a cube one
    // pixel wide at a metre spans about 1.73 pixels there, 1.08 at 1.6 m and 0.91 at 1.9 m.
    const float pebble = 1 / perMetre;  // Just over a pixel across its sphere when its nearest point is a metre off.
    struct Case {
        Vec3 ahead;  ///< Of the box's middle, in the eye's own axes.
        float size, least, most;
        const char* what;
    };
    const Case cases[] = {
        {{0, 0, 1}, pebble, 1.7f, 1.8f, "a pebble a metre ahead spans its sphere's width"},
        {{0, 0, 1.6f}, pebble, 1.02f, 1.1f, "a little further it still spans a pixel"},
        {{0, 0, 1.9f}, pebble, 0.9f, 0.98f, "further still it does not"},
        {{3, -2, 1.9f}, pebble, 0.9f, 0.98f, "off to the side, only the depth counts"},
        {{0, 0, 900}, 40, 45, 55, "a tower at the far end of the view"},
        {{0, 0, 0.5f}, 2, kInfinity, kInfinity, "a box around the eye"},
        {{0, 0, -50}, 0.01f, kInfinity, kInfinity, "behind the eye the volume decides"},
    };
    for (const Case& c : cases) {
        const Bounds box = Bounds::Around(eye.pose * c.ahead, kOne * c.size);
        const float pixels = eye.PixelsAcross(box, 720);
        // With infinity as both bounds, these two checks ask for exactly infinity.
        EXPECT_GE(pixels, c.least) << c.what;
        EXPECT_LE(pixels, c.most) << c.what;
    }
    // The infinite span keeps a box behind the eye from being dropped as too small; the planes are
    // what leave it out.
    EXPECT_FALSE(MayBeInside(eye.Planes(), Bounds::Around(eye.pose * Vec3{0, 0, -50}, kOne * 0.01f)));

    Viewpoint above = eye;
    above.orthographic = true;
    // Half of 720 pixels over a half height of 18 m is 20 pixels a metre, so a 0.1 m cube, 0.173 m
    // across its sphere, spans 3.46.
    above.halfSize = {32, 18};
    EXPECT_NEAR(above.PixelsAcross(Bounds::Around(above.pose * Vec3{0, 0, 500}, kOne * 0.1f), 720), 3.46f, 0.01f)
        << "a map's scale is the same at every depth";
}

TEST_F(ViewsTest, DebugLinesAndFacesLastTheirTime) {
    // Drawn while not shown, a line is not kept for later either.
    DebugDraw::Line({}, kUp);
    EXPECT_TRUE(DebugDraw::Segments().empty());
    DebugDraw::SetShown(true);
    DebugDraw::Line({}, kUp, {}, 1);
    DebugDraw::Box({}, kOne, {});
    // The line and the 12 edges of the box.
    EXPECT_EQ(Count(DebugDraw::Segments()), 13);
    DebugDraw::SolidBox({}, {2, 4, 6}, {}, Mat4::Compose({10, 0, 0}, {}, kOne));
    DebugDraw::Triangle({}, kUp, kRight, {}, 1);
    // The solid box gives 6 faces, first because it was drawn first, and the triangle one more.
    ASSERT_EQ(Count(DebugDraw::Fills()), 7);
    Bounds box = Bounds::Empty();
    for (const DebugDraw::Fill& face : DebugDraw::Fills().first(6)) {
        for (Vec3 corner : face.corners) box.Include(corner);
    }
    // The size (2, 4, 6) is halved to each side of the middle, which the matrix moves 10 along x.
    EXPECT_EQ(box.min, (Vec3{9, -2, -3}));
    EXPECT_EQ(box.max, (Vec3{11, 2, 3}));
    RunFrames();
    // What was given no time is gone after a frame; the line and the triangle given a second
    // remain.
    EXPECT_EQ(Count(DebugDraw::Segments()), 1);
    EXPECT_EQ(Count(DebugDraw::Fills()), 1);
    RunSeconds(1);
    EXPECT_TRUE(DebugDraw::Segments().empty());
    EXPECT_TRUE(DebugDraw::Fills().empty());
}

TEST_F(ViewsTest, TheOverlayJoinsWhatSharesAStyleOnlyWhereTheOrderCannotShow) {
    Overlay overlay;
    const OverlayStyle plate, label{.greyMix = 1};
    // The plates are 8 wide and 10 apart, so none touches another plate's label. Plates can
    // therefore all be drawn first and labels after them, in two batches.
    for (const float x : {0.f, 10.f, 20.f}) {
        overlay.AddRect(plate, {x, 0, 8, 8}, {}, {});
        overlay.AddRect(label, {x + 2, 2, 4, 4}, {}, {});
    }
    ASSERT_EQ(Count(overlay.Batches()), 2);
    // Six rectangles of four vertices make 24, numbered through for the whole overlay and not per
    // batch, so the last label ends at 23.
    EXPECT_EQ(overlay.Batches()[1].indices.back(), 23u);
    // This plate lies on the second label, which spans 12 to 16 across. Joined to the first batch
    // it would be drawn under that label, so it needs a third.
    overlay.AddRect(plate, {13, 3, 1, 1}, {}, {});
    EXPECT_EQ(Count(overlay.Batches()), 3);
}

}  // namespace
}  // namespace Engine
