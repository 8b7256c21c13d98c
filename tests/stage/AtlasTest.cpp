#include <gtest/gtest.h>

#include <vector>

#include "stage/Atlas.h"
#include "stage/Image.h"

namespace pennant {
namespace {

/// Adds images until one lands on a page of its own, and returns that one.
Region growByAPage(Atlas& atlas, std::vector<Region>& placed) {
    const Image image(1000, 150);
    const Surface* last = placed.empty() ? nullptr : placed.back().surface;
    for (;;) {
        placed.push_back(atlas.add(image));
        if (last && placed.back().surface != last) return placed.back();
        last = placed.back().surface;
    }
}

TEST(AtlasTest, KeepsAPageThatAScreenNeedsAndStartsAfreshOnlyAtTwoMore) {
    Atlas atlas;
    std::vector<Region> placed;
    const Region first = atlas.add(Image(4, 4));
    atlas.collect();

    // Starting afresh here would have every picture shown placed again, on pages new to the driver.
    growByAPage(atlas, placed);
    atlas.collect();
    EXPECT_TRUE(first.isPlaced());
    EXPECT_TRUE(placed.back().isPlaced());

    growByAPage(atlas, placed);
    atlas.collect();
    EXPECT_FALSE(first.isPlaced());
    EXPECT_FALSE(placed.back().isPlaced());
}

}  // namespace
}  // namespace pennant
