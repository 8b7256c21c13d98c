#include "stage/Image.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <utility>

// Needs FILE and size_t from the headers above.
#include <jpeglib.h>

namespace pennant {
namespace {

bool isAcceptable(size_t width, size_t height) {
    return width > 0 && height > 0 && width <= Image::kMaxSide && height <= Image::kMaxSide;
}

void premultiply(uint8_t* pixels, uint8_t* end) {
    for (uint8_t* pixel = pixels; pixel != end; pixel += 4) {
        if (pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = timesFraction(pixel[channel], pixel[3]);
    }
}

/// Averages two rows of that many pixels into one of half as many, rounded up; the last pixel of an odd row pairs
/// with itself. Small pictures are halved while the game runs, so the loop is written for GCC to vectorise, which it
/// does only at its highest level.
#if defined(__GNUC__) && !defined(__clang__)
[[gnu::optimize("O3")]]
#endif
void halveRows(const uint8_t* __restrict upper, const uint8_t* __restrict lower, int width, uint8_t* __restrict out) {
    const int pairs = width / 2;
    for (int x = 0; x < pairs; ++x) {
        const uint8_t* above = upper + 8 * x;
        const uint8_t* below = lower + 8 * x;
        for (int c = 0; c < 4; ++c) {
            out[4 * x + c] = static_cast<uint8_t>((above[c] + above[c + 4] + below[c] + below[c + 4] + 2) >> 2);
        }
    }
    if (width % 2 == 1) {
        const int last = (width - 1) * 4;
        for (int c = 0; c < 4; ++c)
            out[4 * pairs + c] = static_cast<uint8_t>((upper[last + c] + lower[last + c] + 1) >> 1);
    }
}

/// Takes an image's rows from the top and writes the image halved so many times, as many calls of `halveInto` would,
/// while holding no more than a row of each size between.
class Shrinker {
public:
    Shrinker(int width, size_t halvings, Image& out) : out_(out) {
        for (size_t i = 0; i < halvings; ++i) {
            steps_.push_back({width, std::vector<uint8_t>(static_cast<size_t>(width) * 4)});
            width = (width + 1) / 2;
        }
        for (size_t i = 0; i + 1 < halvings; ++i) halved_.emplace_back(static_cast<size_t>(steps_[i + 1].width) * 4);
    }

    /// Whether the rows so far make an image of the size that `out` was made.
    bool isComplete() const { return rowsOut_ == out_.height; }
    /// A row of premultiplied pixels; one past the image's height is ignored.
    void add(const uint8_t* row) { pass(0, row); }
    /// After the last row: an odd row left over at any size pairs with itself.
    void finish() {
        for (size_t i = 0; i < steps_.size(); ++i) {
            if (std::exchange(steps_[i].hasRow, false)) combine(i, steps_[i].row.data());
        }
    }

private:
    struct Step {
        int width;
        std::vector<uint8_t> row;
        bool hasRow = false;
    };

    void pass(size_t step, const uint8_t* row) {
        if (step == steps_.size()) {
            if (rowsOut_ < out_.height) std::copy_n(row, static_cast<size_t>(out_.width) * 4, out_.at(0, rowsOut_++));
            return;
        }
        Step& held = steps_[step];
        if (!held.hasRow) {
            std::copy(row, row + held.row.size(), held.row.begin());
            held.hasRow = true;
            return;
        }
        held.hasRow = false;
        combine(step, row);
    }

    void combine(size_t step, const uint8_t* lower) {
        // The last step writes straight into the image.
        const bool isLast = step + 1 == steps_.size();
        if (isLast && rowsOut_ >= out_.height) return;
        uint8_t* half = isLast ? out_.at(0, rowsOut_) : halved_[step].data();
        halveRows(steps_[step].row.data(), lower, steps_[step].width, half);
        if (isLast) {
            ++rowsOut_;
        } else {
            pass(step + 1, half);
        }
    }

    Image& out_;
    std::vector<Step> steps_;
    /// What each step but the last hands to the next.
    std::vector<std::vector<uint8_t>> halved_;
    int rowsOut_ = 0;
};

Image::Pixels withStraightAlpha(Image::Pixels pixels) {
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
        if (hasAlpha) premultiply(image.pixels.data(), image.pixels.data() + image.pixels.size());
        return true;
    }

private:
    png_image png_{};
};

/// Reads a PNG row by row, if it is one that `PngReader` would read unchanged: at most 8 bits a channel, not
/// interlaced, and with no gamma but that of the screen. The library reports an error by jumping out of the call, so
/// the methods keep no locals that need destruction.
class PngRowReader {
public:
    explicit PngRowReader(std::string_view bytes) : bytes_(bytes) {
        png_ = png_create_read_struct(
            PNG_LIBPNG_VER_STRING, nullptr, [](png_structp png, png_const_charp) { png_longjmp(png, 1); },
            [](png_structp, png_const_charp) {});
        if (png_) info_ = png_create_info_struct(png_);
    }
    ~PngRowReader() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngRowReader(const PngRowReader&) = delete;
    PngRowReader& operator=(const PngRowReader&) = delete;

