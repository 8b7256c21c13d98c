/*
 * Checks the area graph, the bar graph and the projection of a 3D world against positions worked
 * out by hand. The graphs get public settings and data first, then Start(), and the tests run
 * frames to follow their animation and touches to drive them. Callbacks append to local lists, so
 * the order and number of calls are tested as well as the values.
 */
#include "tests/support/StageTest.h"
#include "widget/Qor3DWorld.h"
#include "widget/QorAreaGraph.h"
#include "widget/QorBarGraph.h"

namespace pennant {
namespace {

using ::testing::ElementsAre;

using GraphTest = StageTest;

TEST_F(GraphTest, AnAreaGraphGrowsAndReportsThePointUnderTheFinger) {
    auto* graph = show(framed<QorAreaGraph>({100, 100, 240, 120}));
    graph->graphHeight = 120;
    graph->marginDown = 20;
    graph->pointDistance = 60;
    graph->speed = 120;
    std::vector<int> touched;
    graph->SetCallBack_ClickPoint({this, [&](int index) { touched.push_back(index); }});
    std::vector<std::pair<int, float>> drawn;
    graph->SetCallBack_Drawing({this, [&](int count, float distance, float) { drawn.emplace_back(count, distance); }});
    graph->SetDefaultData(10, 0, {0, 10, 0, 10, 5});
    graph->Start();

    runSeconds(1);
    // The curve is 4 * 60 = 240 wide and takes 240 / 120 = 2 seconds. Half way in time the tip is
    // at 240 * sin(45°) = 169.706, so the reveal slows towards its end. There the third segment
    // has risen to 20 + 100 * 49.706 / 60 = 102.843.
    EXPECT_THAT(graph->visibleCurve().back(), IsAt(169.706, 102.843));
    for (int frame = 0; frame < 70; ++frame) {
        runFrames();
        // The moving tip is a point of its own, but must not add a sixth when it meets the last
        // one.
        ASSERT_LE(graph->visibleCurve().size(), 5u);
    }
    // The value 5 of 10 lies half way up the 100 points that remain above the margin: 20 + 50 =
    // 70.
    EXPECT_THAT(graph->visibleCurve().back(), IsAt(240, 70));
    // The last call comes with the reveal complete, and none after it.
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back(), (std::pair{5, 240.f}));
    const size_t calls = drawn.size();
    runFrames(10);
    EXPECT_EQ(drawn.size(), calls);

    // The first tap is 125 points into the graph, nearest to point 2 at 120. The same x at height
    // 290 lies above the graph and is not reported.
    for (const Vec2 point : {Vec2{225, 150}, {30, 150}, {390, 150}, {225, 290}, {60, 150}}) tap(point);
    EXPECT_THAT(touched, ElementsAre(2, 0));

