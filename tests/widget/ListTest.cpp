/*
 * Checks scrolling lists and the grid that lays out their cells, by position, by tap and by pixel.
 * The fixture puts a grid inside a clipping view; tests fill it with fixed rows or let it recycle
 * a few cells, then drag, turn the wheel or set the position. Taps tell which row really lies
 * under a point, and rendering shows the clipping, the scroll bar and the chevrons. The last tests
 * lay out a grid alone, without a view.
 */
#include <cstdint>

#include "stage/ColorLayer.h"
#include "tests/support/PictureTest.h"
#include "widget/QorClippingScrollNode.h"
#include "widget/QorGridLayer.h"
#include "widget/QorPriorityMenu.h"
#include "widget/QorScrollBar.h"

namespace pennant {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

/// A list 200 wide and 300 high at (100, 100), of rows 200 x 30 that are buttons.
class ListTest : public PictureTest {
protected:
    ListTest() {
        // The image is plain white, which is how the pixel checks recognise the scroll bar.
        addImage("common/scrollbar.png", {4, 16});
        grid->setItemSize({200, 30});
        grid->setPadding({});
        // Without padding or gaps, row i starts 30 * i below the top, and ten rows fill the list
        // exactly.
        grid->setGap({});
        grid->setIsAutoResize(true);
        show(view.get());
    }

    Node* makeRow() {
        auto* row = framed({0, 0, 200, 30});
        row->setAnchor({0.5f, 0.5f});
        auto* menu = add(row, framed<QorPriorityMenu>(row->localBounds()));
        add(menu, framed<MenuItem>(row->localBounds()))->setCallback({this, [this, row] {
                                                                          // The tag is read when the tap comes, so a recycled
                                                                          // cell reports the entry that it shows now.
                                                                          tapped.push_back(row->tag());
                                                                      }});
        return row;
    }
    void fill(int rows) {
        grid->clear();
        for (int i = 0; i < rows; ++i) grid->addChild(makeRow(), 0, i);
        grid->refreshAndRewind();
    }
    void recycle(int rows) {
        grid->recycle(rows, {this, &ListTest::makeRow}, {this, [this](Node* cell, int index) {
                                                             // Runs whenever a cell is given an entry, new or
                                                             // reused, so `fills` counts the refills too.
                                                             cell->setTag(index);
                                                             ++fills;
                                                         }});
    }
    void turnSideways() {
        grid->growsSideways = true;
        view->horizontal = true;
        view->setResetPositionLock(true);
    }
    /// Cards 124 wide with gaps of 4, in a list of the given width at (100, 100).
    void sidewaysCards(float width) {
        turnSideways();
        grid->setItemSize({124, 300});
        grid->setGap({4, 0});
        view->setSize({width, 300});
        // The anchor's offset depends on the size, so the position is set again after it to keep
        // the corner at (100, 100).
        view->setPosition(Vec2{100, 100} + view->anchorInPoints());
    }
    /// Paints each row red over the whole of its cell.
    void paintCells() {
        for (Node* row : grid->children()) {
            // The row stays 200 x 30 while the cell is 124 x 300. Both share a centre, so the
            // layer is laid around the row's centre.
            add(row, make<ColorLayer>(Rgba{255, 0, 0}, Size{124, 300}))
                ->setPosition(row->size().center() - Vec2{62, 150});
        }
    }
    /// A list of cards with no room beside it shows `end` at its right end, more lying behind it, and the
    /// chevron inside that end.
    void expectEndWithChevronInside(float width, std::uint32_t end) {
        sidewaysCards(width);
        fill(10);
        EXPECT_EQ(view->width(), width) << "no room to narrow it";
        paintCells();
        render();
        const int right = 100 + static_cast<int>(width);
        EXPECT_THAT(pixelAt(right - 1, 250), IsColor(end));
        EXPECT_THAT(pixelAt(right - 10, 255), IsColor(0x93A5BF));
    }
    // The grid hangs from its top edge, which is level with the view's height at rest. The result
    // is 0 at the top, grows towards the later rows and is negative when pulled past the top.
    float scrolled() const { return grid->position().y - view->height(); }
    QorScrollBar* bar() const { return view->firstChildOfType<QorScrollBar>(); }

