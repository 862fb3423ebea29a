#pragma once

#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace Engine {

/// There is no display, or it offers no OpenGL ES 3.0. `what()` is one line fit to show the player.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title;
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool offscreen = false;  ///< Needs no display and shows nothing: for screenshots and benchmarks.
};

/// The SDL window and its GL context, which is current on the creating thread. One at a time. Its events are read
/// by whoever runs the loop.
class Window {
public:
    /// Throws `GraphicsError`.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The size in pixels, which on a dense display exceeds the size in the units of SDL's mouse events.
    int PixelWidth() const;
    int PixelHeight() const;
    bool IsOffscreen() const { return offscreen; }
    SDL_Window* Handle() const { return window; }

    /// Shows what was drawn; waits for the display's refresh where the driver allows.
    void Present();

private:
    void Close();
    [[noreturn]] void GiveUp(const std::string& problem);

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool offscreen = false;
};

}  // namespace Engine
