#pragma once

#include <array>
#include <functional>
#include <glm/mat3x3.hpp>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "base/Trackable.h"
#include "stage/Atlas.h"
#include "stage/Covers.h"
#include "stage/DrawList.h"
#include "stage/Geometry.h"

namespace pennant {

class Director;
class GlDevice;
class Node;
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

/// A piece of a picture: where it goes, and what of the picture it shows, as `Renderer::drawImage` takes them.
struct ImagePart {
    Rect rect;
    Rect source;
};

struct FrameStats {
    int drawCalls = 0;
    int quads = 0;
    /// Those drawn without blending.
    int unblendedQuads = 0;
    /// The screen's pixels that the quads may touch, summed over the quads.
    int64_t pixels = 0;
    /// Those drawn from copies that nodes kept of earlier frames' drawing.
    int copiedQuads = 0;
    /// Those that nodes kept copies of, to draw in later frames.
    int keptQuads = 0;
};

/// Draws the stage in two steps: `record` makes a draw list and needs no GL, `submit` plays it.
/// Keep one renderer for each GL context, and destroy it while that context is current.
class Renderer {
public:
    Renderer();
    ~Renderer();

    // A frame

    /// Visits the director's scene. When it or its popups have changed, it also has the images decoded that it
    /// holds on the screen but does not show yet, as what fades in would otherwise stall the frame it appears in.
    void record(Director& director);
    /// Draws what was recorded into the current context's bound framebuffer, which needs a stencil buffer, unless it
    /// is the picture that the last call drew, which the framebuffer then still holds; corners that have drifted
    /// by a small fraction of a pixel since count as the same. What later opaque shapes hide is left out. Returns
    /// whether it drew.
    bool submit();
    /// Has the next `submit` draw even if nothing has changed: when the framebuffer has lost the picture, as after
    /// a swap that does not keep it, or to time a whole frame.
    void forgetPicture();
    /// Whether the last `record` left nothing out for a texture still to be made: of a large picture, or a new page
    /// of the atlas. The `submit` after it makes some, and the frames after draw what they hold.
    bool isWhole() const { return surfacesWanted_.empty(); }
    /// Records and submits until the picture holds everything that the stage shows, waiting for the loaders and
    /// for textures: for a still.
    void drawWhole(Director& director);
    /// The picture that `submit` drew; ask before the buffers are swapped.
    Image readPixels() const;
    FrameStats stats() const;

    // Shapes, for a node's `draw`. They lie in the node's space and fade with it; what is clipped away is skipped.

    void fillRect(const Rect& rect, Rgba color, Blend blend = kBlendNormal);
    /// `source` is in fractions of the texture, with y counted from its top; a negative width or height mirrors it.
    void drawImage(const Rect& rect, const Rect& source, Rgba color, const Paint& paint);
    /// Pieces of one picture in one colour, each drawn as `drawImage` draws it: the picture is asked for once, and,
    /// where nothing turns them, pieces side by side that show only one of its solid colours are drawn as one.
    void drawImageParts(std::span<const ImagePart> parts, Rgba color, const Paint& paint);
    /// The corners go round the edge; repeat one for a triangle.
    void drawQuad(const std::array<Corner, 4>& corners, const Paint& paint = {});
    void drawTriangleStrip(std::span<const Corner> corners, const Paint& paint = {});
    /// A strip of that width along a path. The texture runs across it, and from its top at the path's first point.
    void drawRibbon(std::span<const Corner> path, float width, const Paint& paint = {});
    /// A convex polygon. It and the shapes below have smooth edges.
    void fillPolygon(std::span<const Vec2> points, Rgba color);
    void fillCircle(Vec2 center, float radius, Rgba color, int segments = 32);
    void drawLine(Vec2 from, Vec2 to, float width, Rgba color);
    /// Draws pieces of what is already in the atlas in one colour, each moved by `offset`: a text's glyphs. Each
    /// piece lies on one of `pages`.
    void drawRegions(Vec2 offset, std::span<const Region> pages, std::span<const PagePiece> pieces, Rgba color);

    /// How much of a rectangle could be seen. `Whole` when it is not empty and all of it lies within the clip, or
    /// within a node that shows whole: what lies within it then needs no test of its own.
    enum class Sight : uint8_t { None, Part, Whole };
    Sight sight(const Rect& rect) const;
    /// Whether anything drawn in the rectangle could be seen.
    bool shows(const Rect& rect) const { return sight(rect) != Sight::None; }
    /// An upright rectangle in the node's space out of which nothing can be seen; `kEverywhere` if not known.
    Rect shownArea() const;
    /// Pixels to a point of the node, along its more stretched axis.
    float pixelsPerPoint() const;
    /// Pixels to a point of the world.
    float worldPixelsPerPoint() const { return worldPixelsPerPoint_; }
    /// Whether the node is neither turned, skewed nor seen in perspective.
    bool isUpright() const;
    /// The nearest point that lies on the pixel grid, if the node is upright.
    Vec2 snapped(Vec2 point) const;
    Rect snapped(const Rect& rect) const;
    Atlas& atlas() { return atlas_; }

