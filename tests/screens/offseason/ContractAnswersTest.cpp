/*
 * Walks through a contract renewal and a manager's release with faked server answers, and checks
 * that each answer goes to the callback of whoever opened the popup. The fixture puts a marker
 * into the scene manager's keptAnswer, and both tests end by checking that it is still there: an
 * answer stored in that place would replace what the next screen is built from.
 */
#include <gtest/gtest.h>

#include <vector>

#include "screens/offseason/Feature.h"
#include "screens/offseason/ManagerContractPopups.h"
#include "screens/profile/PlayerProfilePopup.h"
#include "tests/shell/ShellTest.h"

namespace pennant {
namespace {

/// In the lobby, whose answer the next screen is to be built from.
class ContractAnswersTest : public ShellTest {
protected:
    // nextScreen is declared further down but is already set here, as members are initialised
    // before the constructor's body runs.
    ContractAnswersTest() {
        registerOffseasonFeature(sceneTable(), openers());
        sceneMgr().keptAnswer = nextScreen;
    }

    const JSONNode nextScreen = json(R"({"for":"the next screen"})");
};

TEST_F(ContractAnswersTest, ARenewalReachesTheScreenThatOpenedTheProfileWithItsAnswer) {
    // The roster id 5 and the inner id 900 differ on purpose: the request path has to carry the 5.
    auto player = std::make_shared<TeamPlayer>(json(R"({"playerId":5,"playSeason":3,"contractServiceTime":2,
                                                        "player":{"playerId":900,"name":"Kim"}})"));
    std::vector<PlayerChange> changes;
    openPopup<PlayerProfilePopup>(player, PROFILE_MY_ROSTER, "HC")
        ->reportChangesTo({this, [&](const PlayerChange& change) { changes.push_back(change); }});

    // This press is answered with the prices. The renewal request goes out only after a second
    // press and two confirmations, for one season, the first on offer.
    tapButton("onClickedContract");
    succeed(json(R"({"player":{"playerId":5,"player":{"name":"Kim"}},
                     "renewalPrices":[{"season":1,"contractDcAp":10},{"season":3,"contractDcAp":25},
                                      {"season":5,"contractDcAp":40}]})"));
    tapButton("onClickedContract");
    tapButton("onClickedOkBtn");
    tapButton("onClickedOkBtn");
    EXPECT_EQ(lastPath(), "/roster/5/renewal/1");
    succeed(withClub("{}").set("player", json(R"({"playerId":5,"playSeason":1,"contractServiceTime":1})")));
    EXPECT_TRUE(changes.empty()) << "the player has yet to see that he signed";
    // Closing the notice is what delivers the change, together with the server's answer.
    tapButton("onClickedOK");

    ASSERT_EQ(changes.size(), 1U);
    EXPECT_EQ(changes[0].kind, PlayerChange::Kind::Renewed);
    EXPECT_EQ(changes[0].playerId, 5);
    EXPECT_EQ(changes[0].answer["player"]["contractServiceTime"].asInt(), 1);
    EXPECT_EQ(sceneMgr().keptAnswer, nextScreen);
}

TEST_F(ContractAnswersTest, AReleaseHandsTheManagerInChargeToItsQuestionsCaller) {
    JSONNode current;
    ManagerAppointConfirmPopup::askRelease("Release him?", {this, [&](const JSONNode& answer) { current = answer; }});
    tapButton("onClickedOkBtn");
    // Three answers are given in turn; the callback must end up with the last, which names manager
    // 20.
    succeed();
    succeed();
    succeed(json(R"({"teamManager":{"playSeason":1,"manager":{"managerId":20}}})"));

    EXPECT_EQ(current["teamManager"]["manager"]["managerId"].asInt(), 20);
    EXPECT_FALSE(Popup::topmost());
    EXPECT_EQ(sceneMgr().keptAnswer, nextScreen);
}

}  // namespace
}  // namespace pennant