    /// The size of the image, if it suits this reader.
    std::optional<PixelSize> readHeader() {
        if (!info_ || setjmp(png_jmpbuf(png_))) return std::nullopt;
        png_set_read_fn(png_, this, [](png_structp png, png_bytep data, size_t length) {
            auto& reader = *static_cast<PngRowReader*>(png_get_io_ptr(png));
            if (length > reader.bytes_.size()) png_error(png, "truncated");
            std::memcpy(data, reader.bytes_.data(), length);
            reader.bytes_.remove_prefix(length);
        });
        png_read_info(png_, info_);
        const png_uint_32 width = png_get_image_width(png_, info_);
        const png_uint_32 height = png_get_image_height(png_, info_);
        if (!isAcceptable(width, height) || png_get_bit_depth(png_, info_) > 8 ||
            png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE) {
            return std::nullopt;
        }
        // What the screen's own gamma is taken for, as the whole-image reader does.
        constexpr png_fixed_point kLeastScreenGamma = 43200;
        constexpr png_fixed_point kMostScreenGamma = 47700;
        png_fixed_point gamma = 0;
        if (png_get_gAMA_fixed(png_, info_, &gamma) && (gamma < kLeastScreenGamma || gamma > kMostScreenGamma)) {
            return std::nullopt;
        }
        hasAlpha_ =
            (png_get_color_type(png_, info_) & PNG_COLOR_MASK_ALPHA) || png_get_valid(png_, info_, PNG_INFO_tRNS);
        png_set_expand(png_);
        png_set_gray_to_rgb(png_);
        if (!hasAlpha_) png_set_add_alpha(png_, 0xFF, PNG_FILLER_AFTER);
        png_read_update_info(png_, info_);
        if (png_get_rowbytes(png_, info_) != static_cast<size_t>(width) * 4) return std::nullopt;
        return PixelSize{static_cast<int>(width), static_cast<int>(height)};
    }

    /// Hands each row to the shrinker, premultiplied, through `row`, which holds one.
    bool readRows(Shrinker& shrinker, std::vector<uint8_t>& row) {
        if (setjmp(png_jmpbuf(png_))) return false;
        for (png_uint_32 y = png_get_image_height(png_, info_); y > 0; --y) {
            png_read_row(png_, row.data(), nullptr);
            if (hasAlpha_) premultiply(row.data(), row.data() + row.size());
            shrinker.add(row.data());
        }
        png_read_end(png_, nullptr);
        return true;
    }

private:
    std::string_view bytes_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    bool hasAlpha_ = false;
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

