// Real frames, drawn offscreen and read back.

#include <GLES3/gl3.h>

#include <fstream>
#include <numeric>

#include "engine/render/builtin_textures.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/environment.h"
#include "engine/render/gl/shadow_maps.h"
#include "engine/render/lines.h"
#include "engine/render/mesh.h"
#include "engine/render/overlay.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using namespace Colors;

// Draws a small scene into an offscreen window of 100 by 100 pixels and reads single pixels back.
// The camera looks along z from 10 m before the origin, without perspective, so a thing's depth
// changes neither its size nor its place in the picture unless a test turns perspective on.
class PictureTest : public EngineTest {
protected:
    static constexpr int kSide = 100;

    // The members below are already built when this body runs, so the camera can be set up here.
    // The screen gets the window's size, because At uses the screen position of a point directly
    // as a pixel index.
    PictureTest() {
        Screen::SetSize(kSide, kSide);
        camera.orthographic = true;
        camera.backdrop = Backdrop::Color;
        camera.Object().SetPosition({0, 0, -10});
    }

    // The quad has sides of 1, so at the default scale of 2 it reaches 1 m to each side of its
    // position. The returned view lets a test change the mesh, material, layer or pose between two
    // pictures.
    static MeshView& Show(const MeshPtr& mesh, MaterialPtr material, Vec3 position = {}, Vec3 scale = kOne * 2) {
        MeshView& view = SceneObject::Create("Mesh").Add<MeshView>(mesh, std::move(material));
        view.Object().SetPosition(position);
        view.Object().SetLocalScale(scale);
        return view;
    }

    /// The colour that a world point has on the screen.
    Color At(Vec3 world) {
        // Every call draws a whole new picture, so it sees changes made since the last one. Tests
        // that read many points, or compare pixels of one and the same frame, draw once and keep
        // the picture instead.
        const Vec3 pixel = camera.WorldToScreen(world);
        return renderer.DrawPicture()->Pixel(FloorInt(pixel.x), FloorInt(pixel.y)).ToColor();
    }

    // Alpha is left out of the comparison. The tolerance of 0.04 is about ten of the 255 steps of
    // a channel, which leaves room for rounding and blending.
    static ::testing::AssertionResult Is(Color actual, Color expected) {
        return Near({actual.r, actual.g, actual.b}, {expected.r, expected.g, expected.b}, 0.04f);
    }

    // Must stay above the renderer: members are built in the order they are declared, and the
    // renderer is built on this window. They are destroyed in reverse, so the renderer goes first.
    Window window{{.width = kSide, .height = kSide, .offscreen = true}};
    Renderer renderer{window};
    Camera& camera = Spawn<Camera>();
};

TEST_F(PictureTest, ShowsFrontsOnItsLayersWithinTheDrawDistance) {
    MeshView& view = Show(Primitives::Quad(), Material::Unlit(kRed), {2, 3, 0});
    EXPECT_TRUE(Is(At({2, 3, 0}), kRed));
    EXPECT_TRUE(Is(At({-2, -3, 0}), kBlack));
    // A negative scale on one axis reverses the winding of the triangles. The front must still
    // count as the front, or culling would remove the quad.
    view.Object().SetLocalScale({-2, 2, 2});
    EXPECT_TRUE(Is(At({2, 3, 0}), kRed)) << "mirrored";
    // The quad is more than 10 m from the camera, so a draw distance of 5 leaves it out.
    view.drawDistance = 5;
    EXPECT_TRUE(Is(At({2, 3, 0}), kBlack));
    view.drawDistance = 0;
    camera.layers = LayerBit(9);
    EXPECT_TRUE(Is(At({2, 3, 0}), kBlack));
    // The view is on the camera's layer again, and the half turn now shows the camera its back,
    // which is not drawn.
    view.Object().SetLayer(9);
    view.Object().Turn(Quat::FromYaw(180));
    EXPECT_TRUE(Is(At({2, 3, 0}), kBlack)) << "its back";
}

TEST_F(PictureTest, TheDitherAtTheDrawDistanceHoldsStillWithTheViewAndMovesWithIt) {
    // The quad's middle lies halfway through the band over which it thins out. Only lit things thin out.
    Show(Primitives::Quad(), Material::Default(), {}, kOne * 8).drawDistance = 10.5f;
    // Edge smoothing is off so that neighbouring pixels are not mixed, and each pixel can be
    // sorted into drawn or not drawn.
    camera.orthographic = false;
    camera.smoothEdges = false;
    // Gives one flag for each pixel, row by row, so two pictures can be compared as patterns
    // without regard to how brightly the quad is lit.
    const auto shown = [&] {
        const TexturePtr picture = renderer.DrawPicture();
        std::vector<bool> drawn;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) drawn.push_back(!Is(picture->Pixel(x, y).ToColor(), kBlack));
        }
        return drawn;
    };
    const std::vector<bool> first = shown();
    const auto count = std::ranges::count(first, true);
    // Between 1000 and 5000 of the 10000 pixels must be drawn: some of the quad has to remain, and
    // a good part of it has to be gone.
    EXPECT_GT(count, kSide * kSide / 10);
    EXPECT_LT(count, kSide * kSide / 2);
    EXPECT_EQ(shown(), first) << "a still view shimmers";
    // A centimetre moves the picture by a tenth of a pixel, and gives the dither a new pattern.
    camera.Object().SetPosition({0.01f, 0, -10});
    const std::vector<bool> moved = shown();
    int changed = 0;
    for (std::size_t i = 0; i < first.size(); ++i) changed += first[i] != moved[i];
    // With a pattern fixed to the screen, a shift of a tenth of a pixel would change little but
    // the outline. More than a fifth of the drawn count must change, which takes a new pattern.
    EXPECT_GT(changed, count / 5);
}

TEST_F(PictureTest, AViewThinsOutToItsOpacityAndAtNoneIsNotDrawn) {
    MeshView& view = Show(Primitives::Quad(), Material::Default(), {}, kOne * 8);
    camera.orthographic = false;
    camera.smoothEdges = false;
    // The light of the whole picture, which a stretch to the screen's size leaves about as it is.
    const auto light = [&] {
        const TexturePtr picture = renderer.DrawPicture();
        float sum = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const Color pixel = picture->Pixel(x, y).ToColor();
                sum += pixel.r + pixel.g + pixel.b;
            }
        }
        return sum;
    };
    const float whole = light();
    // Guards the divisions below: the full view must give more than 1000 units of light, or the
    // ratios would mean nothing.
    ASSERT_GT(whole, kSide * kSide / 10);
    for (const float opacity : {0.25f, 0.75f}) {
        view.opacity = opacity;
        // For an opacity of 0.25 the remaining share of the light may lie between 0.13 and 0.37,
        // since a dither meets the share only roughly.
        EXPECT_NEAR(light() / whole, opacity, 0.12f) << opacity;
    }
    view.opacity = 0;
    EXPECT_EQ(light(), 0);
}

