// How the shadow maps tell what stands still, which needs no graphics device.

#include "engine/render/gl/shadow_maps.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"
#include "support/engine_test.h"

namespace Engine::Gl {
namespace {

using ShadowTest = EngineTest;

TEST_F(ShadowTest, AMeshSettlesOnceItHasShownTheSameForLongEnough) {
    MeshView& view = SceneObject::Create("Crate").Add<MeshView>(Primitives::Cube());
    Stillness stillness;
    const auto draw = [&] {
        stillness.BeginDraw();
        return stillness.SettledState(view).has_value();
    };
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
            view.mesh = std::make_shared<Mesh>(*Primitives::Cube());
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
    plain.drawDistance = 40;
    EXPECT_FALSE(Stillness::Keeps(plain)) << "comes and goes as the camera moves";
    plain.drawDistance = 400;
    EXPECT_TRUE(Stillness::Keeps(plain));
}

TEST_F(ShadowTest, TheSwayingTrianglesOfAPartAreTakenOutWithTheirOwnCorners) {
    Mesh mesh = *Primitives::Cube();
    const std::size_t still = mesh.indices.size();
    mesh.Append(*Primitives::Quad(), Mat4::Compose({0, 5, 0}));
    for (std::size_t vertex = Primitives::Cube()->vertices.size(); vertex < mesh.vertices.size(); ++vertex)
        mesh.vertices[vertex].finish.sway = 200;
    mesh.parts = {{0, static_cast<std::uint32_t>(still)},
                  {static_cast<std::uint32_t>(still), static_cast<std::uint32_t>(mesh.indices.size() - still)}};

    EXPECT_EQ(SwayingTriangles(mesh, 0), nullptr);
    const MeshPtr swaying = SwayingTriangles(mesh, 1);
    ASSERT_NE(swaying, nullptr);
    ASSERT_EQ(swaying->indices, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
    ASSERT_EQ(swaying->vertices.size(), 4u);
    EXPECT_TRUE(Near(swaying->vertices[0].position, Primitives::Quad()->vertices[0].position + kUp * 5));
    EXPECT_EQ(swaying->vertices[3].finish.sway, 200);

    // A triangle with one stirring corner stirs; corners past the end are left to the device to refuse.
    mesh.vertices[mesh.indices[0]].finish.sway = 1;
    mesh.indices[3] = 999;
    EXPECT_EQ(SwayingTriangles(mesh, 0)->indices.size(), 3u);
}

}  // namespace
}  // namespace Engine::Gl
