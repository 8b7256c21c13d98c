/*
 * Opens tutorial pages directly by id and step, and checks what a tap or the passing of time does
 * to them. Taps go to buttons by the name of their callback, or to a node of the screen below. The
 * results are read from the open popup, the stored step status, the current scene and the requests
 * sent to the fake host. Nodes that a page points at are lent to it beforehand, by name or through
 * lightUp().
 */
#include "screens/tutorial/TutorialPopup.h"

#include <functional>

#include "screens/rewards/AchievementPopup.h"
#include "screens/tutorial/Feature.h"
#include "tests/shell/ShellTest.h"

namespace pennant {
namespace {

using namespace TutorialController;

/// The pages and paths that no journey can reach.
class TutorialPopupTest : public ShellTest {
protected:
    TutorialPopupTest() {
        registerTutorialFeature(sceneTable(), openers());
        QorUserDefault::setBoolForKey("INIT_TUTORIAL", false);
    }

    // Lets half a second pass before returning, so that the page has had time to open when a
    // caller taps it.
    static void open(int id, int step) {
        showTutorial(id, step);
        runSeconds(0.5f);
    }
    static bool isOverlayOpen() { return Popup::findOpen<TutorialPopup>() != nullptr; }
    // Searches depth first, the node itself before its children, and returns the first match or
    // null. A hidden node ends the search in its branch, so a match is shown along with all its
    // parents up to the starting node.
    static Node* findShown(Node& node, const std::function<bool(Node&)>& matches) {
        if (!node.isShown()) return nullptr;
        if (matches(node)) return &node;
        for (Node* child : node.children()) {
            if (Node* found = findShown(*child, matches)) return found;
        }
        return nullptr;
    }
};

TEST_F(TutorialPopupTest, APageWithoutItsLentNodePassesNothingOnAndLetsThePlayerGo) {
    // Taken before the pages open, so that a request sent by any of them shows in the comparison
    // at the end.
    const std::size_t requests = fake.requests.size();
    // Nothing is lent for these pages, so they have no node to pass a tap on to. Each round has to
    // close its page and free the touches, or the next one would start under an overlay.
    for (const auto& [id, step] : {std::pair(kTutorialRoster, 2),
                                   {kTutorialRoster, 4},
                                   {kTutorialRoster, 5},
                                   {kTutorialDualRoster, 2},
                                   {kTutorialPlayerRegister, 1},
                                   {kTutorialProfile, 2},
                                   {kTutorialProfile, 4},
                                   {kTutorialGameLoading, 1}}) {
        SCOPED_TRACE(testing::Message() << id << ", step " << step);
        open(id, step);
        tapButton("onClickedOK");
        EXPECT_FALSE(isOverlayOpen());
        EXPECT_FALSE(NotTouchLayer::isBlocking());
        // The step stays unmarked, as nothing it asks for was done.
        EXPECT_FALSE(getTutorialStepStatus(id, step));
    }
    EXPECT_EQ(fake.requests.size(), requests);
}

TEST_F(TutorialPopupTest, TheLobbysPagesGoByThePressedItem) {
    // Both nodes are on the stage, and the page for step 2 has to follow the scouting one.
    show(framed({100, 300, 200, 100}))->setName("pCcbiLeagueNode");
    show(framed({400, 300, 200, 100}))->setName("pCcbiScoutNode");
    // Scouting is marked only at the end of the first run, so that the lobby leads back to it until then.
    open(kTutorialLobby, 2);
    tapButton("onClickedMainBtn");
    // The change of scene may wait for a reply from the server. It is answered only when a move is
    // pending, since otherwise there is no request for it.
    if (sceneMgr().isMovePending()) succeed(withClub("{}"));
    EXPECT_EQ(sceneMgr().currentScene(), SceneIndex::ScoutLobby);
    EXPECT_FALSE(getTutorialStepStatus(kTutorialLobby, 2));
}

TEST_F(TutorialPopupTest, PagesOverTheActionButtonHaveTheirHandInTheCorner) {
    open(kTutorialSeasonPreview, 1);
    // The hand is recognised by its size, as the test has no name for it.
    Node* hand = findShown(*Popup::findOpen<TutorialPopup>(), [](Node& node) { return node.size() == Size{160, 160}; });
    ASSERT_TRUE(hand);
    // Measured from the right edge, 100 in from it, so this holds for any design width. The height
    // is 66 from the bottom.
    EXPECT_NEAR(hand->worldBounds().center().x, director().designSize().width - 30 - 70, 1);
    EXPECT_NEAR(hand->worldBounds().center().y, 36 + 30, 1);
}

TEST_F(TutorialPopupTest, TheNewsRoomsGoalPageHasNoButtonAndClosesByItself) {
    open(kTutorialNews, 1);
    tapButton("onClickedOK");
    EXPECT_TRUE(getTutorialStepStatus(kTutorialNews, 1));
    // One tap marks both steps: the second page counts as done without a tap of its own.
    EXPECT_TRUE(getTutorialStepStatus(kTutorialNews, 2));
    runSeconds(0.5f);
    // The popup must still be open here, on its second page, and no OK button may be shown in it.
    EXPECT_FALSE(findShown(*Popup::findOpen<TutorialPopup>(), [](Node& node) {
        const auto* item = dynamic_cast<MenuItem*>(&node);
        return item && item->callbackName() == "onClickedOK";
    }));
    runSeconds(3);
    EXPECT_FALSE(isOverlayOpen());
}

TEST_F(TutorialPopupTest, TheLobbysThirdPageLeadsToTheClub) {
    show(framed({400, 300, 200, 100}))->setName("pCcbiTeamNode");
    open(kTutorialLobby, 3);
    tapButton("onClickedMainBtn");
    if (sceneMgr().isMovePending()) succeed(withClub("{}"));
    EXPECT_EQ(sceneMgr().currentScene(), SceneIndex::TeamLobby);
}

TEST_F(TutorialPopupTest, TheAchievementsPageLightsTheCardWhereItStandsAndATapOnItClaimsIt) {
    // The achievement has reached its goal, 1 of 1, so its card can be claimed.
    const View list = openPopup<AchievementPopup>(json(R"({"games":[{"achvId":77,"lv":1,"currCnt":1,"goalCnt":1}]})"));
    runSeconds(1);
    // Finds the card by its tag, which is the achievement's id. The lambda is handed itself as an
    // argument because it can't call itself by name, and an empty View means that nothing was
    // found.
    const auto findCard = [](const auto& self, View node) -> View {
        if (node.tag() == 77) return node;
        for (const View& child : node.children()) {
            if (const View card = self(self, child)) return card;
        }
        return {};
    };
    const View card = findCard(findCard, list);
    const View grid = card.parent();
    // Lends the card to the page, which has to be done before the page opens.
    lightUp({card});

    open(kTutorialAchievement, 1);
    EXPECT_EQ(card.parent().node(), grid.node());
    // The overlay draws it above its shade while it is open, and only so long.
    const auto isDrawnByOverlay = [&] {
        // Goes from the node that draws the card up through its parents to look for the popup. The
        // walk stops at a node that is no longer running, so a closed overlay does not count.
        const Node* drawer = card.node()->drawnBy();
        for (; drawer && drawer->isRunning(); drawer = drawer->parent()) {
            if (dynamic_cast<const TutorialPopup*>(drawer)) return true;
        }
        return false;
    };
    EXPECT_TRUE(isDrawnByOverlay());
    // The tap lands on the card itself and does two things: it closes the overlay and sends the
    // claim for id 77.
    tap(card.node());
    EXPECT_FALSE(isOverlayOpen());
    EXPECT_EQ(card.parent().node(), grid.node());
    EXPECT_FALSE(isDrawnByOverlay());
    EXPECT_THAT(lastPath(), testing::HasSubstr("achvId=77"));
}

TEST_F(TutorialPopupTest, WithNoCardToClaimTheAchievementsEndAndTheLobbyGoesOn) {
    // The list is empty, so no card is there to light.
    openPopup<AchievementPopup>(JSONNode::object());
    runSeconds(1);
    open(kTutorialAchievement, 1);
    // Opened at step 1, the page goes straight on to step 2, as there is nothing to claim.
    EXPECT_EQ(getTutorialStep(kTutorialAchievement), 2);
    tapButton("onClickedOK");
    // Confirming ends this tutorial, closes the achievements and opens the next page over the
    // lobby.
    EXPECT_EQ(getTutorialStep(kTutorialAchievement), kNoStep);
    EXPECT_FALSE(Popup::findOpen<AchievementPopup>());
    EXPECT_TRUE(isOverlayOpen()) << "the lobby's first page";
}

}  // namespace
}  // namespace pennant