TEST_F(PictureTest, FadedMaterialsBlendFromFarToNear) {
    Show(Primitives::Quad(), Material::Unlit(kBlue.WithAlpha(0.5f)), {0, 0, 1});
    MeshView& behind = Show(Primitives::Quad(), Material::Unlit(kRed.WithAlpha(0.5f)), {0, 0, 2});
    // The red quad is farther away and goes first, giving 0.5 red on black. The blue one then
    // halves that to 0.25 and adds 0.5 blue. Listing the blue quad first shows that depth decides
    // here, not the order of creation.
    EXPECT_TRUE(Is(At({}), {0.25f, 0, 0.5f}));
    // A higher sorting order outweighs depth: red is now drawn last, over 0.5 blue, which leaves
    // 0.5 red and 0.25 blue.
    behind.sortingOrder = 1;
    EXPECT_TRUE(Is(At({}), {0.5f, 0, 0.25f}));
}

TEST_F(PictureTest, OfSolidsAtEqualDepthTheOneListedLaterShowsWhereverItsMeshAndMaterialLie) {
    // Each view gets a mesh and a material of its own, so the two can be exchanged below. Sorting
    // by address could give the right winner once by luck, but not both before and after the
    // exchange.
    const std::array meshes{std::make_shared<Mesh>(*Primitives::Quad()), std::make_shared<Mesh>(*Primitives::Quad())};
    const std::array materials{Material::Unlit(kRed), Material::Unlit(kGreen)};
    MeshView& first = Show(meshes[0], materials[0]);
    MeshView& second = Show(meshes[1], materials[1]);
    EXPECT_TRUE(Is(At({}), kGreen));
    // The same two views in the same order, with what lay earlier in memory now drawn by the later one.
    first.mesh = meshes[1];
    first.SetMaterial(materials[1]);
    second.mesh = meshes[0];
    second.SetMaterial(materials[0]);
    EXPECT_TRUE(Is(At({}), kRed));
}

TEST_F(PictureTest, FacadesLaidDownFirstHideAsBeforeAndLetThroughWhatShows) {
    const MaterialPtr facade = Material::Lit(kWhite);
    facade->shading = Shading::Facade;
    // The wall reaches 2 m to each side. The red quad behind it reaches 4 m, the green one in
    // front covers x from 0.5 to 2.5, and the small blue one covers x and y from -1.5 to -0.5.
    MeshView& wall = Show(Primitives::Quad(), facade, {}, kOne * 4);
    Show(Primitives::Quad(), Material::Unlit(kRed), {0, 0, 1}, kOne * 8);
    Show(Primitives::Quad(), Material::Unlit(kGreen), {1.5f, 0, -1});
    Show(Primitives::Quad(), Material::Unlit(kBlue), {-1, -1, 0}, kOne);  // At the wall's depth, listed later.
    const TexturePtr picture = renderer.DrawPicture();
    // Reads from the one picture drawn above, so the points below are judged in the same frame.
    const auto at = [&](Vec3 world) {
        const Vec3 pixel = camera.WorldToScreen(world);
        return picture->Pixel(FloorInt(pixel.x), FloorInt(pixel.y)).ToColor();
    };
    EXPECT_TRUE(Is(at({1.5f, 0, 0}), kGreen)) << "in front";
    EXPECT_TRUE(Is(at({-1, -1, 0}), kBlue)) << "at its depth";
    EXPECT_TRUE(Is(at({3, 0, 0}), kRed)) << "beside it";
    // These points lie on the wall, clear of the green and blue quads. The wall is lit, so its
    // exact shade is not tested: red would mean that it failed to hide what is behind, and black
    // that its depth was laid down but its colour never drawn.
    for (const Vec3 point : {Vec3{-1, 1, 0}, Vec3{0.2f, -1.8f, 0}, Vec3{-1.9f, 1.9f, 0}}) {
        EXPECT_FALSE(Is(at(point), kRed)) << "behind it";
        EXPECT_FALSE(Is(at(point), kBlack)) << "its own pixels";
    }

    // One that thins out shows what lies behind it through its gaps, where nothing would be drawn if its depth had
    // been laid down.
    const Color whole = at({-1, 1, 0});
    wall.opacity = 0.5f;
    const TexturePtr thinned = renderer.DrawPicture();
    for (const float x : {-1.8f, -1.2f, -0.6f, 0.f}) {
        const Vec3 pixel = camera.WorldToScreen({x, 1, 0});
        const Color shown = thinned->Pixel(FloorInt(pixel.x), FloorInt(pixel.y)).ToColor();
        // The red quad has no green in it, while the white wall has. A high red with green at
        // least a tenth below the full wall's therefore means that part of the red quad shows
        // through at that point.
        EXPECT_GT(shown.r, 0.95f) << x;
        EXPECT_LT(shown.g, whole.g * 0.9f) << x;
    }
}

TEST_F(PictureTest, CopiesOfAMeshAreOneCallAndKeepTheirOwnPaint) {
    const auto painted = std::make_shared<Mesh>(*Primitives::Quad());
    // The paint property of a view colours the mesh where its vertices carry paint. Here they
    // carry the full amount, so each copy shows its own colour although mesh and material are
    // shared.
    for (Vertex& vertex : painted->vertices) vertex.finish.paint = 255;
    const MaterialPtr material = Material::Unlit();
    Show(painted, material, {-3, 0, 0}).properties.SetColor(kPaintProperty, kGreen);
    Show(painted, material, {3, 0, 0}).properties.SetColor(kPaintProperty, kBlue);
    // This copy lies far outside the picture and must not be drawn. The two visible quads make the
    // 4 triangles counted below; a third would make 6.
    Show(painted, material, {300, 0, 0});
    EXPECT_TRUE(Is(At({-3, 0, 0}), kGreen));
    EXPECT_TRUE(Is(At({3, 0, 0}), kBlue));
    camera.smoothEdges = false;
    renderer.DrawPicture(camera, kSide, kSide);
    EXPECT_EQ(renderer.Stats().drawCalls, 1);
    EXPECT_EQ(renderer.Stats().triangles, 4);
}

TEST_F(PictureTest, ASlantedEdgeHasShadesBetweenItsStepsUnlessSmoothingIsOff) {
    // The top edge of the quad crosses the middle of the picture at 6 degrees and so climbs one
    // pixel in about 9.5 columns. Such a shallow slope gives smoothing many pixels to shade.
    Show(Primitives::Quad(), Material::Unlit(), {0, -10, 0}, kOne * 20).Object().SetAngles({0, 0, 6});
    const auto between = [](Rgba8 pixel) { return pixel.r > 20 && pixel.r < 235; };
    for (const bool smooth : {true, false}) {
        Environment::Current().smoothEdges = smooth;
        const TexturePtr picture = renderer.DrawPicture();
        // With smoothing, more than 50 pixels must be neither nearly black nor nearly white;
        // without it, at most 50. Comparing the result with the flag tests both cases in one line.
        EXPECT_EQ(std::ranges::count_if(picture->Pixels(), between) > kSide / 2, smooth);
    }
}