    // Spaces, clips and projections, for a node's `visit`. They nest, and are given in the current space.

    /// Undoes, when it ends, the calls below that were made during its life.
    class Scope;
    /// A scope in a child's space, with its opacity (0 to 1) multiplied in; `showsWhole` if the child's extent, in
    /// the space outside, shows whole.
    class NodeScope;
    /// Clips to the upright rectangle on the screen that encloses this one.
    void clipTo(const Rect& rect);
    /// The point on which the perspective of turned nodes converges; the screen's centre at first.
    void setVanishingPoint(Vec2 point);
    /// Shows what follows from a viewpoint swung round the pivot, as `OrbitCamera` describes.
    void orbit(Vec2 pivot, float angleZ, float angleX);
    /// True when all that follows would be clipped away or fully transparent.
    bool isBlank() const { return state_.clip.isEmpty() || (state_.alpha <= 0 && !isMasking() && !lookingAhead_); }
    /// Whether this visit only looks for what will be drawn, and draws nothing.
    bool isLookingAhead() const { return lookingAhead_; }

    // Copies of what a node's visit drew. A node with children keeps one, and a later frame draws the copy in place
    // of the visit while neither the node, nor anything below it, nor what it is drawn under has changed.

    /// What `startKeeping` found, for `endKeeping`.
    struct Keeping {
        /// The copy has been drawn, and the visit is not needed.
        bool isDrawn = false;
        /// The copy would have been drawn: what the visit draws is compared with it.
        bool checks = false;
        /// What the visit draws is kept.
        bool records = false;
        bool wasFleeting = false;
        bool wasKeptAbove = false;
        std::size_t vertices = 0;
        std::size_t batches = 0;
        std::size_t covers = 0;
        int continuedFrom = 0;
    };
    /// Before the visit of a node with children, in its parent's space: draws the node's copy if it still holds.
    Keeping startKeeping(Node& node);
    /// After the visit: keeps what it drew, unless it cannot be drawn again as it stands.
    void endKeeping(Node& node, const Keeping& keeping);
    /// Tells that what is being drawn now cannot be drawn again from a copy: it waits for pixels, masks, draws into a
    /// texture, or draws a node that lies elsewhere.
    void drawsOnlyNow() { isFleeting_ = true; }
    /// On by default. Off, the renderer neither keeps copies nor draws them, as to draw a frame for comparison.
    void setKeepsCopies(bool keeps) { keepsCopies_ = keeps; }
#ifdef NDEBUG
    static constexpr bool kChecksCopies = false;
#else
    /// A build with checks visits what it could draw from a copy, compares the two, and reports a content fault where
    /// they differ: a change that did not tell its node.
    static constexpr bool kChecksCopies = true;
#endif

    /// Shows `content` only where `mask` draws pixels more opaque than the threshold; at 1, wherever it draws at all.
    void drawMasked(float alphaThreshold, const std::function<void()>& mask, const std::function<void()>& content);
    /// Clears the canvas and draws into it what `content` draws above and right of the current origin.
    void drawInto(Texture& canvas, const std::function<void()>& content);

private:
    friend struct DrawnCopy;
    /// What a scope restores.
    struct State {
        /// From the current space to the target's pixels; its third row holds the perspective.
        glm::mat3 toPixels{1};
        float alpha = 1;
        PixelBox clip;
        /// In pixels.
        Vec2 vanishingPoint;
        /// Set in the space of a node whose extent lies within the clip, until something narrows the clip or turns
        /// the view.
        bool showsWhole = false;

        bool operator==(const State&) const = default;
    };
    /// Where the quads go.
    struct Pass {
        std::shared_ptr<Surface> target;
        DrawList::Stencil stencil = DrawList::Stencil::Test;
        uint8_t stencilLevel = 0;
        float alphaThreshold = 1;
    };
    using Quad = std::array<DrawList::Vertex, 4>;

