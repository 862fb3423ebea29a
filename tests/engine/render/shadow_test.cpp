// How the shadow maps tell what stands still, which needs no graphics device.

#include <map>

#include "engine/render/gl/shadow_maps.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"
#include "support/engine_test.h"

namespace Engine::Gl {
namespace {

using ShadowTest = EngineTest;

TEST_F(ShadowTest, AMeshSettlesOnceItHasShownTheSameForLongEnough) {
    MeshView& view = SceneObject::Create("Crate").Add<MeshView>(Primitives::Cube());
    // One Stillness serves the whole test, so its count carries over from one change to the next.
    Stillness stillness;
    const auto draw = [&] {
        stillness.BeginDraw();
        return stillness.SettledState(view).has_value();
    };
    // True only if the settled state first appears on draw number kSettleDraws exactly. An earlier
    // draw that reports settled fails it, so a change that goes unnoticed is caught at the first
    // draw after it.
    const auto settles = [&] {
        for (int drawn = 1; drawn < Stillness::kSettleDraws; ++drawn) {
            if (draw()) return false;
        }
        return draw();
    };
    // Each change starts the count again: a move, a turn, another mesh, another material, an edit of the mesh.
    const std::function<void()> changes[] = {
        [&] { view.Object().Move({0.001f, 0, 0}); },
        [&] { view.Object().Turn(Quat::FromYaw(90)); },
        [&] { view.mesh = Primitives::Sphere(); },
        [&] { view.SetMaterial(Material::Lit()); },
        [&] {
            // The mesh is copied so that the edit does not touch the one Cube() hands out.
            view.mesh = std::make_shared<Mesh>(*Primitives::Cube());
            // This draw lets the new mesh be seen before it is edited. Without it the swap alone
            // would start the count again, and an edit that went unnoticed would still pass.
            draw();
            view.mesh->MarkChanged();
        },
    };
    EXPECT_TRUE(settles());
    for (std::size_t change = 0; change < std::size(changes); ++change) {
        changes[change]();
        EXPECT_TRUE(settles()) << change;
    }
    EXPECT_TRUE(draw()) << "still settled";
}

TEST_F(ShadowTest, OnlyPlainMeshesNearAtHandAreKept) {
    SceneObject& object = SceneObject::Create("Thing");
    MeshView& plain = object.Add<MeshView>(Primitives::Cube());
    EXPECT_TRUE(Stillness::Keeps(plain));
    EXPECT_FALSE(Stillness::Keeps(object.Add<SkinnedView>(Primitives::Cube()))) << "bent by bones";
    // A short draw distance rules a mesh out and a long one does not: 40 is refused and 400 is
    // kept, so the limit lies somewhere between.
    plain.drawDistance = 40;
    EXPECT_FALSE(Stillness::Keeps(plain)) << "comes and goes as the camera moves";
    plain.drawDistance = 400;
    EXPECT_TRUE(Stillness::Keeps(plain));
}

TEST_F(ShadowTest, TheSwayingTrianglesOfAPartAreTakenOutWithTheirOwnCorners) {
    Mesh mesh = *Primitives::Cube();
    const std::size_t still = mesh.indices.size();
    mesh.Append(*Primitives::Quad(), Mat4::Compose({0, 5, 0}));
    // Append puts the quad's corners after the cube's, so starting at the cube's vertex count
    // makes only the quad sway.
    for (std::size_t vertex = Primitives::Cube()->vertices.size(); vertex < mesh.vertices.size(); ++vertex)
        mesh.vertices[vertex].finish.sway = 200;
    // Each part is a first index and an index count: the cube's triangles are part 0, the quad's
    // part 1.
    mesh.parts = {{0, static_cast<std::uint32_t>(still)},
                  {static_cast<std::uint32_t>(still), static_cast<std::uint32_t>(mesh.indices.size() - still)}};

    // A part with nothing that sways gives null, not an empty mesh.
    EXPECT_EQ(SwayingTriangles(mesh, 0), nullptr);
    const MeshPtr swaying = SwayingTriangles(mesh, 1);
    ASSERT_NE(swaying, nullptr);
    // The indices are numbered afresh from zero, though in the whole mesh the quad's corners come
    // after the cube's. Its two triangles share two corners, so six indices need only four
    // vertices.
    ASSERT_EQ(swaying->indices, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
    ASSERT_EQ(swaying->vertices.size(), 4u);
    EXPECT_TRUE(Near(swaying->vertices[0].position, Primitives::Quad()->vertices[0].position + kUp * 5));
    EXPECT_EQ(swaying->vertices[3].finish.sway, 200);

    // A triangle with one stirring corner stirs; corners past the end are left to the device to refuse.
    mesh.vertices[mesh.indices[0]].finish.sway = 1;
    // This spoils the second triangle of part 0, which must then be left out, so only the first
    // triangle's three indices remain.
    mesh.indices[3] = 999;
    EXPECT_EQ(SwayingTriangles(mesh, 0)->indices.size(), 3u);
}

TEST_F(ShadowTest, TheSwayingTrianglesOfAMeshThatCanBeMadeAgainGoAndComeBackWithIt) {
    int remakes = 0;
    const auto make = [&remakes] {
        ++remakes;
        auto mesh = std::make_shared<Mesh>(*Primitives::Cube());
        mesh->Append(*Primitives::Quad(), Mat4::Compose({0, 5, 0}));
        for (std::size_t vertex = Primitives::Cube()->vertices.size(); vertex < mesh->vertices.size(); ++vertex)
            mesh->vertices[vertex].finish.sway = 200;
        return mesh;
    };
    const MeshPtr mesh = make();
    // Taken while the mesh still holds its vertices, to compare with what comes back later.
    const std::vector<Vertex> stirring = SwayingTriangles(*mesh, 0)->vertices;
    mesh->RemakeWhenAsked(make);
    mesh->LetGo();
    const MeshPtr swaying = mesh->Swaying(0);
    ASSERT_NE(swaying, nullptr) << "known without the vertices";
    EXPECT_FALSE(swaying->HoldsVertices());
    // The quad's two triangles make six indices; the count and the bounds must still be answered
    // with the vertices gone.
    EXPECT_EQ(swaying->Part(0).indexCount, 6u);
    EXPECT_TRUE(Near(swaying->LocalBounds().min, Primitives::Quad()->LocalBounds().min + kUp * 5));

    // Back with the mesh, made once; gone again once a device holds it, on its own; asked for alone, it brings the
    // mesh back with it.
    remakes = 0;
    // One call of the maker must fill both the mesh and the swaying mesh already handed out, which
    // stays the same object.
    mesh->Restore();
    EXPECT_EQ(remakes, 1);
    ASSERT_TRUE(swaying->HoldsVertices());
    EXPECT_EQ(swaying->vertices.size(), stirring.size());
    EXPECT_EQ(swaying->vertices[3].finish.sway, 200);
    EXPECT_EQ(mesh->Swaying(0), swaying);
    swaying->Uploaded();
    EXPECT_FALSE(swaying->HoldsVertices());
    mesh->Uploaded();
    EXPECT_FALSE(mesh->HoldsVertices());
    // Both have let their vertices go by now, so this needs a second call of the maker.
    swaying->Restore();
    EXPECT_EQ(remakes, 2);
    EXPECT_TRUE(mesh->HoldsVertices());
    EXPECT_EQ(swaying->indices, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
}

TEST_F(ShadowTest, AWindowThatMovesOwesWhatItNewlyCoversInPiecesThatDoNotWrap) {
    constexpr int kSide = 8;
    // How many times each texel of the window at `to` is covered by what it kept and the pieces that it owes.
    const auto coverage = [&](std::array<int, 2> from, std::array<int, 2> to) {
        // A texel missing from the map reads as zero, so a gap shows up as 0 and an overlap as 2;
        // both fail the test for exactly 1.
        std::map<std::pair<int, int>, int> times;
        const TexelRect before{from[0], from[1], from[0] + kSide, from[1] + kSide};
        for (int x = before.x0; x < before.x1; ++x) {
            for (int y = before.y0; y < before.y1; ++y) times[{x, y}] = 1;
        }
        for (const TexelRect& strip : Uncovered(from, to, kSide)) {
            for (const TexelRect& piece : WrappedPieces(strip, kSide)) {
                // The far edges are exclusive. A piece that starts at wrapped column 6 may be two
                // wide, since 6 + 2 = 8, but a third column would land back at 0.
                EXPECT_LE(Wrapped(piece.x0, kSide) + piece.x1 - piece.x0, kSide) << "wraps";
                EXPECT_LE(Wrapped(piece.y0, kSide) + piece.y1 - piece.y0, kSide) << "wraps";
                for (int x = piece.x0; x < piece.x1; ++x) {
                    for (int y = piece.y0; y < piece.y1; ++y) ++times[{x, y}];
                }
            }
        }
        bool once = true;
        for (int x = to[0]; x < to[0] + kSide; ++x) {
            for (int y = to[1]; y < to[1] + kSide; ++y) once = once && times[{x, y}] == 1;
        }
        return once;
    };
    // Besides short moves along one or both axes, these cover no move at all, where nothing is
    // owed, and moves of 20 and of exactly 8, where the windows share no texel and everything is
    // owed.
    const std::array<int, 2> moves[][2] = {{{0, 0}, {3, 0}}, {{0, 0}, {-2, 5}},  {{-5, -9}, {-3, -14}},
                                           {{4, 4}, {4, 4}}, {{0, 0}, {20, -1}}, {{-1, 2}, {7, 10}}};
    for (const auto& [from, to] : moves) {
        EXPECT_TRUE(coverage(from, to)) << from[0] << "," << from[1] << " to " << to[0] << "," << to[1];
    }
    // Negative places must wrap upwards into 0 to 7, where the % operator would give -1.
    EXPECT_EQ(Wrapped(-1, kSide), 7);
    EXPECT_EQ(Wrapped(17, kSide), 1);
}

}  // namespace
}  // namespace Engine::Gl