    // Declared before the grid, whose initialiser already adds it to the view.
    Ref<QorClippingScrollNode> view = framed<QorClippingScrollNode>({100, 100, 200, 300});
    Ref<QorGridLayer> grid = add(view, make<QorGridLayer>());
    std::vector<int> tapped;
    int fills = 0;
};

TEST_F(ListTest, AListThatFitsDoesNotScroll) {
    // Ten rows of 30 are exactly the 300 of the view, the largest count that must not scroll.
    for (const int rows : {0, 1, 10}) {
        fill(rows);
        drag({200, 150}, {200, 450});
        director().input().wheel({200, 200}, {0, -1});
        EXPECT_EQ(scrolled(), 0);
        EXPECT_EQ(bar(), nullptr);
    }
}

TEST_F(ListTest, ADragOfTenPointsTakesTheTouchFromTheButton) {
    fill(30);
    // Nine points are still a tap, on row 0. The next drag goes 15 points but stays within row 1,
    // so leaving the button cannot be what cancels its tap.
    drag({200, 375}, {200, 384});
    EXPECT_EQ(scrolled(), 0);
    drag({200, 345}, {200, 360});
    EXPECT_GT(scrolled(), 0);
    EXPECT_THAT(tapped, ElementsAre(0));
}

TEST_F(ListTest, HiddenRowsCannotBeTapped) {
    fill(30);
    // Row 10 lies at this point, just below the view's lower edge at 100; the next tap is inside,
    // on row 9.
    tap({200, 90});
    tap({200, 110});
    EXPECT_THAT(tapped, ElementsAre(9));
}

TEST_F(ListTest, DrawsItsBarAndNothingOutsideItself) {
    fill(20);
    // The layers are 26 high in rows of 30. Row 10 would paint y = 70 to 96, so black at y = 90
    // shows that it was clipped.
    for (Node* row : grid->children()) row->addChild(make<ColorLayer>(Rgba{255, 0, 0}, Size{200, 26}));
    auto* strip = framed<QorClippingScrollNode>({400, 100, 300, 100});
    strip->horizontal = true;
    add(strip, framed({0, 0, 600, 100}))->addChild(make<ColorLayer>(Rgba{0, 0, 255}, Size{600, 100}));
    show(strip);
    render();
    EXPECT_THAT(pixelAt(200, 105), IsColor(0xFF0000));
    EXPECT_THAT(pixelAt(200, 90), IsColor(0x000000));
    // The view shows 300 of 600 points, so the bar is half as long as the view: it covers y = 250
    // to 400, and 230 shows the row.
    EXPECT_THAT(pixelAt(296, 300), IsColor(0xFFFFFF));
    EXPECT_THAT(pixelAt(296, 230), IsColor(0xFF0000));
    // The horizontal bar likewise runs from x = 400 to 550, so 500 is on it and 560 is past it.
    EXPECT_THAT(pixelAt(500, 108), IsColor(0xFFFFFF));
    EXPECT_THAT(pixelAt(560, 108), IsColor(0x0000FF));
}

TEST_F(ListTest, CoastsAfterAFlickButNotAfterARest) {
    fill(100);
    drag({200, 150}, {200, 350});
    const float released = scrolled();
    runSeconds(3);
    // The finger moved 20 points a frame when it let go, and the list coasts about 19 times that.
    // A hundred rows keep the end out of reach.
    EXPECT_NEAR(scrolled() - released, 380, 25);
    EXPECT_FALSE(bar()->isVisible());

    const float before = scrolled();
    press({200, 150});
    moveTo({200, 170});
    moveTo({200, 220});
    EXPECT_TRUE(bar()->isVisible());
    runSeconds(0.5f);
    release({200, 220});
    runSeconds(1);
    // The finger went 70 points, but the first 20 are spent on taking the touch from the button.
    // The rest of half a second before the release leaves no speed to coast with.
    EXPECT_FLOAT_EQ(scrolled(), before + 50);
}

TEST_F(ListTest, ResistsPastTheEndsAndSpringsBack) {
    int ends = 0;
    view->setEndScrollCallback({this, [&] { ++ends; }});
    fill(12);
    drag({200, 390}, {200, 190});
    // The finger pulled 200 points past the top, and the list followed less than 120 of them.
    EXPECT_LT(scrolled(), -40);
    EXPECT_GT(scrolled(), -120);
    runSeconds(1);
    EXPECT_EQ(scrolled(), 0);
    EXPECT_EQ(ends, 0);

    drag({200, 110}, {200, 390});
    runSeconds(1);
    // Twelve rows are 360 high, which leaves 60 to scroll. The end callback ran here and not at
    // the top.
    EXPECT_EQ(scrolled(), 60);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(bar()->boundingBox().y, 0);

    grid->removeChild(grid->childAt(0));
    grid->refresh();
    // With a row less the content is 330 high, so the lowest position is now 30 and the old 60
    // would leave a gap.
    view->setScrollChildBottom();
    EXPECT_EQ(scrolled(), 30);
}

TEST_F(ListTest, ALimitedHorizontalListStopsAtItsEnds) {
    turnSideways();
    view->checkScrollLimit = true;
    view->setScrollBarVisible(false);
    fill(2);
    drag({110, 200}, {290, 200});
    // Checked straight after the release: with the limit on, the list does not overshoot, so there
    // is nothing to spring back from.
    EXPECT_EQ(grid->position().x, 0);
    drag({290, 200}, {0, 200});
    EXPECT_EQ(grid->position().x, -200);
    EXPECT_FALSE(bar()->isVisible());
}

TEST_F(ListTest, TheWheelMovesTheListUnderItWithinItsEnds) {
    fill(20);
    // The first turn is beside the list and the second goes up from the top, so neither moves it.
    director().input().wheel({500, 200}, {0, -1});
    director().input().wheel({200, 200}, {0, 1});
    EXPECT_EQ(scrolled(), 0);
    director().input().wheel({200, 200}, {0, -1});
    EXPECT_GT(scrolled(), 0);
    director().input().wheel({200, 200}, {0, -50});
    // A large turn stops at the end, 20 * 30 - 300.
    EXPECT_EQ(scrolled(), 300);
}

TEST_F(ListTest, ALongListReusesTheCellsOfAShortOne) {
    recycle(0);
    EXPECT_THAT(grid->children(), IsEmpty());
    recycle(3);
    EXPECT_EQ(grid->childCount(), 3);

    fills = 0;
    recycle(1000);
    runFrames(5);
    // Ten rows are visible and two cells are spare. The three cells from before are among them and
    // are filled anew, which makes twelve fills.
    EXPECT_EQ(grid->childCount(), 12);
    EXPECT_EQ(fills, 12);

    // At 31 points row 0 has just left the view. Its cell becomes entry 12 without changing its
    // place among the children, and no other cell is refilled.
    view->setScrollChildPos({0, 300 + 31});
    runFrames();
    EXPECT_EQ(grid->childAt(0)->tag(), 12);
    EXPECT_EQ(fills, 13);

    // A jump refills each cell once, and leaves no hole at either end of the view.
    director().input().wheel({200, 200}, {0, -5000});
    runFrames();
    EXPECT_EQ(fills, 25);
    tap({200, 399});
    tap({200, 101});
    EXPECT_THAT(tapped, ElementsAre(990, 999));
    // Asked about a node inside a cell, entryOf finds the entry of the cell around it.
    EXPECT_EQ(grid->entryOf(grid->cellOf(995)->childAt(0)), 995);
}

TEST_F(ListTest, ASidewaysListRecyclesWithoutHoles) {
    turnSideways();
    recycle(50);
    // The positions include a small step, a far jump and a way back, so cells are reused in both
    // directions.
    for (const int x : {0, 130, 390, 5010, 270}) {
        view->setScrollChildPos({static_cast<float>(-x), 300});
        runFrames();
        tapped.clear();
        tap({101, 385});
        tap({299, 385});
        // The taps are 1 and 199 points into the view. At x = 130 they fall on content points 131
        // and 329, that is entries 0 and 1.
        EXPECT_THAT(tapped, ElementsAre((x + 1) / 200, (x + 199) / 200));
    }
}

TEST_F(ListTest, ASidewaysListThatScrollsShowsWholeCellsAndPointsWhereMoreLies) {
    sidewaysCards(600);
    fill(3);
    EXPECT_EQ(view->width(), 600) << "a list that fits keeps its width";

    fill(10);
    // A fifth cell would need 5 * 128 - 4 = 636 of the 600, so the view narrows to 508 and leaves
    // 46 on either side.
    EXPECT_EQ(view->width(), 4 * 128 - 4) << "four whole cells and the gaps between them";
    EXPECT_EQ(view->boundingBox().x, 100 + (600 - 508) / 2) << "the cells stand between equal margins";
    paintCells();
    render();
    EXPECT_THAT(pixelAt(148, 250), IsColor(0xFF0000)) << "nothing lies before the first cell";
    EXPECT_THAT(pixelAt(146 + 508 - 2, 250), IsColor(0xFF0000)) << "the end cells are whole, and not faded";
    // A chevron stands in the middle of each margin behind which more lies; each of its strokes crosses the point
    // halfway along it.
    constexpr int kLeftArrow = 146 - 23;
    constexpr int kRightArrow = 146 + 508 + 23;
    EXPECT_THAT(pixelAt(kRightArrow, 255), IsColor(0x93A5BF)) << "more lies to the right";
    EXPECT_THAT(pixelAt(kLeftArrow, 255), Not(IsColor(0x93A5BF)));

    // The farthest position: ten cells are 1276 wide, of which 508 show.
    view->setScrollChildPos({-(10 * 128 - 4 - 508), 300});
    render();
    EXPECT_THAT(pixelAt(146 + 508 - 2, 250), IsColor(0xFF0000)) << "the last cell ends the list";
    EXPECT_THAT(pixelAt(kLeftArrow, 245), IsColor(0x93A5BF)) << "more lies to the left";
    EXPECT_THAT(pixelAt(kRightArrow, 255), Not(IsColor(0x93A5BF)));
}

TEST_F(ListTest, AListOfRowsOfCardsShowsWholeRowsUnderItsTopAndPointsDownWhereMoreLies) {
    grid->setCol(4);
    grid->setItemSize({150, 148});
    grid->setGap({0, 4});
    view->setSize({600, 500});
    view->setPosition(Vec2{100, 100} + view->anchorInPoints());
    fill(20);
    // Twenty cards in four columns make five rows. Three need 452 of the 500, a fourth would need
    // 604; the 48 left over lie below, from 100 to 148.
    EXPECT_EQ(view->height(), 3 * 152 - 4) << "three whole rows";
    EXPECT_EQ(view->boundingBox().top(), 600) << "under the same top";
    render();
    // The down chevron stands in the middle of the room below; each stroke crosses the point halfway along it.
    EXPECT_THAT(pixelAt(405, 124), IsColor(0x93A5BF));
    EXPECT_THAT(pixelAt(395, 124), IsColor(0x93A5BF));

    // Scrolled a row down, more lies above too: the up chevron stands beside the down one, and none over a row.
    view->setScrollChildPos({0, view->height() + 152});
    render();
    EXPECT_THAT(pixelAt(375, 124), IsColor(0x93A5BF)) << "up, left of the middle";
    EXPECT_THAT(pixelAt(385, 124), IsColor(0x93A5BF));
    EXPECT_THAT(pixelAt(415, 124), IsColor(0x93A5BF)) << "down, right of the middle";
    EXPECT_THAT(pixelAt(425, 124), IsColor(0x93A5BF));
    EXPECT_THAT(pixelAt(400, 124), Not(IsColor(0x93A5BF)));
}

TEST_F(ListTest, WholeCellsThatFillASidewaysListAreNotFadedAndTheChevronStandsInside) {
    // Four cells need exactly 508, so no margin is left for the chevron, and the last cell must be
    // plain red up to the edge.
    expectEndWithChevronInside(508, 0xFF0000);
}

TEST_F(ListTest, ACellWiderThanASidewaysListStandsCutAndFades) {
    // A card of 124 cannot fit in 100. The edge then shows a dark tone instead of the card's red.
    expectEndWithChevronInside(100, 0x14243B);
}

using GridTest = StageTest;

TEST_F(GridTest, PlacesItsCells) {
    auto* grid = make<QorGridLayer>();
    grid->setCol(3);
    grid->setRow(2);
    grid->setItemSize({100, 50});
    grid->setPadding({10, 5});
    grid->setGap({4, 6});
    grid->setIsAutoResize(true);
    for (int i = 0; i < 7; ++i) grid->addNodes({make<Node>()}, false);
    // Seven cells in three columns need three rows, whatever setRow says: 2 * 10 + 3 * 100 + 2 * 4
    // = 328 by 2 * 5 + 3 * 50 + 2 * 6 = 172. Positions are cell centres, counted from the top
    // left.
    EXPECT_EQ(grid->size(), (Size{328, 172}));
    EXPECT_THAT(grid->childAt(0)->position(), IsAt(60, 142));
    EXPECT_THAT(grid->childAt(4)->position(), IsAt(164, 86));

    grid->reverseOrder = true;
    grid->growsSideways = true;
    grid->refresh();
    // Sideways the two rows count, so seven cells take four columns. In reverse order child 6
    // comes first, child 5 below it and child 4 at the top of the second column.
    EXPECT_EQ(grid->size(), (Size{432, 116}));
    EXPECT_THAT(grid->childAt(5)->position(), IsAt(60, 30));
    EXPECT_THAT(grid->childAt(4)->position(), IsAt(164, 86));

    grid->growsSideways = false;
    grid->sizeLimit = {.limitsWidth = true, .maxWidth = 260};
    grid->refresh();
    // Unlimited, the third column would be centred at 10 + 2 * 104 + 50 = 268; now its cell ends
    // at the limit of 260.
    EXPECT_THAT(grid->childAt(2)->position(), IsAt(210, 142));

    grid->setCol(0);
    grid->refresh();
    // Asking for no columns must not divide by zero; the height is still that of three rows.
    EXPECT_EQ(grid->size(), (Size{260, 172}));
}

TEST_F(GridTest, AddedCellsFollowTheirZOrderOnlyWhenSorted) {
    for (const bool sort : {false, true}) {
        SCOPED_TRACE(sort);
        auto* grid = make<QorGridLayer>();
        grid->setCol(2);
        grid->setItemSize({100, 50});
        grid->setPadding({0, 0});
        grid->setGap({0, 0});
        grid->setSize({200, 50});
        Node* back = make<Node>();
        Node* front = make<Node>();
        back->setZOrder(2);
        front->setZOrder(1);
        grid->addNodes({back, front, nullptr, make<Node>()}, sort);
        // The list of nodes ends at the null, so the node after it is not added.
        EXPECT_EQ(grid->childCount(), 2);
        EXPECT_THAT(back->position(), IsAt(sort ? 150 : 50, 25));
        EXPECT_THAT(front->position(), IsAt(sort ? 50 : 150, 25));
    }
}

}  // namespace
}  // namespace pennant