    bool isMasking() const {
        return pass_.stencil != DrawList::Stencil::Test;
    }
    /// Starts a visit of the director's scene.
    void begin(Director& director);
    /// Visits transparent nodes too, and has their images decoded ahead, into a list that is thrown away but keeps its
    /// room for the next look ahead.
    void lookAhead(Director& director);
    Vec2 toPixel(Vec2 point) const;
    /// Fills in the positions; returns the pixels that the quad may touch.
    PixelBox project(const std::array<Vec2, 4>& corners, Quad& quad) const;
    /// The same for the corners of a rectangle.
    PixelBox projectRect(const Rect& rect, Quad& quad) const;
    std::array<uint8_t, 4> shade(Rgba color) const;
    const Region& regionOf(const Paint& paint);
    /// Whether a region can be drawn in this frame; if it waits for its surface's texture, a submit will make it.
    bool drawsNow(const Region& region);
    /// Normal blending is left out for a large opaque picture, which then covers what lies below it.
    Blend blendFor(const Quad& quad, const PixelBox& bounds, const Region& region, const Paint& paint) const;
    /// Adds the list's next quad, built in place, drawn from the surface under the blend and shader. `cover`, if any,
    /// is the part of it that is opaque: it hides what lies beneath it.
    void append(Quad& quad, const PixelBox& bounds, Surface* surface, Blend blend,
                const std::shared_ptr<const Shader>& shader, const Quad* cover = nullptr);
    bool continuesBatch(const PixelBox& bounds, const Surface* surface, Blend blend, const Shader* shader) const;
    /// Moves each large quad of plain colour that a batch draws through the atlas's white into the last batch before
    /// it that draws plain colour alike, or, if it is opaque, into a call of its own just after an opaque picture, when
    /// nothing drawn in between touches its pixels but plain colour of its own hue, as a shade's pieces: there it
    /// samples no texture, and if it is opaque under a batch that does not blend, it does not blend either.
    void movePlainQuadsBack();

    DrawList list_;
    /// The opaque quads of `list_`, and whether what they hide has been cut out of it, as it is before it is drawn.
    Covers covers_;
    bool isCut_ = false;
    /// Kept from frame to frame for `movePlainQuadsBack`: where each batch's quads start, the pixels that each quad
    /// may touch, where each quad goes and how many go there, and the list that they make.
    std::vector<std::size_t> firstQuads_;
    std::vector<PixelBox> quadPixels_;
    /// The pixels that each run of quads may touch, all of them together.
    std::vector<PixelBox> runPixels_;
    std::vector<int> placeCounts_;
    /// Each quad that moves, in their order, and the place that it moves to.
    std::vector<std::pair<std::size_t, std::size_t>> moves_;
    DrawList::Corners movedVertices_;
    std::vector<DrawList::Batch> movedBatches_;
    /// What the framebuffer holds: the list that was drawn last, whose surfaces it does not keep alive.
    struct Picture {
        struct Batch {
            std::weak_ptr<Surface> target;
            std::weak_ptr<Surface> texture;
            std::weak_ptr<const Shader> shader;
            DrawList::Batch look;  ///< With neither surfaces nor shader.

            /// What the batch draws, without holding its surfaces or shader alive.
            static Batch of(const DrawList::Batch& batch);
        };

        PixelSize screen;
        Color background;
        bool usesStencil = false;
        std::vector<DrawList::Vertex> vertices;
        std::vector<Batch> batches;
    };
    /// Whether the list draws what the picture shows, given the same pixels in their surfaces.
    static bool drawsAlike(const DrawList& list, const Picture& picture);
    Picture picture_;
    /// Whether `list_` draws something else than `picture_`.
    bool changed_ = true;
    Atlas atlas_;
    /// Surfaces still to be made that the last record left out, in the order it met them.
    std::vector<std::shared_ptr<Surface>> surfacesWanted_;
    std::unique_ptr<GlDevice> device_;
    State state_;
    Pass pass_;
    float worldPixelsPerPoint_ = 1;
    /// In pixels.
    float eyeDistance_ = 1;
    /// The pixels that the mask now being drawn has touched.
    PixelBox maskBounds_;
    bool lookingAhead_ = false;
    DrawList lookAheadList_;
    bool keepsCopies_ = true;
    /// Tells this renderer's copies from those of one before it.
    std::uint64_t serial_ = 0;
    /// Whether what has been drawn since the innermost node that keeps a copy began cannot be drawn again as it stands.
    bool isFleeting_ = false;
    /// Whether an ancestor of the node being drawn keeps what its visit draws, which holds the node's drawing too.
    bool isKeptAbove_ = false;
    /// The drawing time of the last record's drawing.
    std::uint64_t lastDrawnAt_ = 0;
    /// The quads that copies drew in the last record.
    int copiedQuads_ = 0;
    /// The quads that nodes kept copies of in the last record.
    int keptQuads_ = 0;
    /// Kept from copy to copy: the batches of the one being drawn.
    std::vector<DrawList::Batch> copiedBatches_;
    /// What the last look ahead saw: the scene and how many layers it had.
    Weak<Node> lookedAtScene_;
    std::size_t lookedAtLayers_ = 0;
};

class Renderer::Scope {
public:
    explicit Scope(Renderer& renderer) : renderer_(renderer), saved_(renderer.state_) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { renderer_.state_ = saved_; }

private:
    Renderer& renderer_;
    State saved_;
};

class Renderer::NodeScope : public Scope {
public:
    NodeScope(Renderer& renderer, const Affine& toParent, float opacity, bool showsWhole = false);
};

}  // namespace pennant
