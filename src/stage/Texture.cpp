#include "stage/Texture.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "base/ContentFault.h"
#include "stage/Atlas.h"
#include "stage/FileSearch.h"

namespace pennant {
namespace {

/// Linear filtering still averages every pixel when it shrinks an image by this much.
constexpr float kMaxShrink = 2.1f;
/// How many pixels the textures that nothing shows may have between them.
constexpr int64_t kIdlePixelBudget = 12'000'000;
/// A large image drawn this often at one size has come to rest, and its decoded pixels are let go.
constexpr int kSteadyDrawings = 60;

/// False once the atlas has been cleared, or the GL context that held the pixels has gone.
bool holdsPixels(const Region& region) {
    return region.isPlaced() && region.surface->size.width > 0;
}

}  // namespace

Texture::Texture(std::string path, PixelSize pixelSize)
    : path_(std::move(path)),
      pixelSize_(pixelSize),
      size_{pixelSize.width / kPixelsPerPoint, pixelSize.height / kPixelsPerPoint} {}

Texture::Texture(std::string path, Image image) : Texture(std::move(path), PixelSize{image.width, image.height}) {
    source_ = std::move(image);
}

void Texture::setSmooth(bool smooth) {
    if (std::exchange(smooth_, smooth) != smooth) levels_ = {};
}

const Region& Texture::region(Atlas& atlas, float pixelsPerPoint) {
    if (path_.empty()) return levels_[0].region;
    if (!smooth_) return soleRegion();

    const size_t halvings = halvingsFor(pixelsPerPoint);
    Level& level = levels_[halvings];
    if (!holdsPixels(level.region)) {
        if (isStillDecoding(pixelsPerPoint)) return level.region;
        Image image = decode(halvings);
        steadyDrawings_ = 0;
        if (Atlas::accepts({image.width, image.height})) {
            level.region = atlas.add(image);
        } else {
            keepAlone(level, std::move(image));
        }
    } else if (++steadyDrawings_ == kSteadyDrawings && !Atlas::accepts(pixelSize_)) {
        source_ = {};
    }
    return level.region;
}

size_t Texture::halvingsFor(float pixelsPerPoint) const {
    // A large image is halved sooner, which saves more memory and filling time than it costs in sharpness.
    const float maxShrink = Atlas::accepts(pixelSize_) ? kMaxShrink : 1.6f;
    size_t halvings = 0;
    for (float texels = kPixelsPerPoint; texels > pixelsPerPoint * maxShrink && halvings + 1 < levels_.size();
         texels /= 2) {
        ++halvings;
    }
    return halvings;
}

const Region& Texture::soleRegion() {
    Level& level = levels_[0];
    if (path_.empty() || (level.ownSurface && holdsPixels(level.region))) return level.region;
    if (!isStillDecoding(std::numeric_limits<float>::infinity())) keepAlone(level, decode(0));
    return level.region;
}

bool Texture::isStillDecoding(float pixelsPerPoint) {
    if (!source_.pixels.empty()) return false;
    // Nothing decoded ahead: the loaders take it now, and the drawing goes on without it for a frame or two.
    if (!decoding_.valid()) prefetch(pixelsPerPoint);
    return decoding_.valid() && !decoding_.isReady();
}

const std::shared_ptr<Surface>& Texture::resizeCanvas(PixelSize pixelSize) {
    Level& level = levels_[0];
    if (!level.ownSurface || pixelSize != pixelSize_) {
        pixelSize_ = pixelSize;
        level.ownSurface = std::make_shared<Surface>(pixelSize);
        // What is drawn has its bottom row first, unlike an image.
        level.region = {.owner = level.ownSurface, .surface = level.ownSurface.get(), .top = 1, .bottom = 0};
    }
    return level.ownSurface;
}

void Texture::prefetch(float pixelsPerPoint) {
    if (path_.empty() || decoding_.valid() || !source_.pixels.empty()) return;
    if (std::ranges::any_of(levels_, [](const Level& level) { return holdsPixels(level.region); })) return;
    // A missing file is reported by the drawing that needs it.
    if (std::optional<std::string> bytes = FileSearch::GetInstance()->read(path_)) {
        decoding_ =
            ImageLoader::shared().load(std::move(*bytes), pixelSize_, smooth_ ? halvingsFor(pixelsPerPoint) : 0);
    }
}

int64_t Texture::heldPixels() const {
    int64_t pixels = source_.width * source_.height;
    // What was decoded ahead and never drawn is held all the same.
    if (decoding_.valid()) pixels += int64_t{pixelSize_.width} * pixelSize_.height;
    for (const Level& level : levels_) {
        if (level.ownSurface) pixels += level.ownSurface->size.width * level.ownSurface->size.height;
    }
    return pixels;
}

Image Texture::decode(size_t halvings) {
    if (source_.pixels.empty()) {
        // What is decoded ahead is coming into view, and may be growing or shrinking into place.
        keepsLargeSource_ = decoding_.valid();
        LoadedImage loaded = decoding_.valid()
                                 ? decoding_.take()
                                 : LoadedImage{Image::decode(FileSearch::GetInstance()->read(path_).value_or(""))};
        if (!loaded.image) missingAsset("The image {} is damaged", path_);
        source_ = loaded.image ? std::move(*loaded.image) : Image(1, 1);
        if (loaded.image && halvings > 0 && loaded.halvings == halvings) return std::move(loaded.halved);
    }
    const bool isLarge = !Atlas::accepts(pixelSize_);
    // At full size a large image has no finer copy to come, and is not worth holding twice.
    if (halvings == 0) return isLarge ? std::exchange(source_, {}) : source_;
    Image image = source_.halved();
    for (size_t i = 1; i < halvings; ++i) image = image.halved();
    if (isLarge && !keepsLargeSource_) source_ = {};
    return image;
}

void Texture::keepAlone(Level& level, Image image) const {
    level.ownSurface = std::make_shared<Surface>(PixelSize{image.width, image.height});
    level.ownSurface->smooth = smooth_;
    level.region = {.owner = level.ownSurface, .surface = level.ownSurface.get(), .isOpaque = image.isOpaque()};
    level.ownSurface->uploads.push_back({0, 0, std::move(image)});
}

TexturePtr TextureCache::find(std::string_view path) {
    auto entry = entries_.find(path);
    if (entry == entries_.end()) {
        const auto size = Image::measure(FileSearch::GetInstance()->read(path).value_or(""));
        if (!size) return nullptr;
        trim();
        entry = entries_.emplace(path, Entry{std::make_shared<Texture>(std::string(path), *size)}).first;
    }
    entry->second.lastRequest = ++requests_;
    return entry->second.texture;
}

TexturePtr TextureCache::load(std::string_view path) {
    TexturePtr texture = find(path);
    if (!texture) missingAsset("The image {} is missing or unreadable", path);
    return texture;
}

void TextureCache::offer(std::string_view path, Image image) {
    if (entries_.contains(path)) return;
    trim();
    entries_.emplace(path, Entry{std::make_shared<Texture>(std::string(path), std::move(image)), ++requests_});
}

void TextureCache::purgeUnused() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.texture.use_count() == 1; });
}

void TextureCache::trim() {
    std::vector<decltype(entries_)::iterator> idle;
    int64_t idlePixels = 0;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if (entry->second.texture.use_count() > 1) continue;
        idle.push_back(entry);
        idlePixels += entry->second.texture->heldPixels();
    }
    if (idlePixels <= kIdlePixelBudget) return;
    std::ranges::sort(idle, {}, [](const auto& entry) { return entry->second.lastRequest; });
    for (auto entry = idle.begin(); idlePixels > kIdlePixelBudget; ++entry) {
        idlePixels -= (*entry)->second.texture->heldPixels();
        entries_.erase(*entry);
    }
}

}  // namespace pennant