// The window takes the finished scene by a shorter way than a screenshot does, and must show the same.
TEST_F(PictureTest, TheWindowShowsWhatAScreenshotShowsAtEachRenderSize) {
    Show(Primitives::Quad(), Material::Unlit(), {0, -10, 0}, kOne * 20).Object().SetAngles({0, 0, 6});
    Show(Primitives::Quad(), Material::Unlit(kGreen), {3, 4, 0}, kOne * 3).Object().SetAngles({0, 0, 30});
    Overlay::AddPainter(0, [](Overlay& overlay) { overlay.AddRect({}, {10, 40, 60, 20}, {}, kRed.WithAlpha(0.5f)); });
    // Covers the full size and a smaller one that has to be stretched, each with and without
    // smoothing, since the way to the window may differ between them.
    for (const auto& [side, smooth] : {std::pair{kSide, true}, {70, true}, {kSide, false}, {70, false}}) {
        Environment::Current().SetRenderSize(side, side);
        Environment::Current().smoothEdges = smooth;
        renderer.DrawFrame();
        std::vector<Rgba8> shown(kSide * kSide);
        // Must follow DrawFrame at once, before DrawPicture draws again. The rows come bottom
        // first and are compared index by index, so the picture has to hold its rows in that order
        // too. Four bytes a pixel leave no padding between rows.
        glReadPixels(0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, shown.data());
        const TexturePtr picture = renderer.DrawPicture();
        const std::span<const Rgba8> expected = picture->Pixels();
        int differing = 0;
        for (std::size_t i = 0; i < shown.size(); ++i)
            differing += shown[i].r != expected[i].r || shown[i].g != expected[i].g || shown[i].b != expected[i].b;
        // No tolerance here: a single pixel that differs in red, green or blue fails the test.
        // Alpha is not compared.
        EXPECT_EQ(differing, 0) << side << " " << smooth;
    }
}

TEST_F(PictureTest, EditsReachThePictureAndBadMeshesFail) {
    const auto texture = std::make_shared<Texture>(1, 1, kRed);
    const auto mesh = std::make_shared<Mesh>(*Primitives::Quad());
    Show(mesh, Material::Unlit(kWhite, texture));
    EXPECT_TRUE(Is(At({}), kRed));
    // SetPixel alone is enough for the next picture to show the new colour. The mesh below is
    // edited through its public index list, which is why MarkChanged has to follow.
    texture->SetPixel(0, 0, kGreen);
    EXPECT_TRUE(Is(At({}), kGreen));
    // The index points past the quad's vertices. The renderer must refuse such a mesh with a
    // Failure when it next draws.
    mesh->indices[0] = 99;
    mesh->MarkChanged();
    EXPECT_THROW(renderer.DrawFrame(), Failure);
}

TEST_F(PictureTest, APictureThatCanBePaintedAgainIsLetGoOnceDrawnAndPaintedForAnotherRenderer) {
    int paints = 0;
    const std::function<TexturePtr()> paint = [&paints] {
        ++paints;
        return std::make_shared<Texture>(1, 1, kRed);
    };
    // Calling paint here already counts as the first painting. The second texture gets no painter,
    // so its pixels could not be brought back and must be kept.
    const TexturePtr repaintable = paint(), kept = std::make_shared<Texture>(1, 1, kBlue);
    repaintable->RepaintWhenAsked(paint);
    const Vec3 left{-1.5f, 0, 0}, right{1.5f, 0, 0};
    Show(Primitives::Quad(), Material::Unlit(kWhite, repaintable), left, kOne);
    Show(Primitives::Quad(), Material::Unlit(kWhite, kept), right, kOne);
    EXPECT_TRUE(Is(At(left), kRed));
    EXPECT_TRUE(Is(At(right), kBlue));
    EXPECT_FALSE(repaintable->HoldsPixels());
    EXPECT_TRUE(kept->HoldsPixels());
    // Two pictures have been drawn since, so this also shows that the device's copy is used again
    // without another painting.
    EXPECT_EQ(paints, 1);

    {
        // A second renderer has no copy of the texture yet, and the pixels were let go after the
        // first one took them. It has to call the painter, which brings the count to 2.
        Renderer other(window);
        const Vec3 pixel = camera.WorldToScreen(left);
        EXPECT_TRUE(Is(other.DrawPicture()->Pixel(FloorInt(pixel.x), FloorInt(pixel.y)).ToColor(), kRed));
        EXPECT_EQ(paints, 2);
    }
    EXPECT_EQ(repaintable->Pixel(0, 0), Rgba8(kRed));
    // An edit is kept: the picture is no longer one that can be painted again.
    repaintable->SetPixel(0, 0, kGreen);
    EXPECT_TRUE(Is(At(left), kGreen));
    EXPECT_TRUE(repaintable->HoldsPixels());
}

TEST_F(PictureTest, AMeshThatCanBeMadeAgainIsLetGoOnceDrawnAndMadeForAnotherRenderer) {
    int remakes = 0;
    const auto red = [&remakes] {
        ++remakes;
        auto mesh = std::make_shared<Mesh>(*Primitives::Quad());
        for (Vertex& vertex : mesh->vertices) vertex.color = Rgba8(kRed);
        return mesh;
    };
    // Builds on red, so making this mesh again also raises the count of remakes.
    const auto swayingRed = [&red] {
        MeshPtr mesh = red();
        for (Vertex& vertex : mesh->vertices) vertex.finish.sway = 1;
        return mesh;
    };
    const MeshPtr remakeable = red(), swaying = swayingRed(), edited = red();
    // Making the three meshes above has already raised the count. Starting again from 0 leaves
    // just the calls that the renderers cause.
    remakes = 0;
    const Bounds bounds = remakeable->LocalBounds();
    for (const MeshPtr& mesh : {remakeable, edited}) mesh->RemakeWhenAsked(red);
    swaying->RemakeWhenAsked(swayingRed);
    // Marking the mesh as changed after it was given its maker counts as an edit. Making it again
    // would lose that edit, so it must hold on to its vertices.
    edited->MarkChanged();
    const Vec3 left{-3, 0, 0}, right{3, 0, 0};
    Show(remakeable, Material::Unlit(kWhite), left, kOne);
    Show(swaying, Material::Unlit(kWhite), {}, kOne);
    Show(edited, Material::Unlit(kWhite), right, kOne);
    for (const Vec3 at : {left, Vec3{}, right}) EXPECT_TRUE(Is(At(at), kRed));
    EXPECT_FALSE(remakeable->HoldsVertices());
    EXPECT_FALSE(swaying->HoldsVertices());
    ASSERT_NE(swaying->Swaying(0), nullptr) << "kept for the shadow maps";
    // Every vertex sways, so the swaying part is the whole quad: two triangles, or six indices.
    EXPECT_EQ(swaying->Swaying(0)->Part(0).indexCount, 6u);
    EXPECT_FALSE(swaying->Swaying(0)->HoldsVertices()) << "and let go with the mesh";
    EXPECT_TRUE(edited->HoldsVertices());
    // Bounds and parts are still needed for drawing after the vertices are gone, so they must
    // survive and not force a remake.
    EXPECT_EQ(remakeable->LocalBounds().min, bounds.min);
    EXPECT_EQ(remakeable->LocalBounds().max, bounds.max);
    EXPECT_EQ(remakeable->Part(0).indexCount, 6u);
    EXPECT_TRUE(Is(At(left), kRed)) << "drawn again from the device's copy";
    EXPECT_EQ(remakes, 0);

    {
        Renderer other(window);
        const Vec3 pixel = camera.WorldToScreen(left);
        EXPECT_TRUE(Is(other.DrawPicture()->Pixel(FloorInt(pixel.x), FloorInt(pixel.y)).ToColor(), kRed));
        // The edited mesh still holds its vertices and is sent from those, so just the other two
        // call their makers.
        EXPECT_EQ(remakes, 2) << "the two that were let go";
    }
    EXPECT_FALSE(remakeable->HoldsVertices());

    const MeshPtr misfit = red();
    misfit->RemakeWhenAsked([] { return std::make_shared<Mesh>(*Primitives::Cube()); });
    // Called by hand to put the mesh in the state it has after a renderer took it. Restore then
    // gets a cube where a quad was, and must fail rather than accept a mesh of another shape.
    misfit->Uploaded();
    EXPECT_THROW(misfit->Restore(), Failure);
}

