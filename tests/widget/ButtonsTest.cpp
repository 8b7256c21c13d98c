/*
 * Checks push, toggle and radio buttons in a menu by which of their looks are visible, how often
 * their callback ran and which sounds were played. The fixture's button() builds an item with
 * plain nodes as looks, and looksOf() turns their visibility into a short string. Buttons are
 * added to menu_ before it is shown, so what a test sets up beforehand has to survive entering the
 * stage.
 */
#include "tests/support/StageTest.h"
#include "widget/QorExtMenuItem.h"
#include "widget/QorExtRadioButton.h"
#include "widget/QorExtToggleButton.h"
#include "widget/View.h"

namespace pennant {
namespace {

using testing::ElementsAre;

class Buttons : public StageTest {
protected:
    /// Adds a button with that many looks to the right of the menu's others.
    template <class T = QorExtMenuItem>
    T* button(int looks) {
        // Buttons are 90 wide and start 100 apart, so x = 10 hits the first and x = 110 the
        // second.
        auto* item = framed<T>({100.f * static_cast<float>(menu_->childCount()), 0, 90, 40});
        // The children's order gives them their meaning: in a push button the normal look, the
        // pressed one, the disabled one.
        for (int look = 0; look < looks; ++look) item->addChild(make<Node>());
        item->setClickEffect("click.wav");
        item->setCallback({this, [this] { ++taps_; }});
        return add(menu_.get(), item);
    }
    /// One character for each look: '#' where it shows.
    static std::string looksOf(const Node* item) {
        std::string looks;
        for (const Node* look : item->children()) looks += look->isVisible() ? '#' : '.';
        return looks;
    }

    Ref<Menu> menu_ = make<Menu>();
    int taps_ = 0;
};

TEST_F(Buttons, APushButtonShowsItsPressedLookIfItHasOne) {
    auto* full = button(3);
    auto* plain = button(1);
    show(menu_.get());
    EXPECT_EQ(looksOf(full), "#..");
    press({10, 10});
    EXPECT_EQ(looksOf(full), ".#.");
    moveTo({110, 10});
    // The finger slid to the second button: the first is back to its normal look, and the second,
    // having no pressed look, keeps showing its single one. The release then counts for the button
    // under the finger.
    EXPECT_EQ(looksOf(full) + looksOf(plain), "#..#");
    release({110, 10});
    EXPECT_EQ(taps_, 1);
}

TEST_F(Buttons, AnIdSilencesTheCallbackAndTheSettingSilencesTheClick) {
    auto* item = button(1);
    item->setBtnId("7");
    show(menu_.get());
    tap(item);
    director().setEffectsDisabledQuery([] { return true; });
    tap(item);
    EXPECT_EQ(taps_, 0);
    // One sound for two taps: the first still clicks although the id keeps its callback from
    // running, and the second is muted by the setting.
    EXPECT_THAT(effects(), ElementsAre("click.wav"));
}

TEST_F(Buttons, DisablingNeedsADisabledLookAndMayStopTheWholeMenu) {
    auto* full = button(3);
    auto* plain = button(2);
    show(menu_.get());
    // This button has two looks and so none for the disabled state; the call leaves it able to
    // take the taps below.
    plain->disableBtn(false);
    full->disableBtn(true);
    tap(full);
    EXPECT_EQ(looksOf(full), "..#");
    full->disableBtn(false);
    tap(plain);
    EXPECT_EQ(taps_, 1);
    full->ableBtn();
    tap(plain);
    EXPECT_EQ(taps_, 2);
    EXPECT_EQ(looksOf(full), "#..");
}

TEST_F(Buttons, AButtonDisabledThroughItsViewStaysSoOnEntering) {
    auto* item = button(3);
    View(menu_).setEnabled(false).setTag(12);
    show(menu_.get());
    tap(item);
    EXPECT_EQ(looksOf(item), "..#");
    // The sum is 12 only if the earlier tap added nothing and onTap replaced the counting
    // callback, which would have made it 13.
    View(menu_).setEnabled(true).onTap({this, [this](View sender) { taps_ += sender.tag(); }});
    tap(item);
    EXPECT_EQ(taps_, 12);
}

TEST_F(Buttons, CustomHighlightingTakesThePlaceOfTheLooks) {
    auto* item = button(2);
    // The first function stands in for the pressed look and the second for the return to normal,
    // so the first look stays visible throughout.
    item->setMyMode({this, [](Node* look) { look->setScale(2); }}, {this, [](Node* look) { look->setScale(3); }});
    show(menu_.get());
    press({10, 10});
    EXPECT_EQ(looksOf(item), "#.");
    EXPECT_EQ(item->childAt(0)->scale().x, 2);
    release({10, 10});
    EXPECT_EQ(item->childAt(0)->scale().x, 3);
}

TEST_F(Buttons, AToggleFlipsOnEveryTap) {
    auto* toggle = button<QorExtToggleButton>(2);
    toggle->setInitiallyOn(true);
    show(menu_.get());
    tap(toggle);
    // It began switched on, so the first tap turns it off; the second look is the one for on.
    EXPECT_EQ(looksOf(toggle), "#.");
    tap(toggle);
    EXPECT_EQ(looksOf(toggle), ".#");
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(taps_, 2);
}

TEST_F(Buttons, ChoosingARadioButtonDeselectsTheOthersIfItIsExclusive) {
    const std::array tabs{button<QorExtRadioButton>(2), button<QorExtRadioButton>(2), button<QorExtRadioButton>(2)};
    const auto looks = [&] { return looksOf(tabs[0]) + " " + looksOf(tabs[1]) + " " + looksOf(tabs[2]); };
    tabs[0]->setInitiallySelected(true);
    show(menu_.get());
    EXPECT_EQ(looks(), ".# #. #.");
    tabs[1]->activate(false);
    EXPECT_EQ(looks(), "#. .# #.");
    // A button that is not exclusive leaves the others alone, so the second stays selected beside
    // the third. Being disabled does not stop a call to activate().
    tabs[2]->setExclusive(false);
    tabs[2]->setEnabled(false);
    tabs[2]->activate(true);
    EXPECT_EQ(looks(), "#. .# .#");
    // Of the two activations one runs the callback, and neither plays the click that button() gave
    // them.
    EXPECT_EQ(taps_, 1);
    EXPECT_THAT(effects(), testing::IsEmpty());
}

}  // namespace
}  // namespace pennant
