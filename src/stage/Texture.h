#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/Singleton.h"
#include "stage/DrawList.h"
#include "stage/Geometry.h"
#include "stage/ImageLoader.h"

namespace pennant {

class Atlas;

/// An image that nodes can show. Its size is known at once; it is decoded by the loaders when it is first drawn, or
/// ahead of that, and is left out of the drawings until it is ready.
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

    /// The copy that suits a drawing with so many screen pixels to a point of the texture.
    const Region& region(Atlas& atlas, float pixelsPerPoint);
    /// The whole image at full size, alone on its surface.
    const Region& soleRegion();
    /// Has the file decoded on the loader's thread, and made ready for a drawing like `region`'s, if none of it is
    /// held yet; so drawing it need not wait.
    void prefetch(float pixelsPerPoint);
    /// Gives a canvas that many pixels; returns its surface.
    const std::shared_ptr<Surface>& resizeCanvas(PixelSize pixelSize);

private:
    friend class TextureCache;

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
    /// Whether its file is still being decoded for a drawing like `region`'s; a first drawing sets that going, so
    /// that no frame waits for a picture.
    bool isStillDecoding(float pixelsPerPoint);
    Image decode(size_t halvings);
    void keepAlone(Level& level, Image image) const;

    std::string path_;
    PixelSize pixelSize_;
    Size size_;
    bool smooth_ = true;
    std::array<Level, 6> levels_;
    /// Kept for images that go into the atlas, so that they need no second decoding after its fresh start; for a
    /// larger one that was decoded ahead, only until it has been drawn a while at one size.
    Image source_;
    bool keepsLargeSource_ = false;
    /// Drawings since the last level was made.
    int steadyDrawings_ = 0;
    /// Set while `prefetch` has the file decoded.
    ImageLoader::Pending decoding_;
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
