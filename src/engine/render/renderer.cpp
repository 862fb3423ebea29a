#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/gl/overlay_painter.h"
#include "engine/render/gl/scene_painter.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/scene/clock.h"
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
        const std::vector<Camera*> cameras = BeginScreen();
        const Gl::Canvas& canvas = device.ScratchCanvas(ScreenSizeTimes(sizeFactor));
        const GLuint scene =
            DrawScreenCameras(cameras, ScreenSizeTimes(sizeFactor * Environment::Current().renderScale));
        if (scene != canvas.texture) Show(scene, canvas.AsSurface());
        PaintOverlay(canvas.AsSurface());
        return canvas;
    }

    /// All cameras and the overlay, into the window. The finished scene goes straight into a window of the screen's
    /// size, smoothed or stretched on the way, with the overlay over it there, which spares a copy of the whole screen.
    void DrawToWindow(Gl::Size windowSize) {
        const Gl::Surface window{0, windowSize};
        if (windowSize != ScreenSizeTimes(1)) {
            DrawScreen(1).CopyTo(window.framebuffer, window.size);
            return;
        }
        const std::vector<Camera*> cameras = BeginScreen();
        const float scale = Environment::Current().renderScale;
        if (scale < 1) {
            Show(DrawScreenCameras(cameras, ScreenSizeTimes(scale)), window);
        } else if (const Gl::Stage* stage = PaintScreenCameras(cameras, windowSize)) {
            device.Resolve(*stage, window);
        } else {
            Show(0, window);
        }
        PaintOverlay(window);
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

    /// A picture that is not smoothed is drawn straight into its canvas, with the stage's depth.
    void DrawInto(const Gl::Canvas& canvas, const Camera& camera) {
        const Gl::Stage& stage = device.ScratchStage(canvas.size, camera.smoothEdges);
        if (stage.smoothing == Gl::Smoothing::None) return scenePainter.Paint(camera, stage, Colors::kClear, &canvas);
        scenePainter.Paint(camera, stage, Colors::kClear);
        device.Resolve(stage, canvas);
    }

    /// Starts a frame and draws the cameras with targets. The rest, which show on the screen, by rising order.
    std::vector<Camera*> BeginScreen() {
        BeginFrame();
        std::vector<Camera*> cameras = Camera::Active();
        std::erase_if(lastPictures, [&](const LastPicture& last) { return !Has(cameras, last.camera); });
        for (const Camera* camera : cameras) {
            if (!camera->target) continue;
            const Gl::Size size = TargetSize(*camera);
            if (!KeepsPicture(*camera, size)) DrawInto(device.CanvasOf(camera->target, size), *camera);
        }
        std::erase_if(cameras, [](const Camera* camera) { return camera->target != nullptr; });
        return cameras;
    }

    static Gl::Size TargetSize(const Camera& camera) {
        const Gl::Size full{camera.target->Width(), camera.target->Height()};
        if (!camera.targetAtRenderScale) return full;
        const float scale = Environment::Current().renderScale;
        return {std::max(RoundInt(static_cast<float>(full.width) * scale), 1),
                std::max(RoundInt(static_cast<float>(full.height) * scale), 1)};
    }

    /// Notes what the camera's picture of `size` shows when it is to be drawn anew, and keeps it while
    /// `keepWithinPixels` allows.
    bool KeepsPicture(const Camera& camera, Gl::Size size) {
        auto last = std::ranges::find(lastPictures, &camera, &LastPicture::camera);
        if (last == lastPictures.end()) last = lastPictures.insert(last, {&camera});
        const Pose pose = camera.Object().WorldPose();
        const float metresPerPixel = 2 * camera.orthographicSize / static_cast<float>(size.height);
        const int64_t frame = Clock::FrameNumber();
        const bool keeps = camera.orthographic && camera.keepWithinPixels > 0 && !last->kept &&
                           last->frame >= frame - 1 && last->target == camera.target && last->pixels == size &&
                           last->size == camera.orthographicSize && last->pose.rotation == pose.rotation &&
                           Distance(last->pose.position, pose.position) < camera.keepWithinPixels * metresPerPixel;
        last->kept = keeps;
        if (!keeps) *last = {&camera, camera.target, size, pose, camera.orthographicSize, frame};
        return keeps;
    }

    /// The screen's cameras drawn into a stage, or null when there are none.
    const Gl::Stage* PaintScreenCameras(std::span<Camera* const> cameras, Gl::Size renderSize) {
        if (cameras.empty()) return nullptr;
        // A camera with a backdrop of its own hides all that came before it.
        std::size_t first = cameras.size() - 1;
        while (first > 0 && cameras[first]->backdrop == Backdrop::Keep) --first;

        const Gl::Stage& stage = device.ScratchStage(renderSize, Environment::Current().smoothEdges);
        scenePainter.Paint(*cameras[first], stage, Colors::kBlack);
        for (const Camera* camera : cameras.subspan(first + 1)) scenePainter.Paint(*camera, stage, std::nullopt);
        return &stage;
    }

    /// The texture of the finished picture of the screen's cameras, or 0 when there are none. A stage that is not
    /// smoothed is finished as it stands.
    GLuint DrawScreenCameras(std::span<Camera* const> cameras, Gl::Size renderSize) {
        const Gl::Stage* stage = PaintScreenCameras(cameras, renderSize);
        if (!stage) return 0;
        if (stage->smoothing == Gl::Smoothing::None) return stage->texture;
        const Gl::Canvas& resolved = device.ScratchCanvas(renderSize);
        device.Resolve(*stage, resolved);
        return resolved.texture;
    }

    /// Stretches the picture `scene` over `surface`, or blacks it out when there is none.
    void Show(GLuint scene, const Gl::Surface& surface) {
        if (scene) return device.Stretch(scene, surface);
        surface.Bind();
        Gl::Clear(Colors::kBlack);
    }

    void PaintOverlay(const Gl::Surface& surface) {
        overlay.Paint();
        overlayPainter.Paint(overlay, surface);
        overlay.Clear();
    }

    /// What a camera with a target showed when its picture was last drawn.
    struct LastPicture {
        const Camera* camera;
        TexturePtr target;
        Gl::Size pixels;
        Pose pose;
        float size = 0;
        int64_t frame = 0;  ///< Of play, in which it was drawn.
        bool kept = false;  ///< By the renderer's last frame.
    };
    std::vector<LastPicture> lastPictures;

    Overlay overlay;
    Gl::ScenePainter scenePainter{device};
    Gl::OverlayPainter overlayPainter{device, scenePainter};
};

Renderer::Renderer(Window& window) : window(window), passes(std::make_unique<Passes>()) { current = this; }

Renderer::~Renderer() { current = nullptr; }

Renderer* Renderer::Current() { return current; }

void Renderer::DrawFrame() {
    passes->DrawToWindow({window.PixelWidth(), window.PixelHeight()});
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
