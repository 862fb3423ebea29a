#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/gl/overlay_painter.h"
#include "engine/render/gl/scene_painter.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/scene/screen.h"

namespace Engine {
namespace {

Renderer* current = nullptr;

Gl::Size ScreenSizeTimes(float factor) {
    const Vec2 size = Screen::Size() * factor;
    return {std::max(RoundInt(size.x), 1), std::max(RoundInt(size.y), 1)};
}

}  // namespace

class Renderer::Passes {
public:
    Gl::Device device;

    /// All cameras and the overlay. The canvas is good until the next frame.
    const Gl::Canvas& DrawScreen(float sizeFactor) {
        BeginFrame();
        std::vector<Camera*> cameras = Camera::Active();
        for (const Camera* camera : cameras) {
            if (camera->target) DrawInto(device.CanvasOf(camera->target), *camera);
        }
        std::erase_if(cameras, [](const Camera* camera) { return camera->target != nullptr; });

        const Gl::Canvas& canvas = device.ScratchCanvas(ScreenSizeTimes(sizeFactor));
        DrawScreenCameras(cameras, ScreenSizeTimes(sizeFactor * Environment::Current().renderScale), canvas);
        overlay.Paint();
        overlayPainter.Paint(overlay, canvas);
        overlay.Clear();
        return canvas;
    }

    const Gl::Canvas& DrawAlone(const Camera& camera, Gl::Size size) {
        BeginFrame();
        const Gl::Canvas& canvas = device.ScratchCanvas(size);
        DrawInto(canvas, camera);
        return canvas;
    }

private:
    void BeginFrame() {
        device.BeginFrame();
        scenePainter.BeginFrame();
    }

    void DrawInto(const Gl::Canvas& canvas, const Camera& camera) {
        const Gl::Stage& stage = device.ScratchStage(canvas.size, camera.smoothEdges);
        scenePainter.Paint(camera, stage, Colors::kClear);
        device.Resolve(stage, canvas);
    }

    void DrawScreenCameras(std::span<Camera* const> cameras, Gl::Size renderSize, const Gl::Canvas& canvas) {
        if (cameras.empty()) {
            canvas.Bind();
            return Gl::Clear(Colors::kBlack);
        }
        // A camera with a backdrop of its own hides all that came before it.
        std::size_t first = cameras.size() - 1;
        while (first > 0 && cameras[first]->backdrop == Backdrop::Keep) --first;

        const Gl::Stage& stage = device.ScratchStage(renderSize, true);
        scenePainter.Paint(*cameras[first], stage, Colors::kBlack);
        for (const Camera* camera : cameras.subspan(first + 1)) scenePainter.Paint(*camera, stage, std::nullopt);

        const Gl::Canvas& resolved = device.ScratchCanvas(renderSize);
        device.Resolve(stage, resolved);
        if (&resolved != &canvas) resolved.CopyTo(canvas.framebuffer, canvas.size);
    }

    Overlay overlay;
    Gl::ScenePainter scenePainter{device};
    Gl::OverlayPainter overlayPainter{device, scenePainter};
};

Renderer::Renderer(Window& window) : window(window), passes(std::make_unique<Passes>()) { current = this; }

Renderer::~Renderer() { current = nullptr; }

Renderer* Renderer::Current() { return current; }

void Renderer::DrawFrame() {
    const Gl::Canvas& canvas = passes->DrawScreen(1);
    canvas.CopyTo(0, {window.PixelWidth(), window.PixelHeight()});
    window.Present();
    // Nobody sees an offscreen window, so nothing else would wait for its picture to be finished.
    if (window.IsOffscreen()) glFinish();
}

TexturePtr Renderer::DrawPicture(int sizeFactor) {
    TexturePtr picture = passes->DrawScreen(static_cast<float>(sizeFactor)).Read();
    for (Rgba8& pixel : picture->EditPixels()) pixel.a = 255;
    return picture;
}

bool Renderer::SavePng(const std::filesystem::path& file, int sizeFactor) {
    return DrawPicture(sizeFactor)->SavePng(file);
}

TexturePtr Renderer::DrawPicture(const Camera& camera, int width, int height) {
    return passes->DrawAlone(camera, {width, height}).Read();
}

const FrameStats& Renderer::Stats() const { return passes->device.stats; }

}  // namespace Engine
