/*
 * Drives a paged scroller and a ring of pages with simulated touches and wheel notches, then
 * checks where the pages come to rest and what the callbacks report. Each fixture builds its
 * widget in the constructor and puts it on stage, so a test body starts at page 0 with empty
 * records. The swipe helpers also let time pass, because a page goes on moving after the finger
 * lifts.
 */
#include "tests/support/StageTest.h"
#include "widget/QorCoverPageScroll.h"
#include "widget/QorPageScrollLayer.h"
#include "widget/QorPriorityMenu.h"

namespace pennant {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

class PagerTest : public StageTest {
protected:
    PagerTest() {
        for (int i = 0; i < 3; ++i) pager->addPage(framed({0, 0, 400, 300}));
        auto* menu = add(pager->childAt(0), make<QorPriorityMenu>());
        // The button fills the first page, so taps counts the touches that the pager leaves to its
        // content.
        add(menu, framed<MenuItem>({0, 0, 400, 300}))->setCallback({this, [this] { ++taps; }});
        pager->setPageChangedCallback({this, [this](QorPageScrollLayer* from, int direction) {
                                           changes.emplace_back(from->getCurrentScreen(), direction);
                                       }});
        show(pager.get());
    }

    void swipe(float points) {
        drag({300, 100}, {300 + points, 100}, 28);
        runSeconds(0.4f);
    }

    Ref<QorPageScrollLayer> pager = framed<QorPageScrollLayer>({50, 0, 400, 300});
    std::vector<std::pair<int, int>> changes;
    int taps = 0;
};

TEST_F(PagerTest, SnapsBackOrTurnsAPage) {
    swipe(-40);
    EXPECT_THAT(pager->position(), IsAt(50, 0));
    // Dragged without swipe, which would wait out the movement before isStateIdle could be seen
    // false.
    drag({300, 100}, {160, 100}, 28);
    EXPECT_FALSE(pager->isStateIdle());
    runSeconds(0.4f);
    EXPECT_TRUE(pager->isStateIdle());
    EXPECT_THAT(pager->position(), IsAt(-350, 0));
    swipe(-280);
    // A snap back is reported too, with direction 0. The 280-point drag also carries 0 although it
    // ends on a new page, so a listener has to compare the page number.
    EXPECT_THAT(changes, ElementsAre(Pair(0, 0), Pair(1, 1), Pair(2, 0)));
    EXPECT_EQ(taps, 0);
}

TEST_F(PagerTest, ADragPastAnEndIsLeftToTheButtonsUnlessEdgesMove) {
    // The finger lifts at x 440, still on the button, which spans 50 to 450.
    swipe(140);
    EXPECT_EQ(taps, 1);
    EXPECT_THAT(changes, IsEmpty());

    pager->setEdgeMoveStop(false);
    pager->selectPage(2);
    swipe(-140);
    // The only entry is the swipe's: selectPage reports nothing. Page 2 rests at 50 - 2 × 400 =
    // -750.
    EXPECT_THAT(changes, ElementsAre(Pair(2, 1)));
    EXPECT_THAT(pager->position(), IsAt(-750, 0));
}

TEST_F(PagerTest, KeepsItsPagesAndPlaceOnEnteringAgain) {
    pager->selectPage(1);
    pager->removeFromParent();
    show(pager.get());
    EXPECT_EQ(pager->getTotalScreens(), 3);
    // Pages count from 0, so 3 is one too many and page 1 stays current.
    pager->moveToPage(3);
    EXPECT_EQ(pager->getCurrentScreen(), 1);

    pager->removeAll();
    swipe(-140);
    auto* centred = framed({0, 0, 400, 300});
    // With this anchor a page placed at 0 would begin at -200; addPage has to allow for it so that
    // the box begins at 0.
    centred->setAnchor({0.5f, 0.5f});
    pager->addPage(centred);
    EXPECT_EQ(centred->boundingBox().x, 0);
    EXPECT_THAT(pager->position(), IsAt(50, 0));
    EXPECT_FALSE(pager->isTouchEnabled());
}

/// Five pages, 72 degrees apart; a point of drag turns them by half a degree.
class CarouselTest : public StageTest {
protected:
    CarouselTest() {
        carousel->settings().scrollSpeed = 250;
        for (int i = 0; i < 5; ++i) carousel->addChild(make<Node>(), 0, i);
        carousel->setStartMoveCallback({this, [this] { ++starts; }});
        carousel->setCallback({this, [this](int page) { stops.push_back(page); }});
        show(carousel.get());
    }

