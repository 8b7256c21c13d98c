#include "screens/tutorial/Spotlight.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pennant {
namespace {

bool holds(const std::vector<Vec2>& convex, Vec2 point) {
    bool left = false, right = false;
    for (std::size_t i = 0; i < convex.size(); ++i) {
        const Vec2 a = convex[i], b = convex[(i + 1) % convex.size()];
        const float side = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        (side > 0 ? left : right) = true;
    }
    return !(left && right);
}

/// Points off every edge that the cases use, across the whole screen.
template <class Check>
void everywhere(Size screen, Check check) {
    const float step = std::min(screen.width, screen.height) / 97.3f;
    for (float y = step / 3; y < screen.height; y += step) {
        for (float x = step / 5; x < screen.width; x += step) check(Vec2{x, y});
    }
}

TEST(SpotlightTest, TheShadeCoversAllButTheHolesAndNothingTwice) {
    constexpr Size kScreen{1136, 640};
    const struct {
        const char* name;
        std::vector<Rect> holes;
    } cases[] = {
        {"no hole", {}},
        {"a light", {{100, 200, 150, 100}}},
        {"a light and a card apart", {{100, 200, 150, 100}, {800, 100, 120, 160}}},
        {"a card that hops out of its light", {{100, 200, 150, 100}, {106, 210, 138, 96}}},
        {"a light past the corner", {{-50, 600, 200, 100}}},
        {"an empty light", {{300, 300, 0, 0}, {400, 100, 50, 50}}},
    };
    for (const auto& [name, holes] : cases) {
        SCOPED_TRACE(name);
        const std::vector<Rect> cover = coverAround(kScreen, holes);
        everywhere(kScreen, [&](Vec2 point) {
            const bool inHole = std::ranges::any_of(holes, [&](const Rect& hole) { return hole.contains(point); });
            const auto covering = std::ranges::count_if(cover, [&](const Rect& side) { return side.contains(point); });
            ASSERT_EQ(covering, inHole ? 0 : 1) << point.x << ", " << point.y;
        });
    }
}

TEST(SpotlightTest, ACutOutKeepsWhatLiesOutsideTheHole) {
    const std::vector<Vec2> corner{{0, 0}, {14, 0}, {0, 14}};
    for (const Rect hole : {Rect{5, -5, 30, 6}, Rect{-3, 4, 8, 30}, Rect{3, 3, 2, 2}, Rect{-1, -1, 40, 40}}) {
        SCOPED_TRACE(testing::Message() << hole.x << ", " << hole.y);
        const auto pieces = cutOut(corner, hole);
        everywhere({20, 20}, [&](Vec2 point) {
            const bool kept = holds(corner, point) && !hole.contains(point);
            const auto holding = std::ranges::count_if(pieces, [&](const auto& piece) { return holds(piece, point); });
            ASSERT_EQ(holding, kept ? 1 : 0) << point.x << ", " << point.y;
        });
    }
    EXPECT_EQ(cutOut(corner, {30, 30, 5, 5}), std::vector<std::vector<Vec2>>{corner}) << "a hole apart leaves it whole";
}

}  // namespace
}  // namespace pennant
