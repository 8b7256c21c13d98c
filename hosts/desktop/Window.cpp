/*
 * Opens an SDL window with an OpenGL ES context, either on the screen or on SDL's offscreen
 * driver. The constructor starts the video subsystem, chooses the context's attributes, and then
 * creates window and context; a failure on the way ends in failToOpen. The destructor undoes these
 * steps in reverse.
 */
#include "hosts/desktop/Window.h"

#include <SDL2/SDL.h>

#include <stdexcept>
#include <string>

#ifdef __SANITIZE_ADDRESS__
// The GL driver stays loaded: once it is gone, the leak checker takes its process-wide tables for our leaks.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) {
    return 0;
}
#endif

namespace pennant {
namespace {

constexpr PixelSize kSmallest{480, 320};

// A constructor that throws gets no destructor call, so the subsystem is shut down here. The
// reason is already a copied string, so it outlives SDL's error buffer.
[[noreturn]] void failToOpen(const std::string& reason) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open a window: " + reason);
}

}  // namespace

Window::Window(PixelSize size, Kind kind) {
    const bool offscreen = kind == Kind::Offscreen;
    if (offscreen) {
        // The override priority wins over an SDL_VIDEODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Leaves interrupt and terminate signals to the program instead of having SDL turn them
        // into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) failToOpen(SDL_GetError());
    // With no display SDL falls back on a driver that shows nothing, and the game would seem to hang.
    const bool fellBack = !SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string("offscreen");
    // The offscreen driver is no fall-back when it was asked for: SDL_GetHint then returns a
    // value, also for one set in the environment.
    if (fellBack) failToOpen("there is no display");

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto buffer : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(buffer, 8);
    }
    window_ = SDL_CreateWindow("Pennant", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // context_ is also null when there is no window, so this one check covers both failures.
    if (!context_) failToOpen(SDL_GetError());
    if (offscreen) return;
    SDL_SetWindowMinimumSize(window_, kSmallest.width, kSmallest.height);
    // Presenting waits for the display's refresh. An offscreen window has returned before this and
    // is not asked to wait.
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize Window::pixelSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

float Window::pixelDensity() const {
    int width = 1;
    SDL_GetWindowSize(window_, &width, nullptr);
    // A surface 1136 pixels wide in a window of 568 units gives 2.
    return static_cast<float>(pixelSize().width) / static_cast<float>(width);
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace pennant
