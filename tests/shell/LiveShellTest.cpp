/*
 * Drives the live mode's shell against a faked server: which screen an answer leads to, how the
 * back key retraces the way, which tips appear, and how the bottom bar counts down to the roster
 * lock. The fixture leaves each test on the live main screen, reached by a request that it answers
 * itself. A move asks the live scene manager for an index and changes the current index once its
 * request is answered. The bar tests send no further requests: they advance the clock in
 * GameContext by hand and run frames to let the bar notice.
 */
#include "services/LiveGameContext.h"
#include "services/SimpleDate.h"
#include "shell/LiveBottomBar.h"
#include "shell/LivePopup.h"
#include "shell/LiveSceneManager.h"
#include "shell/LiveTutorialController.h"
#include "shell/TopBar.h"
#include "stage/Label.h"
#include "tests/shell/ShellTest.h"
#include "widget/ConditionalNodes.h"

namespace pennant {
namespace {

using enum LiveSceneIndex;
using ::testing::ElementsAre;

class LiveShellTest : public ShellTest {
protected:
    // One type serves all the live indices, so the constructor accepts an index and ignores it.
    struct BareLiveScreen : Screen {
        explicit BareLiveScreen(LiveSceneIndex) {}
    };

    LiveShellTest() {
        // The bound includes Point. An index beyond it gets no screen here, so a test that visits
        // one must register it first.
        for (int index = 0; index <= static_cast<int>(Point); ++index) {
            sceneTable().add<BareLiveScreen>(static_cast<LiveSceneIndex>(index));
        }
        liveSceneMgr().saveLastMode(ModeType::Live);
        // The null dailyPoint keeps this move on Main, since an object in its place leads to Point
        // instead. The year and the lp of 70 are read again by the back key test.
        go(LiveSceneIndex::Main, json(R"({"liveYear":2026,"dailyPoint":null,"team":{"lp":70,"level":4}})"));
    }

    // Answers the newest request and runs frames, so the new screen is in place on return. Use it
    // only for moves that send a request and should succeed; a refusal needs the manager called
    // directly.
    void go(LiveSceneIndex index, const JSONNode& answer = JSONNode::object()) {
        liveSceneMgr().moveSceneByRequestServer(index);
        succeed(answer);
    }
    static LiveSceneIndex current() { return liveSceneMgr().getCurrentSceneIndex(); }
};

TEST_F(LiveShellTest, TheBackKeyClosesPopupsThenRetracesTheWayToModeSelection) {
    go(Roster);
    go(Binder);
    // The year comes from the fixture's answer, as the empty answer to Roster carried none; it has
    // to outlive that answer.
    EXPECT_EQ(lastPath(), "/live/binder/2026");
    EXPECT_EQ(liveSceneMgr().topBar().parent(), &scene());
    EXPECT_EQ(liveSceneMgr().topBar().getMyLp(), 70);

    // The callback fails the test if it runs, so the back key must close this popup without
    // counting as OK.
    LiveOKPopup::create("Hello", {this, [] { FAIL() << "the back key is not OK"; }});
    pressBack();
    EXPECT_FALSE(Popup::topmost());
    // The popup used up one press and left the way back alone. Each further press sends a request,
    // and the index changes after its answer.
    for (const LiveSceneIndex expected : {Roster, LiveSceneIndex::Main}) {
        pressBack();
        succeed();
        EXPECT_EQ(current(), expected);
    }

    // Leaving Main takes two answers in a row. The second brings the gift count that ends up in
    // inBoxBadgeCnt, and the checks on mode and top bar come after both.
    pressBack();
    succeed();
    succeed(json(R"({"giftBadgeNum":3})"));
    EXPECT_EQ(current(), SelectMode);
    EXPECT_EQ(GameContext::getInstance()->modeType, ModeType::None);
    EXPECT_EQ(LiveGameContext::GetInstance()->inBoxBadgeCnt, 3);
    EXPECT_FALSE(scene().firstChildOfType<TopBar>());
}

TEST_F(LiveShellTest, TheMainAnswerMayLeadToTheDaysPointsOrBackToTheFirstRun) {
    // Even an empty object as dailyPoint leads to Point.
    go(LiveSceneIndex::Main, json(R"({"dailyPoint":{}})"));
    EXPECT_EQ(current(), Point);
    EXPECT_FALSE(scene().firstChildOfType<TopBar>());
    EXPECT_TRUE(LiveTutorialController::getLiveRosterStatus());

    GameContext::getInstance()->authType = AuthType::Guest;
    EXPECT_FALSE(LiveTutorialController::getLiveRosterStatus());
    // Without this the last expectation would hold for a guest anyway, and the refusal would prove
    // nothing.
    GameContext::getInstance()->authType = AuthType::Platform;

    liveSceneMgr().moveMainScene();
    refuse("NOT_CREATE_LIVE_TEAM_ROSTER");
    EXPECT_EQ(current(), SelectMode);
    EXPECT_FALSE(LiveTutorialController::getLiveRosterStatus());
}

TEST_F(LiveShellTest, EachTipShowsOnceUntilANewClubStarts) {
    std::vector<int> shown;
    openers().liveUnitTutorialPopup = [&](int tip) { shown.push_back(tip); };
    // Traced through: the unlocked roster shows 2 and then nothing, the locked one shows 101 and
    // then nothing. The binder's index, cast to a tip, adds nothing, and after the restart the
    // unlocked roster shows 2 again.
    for (const bool locked : {false, false, true, true})
        LiveUnitTutorialController::checkUnitTutorial(LiveTip::Roster, locked);
    LiveUnitTutorialController::checkUnitTutorial(static_cast<LiveTip>(Binder));
    LiveTutorialController::startWithoutClub();
    LiveUnitTutorialController::checkUnitTutorial(LiveTip::Roster);
    EXPECT_THAT(shown, ElementsAre(2, 101, 2));
}

// The base constructor has set up the shell before these members are created, and the members
// exist before the constructor's body binds them. The bar thus gets its nodes by name without a
// layout.
class LiveBottomBarTest : public LiveShellTest {
protected:
    LiveBottomBarTest() {
        // This child gives the progress node its full width of 200, from which the expected widths
        // below are fractions.
        progress->addChild(framed({0, 0, 200, 8}), 0, 0);
        Bindings bindings(this);
        bar->declareBindings(bindings);
        bindings.assignMember("pCcbiProgressNode", progress, "");
        bindings.assignMember("pCcbiRosterStatusSwitch", status, "");
        bindings.assignMember("pCcbiRemainTimeLabel", label.node(), "");
    }

