#pragma once

#include <array>
#include <functional>
#include <glm/mat3x3.hpp>
#include <memory>
#include <span>

#include "stage/Atlas.h"
#include "stage/DrawList.h"
#include "stage/Geometry.h"

namespace pennant {

class Director;
class GlDevice;
class Texture;

/// A corner of a shape, in the node's space.
struct Corner {
    Vec2 position;
    Rgba color;
    /// The place in the texture, if there is one: fractions of its width from the left and its height from the top.
    Vec2 uv;
};

/// What a shape is filled with. Without a texture it takes its corners' colours alone.
struct Paint {
    Texture* texture = nullptr;
    Blend blend;
    /// How many points of the node one point of the texture covers; it tells how much detail is needed.
    float magnification = 1;
    std::shared_ptr<const Shader> shader;
};

struct FrameStats {
    int drawCalls = 0;
    int quads = 0;
};

/// Draws the stage in two steps: `record` makes a draw list and needs no GL, `submit` plays it.
/// Keep one renderer for each GL context, and destroy it while that context is current.
class Renderer {
public:
    Renderer();
    ~Renderer();

    // A frame

    /// Visits the director's scene.
    void record(Director& director);
    /// Draws what was recorded into the current context's bound framebuffer, which needs a stencil buffer.
    void submit();
    /// The picture that `submit` drew; ask before the buffers are swapped.
    Image readPixels() const;
    FrameStats stats() const;

    // Shapes, for a node's `draw`. They lie in the node's space and fade with it; what is clipped away is skipped.

    /// Sets the space and opacity of the shapes that follow.
    void setModel(const Transform& world, float alpha) {
        model_ = world;
        alpha_ = alpha * view_.alphaGain;
        combined_ = false;
    }
    void fillRect(const Rect& rect, Rgba color, Blend blend = kBlendNormal);
    /// `source` is in fractions of the texture, with y counted from its top; a negative width or height mirrors it.
    void drawImage(const Rect& rect, const Rect& source, Rgba color, const Paint& paint);
    /// The corners go round the edge; repeat one for a triangle.
    void drawQuad(const std::array<Corner, 4>& corners, const Paint& paint = {});
    void drawTriangleStrip(std::span<const Corner> corners, const Paint& paint = {});
    /// A convex polygon. It and the shapes below have smooth edges.
    void fillPolygon(std::span<const Vec2> points, Rgba color);
    void fillCircle(Vec2 center, float radius, Rgba color, int segments = 32);
    void drawLine(Vec2 from, Vec2 to, float width, Rgba color);
    /// Draws something that is already in the atlas.
    void drawRegion(const Rect& rect, const Region& region, Rgba color);

    /// Whether anything drawn in the rectangle could be seen.
    bool shows(const Rect& rect);
    /// Pixels to a point of the node, along its more stretched axis.
    float pixelsPerPoint() const;
    /// Pixels to a point of the world.
    float worldPixelsPerPoint() const { return view_.pixelsPerPoint; }
    /// The nearest point that lies on the pixel grid, unless the node is turned.
    Vec2 snapped(Vec2 point);
    Rect snapped(const Rect& rect);
    Atlas& atlas() { return atlas_; }

    // Clips and projections, for a node's `visit`. They are given in world points, and nest.

    /// Undoes, when it ends, the calls below that were made during its life.
    class Scope;
    void clipTo(const Rect& worldRect);
    /// The point on which turned nodes' perspective converges; the screen's centre at first.
    void setVanishingPoint(Vec2 world) { view_.vanishingPoint = world; }
    /// Shows what follows from a viewpoint swung round the pivot, as `OrbitCamera` describes.
    void orbit(Vec2 worldPivot, float angleZ, float angleX);
    /// Puts nodes that have no parent into the space of another.
    void enterSpace(const Transform& world);

    /// Shows `content` only where `mask` draws pixels more opaque than the threshold; at 1, wherever it draws at all.
    void drawMasked(float alphaThreshold, const std::function<void()>& mask, const std::function<void()>& content);
    /// Clears the canvas and draws into it, as seen from the corner of a node with that transform and opacity.
    void drawInto(Texture& canvas, const Transform& world, float alpha, const std::function<void()>& content);

private:
    struct View {
        /// From world points to the target's pixels.
        glm::mat3 toPixels{1};
        float pixelsPerPoint = 1;
        float alphaGain = 1;
        Vec2 vanishingPoint;
        PixelBox clip;
        std::shared_ptr<Surface> target;
        DrawList::Stencil stencil = DrawList::Stencil::Test;
        uint8_t stencilLevel = 0;
        float alphaThreshold = 1;
    };
    using Quad = std::array<DrawList::Vertex, 4>;

    const glm::mat3& modelToPixels();
    /// Fills in the positions; returns the pixels that the quad may touch.
    PixelBox project(const std::array<Vec2, 4>& corners, Quad& quad);
    std::array<uint8_t, 4> shade(Rgba color) const;
    const Region& regionOf(const Paint& paint);
    void append(Quad& quad, const PixelBox& bounds, Surface* surface, const Paint& paint);
    bool continuesBatch(const PixelBox& bounds, const Surface* surface, Blend blend, const Shader* shader) const;

    DrawList list_;
    Atlas atlas_;
    std::unique_ptr<GlDevice> device_;

    View view_;
    Transform model_;
    float alpha_ = 1;
    glm::mat3 modelToPixels_{1};
    bool combined_ = false;
    float eyeDistance_ = 1;
    /// The pixels that the mask now being drawn has touched.
    PixelBox maskBounds_;
};

class Renderer::Scope {
public:
    explicit Scope(Renderer& renderer) : renderer_(renderer), saved_(renderer.view_) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() {
        renderer_.view_ = std::move(saved_);
        renderer_.combined_ = false;
    }

private:
    Renderer& renderer_;
    View saved_;
};

}  // namespace pennant