    void swipe(float points) {
        drag({400, 100}, {400 + points, 100});
        runSeconds(1);
    }

    Ref<QorCoverPageScroll> carousel = framed<QorCoverPageScroll>({0, 0, 800, 200});
    std::vector<int> stops;
    int starts = 0;
};

TEST_F(CarouselTest, AFlickTurnsOnePageAndASlowDragSettlesOnTheNearest) {
    tap({400, 100});
    EXPECT_FALSE(carousel->isMoving());
    // The drags turn the ring by 8, 25, 140 and 450 degrees. 8 falls back to page 0; 25 is less
    // than half a slot but quick enough to turn one page; 140 / 72 is 1.94, so two pages; the last
    // is more than a full turn, yet stops at page 0.
    for (const float points : {-16.f, -50.f, -280.f, 900.f}) swipe(points);
    EXPECT_THAT(stops, ElementsAre(0, 1, 3, 0));
    EXPECT_EQ(starts, 4);
    EXPECT_FALSE(carousel->isDragging());
    EXPECT_NEAR(carousel->pageAt(0)->position().x, 400, 0.1);
    // The front page is the last child, so the child list is in order of depth, not of pages.
    EXPECT_EQ(carousel->children().back(), carousel->pageAt(0));
    EXPECT_THAT(carousel->pageAt(4)->position(), IsAt(400, 900));
}

TEST_F(CarouselTest, RequestsStopAtTheEndsUnlessItLoops) {
    for (const bool loop : {false, true}) {
        carousel->settings().loop = loop;
        carousel->requestPage(-1);
        runSeconds(1);
    }
    // The loop setting is still true here, so one page on from 4 is 0.
    carousel->requestPage(1);
    runSeconds(1);
    EXPECT_THAT(stops, ElementsAre(0, 4, 0));
}

TEST_F(CarouselTest, AWheelNotchOverItTurnsOnePage) {
    director().input().wheel({400, 100}, {0, -1});
    runSeconds(1);
    // The carousel is 200 high, so a notch at y 500 misses it and adds no stop.
    director().input().wheel({400, 500}, {0, -1});
    runSeconds(1);
    director().input().wheel({400, 100}, {0, 1});
    runSeconds(1);
    EXPECT_THAT(stops, ElementsAre(1, 0));
}

TEST_F(CarouselTest, StartingAgainKeepsThePageOrderAndReportsOpacity) {
    std::map<int, int> opacities;
    carousel->setOpacityCallbackO({this, [&](Node* page, int opacity) { opacities[page->tag()] = opacity; }});
    // There is no page 9, so the last one is taken. Its tag shows that pageAt still counts in the
    // order of adding, whatever the depth order of the children.
    carousel->Start(9);
    EXPECT_EQ(carousel->pageAt(carousel->currentIndex())->tag(), 4);
    EXPECT_EQ(opacities[4], 255);
    // 255 × (0.5 + 0.5 × cos 72°) is 166.9: the callback gets the whole part.
    EXPECT_EQ(opacities[3], 166);
    // Two slots away the page is behind the circle: parked, but as deep as its slot, cos 144°.
    EXPECT_THAT(carousel->pageAt(2)->position(), IsAt(400 - 400 + 200, 900));
    // The depth is a hundred times the cosine without its fraction: -0.809 gives -80, and 0.309
    // for the neighbour gives 30.
    EXPECT_EQ(carousel->pageAt(2)->zOrder(), -80);
    EXPECT_EQ(carousel->pageAt(3)->zOrder(), 30);

    carousel->removeAllChildren();
    carousel->Start();
    swipe(100);
    EXPECT_EQ(carousel->FrontCur(), 0);
}

}  // namespace
}  // namespace pennant
