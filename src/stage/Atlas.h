#pragma once

#include <memory>
#include <vector>

#include "stage/DrawList.h"

namespace pennant {

/// Sets what a region knows of the transparency of the image that it holds.
void describePixels(Region& region, const Image& image);
/// The same, taken from `described` if that is not null, as the loaders work it out beside the decoding.
void describeAs(Region& region, const Image& image, const Region* described);

/// Packs small images, glyphs and plain white onto shared surfaces, so that they can be drawn in one call.
class Atlas {
public:
    static constexpr int kPageSide = 2048;

    /// Whether an image is small enough to be worth sharing a page.
    static bool accepts(PixelSize size);

    /// Places an image that `accepts` allows, with its edge pixels repeated round it to keep filtering clean; with
    /// what `describePixels` said of it, if that is known.
    Region add(Image image, const Region* described = nullptr);
    /// A spot of opaque white on the given page, or on the newest page if the surface is none of them; pages still
    /// waiting for their texture aside. Until a page has one: a white on no surface, which draws untextured, where
    /// that will do; if not, one on a page that waits.
    const Region& white(const Surface* preferred, bool untexturedWillDo = true);
    /// Call between frames. Starts afresh when the pages have multiplied, as they then hold much that is long gone.
    void collect();

private:
    /// A row of images of about one height, filled from the left.
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    struct Page {
        std::shared_ptr<Surface> surface;
        std::vector<Shelf> shelves;
        Region white;
    };

    Page& addPage();
    static Shelf* findShelf(Page& page, PixelSize size);
    static Region place(Page& page, Shelf& shelf, Image image, const Region* described = nullptr);

    std::vector<Page> pages_;
    /// How many pages the frames after the last fresh start took, while they still grew the atlas.
    size_t pagesNeeded_ = 1;
    bool justCleared_ = false;
    /// Pictures that the loaders make again come back over several frames after a fresh start: the pages that
    /// they take are needed too, and must not start the atlas afresh once more.
    bool isRefilling_ = false;
    /// Textures of the pages just cleared, which the device hands to new pages of their size in the next drawing:
    /// so many new pages need not wait for theirs.
    size_t madeTextures_ = 0;
    /// Set once `white` has handed out the untextured white, until a page has its texture.
    bool gaveUntextured_ = false;
    /// Keeps `untextured_` placed.
    std::shared_ptr<Surface> noSurface_ = std::make_shared<Surface>(PixelSize{});
    Region untextured_{.owner = noSurface_, .isOpaque = true, .drawn = {0, 0, 1, 1}, .opaque = {0, 0, 1, 1}};
};

}  // namespace pennant