    graph->SetDefaultData(0, 0, {});
    graph->Start();
    // Without data the curve is a single point on the bottom margin, and a range of zero does no
    // harm.
    EXPECT_THAT(graph->visibleCurve(), ElementsAre(IsAt(0, 20)));
}

TEST_F(GraphTest, ABarGraphSnapsToWholeBarsAndStartsAfreshEachTime) {
    auto* graph = show(framed<QorBarGraph>({100, 100, 300, 100}));
    graph->graphHeight = 100;
    graph->centerHeight = 20;
    graph->designedWidth = 150;
    graph->designedBarCount = 2;
    graph->gap = 10;
    graph->scrollWidth = 200;
    graph->scrolls = graph->alignsRight = true;
    std::vector<int> edges;
    graph->setIsChanged({this, [&](int index) { edges.push_back(index); }});

    // The second round must not add to the first: there are still four bars, and the scroll
    // position is back at 0.
    for (int time = 0; time < 2; ++time) {
        graph->SetDefaultData(8, -4, {8, 0, -4, 2});
        graph->Start();
        runFrames();
        EXPECT_EQ(graph->position().x, 0);
        EXPECT_EQ(graph->childCount(), 4);
    }
    EXPECT_THAT(graph->GetBarPosition(0), IsAt(0, 100));
    // Bars stand 77.5 apart, so the third is at 155. Values above zero share the 80 points over
    // the centre line and those below it the 20 under it, so -4 reaches 0 and 8 reaches 100.
    EXPECT_THAT(graph->GetBarPosition(2), IsAt(155, 0));
    EXPECT_THAT(graph->GetBarPosition(4), IsAt(-1, -1));

    // Let go 1.6 bars further, it first names the bar that it passed, then the one that it snapped to.
    for (const auto& [dragged, x] : {std::pair{50.f, 77.5f}, {124, 232.5f}, {600, 232.5f}, {-600, 0}}) {
        drag({200, 150}, {200 + dragged, 150});
        runFrames(2);
        EXPECT_FLOAT_EQ(graph->position().x, x);
    }
    // The two starts report 3, the first drag 2, the second 1 and 0. The drag of 600 changes
    // nothing, and the way back reports just its final bar.
    EXPECT_THAT(edges, ElementsAre(3, 3, 2, 1, 0, 3));

    // Another is-changed function takes the place of the colouring; the callback still follows it.
    std::vector<std::pair<int, int>> changes;
    graph->SetIsChangedFun({this, [&](int old, int now, QorBarGraph*) { changes.emplace_back(old, now); }});
    graph->Start();
    runFrames();
    // Start() forgets the current bar, so the old index is -1 even though bar 3 was current
    // before.
    EXPECT_THAT(changes, ElementsAre(std::pair{-1, 3}));
    EXPECT_EQ(edges.size(), 7u);

    graph->SetDefaultData(0, 0, {5});
    // With a range of zero the bar ends on the centre line, whatever its value.
    EXPECT_THAT(graph->GetBarPosition(0), IsAt(0, 20));
    graph->SetDefaultData(0, 0, {});
    graph->Start();
    drag({200, 150}, {250, 150});
    EXPECT_EQ(graph->barWidth(), 0);
}

using World3DTest = StageTest;

TEST_F(World3DTest, ProjectsIntoTheCentredDesignArea) {
    director().setDesignSize({1136, 640});
    auto* world = make<Qor3DWorld>();
    world->setEye({0, -500, 100});
    world->setScreen(-400);
    world->gridDepth = 100;
    world->gridHeight = 40;
    world->objMaxScale = 1.5f;
    world->objMinScale = 0.2f;
    auto* player = add(world, make<Qor3DPlayer>());
    player->set3DObject(100, 100, 0);
    show(world);
    // The screen is 100 from the eye and the object 600, a factor of 1/6: x = 100 / 6 and y = 100
    // - 100 / 6. The position adds 88 to centre the design area; screenPoint() leaves it out.
    EXPECT_THAT(player->position(), IsAt(16.67 + 88, 83.33));
    EXPECT_FLOAT_EQ(player->scale().x, 0.2f);
    EXPECT_THAT(world->centerNode()->screenPoint(), IsAt(0, 70));
    EXPECT_FLOAT_EQ(world->centerNode()->scale().x, 1.5f);

    // At the eye's own depth the distance is zero and there is no projection, so the last screen
    // point stays.
    player->object.y = -500;
    world->project(*player);
    EXPECT_THAT(player->screenPoint(), IsAt(16.67, 83.33));
}

TEST(ZMathTest, TurnsCounterClockwiseAndIgnoresAnAxisWithoutDirection) {
    zmat4 turn;
    turn.rotate(90, 0, 0, 1);
    // An axis of length zero cannot be normalised; the matrix must stay as it was.
    turn.rotate(45, 0, 0, 0);
    const zbvec point = turn * zbvec{1, 0, 0};
    EXPECT_THAT((Vec2{point.x, point.y}), IsAt(0, 1));
}

}  // namespace
}  // namespace pennant