    BottomBar* bar = show(make<BottomBar>());
    Node* progress = show(make<Node>());
    vt_switch* status = show(make<vt_switch>());
    View label = show(make<Label>());
};

TEST_F(LiveBottomBarTest, TheCountdownTurnsOnTheFrameItsSecondChangesAndTheBarFollowsEveryFrame) {
    constexpr std::int64_t kHour = 60 * 60 * 1000;
    // A reference, so adding to it moves the clock that the bar reads.
    std::int64_t& now = GameContext::getInstance()->time;
    // The extra millisecond puts the start just above a turn: 5 h + 1 ms and 5 h both read 05 : 00
    // : 00, and one more millisecond gives 04 : 59 : 59.
    const std::int64_t lockDate = now + 5 * kHour + 1;
    const JSONNode lock = JSONNode::object({{"status", "UNLOCKED"}, {"nextLockDate", lockDate}});
    bar->setJsonData(JSONNode::object({{"rosterLock", lock}}));
    bar->setRosterStatus();
    EXPECT_EQ(label.text(), "05 : 00 : 00");

    // Steps of the clock across the turns of seconds, a frame each; and a lock more than the bar's window away.
    for (const std::int64_t step : {0, 1, 1, 998, 1, 1, 3, 996, 1, 17, 17, 17, 983, 59 * 1000}) {
        now += step;
        runFrames();
        const std::int64_t remaining = lockDate - now;
        SCOPED_TRACE(remaining);
        EXPECT_EQ(label.text(), SimpleTime::getRemainTimeStr(remaining));
        // The width follows the exact milliseconds left out of a ten-hour window, while the text
        // changes only with the whole second. Five hours left would make it 100.
        EXPECT_EQ(progress->width(), 200 * (static_cast<float>(remaining) / (10 * kHour)));
    }

    // Another's text is put right by a new status even within the same second.
    label.setText("x");
    bar->setRosterStatus();
    EXPECT_EQ(label.text(), SimpleTime::getRemainTimeStr(lockDate - now));

    // Twelve hours exceed the window, so the width is capped at 200 instead of growing to 240.
    // Three frames take off 51 ms, which already turns the text to 11 : 59 : 59.
    const JSONNode far = JSONNode::object({{"status", "UNLOCKED"}, {"nextLockDate", now + 12 * kHour}});
    bar->setJsonData(JSONNode::object({{"rosterLock", far}}));
    bar->setRosterStatus();
    for (int frame = 0; frame < 3; ++frame) {
        now += 17;
        runFrames();
        EXPECT_EQ(progress->width(), 200);
    }
    EXPECT_EQ(label.text(), "11 : 59 : 59");
}

TEST_F(LiveBottomBarTest, TheRosterLocksByItselfWhenItsTimeRunsOut) {
    constexpr std::int64_t kFiveHours = 5 * 60 * 60 * 1000;

    std::int64_t& now = GameContext::getInstance()->time;
    const JSONNode lock = JSONNode::object({{"status", "UNLOCKED"}, {"nextLockDate", now + kFiveHours}});
    bar->setJsonData(JSONNode::object({{"rosterLock", lock}}));
    bar->setRosterStatus();
    EXPECT_EQ(label.text(), "05 : 00 : 00");
    EXPECT_FLOAT_EQ(progress->width(), 100);

    // The data is emptied without a new setRosterStatus, so the countdown has to end by the date
    // it took over earlier.
    bar->setJsonData(JSONNode::object());
    EXPECT_FALSE(bar->isLocked());
    // Exactly zero milliseconds remain, and that already counts as locked.
    now += kFiveHours;
    runFrames();
    EXPECT_TRUE(bar->isLocked());
    EXPECT_EQ(status->getSelectedValue(), "1");
    EXPECT_FALSE(progress->isVisible());
}

}  // namespace
}  // namespace pennant
