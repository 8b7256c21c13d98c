/*
 * Card views and popups are built on a test stage, filled from small answers and run for some
 * frames, after which the tests look at nodes, open popups and faults. A stage node has to be
 * shown before a popup is opened. Animations and requests move on when a test runs frames or hands
 * over an answer, so the waits are part of each case. Several tests also check that touch is
 * released again, since a blocker left behind would freeze the screen.
 */
#include "api/ApiServer.h"
#include "base/Json.h"
#include "screens/live/binder/PlayerUpgradePopup.h"
#include "screens/live/binder/UpgradeEffectPopup.h"
#include "screens/live/cards/LivePlayerCardController.h"
#include "screens/live/menu/SideMenuPopup.h"
#include "screens/live/popups/OpenBoostPopup.h"
#include "screens/live/popups/PlayerCardPopup.h"
#include "screens/live/popups/TutorialStarterPackPopup.h"
#include "tests/support/ContentTest.h"

namespace pennant {
namespace {

using Cards = LivePlayerCardController;

class CardViewsTest : public ContentTest {
protected:
    // The card goes through the same JSON constructor as a server's answer. Its ids are fixed at
    // playerId 1 and kdxPlayerId 7, so two results differ by grade alone.
    static GetLivePlayer obtained(const std::string& grade) {
        const JSONNode card =
            JSONNode::object({{"playerId", 1}, {"kdxPlayerId", 7}, {"personId", 70}, {"playerType", grade}});
        const JSONNode player = JSONNode::object({{"kdxPlayerId", 7}, {"teamCode", "AB"}, {"playerPos", "P"}});
        return GetLivePlayer(JSONNode::object({{"player", card}, {"kdxPlayer", player}}));
    }
    static LivePlayerSet setOf(const std::string& grade) {
        const GetLivePlayer card = obtained(grade);
        return LivePlayerSet(card.player, card.kdxPlayer);
    }
    // The card is put on the stage before it is returned, so later calls to runFrames can move its
    // animations.
    View showCard(LiveCardType type) {
        Node* card = CCBFileController::GetInstance()->loadPath(Cards::getPlayerCardPathByCardType(type), nullptr);
        show(card);
        return card;
    }
};

TEST_F(CardViewsTest, EveryGradeFillsEverySizeWithoutAFault) {
    for (const LiveCardType type : {LiveCardType::Big, LiveCardType::Middle, LiveCardType::Small}) {
        const View card = showCard(type);
        // "?" stands in for a grade the client does not know. One card is refilled with every
        // grade in turn, so whatever the last grade left behind is tested too.
        for (const char* grade : {"?", "B", "S", "G", "P", "M4", "P7", "R9", "M", "A6", "A7"}) {
            Cards::setPlayerCard(card, setOf(grade), type);
            Cards::animFrontIn(card);
            Cards::animFrontGradeBackGround(card, type);
            runFrames(2);
            // The faults are taken after each grade, which lets the message name the grade that
            // caused them.
            EXPECT_THAT(takeFaults(), testing::IsEmpty()) << grade;
        }
    }
}

TEST_F(CardViewsTest, ARefilledCardKeepsTheFaceItShows) {
    const View card = showCard(LiveCardType::Small);
    Cards::flip(card);
    // Thirty frames let the turn finish, so the refill meets a card that shows its back. Filling
    // must leave the front hidden, and the next turn must bring it up.
    runFrames(30);
    Cards::setPlayerCard(card, setOf("G"), LiveCardType::Small);
    EXPECT_FALSE(Cards::getFrontPlayerCardNode(card).isVisible());
    Cards::flip(card);
    runFrames(30);
    EXPECT_TRUE(Cards::getFrontPlayerCardNode(card).isVisible());
}

TEST_F(CardViewsTest, APopupWithNothingToShowNeverStands) {
    show(make<Node>());
    OpenBoostPopup::create(GetLivePlayerList(), "");
    PlayerCardPopup::create(LivePlayerSet(), nullptr, 0);
    openPopup<UpgradeEffectPopup>(LivePlayerSet(), 3, 3);
    // A player of whom the user owns no copy has no page to show.
    PlayerCards unowned{.kdxPlayerId = 7};
    // The card is listed, but no copies are set, so the upgrade popup has nothing to page through.
    unowned.cards.add(setOf("B"));
    openPopup<PlayerUpgradePopup>(unowned, UpgradeController(), LiveLineUp(), Callback<>());
    runFrames(2);
    EXPECT_EQ(Popup::topmost(), nullptr);
    // A popup that gives up while opening has to lift its touch block as well.
    EXPECT_FALSE(NotTouchLayer::isBlocking());
}

TEST_F(CardViewsTest, ALivePopupIsTaggedWithItsPriorityAndItsCloseButtonIsTouchedFirst) {
    show(make<Node>());
    Popup* first = LiveOKPopup::create("");
    Popup* menu = openPopup<SideMenuPopup>();
    EXPECT_EQ(first->tag(), first->touchPriority());
    // Lower numbers are touched first. The second popup therefore lies one step below the first,
    // and its close button, at -3, comes before its menu button, at -1.
    EXPECT_EQ(menu->tag(), first->touchPriority() - Popup::kPriorityStep);
    EXPECT_EQ(menu->root().member("pCcbiBtnClose").as<Layer>()->touchPriority(), menu->touchPriority() - 3);
    EXPECT_EQ(menu->root().member("pCcbiBtnSideMenu").as<Layer>()->touchPriority(), menu->touchPriority() - 1);
}

TEST_F(CardViewsTest, APackLargerThanItsAnimationStillShowsEveryCard) {
    show(make<Node>());
    GetLivePlayerList pack;
    pack.playerGets.assign(12, obtained("S"));
    OpenBoostPopup::create(pack, "");
    // The opening animation has to run before the button is pressed, and the cards need the second
    // wait to reach the grid.
    runFrames(120);
    const View root = Popup::topmost()->root();
    root.member("pCcbiBtnAllOpen").as<MenuItem>()->activate();
    runFrames(130);
    EXPECT_EQ(root.member("pCcbiPlayerCardGrid3").childCount(), 12);
    EXPECT_FALSE(NotTouchLayer::isBlocking());
}

TEST_F(CardViewsTest, ACardIsAskedForOncePerGrade) {
    show(make<Node>());
    const Ref<Cards> controller = make<Cards>();
    controller->showPlayerCardPopup(7, "B");
    // The answer reaches the controller when the finished requests are processed. Without that,
    // the second call could not find the card it is meant to reuse.
    fake.answerLast(
        200, R"({"resultCode": "SUCCESS", "data": {"player": {"playerId": 1, "kdxPlayerId": 7, "playerType": "B"}}})");
    ApiServer::getInstance()->processFinishedRequests();
    controller->showPlayerCardPopup(7, "B");
    // Two popups stand, but the second came without a request; grade "G" then makes request number
    // two.
    EXPECT_EQ(Popup::openPopups().size(), 2u);
    controller->showPlayerCardPopup(7, "G");
    ASSERT_EQ(fake.requests.size(), 2u);
    EXPECT_THAT(fake.requests.back().url, testing::HasSubstr("/live/players/7/G"));
}

TEST_F(CardViewsTest, AMissingDraftCandidateCannotBePicked) {
    show(make<Node>());
    StarterPack pack;
    pack.cards.add(setOf("B"));
    // Candidates 1 and 2 are named, but the pack holds card 1 alone, so the second button is
    // hidden.
    pack.candidates[kLiveSP1] = {1, 2};
    const View root = TutorialStarterPackPopup::create(pack, {})->root();
    EXPECT_TRUE(root.member("pCcbiFirstPlayerBtnNode").isVisible());
    EXPECT_FALSE(root.member("pCcbiSecondPlayerBtnNode").isVisible());
}

}  // namespace
}  // namespace pennant
