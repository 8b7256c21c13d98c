/*
 * Exercises what lies over a screen and takes or blocks its touches: popups, blocker layers, the
 * wait indicator and the staged reveal, along with the countdown. Callbacks append words to one
 * list, and the tests compare that list to learn what ran and in which order. A tap on a covered
 * button therefore shows up as a missing word.
 */
#include "api/GameApi.h"
#include "shell/Countdown.h"
#include "shell/MessageBox.h"
#include "shell/StagedReveal.h"
#include "stage/Timeline.h"
#include "tests/shell/ShellTest.h"

namespace pennant {
namespace {

using ::testing::ElementsAre;

class PopupTest : public ShellTest {
protected:
    // The word is copied into the callback, which may run long after this call has returned.
    Callback<> note(std::string what) {
        return {this, [this, what] { notes.push_back(what); }};
    }

    std::vector<std::string> notes;
};

TEST_F(PopupTest, TheNewestTakesTouchesWhateverTheOrderOfClosing) {
    Popup* first = showMessage("", note("first"));
    showMessage("", note("second"));
    first->setCloseCallback(note("closed"));
    // Closing runs the close callback and then the message's own, and the second call adds
    // nothing. The two taps then find third and second.
    first->closePopup();
    first->closePopup();
    showMessage("", note("third"));

    tapButton("onClickedOK");
    tapButton("onClickedOK");
    EXPECT_THAT(notes, ElementsAre("closed", "first", "third", "second"));
    // The counter has to return to its base even though the oldest popup closed first; otherwise
    // priorities would drift with each such closing.
    EXPECT_EQ(Popup::priorityCounter(), Popup::kBasePriority);
}

TEST_F(PopupTest, TheBackKeyAnswersOkOrNoAndABlockerCoversThePopup) {
    showMessage("", note("ok"));
    askYesNo("", note("yes"), note("no"));
    NotTouchLayer::create();
    // The blocker takes this tap, so no "yes" is noted and the question is still open for the back
    // key.
    tapButton("onClickedOkBtn");
    NotTouchLayer::closeFirst();
    pressBack();
    pressBack();
    EXPECT_THAT(notes, ElementsAre("no", "ok"));
}

TEST_F(PopupTest, TheIndicatorHoldsUntilEveryWaitHasEnded) {
    showMessage("", note("ok"));
    beginWait();
    beginWait();
    // Two waits began and one has ended, so the indicator still covers the button.
    endWait();
    tapButton("onClickedOK");
    EXPECT_TRUE(notes.empty());
    endWait();
    tapButton("onClickedOK");
    EXPECT_THAT(notes, ElementsAre("ok"));
}

TEST_F(PopupTest, TheIndicatorChangesItsFormAtOnceAndIgnoresUnknownForms) {
    Indicator* indicator = Indicator::sharedIndicator();
    ASSERT_TRUE(indicator);
    beginWait();
    indicator->setType(static_cast<Indicator::Type>(2));
    runFrames();
    EXPECT_FALSE(indicator->root().isVisible());
    // No frame runs before the checks, so the new form must apply within setType.
    indicator->setType(Indicator::Type::Popup);
    EXPECT_TRUE(indicator->isVisible());
    EXPECT_TRUE(indicator->root().isVisible());
    endWait();
    EXPECT_FALSE(indicator->isVisible());
}

TEST_F(PopupTest, ACountdownEndsOnceAndNotWhileARequestIsOpen) {
    std::vector<std::int64_t> ticks;
    startCountdown(&screen(), kNow + 1500, {this, [&](std::int64_t left) { ticks.push_back(left); }}, note("end"));
    GameApi::getGifts({});
    // The clock passes 1000, 500, 0 and -500 ms left. There is no tick at 1000, which lies in the
    // same whole second as 1500, and none below 0. The end is held back until the gifts request is
    // answered.
    for (int step = 0; step < 4; ++step) {
        GameContext::getInstance()->time += 500;
        runFrames();
    }
    EXPECT_THAT(ticks, ElementsAre(1500, 500, 0));
    EXPECT_TRUE(notes.empty());
    succeed();
    runFrames(3);
    EXPECT_THAT(notes, ElementsAre("end"));
}

TEST_F(PopupTest, ARevealBlocksTouchesUntilItsLastRowEvenIfRowsLeave) {
    StagedReveal reveal;
    Node* list = show(make<Node>());
    for (int row = 0; row < 4; ++row) {
        // A tenth of a second into its own entrance, each row calls for the next one, so the rows
        // overlap.
        const CallbackCue next{0.1f, {this, [&reveal] { reveal.showNext(); }}};
        add(list, make<Node>())->attachTimelines("row").add({"in", 0.2f, "", {}, {next}, {}});
    }
    // The count of 3 leaves the fourth row out, so it stays visible from the start.
    reveal.start(list, note("done"), 3);
    EXPECT_FALSE(list->childAt(2)->isVisible());
    EXPECT_TRUE(list->childAt(3)->isVisible());
    EXPECT_TRUE(NotTouchLayer::isBlocking());

    // Index 1 now names the former third row, which must still be revealed although its
    // predecessor is gone.
    list->childAt(1)->removeFromParent();
    runSeconds(0.5f);
    EXPECT_TRUE(list->childAt(1)->isVisible());
    EXPECT_FALSE(NotTouchLayer::isBlocking());
    EXPECT_THAT(notes, ElementsAre("done"));
}

}  // namespace
}  // namespace pennant
