#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pennant {

/// A width and a height in pixels.
struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

/// Pixels in memory: RGBA with premultiplied alpha, the top row first.
struct Image {
    /// No image may be wider or taller than this.
    static constexpr int kMaxSide = 4096;

    Image() = default;
    /// A transparent image.
    Image(int imageWidth, int imageHeight);

    /// Decodes PNG or JPEG, told apart by content; nothing for any other, truncated or corrupt data.
    static std::optional<Image> decode(std::string_view bytes);
    /// Decodes into an image made beforehand at the size that the data declares; false if it has another size.
    static bool decode(std::string_view bytes, Image& image);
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

    uint8_t* at(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* at(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

}  // namespace pennant
