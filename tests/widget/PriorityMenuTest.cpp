/*
 * Taps, drags and cancels touches on a row of buttons in a priority menu and compares the indices
 * of the buttons that answered. The menu sits in a holder 150 wide, narrower than two buttons, so
 * a touch can hit a button and still lie outside its ancestor.
 */
#include "tests/support/StageTest.h"
#include "widget/QorExtRadioButton.h"
#include "widget/QorPriorityMenu.h"

namespace pennant {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PriorityMenuTest : public StageTest {
protected:
    /// Adds a button 100 square, to the right of the last.
    template <class T>
    T* addButton() {
        // Read before the item is added, so the first button gets index 0 and x 0.
        const int index = menu->childCount();
        auto* item = add(menu, framed<T>({static_cast<float>(index) * 100, 0, 100, 100}));
        item->setCallback({this, [this, index] { tapped.push_back(index); }});
        return item;
    }

    Ref<Node> holder = show(framed({0, 0, 150, 100}));
    Ref<QorPriorityMenu> menu = add(holder, make<QorPriorityMenu>());
    std::vector<int> tapped;
};

TEST_F(PriorityMenuTest, CheckParentRefusesTouchesOutsideAnAncestor) {
    addButton<MenuItem>();
    addButton<MenuItem>();
    // x 180 is on the second button but beyond the holder's 150.
    tap({180, 50});
    menu->setCheckParent(true);
    tap({180, 50});
    tap({50, 50});
    EXPECT_THAT(tapped, ElementsAre(1, 0));
}

TEST_F(PriorityMenuTest, TabsIgnoreASecondTapAndALockedTab) {
    auto* first = addButton<QorExtRadioButton>();
    auto* second = addButton<QorExtRadioButton>();
    addButton<QorExtRadioButton>()->setExclusive(false);
    first->setSelected(true);

    tap({50, 50});
    tap({250, 50});
    EXPECT_THAT(tapped, IsEmpty());
    EXPECT_EQ(menu->getRadioChildItem(), first);

    // Sliding off does not cancel a tab: the drag both selects the second one and calls its
    // callback.
    drag({150, 50}, {150, 300});
    EXPECT_EQ(menu->getRadioChildItem(), second);
    menu->setRadioNotDoubleTouch(false);
    tap({150, 50});
    EXPECT_THAT(tapped, ElementsAre(1, 1));
}

TEST_F(PriorityMenuTest, SlidingOffCancelsATapExceptInLiveMode) {
    addButton<MenuItem>();
    addButton<MenuItem>();
    drag({50, 50}, {50, 300});
    EXPECT_THAT(tapped, IsEmpty());

    menu->setTouchMovedLive(true);
    drag({50, 50}, {50, 300});
    for (const float x : {150.f, 50.f}) {
        press({x, 50});
        director().input().touchCancelled(0);
    }
    // The live drag and the two cancelled presses together report button 0 twice and button 1 not
    // at all.
    EXPECT_THAT(tapped, ElementsAre(0, 0));
}

}  // namespace
}  // namespace pennant
