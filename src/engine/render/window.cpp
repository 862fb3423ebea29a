#include "engine/render/window.h"

#include <SDL2/SDL.h>

#include <string_view>

namespace Engine {
namespace {

constexpr int kMinWidth = 480, kMinHeight = 270;

/// SDL falls back on these drivers when it finds no display, which would leave a player looking at nothing.
bool IsInvisibleDriver(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

Uint32 WindowFlags(const WindowOptions& options) {
    if (options.offscreen) return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return options.fullscreen ? flags | SDL_WINDOW_FULLSCREEN_DESKTOP : flags;
}

}  // namespace

Window::Window(const WindowOptions& options) : offscreen(options.offscreen) {
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL turns SIGINT and SIGTERM into quit events, which nobody reads of an offscreen window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw GraphicsError(std::string("No display could be opened: ") + SDL_GetError());
    }
    if (!offscreen && IsInvisibleDriver(SDL_GetCurrentVideoDriver())) {
        SDL_SetError("is DISPLAY or WAYLAND_DISPLAY set?");
        GiveUp("No display could be opened");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // The scene is drawn into targets of the renderer's own; the window's depth only marks the pixels whose edges it
    // smooths on the way in, with one depth or the farthest, which 16 bits hold as exactly as 24.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);

    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, WindowFlags(options));
    if (!window) GiveUp("No window with OpenGL ES 3.0 could be opened");
    context = SDL_GL_CreateContext(window);
    if (!context) GiveUp("The graphics driver offers no OpenGL ES 3.0 context");
    if (offscreen) return;
    SDL_SetWindowMinimumSize(window, kMinWidth, kMinHeight);
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() { Close(); }

void Window::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::GiveUp(const std::string& problem) {
    const std::string message = problem + ": " + SDL_GetError();
    Close();
    throw GraphicsError(message);
}

int Window::PixelWidth() const {
    int width = 0;
    SDL_GL_GetDrawableSize(window, &width, nullptr);
    return width;
}

int Window::PixelHeight() const {
    int height = 0;
    SDL_GL_GetDrawableSize(window, nullptr, &height);
    return height;
}

void Window::Present() { SDL_GL_SwapWindow(window); }

}  // namespace Engine

#if __has_feature(address_sanitizer)
// Closing the window unloads the GL driver, and the leak check would then take the driver's own globals for leaks.
// Keeping every library loaded lets it see who holds that memory.
extern "C" int dlclose(void*) { return 0; }
#endif
