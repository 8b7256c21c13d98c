#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Prefetch.h"
#include "base/Singleton.h"
#include "stage/DrawList.h"
#include "stage/Geometry.h"
#include "stage/ImageLoader.h"

namespace pennant {

class Atlas;

/// An image that nodes can show. Its size is known at once; it is decoded by the loaders, at the size at which it is
/// drawn, when it is first drawn or ahead of that, and is left out of the drawings until it is ready. Drawn at
/// another size later, it shows as it is until the loaders have that size too.
class Texture {
public:
    /// Image files have this many pixels to a design point.
    static constexpr float kPixelsPerPoint = 2;

    /// The image file of that name, which has that size. `TextureCache` makes these.
    Texture(std::string path, PixelSize pixelSize);
    /// The image file of that name, already decoded into these pixels.
    Texture(std::string path, Image image);
    /// A canvas for `Renderer::drawInto`, so many points large.
    explicit Texture(Size size) : size_(size) {}

    /// Empty for a canvas.
    const std::string& path() const { return path_; }
    /// In points.
    Size size() const { return size_; }
    PixelSize pixelSize() const { return pixelSize_; }
    /// Whether it is filtered when scaled, as it is at first; if not, its pixels show as squares.
    void setSmooth(bool smooth);

    // For the renderer.

    /// The copy that suits a drawing with so many screen pixels to a point of the texture, or the nearest held while
    /// that is decoded, which sets `standsIn`; empty while none is.
    const Region& region(Atlas& atlas, float pixelsPerPoint, bool& standsIn);
    /// The whole image at full size, alone on its surface.
    const Region& soleRegion();
    /// The copy that can be drawn in this frame nearest in size to the one that suits such a drawing, if any: it
    /// stands in while the texture of that one is made.
    const Region* standIn(float pixelsPerPoint) const;
    /// Has the file decoded on the loader's thread, and made ready for a drawing like `region`'s, if none of it is
    /// held yet; so drawing it need not wait.
    void prefetch(float pixelsPerPoint);
    /// Gives a canvas that many pixels; returns its surface.
    const std::shared_ptr<Surface>& resizeCanvas(PixelSize pixelSize);
    /// Asks for the memory that a drawing reads of it, so that it arrives while the node reckons where the picture
    /// goes.
    void fetchAhead() const { fetchLines(this, 0, kDrawnLines); }

private:
    friend class TextureCache;

    /// The lines of its memory that a drawing reads.
    static constexpr std::size_t kDrawnLines = 7;

    /// The image halved so many times, since filtering alone cannot shrink it far without grain.
    struct Level {
        Region region;
        /// Set when the atlas does not hold it.
        std::shared_ptr<Surface> ownSurface;
    };

    /// What it holds in memory, the atlas aside.
    int64_t heldPixels() const;
    /// How many times it is halved for a drawing with so many screen pixels to a point of the texture.
    size_t halvingsFor(float pixelsPerPoint) const;
    /// Whether it is small enough for the atlas, and so keeps its whole image at hand.
    bool isSmall() const;
    /// Has the loaders decode the file halved so many times; false if it cannot be read.
    bool startDecoding(size_t halvings);
    /// The pixels of the image halved so many times, if they can be had without waiting for the loaders; if not, a
    /// decoding is set going, so that no frame waits for a picture. A small image that shows at another size
    /// already goes to the loaders to be halved, as it would cost the frame that it grows or shrinks in.
    std::optional<Image> pixelsFor(size_t halvings, Atlas* atlas);
    /// What a finished decoding brings, halved so many times; nothing if it came coarser than that, when it is
    /// placed to show until a finer decoding, now set going, comes.
    std::optional<Image> takeDecoded(size_t halvings, Atlas* atlas);
    /// Reports the file as damaged and stands a blank pixel in for it.
    Image damaged(size_t halvings);
    Image halvedSource(size_t halvings);
    /// Into the atlas if there is one and it takes the image; if not, alone.
    void place(Level& level, Image image, Atlas* atlas);
    void keepAlone(Level& level, Image image);
    /// The held copy nearest in size to that one; with `drawable`, only one that can be drawn in this frame.
    const Region* nearestHeld(size_t halvings, bool drawable = false) const;

    std::string path_;
    PixelSize pixelSize_;
    Size size_;
    bool smooth_ = true;
    std::array<Level, 6> levels_;
    /// Kept for images that go into the atlas, so that they need no second decoding after its fresh start, and held
    /// by the loaders while they halve it; a larger one holds it only if a caller gave its pixels, until it is first
    /// drawn.
    Image source_;
    /// Set once the file proves damaged, when the blank pixel that stands in for it is kept.
    bool isDamaged_ = false;
    /// Set once a size of it has been placed to be drawn.
    bool hasShown_ = false;
    /// Set while the loaders decode the file, halved so many times.
    ImageLoader::Pending decoding_;
    size_t decodingHalvings_ = 0;
    /// What the loaders said of the transparency of the pixels that `pixelsFor` last handed back, if it came from
    /// them as it stands; the next placing takes it.
    std::optional<Region> described_;
};

using TexturePtr = std::shared_ptr<Texture>;

/// One texture for each image file, by the name that `FileSearch` takes.
class TextureCache : public MySingleton<TextureCache> {
public:
    /// Null, and no fault, if the file is missing or is no image.
    TexturePtr find(std::string_view path);
    /// Like `find`, but failure is a content fault.
    TexturePtr load(std::string_view path);
    /// Gives the file of that name, if it has no texture yet, one made of its pixels that a caller has decoded.
    void offer(std::string_view path, Image image);
    /// Forgets the textures that nothing shows, so that files changed since are read afresh.
    void purgeUnused();
    /// Forgets every texture, as a fresh start would: what is shown keeps its own, and the next request of any file
    /// reads and decodes it again.
    void forgetAll() { entries_.clear(); }

private:
    /// Frees the longest unrequested textures that nothing shows, down to the memory budget.
    void trim();

    struct Entry {
        TexturePtr texture;
        uint64_t lastRequest = 0;
    };

    std::map<std::string, Entry, std::less<>> entries_;
    uint64_t requests_ = 0;
};

}  // namespace pennant
