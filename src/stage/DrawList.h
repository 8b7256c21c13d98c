#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "stage/Blend.h"
#include "stage/Geometry.h"
#include "stage/Image.h"

namespace pennant {

/// A texture as the GPU will hold it. It only describes one: `GlDevice` makes the real one when it is first drawn.
struct Surface : std::enable_shared_from_this<Surface> {
    struct Upload {
        int x = 0;
        int y = 0;
        Image image;
    };

    /// From this many pixels on, a driver may take longer to make a texture than to draw a frame.
    static constexpr int64_t kLargePixels = 1 << 20;

    explicit Surface(PixelSize pixelSize) : size(pixelSize) {}

    bool isLarge() const { return int64_t{size.width} * size.height >= kLargePixels; }

    PixelSize size;
    bool smooth = true;
    /// Set for a large picture, or a new page of the atlas, until the device has made its texture: nothing draws
    /// from it in the frame that makes it, and a frame makes no more such textures than a page's worth.
    bool awaitsTexture = false;
    /// Pixels that have not reached the GPU yet.
    std::vector<Upload> uploads;
};

/// Where an image lies on a surface. It lapses when the atlas is cleared, and its owner then places the image again.
struct Region {
    std::weak_ptr<Surface> owner;
    Surface* surface = nullptr;
    float left = 0, top = 0, right = 1, bottom = 1;
    /// Whether every pixel of the image is opaque, so that it needs no blending.
    bool isOpaque = false;
    /// The part of the image that can change a pixel under a blend that keeps what a clear pixel lies over: in
    /// fractions of its width from the left and of its height from the top. Outside it, filtering reaches only
    /// pixels that are clear.
    Rect drawn{0, 0, 1, 1};
    /// A part of the image, in the same fractions, where filtering reaches only opaque pixels.
    Rect opaque;
    /// A part about its centre, in the same fractions, where filtering reaches only clear pixels: a frame's hole.
    Rect clear;
    /// Two parts through its centre, in the same fractions, where filtering reaches only pixels of the centre's
    /// colour: one as wide as that colour runs along the centre's row, one as tall as it runs down its column. And
    /// that colour, premultiplied. What shows only one of them looks the same drawn in plain colour.
    std::array<Rect, 2> solid;
    std::array<uint8_t, 4> solidColour{};

    bool isPlaced() const { return !owner.expired(); }
    /// Whether it can be drawn in this frame: it is placed, and its surface's texture is not still to be made.
    bool isDrawable() const { return isPlaced() && !(surface && surface->awaitsTexture); }
    /// The texture coordinate at a fraction of the width from the left, or of the height from the top.
    float u(float across) const { return left + (right - left) * across; }
    float v(float down) const { return top + (bottom - top) * down; }
};

/// A piece of a page of the atlas and the rectangle that it fills: where it lies on the page, as a region's
/// fractions, and which of the pages that go with it. It holds no more than drawing it reads, so that many of them
/// lie side by side.
struct PagePiece {
    Rect rect;
    float left = 0, top = 0, right = 1, bottom = 1;
    std::uint32_t page = 0;
};

/// A fragment shader of the game's own, which reads `v_texCoord`, `v_color` and the sampler `u_texture`.
struct Shader {
    struct Uniform {
        std::string name;
        std::vector<float> values;  ///< One to four.
    };

    std::string fragmentSource;
    std::vector<Uniform> uniforms;
};

/// How far a rasteriser may move a corner in snapping it to its grid, in pixels.
inline constexpr float kSnapReach = 1.f / 64;
/// Keeps far-flung coordinates within what an int holds.
inline constexpr float kFarPixel = 30'000;

/// The first pixel whose centre lies past the coordinate. Not-a-number gives one far away.
inline int pixelEdge(float coordinate) {
    const float bounded = coordinate > -kFarPixel ? std::min(coordinate, kFarPixel) : -kFarPixel;
    return static_cast<int>(bounded + kFarPixel + 0.5f) - static_cast<int>(kFarPixel);
}

/// A rectangle of whole pixels, counted from the bottom left; `right` and `top` lie just outside it.
struct PixelBox {
    int left = 0, bottom = 0, right = 0, top = 0;

    bool isEmpty() const { return right <= left || top <= bottom; }
    /// How many pixels it holds; none if it is empty.
    int64_t area() const { return isEmpty() ? 0 : int64_t{right - left} * (top - bottom); }
    // Taken in wherever a quad is placed, which the compiler cannot tell.
    [[gnu::always_inline]] PixelBox intersected(const PixelBox& other) const {
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }
    PixelBox united(const PixelBox& other) const {
        if (isEmpty()) return other;
        return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
                std::max(top, other.top)};
    }
    [[gnu::always_inline]] bool operator==(const PixelBox& other) const {
        return left == other.left && bottom == other.bottom && right == other.right && top == other.top;
    }
};

