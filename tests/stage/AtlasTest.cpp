#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "stage/Atlas.h"
#include "stage/Image.h"

namespace pennant {
namespace {

TEST(AtlasTest, PicturesThatComeBackOverSeveralFramesAfterAFreshStartAreNotDroppedAgain) {
    Atlas atlas;
    const Image square(400, 400);
    const auto addPage = [&] {
        std::vector<Region> placed;
        for (int index = 0; index < 20; ++index) placed.push_back(atlas.add(square));
        return placed;
    };
    for (int page = 0; page < 3; ++page) addPage();
    // Pages beyond what the last frames needed: the atlas starts afresh.
    atlas.collect();
    // The loaders bring the pictures back a page a frame, and each frame keeps those before it.
    std::vector<Region> placed;
    for (int frame = 0; frame < 3; ++frame) {
        std::ranges::move(addPage(), std::back_inserter(placed));
        atlas.collect();
    }
    atlas.collect();
    EXPECT_TRUE(std::ranges::all_of(placed, &Region::isPlaced));

    // Once they are all back, a page more than they need starts it afresh again.
    addPage();
    atlas.collect();
    EXPECT_FALSE(std::ranges::any_of(placed, &Region::isPlaced));
}

TEST(AtlasTest, APictureReachesItsPageWithItsEdgePixelsRepeatedRoundIt) {
    for (const PixelSize size :
         {PixelSize{3, 2}, PixelSize{1, 1}, PixelSize{2, 5}, PixelSize{64, 64}, PixelSize{97, 70}}) {
        Atlas atlas;
        Image image(size.width, size.height);
        for (std::size_t byte = 0; byte < image.pixels.size(); ++byte)
            image.pixels[byte] = static_cast<uint8_t>(byte + 1);
        const Region region = atlas.add(image);
        ASSERT_NE(region.surface, nullptr);

        // What the page holds about the picture once its uploads are written, one pixel round it included.
        const int left = static_cast<int>(region.left * Atlas::kPageSide) - 1;
        const int top = static_cast<int>(region.top * Atlas::kPageSide) - 1;
        Image seen(size.width + 2, size.height + 2);
        std::vector<int> writes(seen.pixels.size() / 4);
        for (const auto& [x, y, upload] : region.surface->uploads) {
            for (int row = 0; row < upload.height; ++row) {
                for (int column = 0; column < upload.width; ++column) {
                    const int atX = x + column - left;
                    const int atY = y + row - top;
                    if (atX < 0 || atY < 0 || atX >= seen.width || atY >= seen.height) continue;
                    std::copy_n(upload.at(column, row), 4, seen.at(atX, atY));
                    ++writes[static_cast<std::size_t>(atY * seen.width + atX)];
                }
            }
        }
        for (int y = 0; y < seen.height; ++y) {
            for (int x = 0; x < seen.width; ++x) {
                const uint8_t* expected =
                    image.at(std::clamp(x - 1, 0, size.width - 1), std::clamp(y - 1, 0, size.height - 1));
                EXPECT_TRUE(std::equal(expected, expected + 4, seen.at(x, y)))
                    << size.width << "x" << size.height << " at " << x << "," << y;
                EXPECT_EQ(writes[static_cast<std::size_t>(y * seen.width + x)], 1)
                    << size.width << "x" << size.height << " at " << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace pennant