    /// Hands each row to the shrinker through `row`, which holds one.
    bool readRows(Shrinker& shrinker, std::vector<uint8_t>& row) {
        if (setjmp(onError_)) return false;
        jpeg_.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&jpeg_);
        while (jpeg_.output_scanline < jpeg_.output_height) {
            JSAMPROW samples = row.data();
            jpeg_read_scanlines(&jpeg_, &samples, 1);
            shrinker.add(row.data());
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

PixelSize halvedSize(PixelSize size, size_t halvings) {
    for (size_t i = 0; i < halvings; ++i) size = {(size.width + 1) / 2, (size.height + 1) / 2};
    return size;
}

/// Reads the rows that a reader's header has announced into the image, halved so many times.
template <class Reader>
bool shrinkWith(Reader& reader, std::optional<PixelSize> size, Image& image, size_t halvings) {
    if (!size || halvedSize(*size, halvings) != PixelSize{image.width, image.height}) return false;
    Shrinker shrinker(size->width, halvings, image);
    std::vector<uint8_t> row(static_cast<size_t>(size->width) * 4);
    if (!reader.readRows(shrinker, row)) return false;
    shrinker.finish();
    return shrinker.isComplete();
}

}  // namespace

Image::Image(int imageWidth, int imageHeight)
    : width(imageWidth), height(imageHeight), pixels(static_cast<size_t>(width) * height * 4, 0) {}

Image Image::unfilled(int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<size_t>(width) * height * 4);
    return image;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    return isJpeg(bytes) ? decodeWith<JpegReader>(bytes) : decodeWith<PngReader>(bytes);
}

bool Image::decode(std::string_view bytes, Image& image, size_t halvings) {
    if (halvings == 0)
        return isJpeg(bytes) ? decodeWith<JpegReader>(bytes, image) : decodeWith<PngReader>(bytes, image);
    if (isJpeg(bytes)) {
        JpegReader reader;
        const std::optional<PixelSize> size = reader.readHeader(bytes);
        return shrinkWith(reader, size, image, halvings);
    }
    if (PngRowReader reader(bytes); const std::optional<PixelSize> size = reader.readHeader()) {
        return shrinkWith(reader, size, image, halvings);
    }
    // A rarer kind of PNG is read whole.
    std::optional<Image> whole = decode(bytes);
    if (!whole || halvedSize({whole->width, whole->height}, halvings) != PixelSize{image.width, image.height}) {
        return false;
    }
    for (size_t i = 1; i < halvings; ++i) whole = whole->halved();
    whole->halveInto(image);
    return true;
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

Image::Bounds Image::unclearBounds() const {
    const auto isClear = [this](int x, int y) {
        uint32_t pixel = 0;
        std::memcpy(&pixel, at(x, y), sizeof pixel);
        return pixel == 0;
    };
    const auto isClearRow = [&](int y) {
        for (int x = 0; x < width; ++x) {
            if (!isClear(x, y)) return false;
        }
        return true;
    };
    Bounds bounds{width, 0, 0, height};
    while (bounds.top < height && isClearRow(bounds.top)) ++bounds.top;
    if (bounds.top == height) return {};
    while (isClearRow(bounds.bottom - 1)) --bounds.bottom;
    // Each row is searched only as far as the rows before it have not already reached.
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        int left = 0;
        while (left < bounds.left && isClear(left, y)) ++left;
        bounds.left = left;
        int right = width;
        while (right > bounds.right && isClear(right - 1, y)) --right;
        bounds.right = right;
    }
    return bounds;
}

namespace {

/// A large rectangle about the centre of the image whose pixels all hold the test; empty if the centre does not.
template <class Test>
Image::Bounds centreWhere(const Image& image, Test holds) {
    const int width = image.width;
    const int height = image.height;
    if (width <= 0 || height <= 0) return {};
    const int centreX = width / 2;
    const int centreY = height / 2;
    // The run of such pixels in a row that holds the centre column; none if the row's pixel there is not one.
    struct Run {
        int left = 0, right = 0;
    };
    const auto runAt = [&](int y) {
        if (y < 0 || y >= height || !holds(centreX, y)) return Run{};
        Run run{centreX, centreX + 1};
        while (run.left > 0 && holds(run.left - 1, y)) --run.left;
        while (run.right < width && holds(run.right, y)) ++run.right;
        return run;
    };
    // Grows row by row from the centre, each time on the side that keeps it the wider, and keeps the largest.
    const Run middle = runAt(centreY);
    if (middle.right == middle.left) return {};
    Image::Bounds grown{middle.left, centreY, middle.right, centreY + 1};
    Image::Bounds largest = grown;
    const auto area = [](const Image::Bounds& b) { return int64_t{b.right - b.left} * (b.bottom - b.top); };
    Run above = runAt(grown.top - 1);
    Run below = runAt(grown.bottom);
    while (above.right > above.left || below.right > below.left) {
        const auto widthWith = [&](const Run& run) {
            return run.right > run.left ? std::min(grown.right, run.right) - std::max(grown.left, run.left) : -1;
        };
        const bool goesUp = widthWith(above) >= widthWith(below);
        const Run& taken = goesUp ? above : below;
        grown.left = std::max(grown.left, taken.left);
        grown.right = std::min(grown.right, taken.right);
        if (goesUp) {
            above = runAt(--grown.top - 1);
        } else {
            below = runAt(++grown.bottom);
        }
        if (area(grown) > area(largest)) largest = grown;
    }
    return largest;
}

}  // namespace

Image::Bounds Image::opaqueCentre() const {
    return centreWhere(*this, [this](int x, int y) { return at(x, y)[3] == 255; });
}

Image::Bounds Image::clearCentre() const {
    return centreWhere(*this, [this](int x, int y) {
        uint32_t pixel = 0;
        std::memcpy(&pixel, at(x, y), sizeof pixel);
        return pixel == 0;
    });
}

std::array<Image::Bounds, 2> Image::solidCross() const {
    if (width <= 0 || height <= 0) return {};
    const auto pixel = [this](int x, int y) {
        uint32_t value = 0;
        std::memcpy(&value, at(x, y), sizeof value);
        return value;
    };
    const int centreX = width / 2;
    const int centreY = height / 2;
    const uint32_t centre = pixel(centreX, centreY);
    // The centre's run along one axis, then the lines across that axis about the centre that hold it all along.
    const auto cross = [&](bool alongRows) {
        const auto at = [&](int along, int across) { return alongRows ? pixel(along, across) : pixel(across, along); };
        const int length = alongRows ? width : height;
        const int breadth = alongRows ? height : width;
        const int middle = alongRows ? centreY : centreX;
        int first = alongRows ? centreX : centreY;
        int last = first + 1;
        while (first > 0 && at(first - 1, middle) == centre) --first;
        while (last < length && at(last, middle) == centre) ++last;
        const auto isSolid = [&](int across) {
            for (int along = first; along < last; ++along) {
                if (at(along, across) != centre) return false;
            }
            return true;
        };
        int low = middle;
        int high = middle + 1;
        while (low > 0 && isSolid(low - 1)) --low;
        while (high < breadth && isSolid(high)) ++high;
        return alongRows ? Bounds{first, low, last, high} : Bounds{low, first, high, last};
    };
    return {cross(true), cross(false)};
}

Image Image::halved() const {
    Image half((width + 1) / 2, (height + 1) / 2);
    halveInto(half);
    return half;
}

void Image::halveInto(Image& half) const {
    for (int y = 0; y < height; y += 2)
        halveRows(at(0, y), at(0, std::min(y + 1, height - 1)), width, half.at(0, y / 2));
}

}  // namespace pennant
