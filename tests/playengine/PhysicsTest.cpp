/*
 * Checks the geometry helpers, the fence, the ball and the players one by one, without staging a
 * whole play. Ball and runner are advanced by kEngineStep as in a game, while the fielder is given
 * a hand-made path so that its timing can be worked out.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "playengine/BEngine.h"
#include "playengine/BEngineUtil.h"

namespace pennant {
namespace {

using namespace BEngineUtil;
using field::kBases;

TEST(Geometry, BearingsAndCrossings) {
    EXPECT_EQ(getDistanceXZ({1, 0, 2}, {1, 9, 2}), 0);
    // Bearings run in degrees from the x axis towards z, which puts first base at 45 and third at
    // 135; getAngleInput below answers in radians.
    EXPECT_NEAR(getAngleXZ(kBases[0], kBases[1]), 45, 1e-4);
    EXPECT_NEAR(getAngleXZ(kBases[0], kBases[3]), 135, 1e-4);
    EXPECT_NEAR(getAngleInput(kBases[1], kBases[0], kBases[3]), M_PI / 2, 1e-5);
    // The crossing is found on the ground plane and keeps the first point's height, 3, rather than
    // the 1.5 halfway along the line.
    EXPECT_EQ(getIntersectPoint({-1, 3, 0}, {1, 0, 0}, {0, 0, -1}, {0, 0, 1}), (FieldPoint{0, 3, 0}));
    EXPECT_EQ(getIntersectPoint({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}), kNowhere);
    // The lines would meet at x = 2, but the first segment ends at x = 1, so there is no crossing.
    EXPECT_EQ(getIntersectPoint({0, 0, 0}, {1, 0, 0}, {2, 0, -1}, {2, 0, 1}), kNowhere);
    EXPECT_EQ(getParabola({0, 1, 0}, {10, 0, 20}, 16, 0.5f), (FieldPoint{5, 2, 10}));
}

TEST(Fence, StopsALowBallAndMarksAHighOne) {
    const auto corners = field::createFence(100, 120, 125);
    B3DFence fence;
    fence.setFence(corners[2], corners[3], corners[8], corners[7]);
    EXPECT_FALSE(fence.isCollision({0, 0.5f, 100}, kBases[0], true));
    EXPECT_TRUE(fence.isCollision({0, 1, 130}, kBases[0], true));
    // A ball above the fence is not stopped in either case; the last argument decides whether it
    // also sets homeRun.
    EXPECT_FALSE(fence.isCollision({0, 5, 130}, kBases[0], false));
    EXPECT_FALSE(fence.homeRun);
    EXPECT_FALSE(fence.isCollision({0, 5, 130}, kBases[0], true));
    EXPECT_TRUE(fence.homeRun);
}

TEST(Ball, FliesAndRollsExactlyAlongItsPath) {
    B3DBall ball;
    ASSERT_TRUE(ball.fire({0, 0, 60}, 2, {}));
    EXPECT_FALSE(ball.fire({0, 0, 10}, 1, {})) << "it is moving already";
    // A flight of 2 s rises for 1 s, so the peak is 9.8 * 1 / 2 = 4.9 m.
    EXPECT_NEAR(ball.getMaxParabolaHeight(), 4.9, 0.01);
    EXPECT_NEAR(ball.getBottomTime(), 2, 0.02);

    ball.flying = true;
    bool hadLanded = false;
    // One update must advance exactly one path point. `flying` still holds in the step that lands
    // and drops in the next, hence hadLanded is updated after the checks.
    for (const PathPoint& expected : ball.getParabolaPath()) {
        ASSERT_TRUE(ball.isFire());
        ball.update(kEngineStep);
        ASSERT_EQ(ball.get3DPosition(), expected.point);
        ASSERT_EQ(ball.flying, !hadLanded);
        hadLanded = ball.isHit();
    }
    EXPECT_FALSE(ball.isFire());
}

TEST(Ball, RefusesWhatCannotFly) {
    for (const float flightTime : {0.0f, -1.0f, 1e-30f, 1e9f, INFINITY, NAN}) {
        // Each time gets a fresh ball, since one already moving would refuse for that reason
        // alone.
        B3DBall ball;
        EXPECT_FALSE(ball.fire({0, 0, 60}, flightTime, {})) << flightTime;
        EXPECT_FALSE(ball.isFire());
    }
}

TEST(Player, RunsTenMetresIn83Steps) {
    B3DPlayer runner({0, 0, 0}, field::kNoFielder);
    runner.moveStart({6, 0, 8});
    int steps = 0;
    for (; runner.getState() == PlayerState::Moving; ++steps) runner.update(kEngineStep);
    EXPECT_EQ(steps, 83);
    EXPECT_EQ(runner.get3DPosition(), (FieldPoint{6, 0, 8}));
}

TEST(Player, JudgesACatchByTheFirstBounce) {
    B3DPlayer fielder({0, 0, 50}, field::kCentreFielder);
    // The ball is overhead at 1 s and comes within reach at the fielder's spot at 2.035 s. The
    // first bounce is then 0.265 s or 0.015 s away, or 0.085 s or 1.035 s past, which gives the
    // four kinds in order.
    const BallPath path{{{0, 0, 0}, 0}, {{0, 3, 50}, 1}, {{0, 0.5f, 50}, 2.035f}, {{0, 0, 70}, 3}};
    using enum HitBallType;
    for (const auto& [bottomTime, kind] :
         {std::pair{2.3f, EasyCatch}, {2.05f, LateCatch}, {1.95f, ShortHop}, {1, Grounded}}) {
        EXPECT_TRUE(fielder.findBall(path, 0, false, bottomTime));
        EXPECT_EQ(fielder.catchKind, kind);
    }
    EXPECT_FALSE(fielder.findBall(path, 0, true, 2));
    // With no catch to make, the fielder heads for the point where the path ends.
    EXPECT_EQ(fielder.getDst3DPosition(), path.back().point);
    EXPECT_FALSE(fielder.findBall({}, 0, false, 0));
    EXPECT_FALSE(fielder.isRunBase(B3DBall(), {}, fielder, nullptr, kBases[2], false));
}

}  // namespace
}  // namespace pennant
