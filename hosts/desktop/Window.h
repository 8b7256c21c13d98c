#pragma once

#include "stage/Image.h"

struct SDL_Window;

namespace pennant {

/// A window whose OpenGL ES 2 context is current while it lives.
class Window {
public:
    enum class Kind { OnScreen, Offscreen };

    /// Throws when there is no display or no context to be had.
    Window(PixelSize size, Kind kind);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The size of the surface that is drawn to.
    PixelSize pixelSize() const;
    /// Pixels per unit of the mouse's coordinates.
    float pixelDensity() const;
    /// Shows what was drawn.
    void present();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace pennant
