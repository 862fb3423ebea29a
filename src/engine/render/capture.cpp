/*
 * Takes pictures by passing a renderer to a small function: the current one if it exists, else one
 * on an offscreen window that lasts for that call only.
 */
#include "engine/render/capture.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"

namespace Engine::Capture {
namespace {

template <class Use>
auto WithRenderer(Use use) {
    if (Renderer* renderer = Renderer::Current()) return use(*renderer);
    // The window is declared first so that it outlives the renderer built on it. Both are gone on
    // return, so `use` must not return a reference into the renderer.
    Window window({.offscreen = true});
    Renderer renderer(window);
    return use(renderer);
}

}  // namespace

bool SaveScreen(const std::filesystem::path& file, int sizeFactor) {
    return WithRenderer([&](Renderer& renderer) { return renderer.SavePng(file, std::max(sizeFactor, 1)); });
}

TexturePtr Picture(const Camera& camera, int width, int height) {
    return WithRenderer([&](Renderer& renderer) { return renderer.DrawPicture(camera, width, height); });
}

TexturePtr Read(const Texture& source) {
    if (!source.IsRenderTarget()) return std::make_shared<Texture>(source);
    for (const Camera* camera : Camera::Active()) {
        // Matched by identity, and in drawing order, so the first camera with this target wins.
        if (camera->target.get() == &source) return Picture(*camera, source.Width(), source.Height());
    }
    return std::make_shared<Texture>(source.Width(), source.Height());
}

}  // namespace Engine::Capture
