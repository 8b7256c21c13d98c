#include "stage/Image.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>

// Needs FILE and size_t from the headers above.
#include <jpeglib.h>

namespace pennant {
namespace {

bool isAcceptable(size_t width, size_t height) {
    return width > 0 && height > 0 && width <= Image::kMaxSide && height <= Image::kMaxSide;
}

void premultiply(Image& image) {
    uint8_t* const end = image.pixels.data() + image.pixels.size();
    for (uint8_t* pixel = image.pixels.data(); pixel != end; pixel += 4) {
        if (pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
}

std::vector<uint8_t> withStraightAlpha(std::vector<uint8_t> pixels) {
    for (size_t i = 0; i < pixels.size(); i += 4) {
        const int alpha = pixels[i + 3];
        if (alpha == 0 || alpha == 255) continue;
        for (size_t channel = i; channel < i + 3; ++channel) {
            pixels[channel] = std::min(255, (pixels[channel] * 255 + alpha / 2) / alpha);
        }
    }
    return pixels;
}

class PngReader {
public:
    PngReader() { png_.version = PNG_IMAGE_VERSION; }
    ~PngReader() { png_image_free(&png_); }

    std::optional<PixelSize> readHeader(std::string_view bytes) {
        if (!png_image_begin_read_from_memory(&png_, bytes.data(), bytes.size())) return std::nullopt;
        if (!isAcceptable(png_.width, png_.height)) return std::nullopt;
        return PixelSize{static_cast<int>(png_.width), static_cast<int>(png_.height)};
    }

    bool readPixels(Image& image) {
        const bool hasAlpha = png_.format & PNG_FORMAT_FLAG_ALPHA;
        png_.format = PNG_FORMAT_RGBA;
        if (!png_image_finish_read(&png_, nullptr, image.pixels.data(), 0, nullptr)) return false;
        if (hasAlpha) premultiply(image);
        return true;
    }

private:
    png_image png_{};
};

/// The library reports an error by jumping out of the call, so the methods keep no locals that need destruction.
class JpegReader {
public:
    JpegReader() {
        jpeg_.err = jpeg_std_error(&errors_);
        jpeg_.client_data = &onError_;
        errors_.error_exit = fail;
        // Truncated and damaged data only warn, and would decode to grey.
        errors_.emit_message = [](j_common_ptr jpeg, int level) {
            if (level < 0) fail(jpeg);
        };
    }
    ~JpegReader() { jpeg_destroy_decompress(&jpeg_); }

    std::optional<PixelSize> readHeader(std::string_view bytes) {
        if (setjmp(onError_)) return std::nullopt;
        jpeg_create_decompress(&jpeg_);
        jpeg_mem_src(&jpeg_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&jpeg_, TRUE);
        if (!isAcceptable(jpeg_.image_width, jpeg_.image_height)) return std::nullopt;
        return PixelSize{static_cast<int>(jpeg_.image_width), static_cast<int>(jpeg_.image_height)};
    }

    bool readPixels(Image& image) {
        if (setjmp(onError_)) return false;
        jpeg_.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&jpeg_);
        while (jpeg_.output_scanline < jpeg_.output_height) {
            JSAMPROW row = image.at(0, static_cast<int>(jpeg_.output_scanline));
            jpeg_read_scanlines(&jpeg_, &row, 1);
        }
        return true;
    }

private:
    static void fail(j_common_ptr jpeg) { std::longjmp(*static_cast<std::jmp_buf*>(jpeg->client_data), 1); }

    jpeg_decompress_struct jpeg_{};
    jpeg_error_mgr errors_{};
    std::jmp_buf onError_{};
};

bool isJpeg(std::string_view bytes) {
    return bytes.starts_with("\xFF\xD8");
}

template <class Reader>
std::optional<Image> decodeWith(std::string_view bytes) {
    Reader reader;
    const auto size = reader.readHeader(bytes);
    if (!size) return std::nullopt;
    Image image(size->width, size->height);
    if (!reader.readPixels(image)) return std::nullopt;
    return image;
}

template <class Reader>
bool decodeWith(std::string_view bytes, Image& image) {
    Reader reader;
    const auto size = reader.readHeader(bytes);
    if (!size || *size != PixelSize{image.width, image.height}) return false;
    return reader.readPixels(image);
}

}  // namespace

Image::Image(int imageWidth, int imageHeight)
    : width(imageWidth), height(imageHeight), pixels(static_cast<size_t>(width) * height * 4) {}

std::optional<Image> Image::decode(std::string_view bytes) {
    return isJpeg(bytes) ? decodeWith<JpegReader>(bytes) : decodeWith<PngReader>(bytes);
}

bool Image::decode(std::string_view bytes, Image& image) {
    return isJpeg(bytes) ? decodeWith<JpegReader>(bytes, image) : decodeWith<PngReader>(bytes, image);
}

std::optional<PixelSize> Image::measure(std::string_view bytes) {
    return isJpeg(bytes) ? JpegReader().readHeader(bytes) : PngReader().readHeader(bytes);
}

std::string Image::encodePng() const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = width;
    png.height = height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(length, '\0');
    const bool written =
        png_image_write_to_memory(&png, bytes.data(), &length, 0, withStraightAlpha(pixels).data(), 0, nullptr);
    bytes.resize(written ? length : 0);
    return bytes;
}

bool Image::isOpaque() const {
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) {
        if (pixels[alpha] != 255) return false;
    }
    return !pixels.empty();
}

Image Image::halved() const {
    Image half((width + 1) / 2, (height + 1) / 2);
    halveInto(half);
    return half;
}

void Image::halveInto(Image& half) const {
    uint8_t* out = half.pixels.data();
    for (int y = 0; y < height; y += 2) {
        const uint8_t* upper = at(0, y);
        const uint8_t* lower = at(0, std::min(y + 1, height - 1));
        for (int x = 0; x < width; x += 2) {
            const int left = x * 4;
            const int right = x + 1 < width ? left + 4 : left;
            for (int c = 0; c < 4; ++c) {
                *out++ = (upper[left + c] + upper[right + c] + lower[left + c] + lower[right + c] + 2) / 4;
            }
        }
    }
}

}  // namespace pennant
