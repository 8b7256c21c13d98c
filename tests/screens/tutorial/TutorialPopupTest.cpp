#include "screens/tutorial/TutorialPopup.h"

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

    static void open(int id, int step) {
        showTutorial(id, step);
        runSeconds(0.5f);
    }
    static bool isOverlayOpen() { return Popup::findOpen<TutorialPopup>() != nullptr; }
};

TEST_F(TutorialPopupTest, APageWithoutItsLentNodePassesNothingOnAndLetsThePlayerGo) {
    const std::size_t requests = fake.requests.size();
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
        EXPECT_FALSE(getTutorialStepStatus(id, step));
    }
    EXPECT_EQ(fake.requests.size(), requests);
}

TEST_F(TutorialPopupTest, TheLobbysThirdPageLeadsToTheClub) {
    show(framed({400, 300, 200, 100}))->setName("pCcbiTeamNode");
    open(kTutorialLobby, 3);
    tapButton("onClickedMainBtn");
    if (sceneMgr().isMovePending()) succeed(withClub("{}"));
    EXPECT_EQ(sceneMgr().currentScene(), SceneIndex::TeamLobby);
}

TEST_F(TutorialPopupTest, TheAchievementsPageClaimsTheCardThatItWasLent) {
    const View list = openPopup<AchievementPopup>(json(R"({"games":[{"achvId":77,"lv":1,"currCnt":1,"goalCnt":1}]})"));
    runSeconds(1);
    const auto findCard = [](const auto& self, View node) -> View {
        if (node.tag() == 77) return node;
        for (const View& child : node.children()) {
            if (const View card = self(self, child)) return card;
        }
        return {};
    };
    const View card = findCard(findCard, list);
    const View grid = card.parent();
    sceneMgr().tutorialNodes = {Ref<Node>(card.node())};

    open(kTutorialAchievement, 1);
    EXPECT_NE(card.parent().node(), grid.node());
    tapButton("onClickedAchievement");
    EXPECT_FALSE(isOverlayOpen());
    EXPECT_EQ(card.parent().node(), grid.node());
    EXPECT_THAT(lastPath(), testing::HasSubstr("achvId=77"));
}

TEST_F(TutorialPopupTest, WithNoCardToClaimTheAchievementsEndAndTheLobbyGoesOn) {
    openPopup<AchievementPopup>(JSONNode::object());
    runSeconds(1);
    open(kTutorialAchievement, 1);
    EXPECT_EQ(getTutorialStep(kTutorialAchievement), 2);
    tapButton("onClickedOK");
    EXPECT_EQ(getTutorialStep(kTutorialAchievement), kNoStep);
    EXPECT_FALSE(Popup::findOpen<AchievementPopup>());
    EXPECT_TRUE(isOverlayOpen()) << "the lobby's first page";
}

}  // namespace
}  // namespace pennant
