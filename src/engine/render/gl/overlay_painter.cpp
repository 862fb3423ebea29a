/*
 * Paints an overlay batch by batch, in order, so that later batches lie over earlier ones. Paint
 * uploads the indices and vertices once and draws the flat batches from those shared buffers. A
 * batch with a model takes a detour: its live views are painted into a scratch stage, resolved
 * into a canvas and laid over the surface as one textured quad. That detour rebinds the target,
 * the clip and the blending, so it binds the surface again before its quad, and each flat batch
 * sets its own clip and blending.
 */
#include "engine/render/gl/overlay_painter.h"

#include "engine/render/view.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/screen.h"

namespace Engine::Gl {
namespace {

void Clip(const std::optional<Rect>& area, Size canvas) {
    Switch(GL_SCISSOR_TEST, area.has_value());
    if (!area) return;
    const auto size = Vec2{static_cast<float>(canvas.width), static_cast<float>(canvas.height)};
    // Rounds corners rather than sizes, so that clips sharing an edge meet at the same pixel. On a
    // screen 1000 wide and a canvas 500 wide, a clip from 100 to 302 spans pixels 50 to 151.
    // Corners off the screen are pulled to its rim.
    const auto pixel = [&](Vec2 point) {
        return Size{RoundInt(Saturate(point.x / Screen::Size().x) * size.x),
                    RoundInt(Saturate(point.y / Screen::Size().y) * size.y)};
    };
    const Size low = pixel(area->Min()), high = pixel(area->Max());
    // A negative size is an error in GL and would leave the previous scissor in force, so an area
    // whose corners are reversed becomes an empty one.
    glScissor(low.width, low.height, std::max(high.width - low.width, 0), std::max(high.height - low.height, 0));
}

}  // namespace

OverlayPainter::Triangles::Triangles() {
    constexpr GLsizei kStride = sizeof(OverlayVertex);
    // The vertex array records which buffer each input reads, so Load can replace the contents
    // without describing the inputs again.
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    PointInput(kPosition, 2, GL_FLOAT, kStride, offsetof(OverlayVertex, position));
    PointInput(kUv, 2, GL_FLOAT, kStride, offsetof(OverlayVertex, uv));
    PointInput(kColor, 4, GL_UNSIGNED_BYTE, kStride, offsetof(OverlayVertex, color));
    PointInput(kShineCoordinate, 1, GL_FLOAT, kStride, offsetof(OverlayVertex, shineCoordinate));
}

void OverlayPainter::Triangles::Load(const Overlay& overlay) const {
    // The index buffer's binding belongs to the bound vertex array, so this has to come before the
    // indices are filled.
    glBindVertexArray(array);
    Fill(GL_ARRAY_BUFFER, vertices, std::span(overlay.Vertices()), GL_STREAM_DRAW);
    std::vector<std::uint32_t> all;
    for (const Overlay::Batch& batch : overlay.Batches())
        all.insert(all.end(), batch.indices.begin(), batch.indices.end());
    Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indices, all, GL_STREAM_DRAW);
}

void OverlayPainter::Paint(const Overlay& overlay, const Surface& surface) {
    flat.Load(overlay);
    surface.Bind();
    std::size_t firstIndex = 0;
    for (const Overlay::Batch& batch : overlay.Batches()) {
        if (batch.model) {
            PaintModel(batch, surface);
            continue;
        }
        const OverlayStyle& style = batch.style;
        if (style.texture) device.Bind(kSurfaceUnit, style.texture);
        Clip(style.clip, surface.size);
        Device::SetBlend(Blend::Alpha);
        // With no grey mix and no gain the effects would leave the colour as it is, so the variant
        // without them serves. The shine's width and location alone don't count.
        const bool effects = style.greyMix != 0 || style.shine.gain != 0;
        Draw(flat, batch, firstIndex, (style.texture ? kTextured : 0u) | (effects ? kImageEffects : 0u));
        firstIndex += batch.indices.size();
    }
    // Keeps the last batch's clip from cutting off whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
}

void OverlayPainter::Draw(const Triangles& triangles, const Overlay::Batch& batch, std::size_t firstIndex,
                          unsigned features) {
    const Program& program = device.Use(kOverlayShader, features);
    const OverlayShine& shine = batch.style.shine;
    SetUniform(program.uvTransform, {2 / Screen::Size().x, 2 / Screen::Size().y});
    SetUniform(program.surface, {shine.location, shine.width, shine.gain, batch.style.greyMix});
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(triangles.array);
    device.Draw(firstIndex, batch.indices.size());
}

// The model gets a picture of its own, which gives it depth and smooth edges and lets it fade as one piece.
void OverlayPainter::PaintModel(const Overlay::Batch& batch, const Surface& surface) {
    std::vector<Ref<View>> views = batch.model->GetAllBelow<View>();
    std::erase_if(views, [](const Ref<View>& view) { return !view->IsLive(); });
    Bounds bounds = Bounds::Empty();
    for (const Ref<View>& view : views) bounds.Include(view->WorldBounds());
    // Leaves before any target or clip is changed, so Paint can simply go on.
    if (bounds.IsEmpty() || batch.modelAlpha <= 0) return;
    const Rect area = Rect::Between(bounds.min.XY(), bounds.max.XY());

    glDisable(GL_SCISSOR_TEST);
    if (!modelCanvas || modelCanvas->size != surface.size) modelCanvas.emplace(surface.size);
    const Stage& stage = device.ScratchStage(surface.size, true);
    // Confines the clearing and drawing to the model's area. The canvas is reused and may hold an
    // older picture outside it, which the quad, spanning only the area itself, does not show. The
    // margin leaves room for what filtering may read past the quad's edge.
    Clip(area.Grown(2), surface.size);
    scenePainter.PaintFlat(views, bounds, stage);
    device.Resolve(stage, *modelCanvas);

    const Vec2 texel{1 / Screen::Size().x, 1 / Screen::Size().y};
    // All four channels are scaled, as the canvas holds colours already weighted by their alpha.
    // At 0.5, a pixel of (0.4, 0.2, 0, 0.8) becomes (0.2, 0.1, 0, 0.4) and lets 0.6 of the surface
    // through.
    const float alpha = batch.modelAlpha;
    Overlay quad;
    quad.AddRect({}, area, Rect::Between(area.Min() * texel, area.Max() * texel), Color{alpha, alpha, alpha, alpha});
    modelQuad.Load(quad);
    surface.Bind();
    Clip(batch.style.clip, surface.size);
    BindTexture(kSurfaceUnit, modelCanvas->texture);
    Device::SetBlend(Blend::Alpha);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // Drawn over nothing, its colours are already weighted by alpha.
    Draw(modelQuad, quad.Batches().front(), 0, kTextured);
}

}  // namespace Engine::Gl
