/*
 * Places small images on square pages and hands out regions whose coordinates are fractions of a
 * page. `add` asks the newest page for a shelf and opens another page where none fits; `place`
 * then takes the spot, describes the image and queues its pixels on the page's surface. `white`
 * and `collect` share a flag that has everything redrawn once a page has its texture after plain
 * shapes went without one. `collect` also clears all pages when they outnumber those found to be
 * needed.
 */
#include "stage/Atlas.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "stage/Node.h"

namespace pennant {
namespace {

constexpr int kMaxSharedSide = 1024;
// Together with the side limit this lets through 1024 x 156 (159,744 pixels) but not 1024 x 157.
constexpr int kMaxSharedArea = 400 * 400;
constexpr int kShelfStep = 8;

/// Has the image uploaded at (x + 1, y + 1) with its edge pixels repeated round it. The image goes as it is and the
/// frame in four strips: a picture of a card is not copied in the frame it arrives in.
void uploadFramed(Surface& surface, int x, int y, Image image) {
    const int width = image.width;
    const int height = image.height;
    // Every pixel of the strips is written below.
    const auto row = [&](int source) {
        Image strip = Image::unfilled(width + 2, 1);
        std::memcpy(strip.at(0, 0), image.at(0, source), Image::kPixelBytes);
        std::memcpy(strip.at(1, 0), image.at(0, source), static_cast<size_t>(width) * Image::kPixelBytes);
        std::memcpy(strip.at(width + 1, 0), image.at(width - 1, source), Image::kPixelBytes);
        return strip;
    };
    const auto column = [&](int source) {
        Image strip = Image::unfilled(1, height);
        for (int line = 0; line < height; ++line)
            std::memcpy(strip.at(0, line), image.at(source, line), Image::kPixelBytes);
        return strip;
    };
    // The two rows are two pixels wider than the image and hold the corners, so the columns need
    // only its height.
    surface.uploads.push_back({x, y, row(0)});
    surface.uploads.push_back({x, y + height + 1, row(height - 1)});
    surface.uploads.push_back({x, y + 1, column(0)});
    surface.uploads.push_back({x + width + 1, y + 1, column(width - 1)});
    // Queued last, as the strips are copied out of the image before it is moved away.
    surface.uploads.push_back({x + 1, y + 1, std::move(image)});
}

}  // namespace

void describePixels(Region& region, const Image& image) {
    region.isOpaque = image.isOpaque();
    region.solid = {};
    region.solidColour = {};
    // Without pixels there is no middle pixel to read and no side to divide by, so fixed values
    // are set.
    if (image.width <= 0 || image.height <= 0) {
        region.drawn = region.opaque = {0, 0, 1, 1};
        region.clear = {};
        return;
    }
    const auto width = static_cast<float>(image.width);
    const auto height = static_cast<float>(image.height);
    // Bounds that `inside` has shrunk to nothing or turned inside out become an empty rectangle.
    const auto fractions = [&](const Image::Bounds& bounds) {
        if (bounds.right <= bounds.left || bounds.bottom <= bounds.top) return Rect{};
        return Rect{bounds.left / width, bounds.top / height, (bounds.right - bounds.left) / width,
                    (bounds.bottom - bounds.top) / height};
    };
    // Linear filtering mixes in the neighbours of a pixel up to one away; beyond the image's edges it repeats them.
    const auto inward = [](int edge, int border, int step) { return edge == border ? edge : edge + step; };
    // Each side moves in by a pixel unless it lies on the image's border: columns 0..50 of 100
    // become 0..49, a left of 0 and a width of 0.49.
    const auto inside = [&](const Image::Bounds& bounds) {
        return fractions({inward(bounds.left, 0, 1), inward(bounds.top, 0, 1), inward(bounds.right, image.width, -1),
                          inward(bounds.bottom, image.height, -1)});
    };
    const std::array<Image::Bounds, 2> cross = image.solidCross();
    region.solid = {inside(cross[0]), inside(cross[1])};
    std::memcpy(region.solidColour.data(), image.at(image.width / 2, image.height / 2), Image::kPixelBytes);
    if (region.isOpaque) {
        region.drawn = region.opaque = {0, 0, 1, 1};
        region.clear = {};
        return;
    }
    const Image::Bounds unclear = image.unclearBounds();
    // Filtering spreads visible pixels outwards, so these bounds grow where the others shrink.
    // Empty bounds are sorted out first, since growing them would give a rectangle of one pixel.
    region.drawn =
        unclear == Image::Bounds{}
            ? Rect{}
            : fractions({std::max(unclear.left - 1, 0), std::max(unclear.top - 1, 0),
                         std::min(unclear.right + 1, image.width), std::min(unclear.bottom + 1, image.height)});
    region.opaque = inside(image.opaqueCentre());
    region.clear = inside(image.clearCentre());
}

void describeAs(Region& region, const Image& image, const Region* described) {
    if (!described) return describePixels(region, image);
    // All that the description holds, whatever it comes to hold, and the place as it stands.
    Region placed = *described;
    // A new field of `Region` that tells where it lies has to be kept here too, or it would be
    // taken from the description.
    placed.owner = region.owner;
    placed.surface = region.surface;
    placed.left = region.left;
    placed.top = region.top;
    placed.right = region.right;
    placed.bottom = region.bottom;
    region = std::move(placed);
}

bool Atlas::accepts(PixelSize size) {
    return std::max(size.width, size.height) <= kMaxSharedSide && size.width * size.height <= kMaxSharedArea;
}

Region Atlas::add(Image image, const Region* described) {
    const PixelSize framed{image.width + 2, image.height + 2};
    // Only the newest page is tried; room left on earlier ones is not looked for.
    if (!pages_.empty()) {
        if (Shelf* shelf = findShelf(pages_.back(), framed)) {
            return place(pages_.back(), *shelf, std::move(image), described);
        }
    }
    Page& page = addPage();
    // A fresh page has room for what `accepts` allows: below the white's shelf of 8, a framed
    // height of 1026 takes a shelf of 1032, which ends at 1040 of 2048.
    return place(page, *findShelf(page, framed), std::move(image), described);
}

const Region& Atlas::white(const Surface* preferred, bool untexturedWillDo) {
    const Page* newest = nullptr;
    for (const Page& page : pages_) {
        if (page.surface->awaitsTexture) continue;
        newest = &page;
        // Stopping here leaves the preferred page in `newest`; otherwise the last page with a
        // texture remains.
        if (page.surface.get() == preferred) break;
    }
    if (newest) {
        // As between frames, should the page have had its texture since.
        if (std::exchange(gaveUntextured_, false)) Node::drawingChangedEverywhere();
        // The reference points into `pages_`, so it holds only until a page is added or the pages
        // are cleared.
        return newest->white;
    }
    if (untexturedWillDo) {
        gaveUntextured_ = true;
        return untextured_;
    }
    return (pages_.empty() ? addPage() : pages_.back()).white;
}

void Atlas::collect() {
    // Plain shapes drawn untextured so far go onto a page once one has its texture, and share its draw calls.
    const auto hasTexture = [](const Page& page) { return !page.surface->awaitsTexture; };
    if (gaveUntextured_ && std::ranges::any_of(pages_, hasTexture)) {
        gaveUntextured_ = false;
        Node::drawingChangedEverywhere();
    }
    madeTextures_ = 0;
    // The first call after clearing takes the page count as what is needed, and later calls raise
    // it until one finds no growth. With 2, 3 and 3 pages in turn, refilling ends at 3, and a
    // fourth page then clears the atlas.
    if (std::exchange(justCleared_, false)) {
        pagesNeeded_ = std::max<size_t>(pages_.size(), 1);
        isRefilling_ = true;
        return;
    }
    if (isRefilling_) {
        isRefilling_ = pages_.size() > pagesNeeded_;
        pagesNeeded_ = std::max(pagesNeeded_, pages_.size());
        return;
    }
    justCleared_ = pages_.size() > pagesNeeded_;
    if (!justCleared_) return;
    // Counted before the pages go; `addPage` uses the count up, and the next `collect` resets what
    // is left.
    madeTextures_ = static_cast<size_t>(
        std::ranges::count_if(pages_, [](const Page& page) { return !page.surface->awaitsTexture; }));
    pages_.clear();
    // Every image and glyph on them is placed again as it is next drawn.
    Node::drawingChangedEverywhere();
}

Atlas::Page& Atlas::addPage() {
    Page& page = pages_.emplace_back();
    page.surface = std::make_shared<Surface>(PixelSize{kPageSide, kPageSide});
    page.surface->awaitsTexture = madeTextures_ == 0;
    if (madeTextures_ > 0) --madeTextures_;
    Image white(1, 1);
    std::ranges::fill(white.pixels, 255);
    // The one white pixel is framed in white to 3 x 3, so filtering at its edges still reads
    // white.
    page.white = place(page, *findShelf(page, {3, 3}), std::move(white));
    return page;
}

Atlas::Shelf* Atlas::findShelf(Page& page, PixelSize size) {
    // Rounded up to whole steps, so 17 becomes 24 and images of nearly the same height can share a
    // shelf.
    const int height = (size.height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : page.shelves) {
        // A shelf may be up to a quarter too high: for a height of 40, one of 48 will do but one
        // of 56 wastes too much.
        const bool suits = shelf.height >= height && shelf.height <= height + height / 4;
        if (suits && shelf.used + size.width <= kPageSide) return &shelf;
    }
    const int y = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
    if (y + height > kPageSide) return nullptr;
    return &page.shelves.emplace_back(Shelf{y, height, 0});
}

Region Atlas::place(Page& page, Shelf& shelf, Image image, const Region* described) {
    const int x = shelf.used;
    shelf.used += image.width + 2;
    // The added pixel skips the frame: an image 100 wide at x = 0 spans 1/2048 to 101/2048, while
    // the shelf advances by 102.
    const auto coordinate = [](int pixels) { return static_cast<float>(pixels + 1) / kPageSide; };
    Region region{page.surface,        page.surface.get(),          coordinate(x),
                  coordinate(shelf.y), coordinate(x + image.width), coordinate(shelf.y + image.height)};
    // Has to come before the upload, which takes the image's pixels away.
    describeAs(region, image, described);
    uploadFramed(*page.surface, x, shelf.y, std::move(image));
    return region;
}

}  // namespace pennant