TEST_F(PictureTest, ACoveragePageIsDrawnAsWhiteInkOfItsCoverage) {
    // The second page is never filled, and the picture at the end expects it to be fully
    // transparent.
    const TexturePtr inked = Texture::Coverage(3, 3), clear = Texture::Coverage(1, 1);
    inked->SetCoverage(0, 0, 3, 3, std::vector<std::uint8_t>(9, 255));
    // A block one wide and two high at column 2, row 1: its first byte lands on (2, 1) and its
    // second on (2, 2). The neighbour at (1, 2) must keep its 255.
    inked->SetCoverage(2, 1, 1, 2, std::vector<std::uint8_t>{128, 0});
    EXPECT_EQ(inked->Pixel(2, 1), Rgba8(255, 255, 255, 128));
    EXPECT_EQ(inked->Pixel(2, 2), Rgba8(255, 255, 255, 0));
    EXPECT_EQ(inked->Pixel(1, 2), Rgba8(255, 255, 255, 255));
    // A coverage page stores one byte for each pixel, so there are no colour pixels to hand out as
    // a span, though single ones can be put together by Pixel.
    EXPECT_THROW(inked->Pixels(), Failure);
    // Columns 2 and 3 are asked for on a page whose last column is 2. Blocks that stick out are
    // refused, and so are coverage bytes for an ordinary colour texture, as the next line checks.
    EXPECT_THROW(inked->SetCoverage(2, 2, 2, 1, std::vector<std::uint8_t>(2)), Failure);
    EXPECT_THROW(Texture::White()->SetCoverage(0, 0, 1, 1, std::vector<std::uint8_t>(1)), Failure);

    const TexturePtr solid = Texture::Coverage(1, 1);
    solid->SetCoverage(0, 0, 1, 1, std::vector<std::uint8_t>{255});
    const Vec3 left{-1.5f, 0, 0}, right{1.5f, 0, 0};
    Show(Primitives::Quad(), Material::Unlit(kWhite, solid, Blend::Alpha), left, kOne);
    Show(Primitives::Quad(), Material::Unlit(kWhite, clear, Blend::Alpha), right, kOne);
    Show(Primitives::Quad(), Material::Unlit(kBlue), right + Vec3{0, 0, 1}, kOne);
    EXPECT_TRUE(Is(At(left), kWhite));
    EXPECT_TRUE(Is(At(right), kBlue)) << "seen through";
}

TEST_F(PictureTest, ACoveragePageSendsTheDriverOnlyTheBlockSetSinceItWasLastDrawn) {
    constexpr int kPage = 64;
    // Fills a block with rising values so that a texel sent to the wrong place shows. The largest
    // block runs from 7 to 206 and the last from 200 to 226, so no value wraps past 255.
    const auto ink = [](int width, int height, std::uint8_t first) {
        std::vector<std::uint8_t> block(static_cast<std::size_t>(width) * height);
        std::iota(block.begin(), block.end(), first);
        return block;
    };
    // Magnified, and seen at a third of its size, where its mipmaps are what is drawn.
    for (const auto& [filter, scale] : {std::pair{TextureFilter::Linear, 8.f}, {TextureFilter::Mipmapped, 2.f}}) {
        SCOPED_TRACE(scale);
        const TexturePtr page = Texture::Coverage(kPage, kPage);
        page->filter = filter;
        page->SetCoverage(30, 40, 20, 10, ink(20, 10, 7));
        const MaterialPtr material = Material::Unlit(kWhite, page, Blend::Alpha);
        MeshView& view = Show(Primitives::Quad(), material, {}, kOne * scale);
        // The first drawing sends the page to the device, so that afterwards just the changes
        // remain to be sent.
        renderer.DrawPicture();

        // Two glyphs set on a shelf between frames go as one block that bounds them both.
        page->SetCoverage(4, 10, 5, 7, ink(5, 7, 100));
        page->SetCoverage(20, 12, 3, 9, ink(3, 9, 200));
        const TexturePtr partly = renderer.DrawPicture();
        // The first glyph covers columns 4 to 8 and rows 10 to 16, the second columns 20 to 22 and
        // rows 12 to 20. One block around both is 19 by 11, or 209 bytes at a byte for each texel.
        EXPECT_EQ(renderer.Stats().textureBytes, std::size_t{(23 - 4) * (21 - 10)});
        renderer.DrawPicture();
        EXPECT_EQ(renderer.Stats().textureBytes, 0u);

        // A new page with the same contents has never been sent and goes whole, 4096 bytes.
        // Drawing it in place of the first must give the same picture, mipmaps included, or the
        // partial update has left something stale.
        const TexturePtr copy = Texture::Coverage(kPage, kPage);
        copy->filter = filter;
        copy->SetCoverage(0, 0, kPage, kPage, page->CoverageBytes());
        material->texture = copy;
        const TexturePtr whole = renderer.DrawPicture();
        EXPECT_EQ(renderer.Stats().textureBytes, std::size_t{kPage * kPage});
        EXPECT_TRUE(std::ranges::equal(partly->Pixels(), whole->Pixels())) << "the same as the page sent whole";
        // Removes this round's quad, which would otherwise lie in the same place as the next one.
        view.Object().Destroy();
    }
}

TEST_F(PictureTest, APicturePaintedWhenAskedIsPaintedWhenFirstDrawnAndRightThen) {
    int paints = 0;
    const TexturePtr unpainted = Texture::PaintedWhenAsked(1, 1, [&paints] {
        ++paints;
        return std::make_shared<Texture>(1, 1, kRed);
    });
    EXPECT_FALSE(unpainted->HoldsPixels());
    EXPECT_FALSE(unpainted->IsRenderTarget());
    // A frame in which nothing uses the texture must not cause it to be painted.
    renderer.DrawFrame();
    EXPECT_EQ(paints, 0);

    Show(Primitives::Quad(), Material::Unlit(kWhite, unpainted));
    EXPECT_TRUE(Is(At({}), kRed));
    EXPECT_EQ(paints, 1);
    EXPECT_FALSE(unpainted->HoldsPixels()) << "let go once the device holds it";
    // Reading a pixel after the picture was let go paints it again, hence the second painting.
    EXPECT_EQ(unpainted->Pixel(0, 0), Rgba8(kRed));
    EXPECT_EQ(paints, 2);

    // The painter gives a picture of 1 by 1 for a texture declared as 2 by 2. The mismatch cannot
    // show before the painter runs, so it is the first read that fails.
    const TexturePtr misfit = Texture::PaintedWhenAsked(2, 2, [] { return std::make_shared<Texture>(1, 1, kRed); });
    EXPECT_THROW(misfit->Pixel(0, 0), Failure);
}