/// One frame's drawing as plain data: quads in pixels, grouped into runs that each take one draw call.
struct DrawList {
    struct Vertex {
        float x, y, w;  ///< Homogeneous, so that perspective needs no draw call of its own.
        float u, v;
        std::array<uint8_t, 4> color;
    };

    /// Makes room for corners without filling it in: every corner is written before it is read, and a frame claims
    /// room for thousands.
    template <class T>
    struct UnfilledRoom : std::allocator<T> {
        template <class U>
        struct rebind {
            using other = UnfilledRoom<U>;
        };
        UnfilledRoom() = default;
        template <class U>
        explicit UnfilledRoom(const UnfilledRoom<U>& /*other*/) {}
        template <class U>
        void construct(U* place) {
            ::new (static_cast<void*>(place)) U;
        }
        template <class U, class... Args>
        void construct(U* place, Args&&... args) {
            ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
        }
    };
    /// Corners in a list of their own, which can trade memory with a list's.
    using Corners = std::vector<Vertex, UnfilledRoom<Vertex>>;

    /// The corners of a list's quads. It grows as a vector does, but a quad's four corners are added in place and
    /// without a call: a frame adds thousands of them.
    class Vertices {
    public:
        Vertices() = default;
        Vertices(const Vertices& other) : room_(other.begin(), other.end()), size_(other.size_) {}
        Vertices(Vertices&& other) noexcept : room_(std::move(other.room_)), size_(std::exchange(other.size_, 0)) {}
        Vertices& operator=(const Vertices& other) {
            if (this != &other) room_.assign(other.begin(), other.end());
            size_ = other.size_;
            return *this;
        }
        Vertices& operator=(Vertices&& other) noexcept {
            if (this == &other) return *this;
            room_ = std::move(other.room_);
            size_ = std::exchange(other.size_, 0);
            return *this;
        }

        std::size_t size() const { return size_; }
        bool empty() const { return size_ == 0; }
        Vertex* data() { return room_.data(); }
        const Vertex* data() const { return room_.data(); }
        Vertex* begin() { return data(); }
        Vertex* end() { return data() + size_; }
        const Vertex* begin() const { return data(); }
        const Vertex* end() const { return data() + size_; }
        Vertex& operator[](std::size_t index) { return room_[index]; }
        const Vertex& operator[](std::size_t index) const { return room_[index]; }

        void clear() { size_ = 0; }
        /// Room for a quad past the end, for the caller to fill in; `addNextQuad` then adds it. It lasts until the
        /// next call of either.
        std::array<Vertex, 4>& nextQuad() {
            if (room_.size() - size_ < 4) [[unlikely]] {
                room_.resize(std::max(2 * room_.size(), kFirstRoom));
            }
            static_assert(sizeof(std::array<Vertex, 4>) == 4 * sizeof(Vertex));
            return *reinterpret_cast<std::array<Vertex, 4>*>(room_.data() + size_);
        }
        void addNextQuad() { size_ += 4; }
        /// Adds corners made before.
        void append(std::span<const Vertex> corners) {
            if (room_.size() - size_ < corners.size()) room_.resize(std::max(2 * room_.size(), size_ + corners.size()));
            // As one block: the copies that a frame draws bring thousands of corners.
            static_assert(std::is_trivially_copyable_v<Vertex>);
            if (!corners.empty()) std::memcpy(room_.data() + size_, corners.data(), corners.size_bytes());
            size_ += corners.size();
        }
        /// Takes the corners that the other holds, and hands it these. The room that came with them stays room for
        /// corners to come, so that the next frame does not grow the list again.
        void swap(Corners& other) {
            room_.resize(size_);
            room_.swap(other);
            size_ = room_.size();
            room_.resize(room_.capacity());
        }

    private:
        /// The corners that a list first makes room for: those of a plain screen's quads.
        static constexpr std::size_t kFirstRoom = 1024;

        /// As many corners as there is room for, of which the first `size_` are the list's.
        Corners room_;
        std::size_t size_ = 0;
    };

    enum class Stencil : uint8_t {
        Test,   ///< Draws where the stencil holds the level.
        Raise,  ///< Draws no colour; raises the stencil where it holds the level.
        Lower,  ///< Draws no colour; brings the stencil back down to the level.
    };

    struct Batch {
        std::shared_ptr<Surface> target;  ///< None for the screen.
        std::shared_ptr<Surface> texture;
        std::shared_ptr<const Shader> shader;
        Blend blend;
        PixelBox scissor;
        Stencil stencil = Stencil::Test;
        uint8_t stencilLevel = 0;
        float alphaThreshold = 1;  ///< Below 1, pixels no more opaque than this are dropped.
        bool clearsTarget = false;
        int quadCount = 0;
    };

    /// As many as 16-bit indices reach.
    static constexpr int kMaxQuadsPerBatch = 16384;

    PixelSize screen;
    /// The screen's colour before anything is drawn.
    Color background = kBlack;
    bool usesStencil = false;
    /// Four for each quad, in order round its edge.
    Vertices vertices;
    std::vector<Batch> batches;
};

}  // namespace pennant
