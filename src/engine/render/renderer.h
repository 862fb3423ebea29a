#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/fwd.h"

namespace Engine {

class Window;

/// What one frame asked of the graphics device, all passes together.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    std::size_t textureBytes = 0;  ///< Of pictures sent to the graphics driver.
};

/// Draws the running scene: every active camera by rising order, then the overlay. It only reads the scene, and
/// nothing else depends on it: a game without a renderer plays the same. One at a time; it may outlive runs but not
/// its window.
class Renderer {
public:
    /// Throws `GraphicsError` when the driver rejects what it needs.
    explicit Renderer(Window& window);
    ~Renderer();

    /// The one that exists, or null.
    static Renderer* Current();

    /// Draws a frame of the `Screen`'s size and presents it. In an offscreen window it waits until the frame is done.
    void DrawFrame();

    /// Draws a frame at `sizeFactor` times the screen's size, without presenting it, and returns it.
    TexturePtr DrawPicture(int sizeFactor = 1);
    /// `DrawPicture` into a file. Returns false, after logging why, when it could not be written.
    bool SavePng(const std::filesystem::path& file, int sizeFactor = 1);

    /// What `camera` sees, active or not, at the given size.
    TexturePtr DrawPicture(const Camera& camera, int width, int height);

    /// Of the latest frame or picture.
    const FrameStats& Stats() const;

private:
    class Passes;
    Window& window;
    std::unique_ptr<Passes> passes;
};

}  // namespace Engine