/// A quad whose vertices hang from two bones, the first by `firstWeight` and the second by the rest.
MeshPtr QuadOnTwoBones(float firstWeight) {
    const auto mesh = std::make_shared<Mesh>(*Primitives::Quad());
    mesh->skin.assign(mesh->vertices.size(), {.bones = {0, 1, 0, 0}, .weights = {firstWeight, 1 - firstWeight, 0, 0}});
    // The first bone's matrix shifts the quad by -1 in x and the second's leaves it alone. With
    // the full weight on the first, a bone at (3, 2) shows the quad centred on (2, 2).
    mesh->inverseBindPoses = {Mat4::Compose({-1, 0, 0}), Mat4{}};
    return mesh;
}

SkinnedView& ShowSkin(const MeshPtr& mesh, MaterialPtr material, Vec3 firstBone, Vec3 secondBone) {
    SkinnedView& view = SceneObject::Create("Model").Add<SkinnedView>(mesh, std::move(material));
    // The model's own object is put far out of the picture. If its position were used for drawing
    // or for culling, the skin would not be seen.
    view.Object().SetPosition({500, 0, 0});
    view.bones = {SceneObject::Create("Bone"), SceneObject::Create("Other bone")};
    view.bones[0]->SetPosition(firstBone);
    view.bones[1]->SetPosition(secondBone);
    return view;
}

TEST_F(PictureTest, SkinFollowsItsBonesFarFromItsModelAndManySkinsAreOneCall) {
    const MaterialPtr yellow = Material::Unlit(kYellow);
    ShowSkin(QuadOnTwoBones(1), yellow, {3, 2, 0}, {});
    // Halfway between (-3, -2) and (-1, -2).
    ShowSkin(QuadOnTwoBones(0.5f), yellow, {-2, -2, 0}, {-1, -2, 0});
    SkinnedView& mirrored = ShowSkin(QuadOnTwoBones(1), yellow, {3, -2, 0}, {});
    // Mirroring the bone turns its shift of -1 into +1, so the quad lands at x 4 instead of 2. Its
    // winding is reversed as well, which is why it cannot share a draw call with the other two.
    mirrored.bones[0]->SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(Is(At({2, 2, 0}), kYellow));
    EXPECT_TRUE(Is(At({-2, -2, 0}), kYellow));
    EXPECT_TRUE(Is(At({-3.4f, -2, 0}), kBlack));
    EXPECT_TRUE(Is(At({-0.6f, -2, 0}), kBlack));
    EXPECT_TRUE(Is(At({4, -2, 0}), kYellow)) << "mirrored";
    camera.smoothEdges = false;
    renderer.DrawPicture(camera, kSide, kSide);
    EXPECT_EQ(renderer.Stats().drawCalls, 2) << "one for each way of facing";
    EXPECT_EQ(renderer.Stats().triangles, 6);
}

// The skins are bent once a frame for all its passes; a skin that only a later pass draws joins them there.
TEST_F(PictureTest, SkinsBentForALaterPassAreDrawnWithThoseOfTheEarlierOnes) {
    ShowSkin(QuadOnTwoBones(1), Material::Unlit(kYellow), {3, 2, 0}, {});
    // A blended material is drawn in a later pass than the solid one, so this skin is first needed
    // after the solid one has been bent.
    ShowSkin(QuadOnTwoBones(1), Material::Unlit(kRed, nullptr, Blend::Alpha), {-1, -2, 0}, {});
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_TRUE(Is(At({2, 2, 0}), kYellow)) << "solid, frame " << frame;
        EXPECT_TRUE(Is(At({-2, -2, 0}), kRed)) << "see-through, frame " << frame;
    }
}

// The skins are bent straight into the driver's buffer, which grows as more are bent: what an earlier skin left there
// goes with it, whichever of the two is bent first.
TEST_F(PictureTest, SkinsBentBeforeTheirBufferGrowsAreDrawnFromItAfter) {
    constexpr std::size_t kMoreThanTheFirstRoom = 20000;
    const MeshPtr large = QuadOnTwoBones(1);
    // The added vertices are copies of the first one and no index refers to them. The quad looks
    // the same but needs far more room in the buffer.
    large->vertices.resize(large->vertices.size() + kMoreThanTheFirstRoom, large->vertices.front());
    // Follows the resize of the vertices because it takes its length from them: each vertex needs
    // its own skin entry.
    large->skin.resize(large->vertices.size(), large->skin.front());
    ShowSkin(QuadOnTwoBones(1), Material::Unlit(kYellow), {3, 2, 0}, {});
    ShowSkin(large, Material::Unlit(kRed), {-1, -2, 0}, {});
    // The second round draws with a buffer that has already grown, the first while it grows.
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_TRUE(Is(At({2, 2, 0}), kYellow)) << "frame " << frame;
        EXPECT_TRUE(Is(At({-2, -2, 0}), kRed)) << "frame " << frame;
    }
}

TEST_F(PictureTest, BelowHighThingsWithADrawDistanceGoSoonerAndFarSkinsAreDrawnCoarse) {
    camera.orthographic = false;
    camera.smoothEdges = false;
    // A ball of 20 cm on one bone, 20 m ahead, and a quad with a draw distance of 30 m, 25 m ahead.
    const auto ball = std::make_shared<Mesh>(*Primitives::Sphere());
    for (Vertex& vertex : ball->vertices) vertex.position *= 0.2f;
    ball->skin.assign(ball->vertices.size(), {});
    ball->inverseBindPoses = {Mat4{}};
    // Three indices make a triangle. The coarse mesh must really be smaller, or the counts below
    // could not tell which of the two was drawn.
    const int fine = static_cast<int>(ball->indices.size() / 3),
              coarse = static_cast<int>(ball->Coarse()->indices.size() / 3);
    ASSERT_LT(coarse, fine);
    SkinnedView& skin = SceneObject::Create("Model").Add<SkinnedView>(ball, Material::Unlit(kYellow));
    skin.bones = {SceneObject::Create("Bone")};
    skin.bones[0]->SetPosition({0, 0, 10});
    Show(Primitives::Quad(), Material::Unlit(kRed), {0, 0, 15}).drawDistance = 30;
    const auto triangles = [&](float reachScale) {
        Environment::Current().reachScale = reachScale;
        renderer.DrawPicture(camera, kSide, kSide);
        return renderer.Stats().triangles;
    };
    // The camera stands at z -10, so the ball at z 10 is 20 m away and drawn fine. The added 2 are
    // the quad's triangles.
    EXPECT_EQ(triangles(1), fine + 2);
    skin.bones[0]->SetPosition({0, 0, 40});
    EXPECT_EQ(triangles(1), coarse + 2) << "50 m away";
    skin.bones[0]->SetPosition({0, 0, 10});
    // The scale brings the quad's draw distance from 30 m to 16.5 m. At 25 m it drops out, and its
    // 2 triangles with it.
    EXPECT_EQ(triangles(0.55f), coarse) << "a lower level: the quad is beyond 16.5 m, the ball coarse beyond 16.5 m";
    Environment::Current().reachScale = 1;
}

