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

}  // namespace
}  // namespace pennant
