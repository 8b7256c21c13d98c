/*
 * The design area keeps 960 by 640 in one direction and grows the other to the screen's ratio: 640
 * * 1280 / 720 gives a width of 1137.8.
 */
#include "app/AppDelegate.h"

#include <gtest/gtest.h>

namespace pennant {
namespace {

TEST(AppDelegate, TheDesignAreaGrowsToTheScreensShape) {
    EXPECT_EQ(AppDelegate::fitDesignSize({960, 640}), (Size{960, 640}));
    EXPECT_NEAR(AppDelegate::fitDesignSize({1280, 720}).width, 1137.8, 0.1);
    EXPECT_EQ(AppDelegate::fitDesignSize({1280, 720}).height, 640);
    EXPECT_EQ(AppDelegate::fitDesignSize({1024, 768}).width, 960);
    EXPECT_NEAR(AppDelegate::fitDesignSize({1024, 768}).height, 720, 0.01);
}

}  // namespace
}  // namespace pennant