TEST_F(PictureTest, ASkinIsLitAsTheSameMeshTurnedAndStretchedByItsBone) {
    const MaterialPtr grey = Material::Lit({0.4f, 0.4f, 0.4f, 1});
    const Quat turn = Quat::FromAngles(35, 50, 0);
    MeshView& rigid = Show(Primitives::Quad(), grey, {-2, 0, 0});
    rigid.Object().SetPose({-2, 0, 0}, turn);
    rigid.Object().SetLocalScale({3, 1, 2});
    // The weight lies wholly on the second bone, whose bind matrix changes nothing. The skin
    // therefore takes exactly the bone's pose and scale, the same that the rigid quad gets from
    // its object.
    SkinnedView& skin = ShowSkin(QuadOnTwoBones(0), grey, {}, {3, 0, 0});
    skin.bones[1]->SetPose({3, 0, 0}, turn);
    skin.bones[1]->SetLocalScale({3, 1, 2});
    // Without shadows, the light on the two quads depends on how they are turned and not on where
    // they stand.
    Environment::Current().shadows = false;
    const Color lit = At({-2, 0, 0});
    EXPECT_TRUE(Is(At({3, 0, 0}), lit));
    // Checks that the light does change with the angle; otherwise the match above would prove
    // nothing.
    skin.bones[1]->Turn(Quat::FromYaw(40));
    EXPECT_FALSE(Is(At({3, 0, 0}), lit)) << "turned further";
}

TEST_F(PictureTest, ThingsNearAndBuildingsFarCastShadowsThatFollowThem) {
    // The sun stands at 45 degrees on the side of negative x, so a shadow falls as far towards
    // positive x as its caster is high. The slab at 10 m darkens the ground around x 10.
    Environment::Current().toSun = {-1, 1, 0};
    camera.orthographicSize = 50;
    Show(Primitives::Plane(), nullptr, {}, kOne * 20);
    MeshView& slab = Show(Primitives::Cube(), nullptr, {0, 10, 0}, {6, 1, 6});
    // Compares a point with open ground at x -40, so the result does not depend on how bright the
    // lit ground is. Above 0.2 counts as shadow and near 0 as none.
    const auto darkness = [&](float x) { return At({-40, 0, 0}).r - At({x, 0, 0}).r; };
    camera.Object().SetPose({0, 25, 0}, Quat::FromAngles(90, 0, 0));
    EXPECT_GT(darkness(10), 0.2f);
    slab.castShadows = false;
    EXPECT_NEAR(darkness(10), 0, 0.02f);

    camera.Object().SetPosition({0, 250, 0});
    // The tower stands on the ground and is 30 m high, so its shadow reaches from its foot to x
    // 34. Moved 30 m along z, it takes that strip away from the point at x 20.
    MeshView& tower = Show(Primitives::Cube(), nullptr, {0, 15, 0}, {8, 30, 8});
    EXPECT_GT(darkness(20), 0.2f);
    tower.Object().Move(kForward * 30);
    EXPECT_NEAR(darkness(20), 0, 0.02f);
}

// Grained ground is mottled, unless the level leaves the grain out; a plain one is even either way. The noise it is
// mottled with is let go once the device holds it, and painted the same again when read.
TEST_F(PictureTest, GrainedGroundIsMottledUnlessTheGrainIsOff) {
    const TexturePtr& noise = BuiltinTextures::CloudsAndWaves();
    // Copied before anything is drawn, because the texture lets its own pixels go once the device
    // has them. The copy is what the repainted noise is compared with.
    const std::vector<Rgba8> painted(noise->Pixels().begin(), noise->Pixels().end());
    camera.orthographicSize = 5;
    camera.Object().SetPose({0, 25, 0}, Quat::FromAngles(90, 0, 0));
    const MaterialPtr ground = Material::Lit({0.5f, 0.5f, 0.5f, 1});
    MeshView& plane = Show(Primitives::Plane(), ground, {}, kOne * 20);
    // The difference between the lightest and the darkest pixel in red, in steps of 255. An even
    // ground may differ by one step through rounding; grain must give more than 8.
    const auto spread = [&] {
        const auto [darkest, lightest] = std::ranges::minmax(renderer.DrawPicture()->Pixels(), {}, &Rgba8::r);
        return lightest.r - darkest.r;
    };
    EXPECT_LE(spread(), 1);
    plane.OwnMaterial().grained = true;
    EXPECT_GT(spread(), 8);
    EXPECT_FALSE(noise->HoldsPixels());
    EXPECT_TRUE(std::ranges::equal(noise->Pixels(), painted));
    Environment::Current().grain = false;
    EXPECT_LE(spread(), 1);
}

// A level drawn smaller has a near shadow map as much smaller on the same texels, which reaches less far.
TEST_F(PictureTest, ASmallerPictureHasTheNearShadowsAsSharpButNotAsFar) {
    Environment::Current().toSun = {-1, 1, 0};
    camera.orthographicSize = 50;
    camera.Object().SetPose({0, 25, 0}, Quat::FromAngles(90, 0, 0));
    Show(Primitives::Plane(), nullptr, {}, kOne * 20);
    // Their shadows fall from x 6.5 to 13.5 and from 36.5 to 43.5.
    Show(Primitives::Cube(), nullptr, {0, 10, 0}, {6, 1, 6});
    Show(Primitives::Cube(), nullptr, {30, 10, 0}, {6, 1, 6});
    const auto darkness = [&](float x) { return At({-40, 0, 0}).r - At({x, 0, 0}).r; };
    struct Case {
        int side;
        float reachScale;
        bool reachesFar;
    };
    // A level's shorter reach for small things shortens the near shadows as a smaller picture does.
    for (const auto& [side, reachScale, reachesFar] : {Case{kSide, 1, true}, {70, 1, false}, {kSide, 0.7f, false}}) {
        Environment::Current().SetRenderSize(side, side);
        Environment::Current().reachScale = reachScale;
        EXPECT_GT(darkness(10), 0.2f) << side << " " << reachScale;
        // The near shadow runs from x 6.5 to 13.5. Points 2.5 m outside either end must stay fully
        // lit, so the shadow may not spread when the map is smaller.
        EXPECT_NEAR(darkness(4), 0, 0.02f) << side << " " << reachScale;
        EXPECT_NEAR(darkness(16), 0, 0.02f) << side << " " << reachScale;
        EXPECT_EQ(darkness(40) > 0.2f, reachesFar) << side << " " << reachScale;
    }
    Environment::Current().reachScale = 1;
}

