/*
 * Shows text in the scene through a mesh on a child object. Each late frame creates the child if
 * needed, rebuilds the mesh when the text, colour or alignment differs from what was last built,
 * and applies the size and rotation. Those two act on the child alone, so changing them costs no
 * rebuild.
 */
#include "engine/ui/text_label.h"

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"
#include "engine/ui/text/glyph_atlas.h"

namespace Engine {
namespace {

constexpr float kPixelsPerEm = 64;

}  // namespace

void TextLabel::OnLateFrame() {
    if (!letters) (letters = Object().AddChild("Letters"))->Add<MeshView>().castShadows = false;
    if (built != std::tie(text, color, alignment)) Rebuild();
    // Undoes `OnDisable`, which hides the child but keeps its mesh.
    letters->SetActive(true);
    letters->SetLocalScale(kOne * size);
    if (const Ref<Camera> camera = Camera::Main(); camera && facesCamera)
        letters->SetRotation(camera->Object().Rotation());
}

void TextLabel::OnDisable() {
    if (letters) letters->SetActive(false);
}

// One part for each atlas page that the letters come from.
void TextLabel::Rebuild() {
    built = {text, color, alignment};
    const TextFormat format{.size = 1, .alignment = alignment, .wrap = false, .shrinkToFit = false};
    MeshView& view = *letters->Get<MeshView>();
    view.mesh = std::make_shared<Mesh>();
    view.materials.clear();
    Mesh& mesh = *view.mesh;
    for (const PlacedGlyph& glyph : LayOutText(text, format, {}).glyphs) {
        const GlyphAtlas::Quad quad = GlyphAtlas::QuadOf(glyph, kPixelsPerEm);
        if (!quad.texture) continue;
        // Only the latest material is compared, so a new part starts when the page changes between
        // neighbouring letters. Materials and parts are pushed together to keep their indices
        // matched.
        if (view.materials.empty() || view.materials.back()->texture != quad.texture) {
            view.materials.push_back(Material::Unlit(Colors::kWhite, quad.texture, Blend::Alpha));
            mesh.parts.push_back({static_cast<uint32_t>(mesh.indices.size()), 0});
        }
        const auto corner = [&](int index) { return Vec3{quad.corners[index].x, quad.corners[index].y, 0}; };
        // The atlas gives corners anticlockwise; this order makes them clockwise.
        mesh.AddQuad(corner(0), corner(3), corner(2), corner(1), glyph.color.value_or(color));
        // Maps the quad's own uv into the glyph's rectangle on the page.
        for (Vertex& vertex : std::span(mesh.vertices).last(4)) vertex.uv = quad.uv.Min() + quad.uv.Size() * vertex.uv;
        mesh.parts.back().indexCount = static_cast<uint32_t>(mesh.indices.size()) - mesh.parts.back().firstIndex;
    }
}

}  // namespace Engine
