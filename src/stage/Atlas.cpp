#include "stage/Atlas.h"

#include <algorithm>
#include <cstring>

namespace pennant {
namespace {

constexpr int kMaxSharedSide = 1024;
constexpr int kMaxSharedArea = 400 * 400;
constexpr int kShelfStep = 8;

Image withRepeatedEdges(const Image& image) {
    Image framed(image.width + 2, image.height + 2);
    for (int y = 0; y < framed.height; ++y) {
        const int row = std::clamp(y - 1, 0, image.height - 1);
        std::memcpy(framed.at(0, y), image.at(0, row), 4);
        std::memcpy(framed.at(1, y), image.at(0, row), static_cast<size_t>(image.width) * 4);
        std::memcpy(framed.at(framed.width - 1, y), image.at(image.width - 1, row), 4);
    }
    return framed;
}

}  // namespace

bool Atlas::accepts(PixelSize size) {
    return std::max(size.width, size.height) <= kMaxSharedSide && size.width * size.height <= kMaxSharedArea;
}

Region Atlas::add(const Image& image) {
    const PixelSize framed{image.width + 2, image.height + 2};
    if (!pages_.empty()) {
        if (Shelf* shelf = findShelf(pages_.back(), framed)) return place(pages_.back(), *shelf, image);
    }
    Page& page = addPage();
    return place(page, *findShelf(page, framed), image);
}

const Region& Atlas::white(const Surface* preferred) {
    for (const Page& page : pages_) {
        if (page.surface.get() == preferred) return page.white;
    }
    return (pages_.empty() ? addPage() : pages_.back()).white;
}

void Atlas::collect() {
    if (justCleared_) pagesNeeded_ = std::max<size_t>(pages_.size(), 1);
    // A screen that needs a page more than the first frame after the last fresh start did keeps it: starting afresh
    // then would place every picture that it shows again, on pages new to the driver, in the frame after it grew.
    justCleared_ = pages_.size() > pagesNeeded_ + 1;
    if (justCleared_) pages_.clear();
}

Atlas::Page& Atlas::addPage() {
    Page& page = pages_.emplace_back();
    page.surface = std::make_shared<Surface>(PixelSize{kPageSide, kPageSide});
    Image white(1, 1);
    std::ranges::fill(white.pixels, 255);
    page.white = place(page, *findShelf(page, {3, 3}), white);
    return page;
}

Atlas::Shelf* Atlas::findShelf(Page& page, PixelSize size) {
    const int height = (size.height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : page.shelves) {
        const bool suits = shelf.height >= height && shelf.height <= height + height / 4;
        if (suits && shelf.used + size.width <= kPageSide) return &shelf;
    }
    const int y = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
    if (y + height > kPageSide) return nullptr;
    return &page.shelves.emplace_back(Shelf{y, height, 0});
}

Region Atlas::place(Page& page, Shelf& shelf, const Image& image) {
    const int x = shelf.used;
    shelf.used += image.width + 2;
    page.surface->uploads.push_back({x, shelf.y, withRepeatedEdges(image)});
    const auto coordinate = [](int pixels) { return static_cast<float>(pixels + 1) / kPageSide; };
    return {page.surface,        page.surface.get(),          coordinate(x),
            coordinate(shelf.y), coordinate(x + image.width), coordinate(shelf.y + image.height),
            image.isOpaque()};
}

}  // namespace pennant