TEST_F(PictureTest, ShadowsOfWhatHasStoodStillFollowEachChange) {
    Environment::Current().toSun = {-1, 1, 0};
    camera.orthographicSize = 50;
    camera.Object().SetPose({0, 25, 0}, Quat::FromAngles(90, 0, 0));
    Show(Primitives::Plane(), nullptr, {}, kOne * 20);
    // Half of the slab stirs in the wind, which is drawn again for each frame.
    const auto slab = std::make_shared<Mesh>();
    slab->Append(*Primitives::Cube(), Mat4::Compose({0, 0, -0.25f}, {}, {1, 1, 0.5f}));
    slab->Append(*Primitives::Cube(), Mat4::Compose({0, 0, 0.25f}, {}, {1, 1, 0.5f}));
    // The half at negative z stands still. The other sways at its far side and is held at the
    // seam, where z is 0. At a scale of 6 each half is 3 m deep.
    for (Vertex& vertex : slab->vertices) vertex.finish.sway = vertex.position.z > 0 ? 255 : 0;
    MeshView& view = Show(slab, nullptr, {0, 10, 0}, {6, 1, 6});
    const auto darkness = [&](float x, float z = 0) { return At({-40, 0, 0}).r - At({x, 0, z}).r; };
    // Draws as often as it takes for things that have not moved to count as standing still. It
    // runs before each change, so that the change meets a shadow that has already been stored.
    const auto settle = [&] {
        for (int draw = 0; draw < Gl::Stillness::kSettleDraws; ++draw) renderer.DrawFrame();
    };
    settle();
    EXPECT_GT(darkness(10, -1.5f), 0.2f);
    EXPECT_GT(darkness(10, 1.5f), 0.2f) << "where it sways";

    view.Object().Move(kForward * 15);
    EXPECT_NEAR(darkness(10), 0, 0.02f) << "left behind";
    EXPECT_GT(darkness(10, 15), 0.2f);
    // A small turn of the sun, as in an hour, and a step of the camera: the shadow falls from z 9 to 15.
    const auto fallsWhereItShould = [&] {
        return darkness(10, 9.5f) > 0.2f && darkness(10, 14.5f) > 0.2f && darkness(10, 7.5f) < 0.02f &&
               darkness(10, 16.5f) < 0.02f;
    };
    settle();
    // For each 10 m of height the shadow now also falls 3 m towards negative z. The slab lies from
    // z 12 to 18, so its shadow runs from 9 to 15; the four points test just inside and just
    // outside both ends.
    Environment::Current().toSun = {-1, 1, 0.3f};
    EXPECT_TRUE(fallsWhereItShould()) << "the sun turned";
    settle();
    camera.Object().SetPosition({0, 25, 4});
    EXPECT_TRUE(fallsWhereItShould()) << "the camera moved on";
    view.Object().SetActive(false);
    EXPECT_NEAR(darkness(10, 12), 0, 0.02f) << "gone";
}

TEST_F(PictureTest, AWalkDrawsTheStillShadowMapAPieceAtATimeAsIfItWereDrawnWhole) {
    Environment::Current().toSun = {-0.5f, 0.7f, -0.5f};
    camera.orthographicSize = 50;
    camera.Object().SetPose({0, 25, 0}, Quat::FromAngles(90, 0, 0));
    Show(Primitives::Plane(), nullptr, {}, kOne * 20);
    // Sets up 25 by 25 pillars over the whole view, so that drawing the still map whole costs many
    // more triangles than drawing one strip of it.
    for (float x = -60; x <= 60; x += 5) {
        for (float z = -60; z <= 60; z += 5) Show(Primitives::Cube(), nullptr, {x, 2, z}, {1, 4, 1});
    }
    const auto triangles = [&] {
        renderer.DrawFrame();
        return renderer.Stats().triangles;
    };
    // A turn of the sun has the still map drawn whole.
    const auto drawWhole = [&] {
        Environment::Current().toSun.z += 0.01f;
        const int whole = triangles();
        Environment::Current().toSun.z -= 0.01f;
        triangles();
        return whole;
    };
    for (int draw = 0; draw < Gl::Stillness::kSettleDraws; ++draw) triangles();
    // The order matters: the quiet frame is counted first, while nothing has to be drawn again,
    // and serves as the base for both later measures.
    const int still = triangles(), whole = drawWhole();

    int most = 0;
    for (int step = 0; step < 40; ++step) {
        // Forty steps carry the camera 20 m in x and 8 m in z, so new strips of the map are needed
        // along both axes.
        camera.Object().Move({0.5f, 0, 0.2f});
        most = std::max(most, triangles() - still);
    }
    // The costliest step may add less than a quarter of what drawing the whole map adds. Taking
    // the largest step and not the average rules out a single frame that redraws it all.
    EXPECT_LT(most, (whole - still) / 4) << whole << " " << still;
    const TexturePtr walked = renderer.DrawPicture();
    drawWhole();
    const TexturePtr drawn = renderer.DrawPicture();
    // The map put together from pieces must match one drawn whole from the same camera, pixel for
    // pixel, so no seams or stale strips may remain.
    EXPECT_TRUE(std::ranges::equal(walked->Pixels(), drawn->Pixels()));
}

TEST_F(PictureTest, SomethingOutOfSightCastsItsShadowIntoSight) {
    Environment::Current().toSun = {-1, 1, 0};
    camera.orthographicSize = 50;
    camera.Object().SetPose({0, 25, 0}, Quat::FromAngles(90, 0, 0));
    Show(Primitives::Plane(), nullptr, {}, kOne * 20);
    // Beyond the picture's left edge, and high enough for its shadow to fall well inside.
    Show(Primitives::Cube(), nullptr, {-65, 40, 0}, {6, 1, 6});
    EXPECT_GT(At({40, 0, 0}).r - At({-25, 0, 0}).r, 0.2f);
}

TEST_F(PictureTest, HazeHidesTheFarPlaneUnlessSwitchedOff) {
    camera.orthographic = false;
    camera.farClip = 300;
    // The far plane is at z 290, seen from a camera at z -10. The quad lies 1 m before it, where
    // the haze must have covered it fully.
    Show(Primitives::Quad(), Material::Unlit(kRed), {0, 0, 289}, kOne * 100);
    EXPECT_TRUE(Is(At({}), Environment::Current().hazeColor));
    Environment::Current().haze = false;
    EXPECT_TRUE(Is(At({}), kRed));
}

TEST_F(PictureTest, QuadViewsAndDecalsShow) {
    const auto place = [](Vec3 position) -> SceneObject& {
        SceneObject& object = SceneObject::Create("View");
        object.SetPosition(position);
        return object;
    };
    SpriteView& sprite = place({-3, 3, 0}).Add<SpriteView>();
    sprite.sprite = Sprite::Whole(std::make_shared<Texture>(100, 100, Color{0.25f, 0, 0}));
    // The texture's red of 0.25 times 4 gives full red. Had the colour been cut to 1 first, the
    // sprite would show at 0.25.
    sprite.color = {4, 1, 1};
    LineView& line = place({}).Add<LineView>();
    line.points = {{1, 3, 0}, {4, 3, 0}};
    line.startWidth = line.endWidth = 1;
    // Both ends of the colour range are the same green, so it does not matter which colour the
    // particle picks.
    place({-3, -3, 0}).Add<ParticleEmitter>(ParticleSettings{.size = 4, .colorA = kGreen, .colorB = kGreen}).Emit(1);
    // The decal needs a surface to fall on. This quad is wider than the decal, so the sample at x
    // 4.5 is still on it and must stay black.
    Show(Primitives::Quad(), Material::Unlit(kBlack), {3, -3, 0}, kOne * 4);
    place({3, -3, -3}).Add<DecalView>().SetMaterial(Material::Unlit(kBlue, Texture::White()));

    EXPECT_TRUE(Is(At({-3, 3, 0}), kRed)) << "a colour above 1";
    EXPECT_TRUE(Is(At({2.5f, 3, 0}), kWhite));
    EXPECT_TRUE(Is(At({-3, -3, 0}), kGreen));
    EXPECT_TRUE(Is(At({3, -3, 0}), kBlue));
    EXPECT_TRUE(Is(At({4.5f, -3, 0}), kBlack));
}

