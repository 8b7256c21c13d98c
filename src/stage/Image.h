#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pennant {

/// A width and a height in pixels.
struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

/// Leaves the bytes that a vector grows by unset, for pixels that are all written before they are read.
template <class T>
struct UnsetAllocator : std::allocator<T> {
    template <class U>
    void construct(U* place) noexcept {
        ::new (static_cast<void*>(place)) U;
    }
    template <class U, class... Args>
    void construct(U* place, Args&&... args) {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
};

/// One channel times another, each a fraction of 255, rounded to the nearest: a colour by its alpha or by a tint.
constexpr uint8_t timesFraction(uint8_t value, uint8_t fraction) {
    return static_cast<uint8_t>((value * fraction + 127) / 255);
}

/// Pixels in memory: RGBA with premultiplied alpha, the top row first.
struct Image {
    using Pixels = std::vector<uint8_t, UnsetAllocator<uint8_t>>;
    /// Red, green, blue and alpha, a byte each.
    static constexpr size_t kPixelBytes = 4;
    /// No image may be wider or taller than this.
    static constexpr int kMaxSide = 4096;

    Image() = default;
    /// A transparent image.
    Image(int imageWidth, int imageHeight);
    /// An image whose pixels are all to be written: making it touches none of its memory.
    static Image unfilled(int width, int height);

    /// Decodes PNG or JPEG, told apart by content; nothing for any other, truncated or corrupt data.
    static std::optional<Image> decode(std::string_view bytes);
    /// Decodes into an image made beforehand at the size that the data declares, or that size halved so many times
    /// as `halved` would; false if it has another size. A halved image is made as the rows are decoded, and the
    /// whole is never held.
    static bool decode(std::string_view bytes, Image& image, size_t halvings = 0);
    /// The size that a PNG or JPEG file declares, without decoding it.
    static std::optional<PixelSize> measure(std::string_view bytes);

    /// The bytes of a PNG file of this image.
    std::string encodePng() const;
    /// The image at half the size, rounded up.
    Image halved() const;
    /// Writes the image at half the size into one made at that size.
    void halveInto(Image& half) const;
    /// Whether every pixel is fully opaque.
    bool isOpaque() const;
    /// Edges in pixels from the top left; `right` and `bottom` lie just outside.
    struct Bounds {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool operator==(const Bounds&) const = default;
    };
    /// The smallest rectangle outside which every pixel is zero, its colour as its alpha; empty if all are.
    Bounds unclearBounds() const;
    /// A large rectangle about the centre whose pixels are all fully opaque; the whole of an opaque image, and empty
    /// if the centre is not opaque.
    Bounds opaqueCentre() const;
    /// The same for pixels that are zero, colour and alpha, as in the hole of a frame; empty if the centre is not.
    Bounds clearCentre() const;
    /// Where the pixels are all of the centre's own colour, as in a panel of one colour with rounded corners: the
    /// rows about the centre that are so all along the centre's run in its row, and the columns alike. Empty if the
    /// image is.
    std::array<Bounds, 2> solidCross() const;

    uint8_t* at(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * kPixelBytes]; }
    const uint8_t* at(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * kPixelBytes]; }

    int width = 0;
    int height = 0;
    Pixels pixels;
};

}  // namespace pennant
