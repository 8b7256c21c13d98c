#include "stage/Texture.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/ContentFault.h"
#include "stage/Atlas.h"
#include "stage/FileSearch.h"
#include "stage/Node.h"

namespace pennant {
namespace {

/// Linear filtering still averages every pixel when it shrinks an image by this much.
constexpr float kMaxShrink = 2.1f;
/// How many pixels the textures that nothing shows may have between them.
constexpr int64_t kIdlePixelBudget = 12'000'000;

/// False once the atlas has been cleared, or the GL context that held the pixels has gone.
bool holdsPixels(const Region& region) {
    return region.isPlaced() && region.surface->size.width > 0;
}

/// The size that an image file declares, read from as little of it as will tell.
std::optional<PixelSize> measure(std::string_view path) {
    constexpr std::size_t kHeaderBytes = 4096;
    const std::string start = FileSearch::GetInstance()->read(path, kHeaderBytes).value_or("");
    const std::optional<PixelSize> size = Image::measure(start);
    // A header can lie further in, behind what a camera writes.
    if (size || start.size() < kHeaderBytes) return size;
    return Image::measure(FileSearch::GetInstance()->read(path).value_or(""));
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
    if (std::exchange(smooth_, smooth) == smooth) return;
    levels_ = {};
    Node::drawingChangedEverywhere();
}

const Region& Texture::region(Atlas& atlas, float pixelsPerPoint, bool& standsIn) {
    if (path_.empty()) return levels_[0].region;
    if (!smooth_) return soleRegion();

    const size_t halvings = halvingsFor(pixelsPerPoint);
    Level& level = levels_[halvings];
    if (holdsPixels(level.region)) return level.region;
    if (std::optional<Image> image = pixelsFor(halvings, &atlas)) {
        place(level, std::move(*image), &atlas);
        hasShown_ = true;
        return level.region;
    }
    // A copy of another size that can be drawn shows meanwhile, and gives way to this one once it is decoded, which
    // only a drawing that asks again finds.
    const Region* nearest = nearestHeld(halvings);
    standsIn = nearest && nearest->isDrawable();
    return nearest ? *nearest : level.region;
}

size_t Texture::halvingsFor(float pixelsPerPoint) const {
    // A large image is halved sooner, which saves more memory and filling time than it costs in sharpness.
    const float maxShrink = isSmall() ? kMaxShrink : 1.6f;
    size_t halvings = 0;
    for (float texels = kPixelsPerPoint; texels > pixelsPerPoint * maxShrink && halvings + 1 < levels_.size();
         texels /= 2) {
        ++halvings;
    }
    return halvings;
}

bool Texture::isSmall() const {
    return Atlas::accepts(pixelSize_);
}

const Region& Texture::soleRegion() {
    Level& level = levels_[0];
    if (path_.empty() || (level.ownSurface && holdsPixels(level.region))) return level.region;
    if (std::optional<Image> image = pixelsFor(0, nullptr)) {
        keepAlone(level, std::move(*image));
    } else {
        // A shader's drawing asks for the whole image alone, and nothing tells it when that is decoded.
        Node::drawingChangedEverywhere();
    }
    return level.region;
}

const std::shared_ptr<Surface>& Texture::resizeCanvas(PixelSize pixelSize) {
    Level& level = levels_[0];
    if (!level.ownSurface || pixelSize != pixelSize_) {
        pixelSize_ = pixelSize;
        level.ownSurface = std::make_shared<Surface>(pixelSize);
        // What is drawn has its bottom row first, unlike an image.
        level.region = {.owner = level.ownSurface, .surface = level.ownSurface.get(), .top = 1, .bottom = 0};
        Node::drawingChangedEverywhere();
    }
    return level.ownSurface;
}

void Texture::prefetch(float pixelsPerPoint) {
    if (path_.empty() || decoding_.valid() || !source_.pixels.empty()) return;
    if (std::ranges::any_of(levels_, [](const Level& level) { return holdsPixels(level.region); })) return;
    // A missing file is reported by the drawing that needs it.
    startDecoding(smooth_ ? halvingsFor(pixelsPerPoint) : 0);
}

bool Texture::startDecoding(size_t halvings) {
    // The loaders read the file as well, a small one too: reading costs the frame that asks more than the little
    // it reads.
    std::optional<std::filesystem::path> file = FileSearch::GetInstance()->find(path_);
    if (!file) return false;
    decoding_ = ImageLoader::shared().loadFile(std::move(*file), pixelSize_, halvings, isSmall());
    decodingHalvings_ = halvings;
    return true;
}

std::optional<Image> Texture::pixelsFor(size_t halvings, Atlas* atlas) {
    described_.reset();
    if (decoding_.valid()) return decoding_.isReady() ? takeDecoded(halvings, atlas) : std::nullopt;
    if (!source_.pixels.empty() && halvings > 0 && isSmall() && atlas && (nearestHeld(halvings) || !hasShown_)) {
        // What grows or shrinks needs a new size in the frames it moves: the copy it has shows meanwhile. A picture
        // not shown yet, whole as a download is handed over or as the look ahead had it decoded, waits for its first
        // size as for its decoding; one that the atlas has dropped since is halved again at once.
        decoding_ = ImageLoader::shared().halve(std::exchange(source_, {}), halvings);
        decodingHalvings_ = halvings;
        return std::nullopt;
    }
    if (!source_.pixels.empty()) return halvedSource(halvings);
    if (startDecoding(halvings)) return std::nullopt;
    return damaged(halvings);
}

std::optional<Image> Texture::takeDecoded(size_t halvings, Atlas* atlas) {
    LoadedImage loaded = decoding_.take();
    if (!loaded.image) return damaged(halvings);
    if (isSmall()) {
        const bool isWanted = loaded.halvings == halvings && halvings > 0;
        // Decoded whole, it comes with a copy to keep, so that the frame that places it copies nothing.
        const bool hasCopy = loaded.halvings == 0 && !loaded.whole.pixels.empty();
        source_ = loaded.halvings == 0 && !hasCopy ? std::move(*loaded.image) : std::move(loaded.whole);
        if (isWanted) {
            described_ = loaded.described;
            return std::move(loaded.image);
        }
        if (loaded.halvings == 0 && halvings == 0) {
            described_ = loaded.described;
            if (hasCopy) return std::move(loaded.image);
            return source_;
        }
        if (loaded.halvings > 0 && halvings > 0 && atlas) {
            described_ = loaded.described;
            place(levels_[loaded.halvings], std::move(*loaded.image), atlas);
        }
        return pixelsFor(halvings, atlas);
    }
    Image image = std::move(*loaded.image);
    described_ = loaded.described;
    if (loaded.halvings > halvings) {
        // It shows, coarser than wanted, until the finer copy comes.
        place(levels_[loaded.halvings], std::move(image), atlas);
        startDecoding(halvings);
        return std::nullopt;
    }
    if (loaded.halvings < halvings) described_.reset();
    for (size_t i = loaded.halvings; i < halvings; ++i) image = image.halved();
    return image;
}

Image Texture::damaged(size_t halvings) {
    missingAsset("The image {} is damaged", path_);
    isDamaged_ = true;
    source_ = Image(1, 1);
    return halvedSource(halvings);
}

Image Texture::halvedSource(size_t halvings) {
    const bool keepsSource = isSmall() || isDamaged_;
    // At full size a large image has no finer copy to come, and is not worth holding twice.
    if (halvings == 0) return keepsSource ? source_ : std::exchange(source_, {});
    Image image = source_.halved();
    for (size_t i = 1; i < halvings; ++i) image = image.halved();
    if (!keepsSource) source_ = {};
    return image;
}

void Texture::place(Level& level, Image image, Atlas* atlas) {
    if (atlas && Atlas::accepts({image.width, image.height})) {
        level.region = atlas->add(std::move(image), described_ ? &*described_ : nullptr);
        described_.reset();
    } else {
        keepAlone(level, std::move(image));
    }
}

void Texture::keepAlone(Level& level, Image image) {
    level.ownSurface = std::make_shared<Surface>(PixelSize{image.width, image.height});
    level.ownSurface->smooth = smooth_;
    level.ownSurface->awaitsTexture = level.ownSurface->isLarge();
    level.region = {.owner = level.ownSurface, .surface = level.ownSurface.get()};
    describeAs(level.region, image, described_ ? &*described_ : nullptr);
    described_.reset();
    level.ownSurface->uploads.push_back({0, 0, std::move(image)});
}

const Region* Texture::standIn(float pixelsPerPoint) const {
    return nearestHeld(smooth_ ? halvingsFor(pixelsPerPoint) : 0, true);
}

const Region* Texture::nearestHeld(size_t halvings, bool drawable) const {
    const Region* nearest = nullptr;
    size_t nearestApart = levels_.size();
    for (size_t i = 0; i < levels_.size(); ++i) {
        const size_t apart = i > halvings ? i - halvings : halvings - i;
        const Region& region = levels_[i].region;
        if (apart < nearestApart && holdsPixels(region) && (!drawable || region.isDrawable())) {
            nearest = &levels_[i].region;
            nearestApart = apart;
        }
    }
    return nearest;
}

int64_t Texture::heldPixels() const {
    int64_t pixels = int64_t{source_.width} * source_.height;
    // What is being decoded is held all the same: the whole image as well for a small one.
    if (decoding_.valid()) {
        PixelSize decoded = pixelSize_;
        for (size_t i = 0; i < decodingHalvings_; ++i) decoded = {(decoded.width + 1) / 2, (decoded.height + 1) / 2};
        pixels += int64_t{decoded.width} * decoded.height;
        if (isSmall()) pixels += int64_t{pixelSize_.width} * pixelSize_.height;
    }
    for (const Level& level : levels_) {
        if (level.ownSurface) pixels += int64_t{level.ownSurface->size.width} * level.ownSurface->size.height;
    }
    return pixels;
}

TexturePtr TextureCache::find(std::string_view path) {
    auto entry = entries_.find(path);
    if (entry == entries_.end()) {
        const std::optional<PixelSize> size = measure(path);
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
