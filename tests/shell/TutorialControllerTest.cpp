/*
 * Checks the first-run tutorial: at which step each chain resumes for a state from the server,
 * which popups follow, and how a screen's node is lit up. Popups are not opened but recorded as
 * pairs of id and step.
 */
#include "shell/TutorialController.h"

#include "tests/shell/ShellTest.h"

namespace pennant {
namespace {

using namespace TutorialController;
using ::testing::ElementsAre;
using ::testing::Pair;

class TutorialControllerTest : public ShellTest {
protected:
    TutorialControllerTest() {
        openers().tutorialPopup = [this](int id, int step) { shown.emplace_back(id, step); };
    }

    // The order matters: the first call takes the state from an answer, the second derives the
    // steps from it.
    static void importState(const char* state) {
        setServerTutorialStatus(JSONNode::object({{"team", JSONNode::object({{"tutorialState", state}})}}));
        setTutorialStatusByServer();
    }

    std::vector<std::pair<int, int>> shown;
};

TEST_F(TutorialControllerTest, TheServersStateDecidesWhereTheFirstRunGoesOn) {
    const struct {
        const char* state;
        int preview, scout, roster, profile;
    } cases[] = {
        {"COMPLETED", kNoStep, kNoStep, kNoStep, kNoStep},
        {"TEAM_CREATED", 1, 1, 1, 1},
        {"DRAFT_REFRESHED", kNoStep, 4, 1, 1},
        {"SKILL_MOUNTED", kNoStep, kNoStep, 3, kNoStep},
        {"UNHEARD_OF", kNoStep, 1, 1, 1},
    };
    // The rows share one context, so each import must replace the last: TEAM_CREATED brings back
    // the steps that COMPLETED had cleared. DRAFT_REFRESHED resumes scouting at 4 but the roster
    // at 1, and an unknown state clears only the preview.
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.state);
        importState(expected.state);
        EXPECT_EQ(getTutorialStep(kTutorialSeasonPreview), expected.preview);
        EXPECT_EQ(getTutorialStep(kTutorialScout), expected.scout);
        EXPECT_EQ(getTutorialStep(kTutorialRoster), expected.roster);
        EXPECT_EQ(getTutorialStep(kTutorialProfile), expected.profile);
    }
}

TEST_F(TutorialControllerTest, AFinishedFirstRunHidesOnlyItsOwnChainEvenAfterAnAnswerWithoutAClub) {
    // An answer without a club must not reopen the finished first run.
    setServerTutorialStatus(JSONNode::object());
    EXPECT_FALSE(checkTutorial(kTutorialRoster));
    EXPECT_TRUE(checkTutorial(kTutorialLadder));
    // The check above showed step 1 and this call shows step 2. Repeating it with the same
    // finished step adds nothing.
    checkTutorialNextStep(kTutorialLadder, 1);
    checkTutorialNextStep(kTutorialLadder, 1);
    EXPECT_THAT(shown, ElementsAre(Pair(kTutorialLadder, 1), Pair(kTutorialLadder, 2)));
}

TEST_F(TutorialControllerTest, AScreenNamesItsNodeOnlyAtItsStepAndTheListOnlyWatchesIt) {
    Node* field = show(make<Node>());
    const View card = add(field, framed({30, 40, 10, 10}));
    // The target is set at once, but the card is lit only when the roster chain reaches its step.
    setRosterLeftFielderNode(field, card);
    EXPECT_EQ(target(), field);
    EXPECT_EQ(litCount(), 0) << "not before its step";

    markNextStep(kTutorialRoster);
    setRosterLeftFielderNode(field, card);
    EXPECT_EQ(lit(0), card);
    // Lighting a node leaves it under its own parent.
    EXPECT_EQ(card.parent().node(), field);

    card.remove();
    runFrames(2);
    // The list does not keep the node alive, so the entry turns empty once the screen removes it.
    EXPECT_FALSE(lit(0)) << "a node that its screen dropped is gone";
    lightUp({});
    EXPECT_EQ(litCount(), 0);
}

}  // namespace
}  // namespace pennant
