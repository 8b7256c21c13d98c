#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "stage/DrawList.h"

namespace pennant {

/// Plays draw lists on the current OpenGL ES 2 context, and owns every GL object. No other file of the game calls GL.
class GlDevice {
public:
    GlDevice();
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    /// Clears the bound framebuffer and draws the list into it.
    void draw(const DrawList& list);
    /// Makes the surface's texture ahead of the drawing that needs it, which then only fills it.
    void make(const std::shared_ptr<Surface>& surface);
    /// What the bound framebuffer holds.
    Image readPixels(PixelSize size) const;

private:
    struct GlSurface {
        unsigned texture = 0;
        unsigned framebuffer = 0;
        unsigned stencil = 0;
        PixelSize size;
    };
    struct Program {
        unsigned name = 0;
        int pixelScale = -1;
        int alphaThreshold = -1;
    };

    static void destroy(const GlSurface& surface);
    /// Forgets the surfaces that have gone: their textures are kept as spares until the end of the next drawing.
    void collectGone();
    /// Binds the surface's texture, which it makes if it has none.
    GlSurface& textureOf(const std::shared_ptr<Surface>& surface);
    GlSurface& bindTexture(const std::shared_ptr<Surface>& surface);
    unsigned framebufferOf(const std::shared_ptr<Surface>& surface);
    const Program& programOf(const std::string& fragmentSource);
    void useProgram(const DrawList::Batch& batch, PixelSize targetSize);

    std::map<std::weak_ptr<Surface>, GlSurface, std::owner_less<>> surfaces_;
    /// The textures of surfaces gone since the last draw, for new ones of their size until the end of the next: a
    /// driver may take longer to make a large texture than to draw a frame, as when the atlas starts afresh.
    std::vector<GlSurface> spare_;
    std::map<std::string, Program> programs_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
};

}  // namespace pennant