TEST_F(PictureTest, TheOverlayShowsTargetsModelsAndEffectsInOrderAndClipped) {
    Camera& preview = Spawn<Camera>();
    preview.target = Texture::RenderTarget(8, 8);
    preview.backdrop = Backdrop::Color;
    preview.background = kGreen;
    // With no layers, neither camera draws the mesh below. It can reach the picture just through
    // AddModel.
    preview.layers = camera.layers = 0;
    const MeshView& model = Show(Primitives::Quad(), Material::Unlit(kBlue), {75, 75, 70}, kOne * 30);
    Overlay::AddPainter(0, [&](Overlay& overlay) {
        // The clip is half as wide as the rectangle: x 10 shows the target's green, while x 40
        // lies inside the rectangle but outside the clip and stays black.
        overlay.AddRect({.texture = preview.target, .clip = Rect{0, 0, 25, 50}}, {0, 0, 50, 50}, {0, 0, 1, 1}, {});
        overlay.AddRect({}, {50, 50, 50, 50}, {}, kRed);
        // Added after the red rectangle and at half opacity, so half red and half blue are
        // expected where they overlap. The model's position is in the overlay's pixels here.
        overlay.AddModel(model.Object(), 0.5f);
        overlay.AddRect({.greyMix = 1}, {50, 0, 50, 50}, {}, kRed);
        overlay.AddRect({.shine = {0.5f, 0.3f, 1}}, {0, 50, 49, 50}, {}, kBlack);
    });
    // The smaller render size concerns the scene. The overlay is still placed by screen pixels,
    // and a factor of 2 just doubles the coordinates at which it is read.
    Environment::Current().SetRenderSize(70, 70);
    for (const int factor : {1, 2}) {
        const TexturePtr picture = renderer.DrawPicture(factor);
        const auto at = [&](int x, int y) { return picture->Pixel(x * factor, y * factor).ToColor(); };
        EXPECT_TRUE(Is(at(10, 10), kGreen));
        EXPECT_TRUE(Is(at(40, 10), kBlack));
        EXPECT_TRUE(Is(at(75, 75), {0.5f, 0, 0.5f}));
        EXPECT_TRUE(Is(at(75, 25), {0.3f, 0.3f, 0.3f}));
        EXPECT_TRUE(Is(at(24, 75), kWhite));
        EXPECT_TRUE(Is(at(2, 75), kBlack));
    }
    EXPECT_TRUE(Is(Capture::Read(*preview.target)->Pixel(4, 4).ToColor(), kGreen));
}

TEST_F(PictureTest, AMapThatSlidesByLessThanItsLimitKeepsItsPictureForOneFrame) {
    Camera& map = Spawn<Camera>();
    map.target = Texture::RenderTarget(10, 10);
    map.orthographic = true;
    map.orthographicSize = 5;  // A metre to the pixel.
    map.backdrop = Backdrop::Color;
    map.keepWithinPixels = 0.5f;
    Overlay::AddPainter(0, [&](Overlay& overlay) {
        overlay.AddRect({.texture = map.target}, {0, 0, kSide, kSide}, {0, 0, 1, 1}, kWhite);
    });
    // Each picture shows the map's as it stands once the picture has drawn it, or not.
    const auto shows = [&](Color background, float slide) {
        // The background colour shows which drawing of the map is on the screen: the new colour
        // means that it was drawn again, the old one that its picture was kept.
        map.background = background;
        map.Object().SetPosition(map.Object().Position() + kRight * slide);
        return renderer.DrawPicture()->Pixel(kSide / 2, kSide / 2).ToColor();
    };
    EXPECT_TRUE(Is(shows(kRed, 0), kRed));
    // At a metre to the pixel, 0.4 m is a slide of 0.4 pixels, under the limit of 0.5, so the red
    // picture stays. A slide of 0.6 below is over it.
    EXPECT_TRUE(Is(shows(kGreen, 0.4f), kRed));
    EXPECT_TRUE(Is(shows(kBlue, 0), kBlue)) << "kept for one frame only";
    // The map was drawn just before, so without these frames its picture could be kept for the
    // next drawing.
    RunFrames(2);
    EXPECT_TRUE(Is(shows(kRed, 0), kRed)) << "drawn before the last frame of play";
    EXPECT_TRUE(Is(shows(kGreen, 0.6f), kGreen)) << "slid too far";
    map.orthographicSize = 6;
    EXPECT_TRUE(Is(shows(kRed, 0), kRed)) << "zoomed";
    map.keepWithinPixels = 0;
    EXPECT_TRUE(Is(shows(kBlue, 0), kBlue));
}

// Stretched over the screen, a picture drawn smaller blurs its edges over more of the screen's pixels.
TEST_F(PictureTest, AMapShownOnTheScreenIsDrawnAtTheRenderScaleWhenAsked) {
    Camera& map = Spawn<Camera>();
    map.target = Texture::RenderTarget(20, 20);
    map.orthographic = true;
    map.orthographicSize = 10;
    map.backdrop = Backdrop::Color;
    map.background = kRed;
    // With smoothing off, the map itself has a hard edge between green and red, and the mixed
    // pixels come from stretching it over the screen.
    map.smoothEdges = false;
    map.keepWithinPixels = 0.5f;
    map.Object().SetPosition({0, 0, -10});
    // Covers the left half of the map, from x -10 to 0, which puts one upright edge in the middle
    // of the picture.
    Show(Primitives::Quad(), Material::Unlit(kGreen), {-5, 0, 0}, {10, 20, 1});
    Overlay::AddPainter(0, [&](Overlay& overlay) {
        overlay.AddRect({.texture = map.target}, {0, 0, kSide, kSide}, {0, 0, 1, 1}, kWhite);
    });
    const auto blurredPixels = [&](int renderSide, bool atRenderScale) {
        Environment::Current().SetRenderSize(renderSide, renderSide);
        map.targetAtRenderScale = atRenderScale;
        const TexturePtr picture = renderer.DrawPicture();
        int blurred = 0;
        // Walks along the middle row and counts the pixels that are neither red nor green, which
        // is the width of the blurred edge.
        for (int x = 0; x < kSide; ++x) {
            const Color color = picture->Pixel(x, kSide / 2).ToColor();
            blurred += !Is(color, kRed) && !Is(color, kGreen);
        }
        return blurred;
    };
    const int full = blurredPixels(kSide, true);
    EXPECT_GT(full, 0);
    // Without the flag, a smaller scene must leave the map at its own 20 pixels.
    EXPECT_EQ(blurredPixels(kSide / 2, false), full);
    // At half the render size the map has 10 pixels a side, each 10 screen pixels wide instead of
    // 5, so the edge blurs over about twice the width. The keep limit would allow the old picture,
    // but the new size must have it drawn again.
    EXPECT_GE(blurredPixels(kSide / 2, true), 2 * full - 1) << "half as many pixels a side, and not kept";
    EXPECT_EQ(blurredPixels(kSide, true), full);
}

// Uses the plain engine fixture, so there is no window, renderer or camera.
TEST_F(EngineTest, AScreenshotNeedsNeitherRendererNorCamera) {
    Screen::SetSize(40, 20);
    const std::string file = settings.dataFolder + "/shot.png";
    ASSERT_TRUE(Capture::SaveScreen(file, 2));
    std::array<char, 24> header{};
    std::ifstream(file, std::ios::binary).read(header.data(), header.size());
    EXPECT_EQ(std::string_view(&header[1], 3), "PNG");
    // A PNG stores its width in bytes 16 to 19 and its height in 20 to 23, highest byte first. A
    // screen of 40 by 20 at a factor of 2 gives 80 and 40, which fit in the last byte of each.
    EXPECT_EQ(header[19], 80);
    EXPECT_EQ(header[23], 40);
}

}  // namespace
}  // namespace Engine
