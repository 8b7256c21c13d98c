/*
 * Plays through signing in, dialogs, invitations, logging out and founding a club, with the test
 * giving the answers of both the platform and the game server. A flow is a chain in which one
 * answer sets off the next request, so a test has to answer in exactly the order in which the code
 * asks. The fixture listens for the wait messages and counts callbacks, which shows whether a flow
 * closes its waits and returns to its caller once.
 */
#include "api/ApiServer.h"
#include "base/Msg.h"
#include "model/MyTeam.h"
#include "screens/startup/FacebookController.h"
#include "screens/startup/KeshController.h"
#include "screens/startup/SelectTeamScene.h"
#include "services/GameContext.h"
#include "services/LocalPushManager.h"
#include "shell/Openers.h"
#include "shell/Popup.h"
#include "shell/SceneMgr.h"
#include "shell/SceneTable.h"
#include "shell/ServerErrors.h"
#include "tests/support/ContentTest.h"

namespace pennant {
namespace {

using ::testing::EndsWith;

class AccountTest : public ContentTest, public MsgListenerProtocol {
protected:
    AccountTest() {
        installServerErrorHandling();
        MsgManager::getInstance()->subscribe({kMsgWaitBegins, kMsgWaitEnds}, this);
    }

    // The fixture subscribes to two messages, so whatever is not a beginning is an end, and 0
    // means that they balance.
    void process(const Msg& message) override { waits += message.id == kMsgWaitBegins ? 1 : -1; }

    /// Counts in `continued`.
    Callback<> handBack() {
        return {this, [this] { ++continued; }};
    }
    /// Mode selection in Live mode, where a sign-in leads.
    static void allowLiveMode() {
        struct BareLiveScreen : Screen {
            explicit BareLiveScreen(LiveSceneIndex) {}
        };
        sceneTable().add<BareLiveScreen>(LiveSceneIndex::SelectMode);
        openers().liveTutorialNoticePopup = [] {};
    }
    /// Answers a platform sign-in under way, and then the game server's part with `answer`.
    void signInAnswers(const char* answer) {
        // The platform is asked twice before the game server. Each helper answers the latest
        // request, so a missing or extra answer would reach the wrong step.
        platformAnswers(JSONNode::object({{"uid", "u"}}));
        platformAnswers({});
        fake.answerLast(200, answer);
        ApiServer::getInstance()->processFinishedRequests();
    }

    void platformAnswers(JSONNode fields, int code = 0) {
        // Handing in the answer is one step and processing the finished request another; both are
        // needed before the controller goes on.
        keshResponseCallback(fake.tickets.back(), fields.set("error_code", code).write());
        KeshApiServer::GetInstance()->processFinishedRequest();
    }
    void platformFails(int code) { platformAnswers({}, code); }
    void serverAgrees() {
        fake.answerLast(200, R"({"resultCode":"SUCCESS","data":{}})");
        ApiServer::getInstance()->processFinishedRequests();
    }

    int waits = 0;
    int continued = 0;
};

TEST_F(AccountTest, ACancelledLoginHandsBackOnceAndLeavesNoWaitOpen) {
    keshController().keshInitialize();
    keshController().checkKeshInitializeStatus(handBack());
    platformAnswers(JSONNode::object({{"is_registered", true}}));
    platformFails(-1001);
    EXPECT_EQ(waits, 0);
    // The login buttons that this brings start sign-ins of their own, which hand nothing back.
    keshController().platformLogin();
    platformFails(2001);
    EXPECT_EQ(waits, 0);
    // Still 1 after the second failure: the callback was used up by the first login and must not
    // run again for one that the player starts later.
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(Popup::topmost());
}

TEST_F(AccountTest, AFlowHandsBackOnlyToTheCallerThatStartedIt) {
    allowLiveMode();
    keshController().keshInitialize();
    keshController().checkKeshInitializeStatus(handBack());
    platformAnswers(JSONNode::object({{"is_registered", true}}));
    signInAnswers(R"({"resultCode":"SUCCESS","data":{"memberToken":"t"}})");

    // The sign-in has ended without handing back; each dialog later hands back to its own opener, if it has one.
    int dialogClosed = 0;
    keshController().showKeshFacebook();
    platformFails(2001);
    platformAnswers({});
    keshController().showKeshCafe({this, [&] { ++dialogClosed; }});
    platformFails(2001);
    platformAnswers({});
    // A callback left over from checkKeshInitializeStatus would be run by one of the dialogs and
    // counted here.
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(dialogClosed, 1);
}

TEST_F(AccountTest, AClosedDialogRefreshesTheProfileAndReportsOnlyAChangedCountry) {
    GameContext::getInstance()->country = "US";
    // With "US" nothing has changed, so the dialog hands back without a request. With "JP" it
    // reports the country first and hands back once the server has agreed, which is why continued
    // goes from 1 to 2 at serverAgrees.
    for (const char* country : {"US", "JP"}) {
        keshController().showKeshFacebook(handBack());
        platformFails(2001);
        platformAnswers(JSONNode::object({{"country", country}, {"fbid", "null"}}));
    }
    ASSERT_EQ(fake.requests.size(), 1U);
    EXPECT_EQ(fake.requests[0].form["country"], "JP");
    EXPECT_EQ(continued, 1);
    serverAgrees();
    EXPECT_EQ(continued, 2);
    EXPECT_EQ(GameContext::getInstance()->fbId, "");
    EXPECT_EQ(waits, 0);
}

TEST_F(AccountTest, InvitationsAreReportedOnlyWhenSomeoneWasChosen) {
    for (const JSONNode& receivers : {JSONNode::array(), JSONNode::array({"a", 2, "c"})}) {
        FacebookController::GetInstance()->requestUserProfile();
        platformAnswers(JSONNode::object({{"uid", "me"}}));
        platformAnswers({});
        EXPECT_THAT(fake.requests.back().url, EndsWith("/invite/gift"));
        serverAgrees();
        platformAnswers(JSONNode::object({{"receivers", receivers}}));
    }
    // Both rounds ask for the gift, but the first has no receivers and sends nothing more: 1 + 2 =
    // 3. The number among the receivers is joined as text.
    ASSERT_EQ(fake.requests.size(), 3U);
    EXPECT_EQ(fake.requests.back().form["inviteFbIds"], "a,2,c");
}

TEST_F(AccountTest, TheInvitationChainReportsAllErrorsButTheUsersOwnCancelling) {
    // The code that opens a popup comes last, because nothing in the loop closes it and topmost
    // would still find it in a later round.
    for (const auto& [code, isReported] : {std::pair{2004, false}, {-1, false}, {500, true}}) {
        FacebookController::GetInstance()->requestUserProfile();
        platformFails(code);
        EXPECT_EQ(Popup::topmost() != nullptr, isReported) << code;
        EXPECT_EQ(waits, 0);
    }
}

TEST_F(AccountTest, ALogOutForgetsTheClubAndASignInWithoutOneFindsNone) {
    allowLiveMode();
    const auto club = [] {
        GameContext::getInstance()->team = std::make_shared<MyTeam>(*JSONNode::parse(
            R"({"teamId":5,"energy":1,"maxEnergy":20,"energyRefillPeriod":300,"energyRefillTime":1000})"));
    };
    for (const char* answer : {R"({"resultCode":"NOT_CREATE_TEAM","errorParams":{}})",
                               R"({"resultCode":"SUCCESS","data":{"memberToken":"t"}})"}) {
        // A club from before is set in each round, so the check fails if the sign-in merely leaves
        // the old one in place.
        club();
        keshController().platformLogin();
        signInAnswers(answer);
        EXPECT_EQ(GameContext::getInstance()->team, nullptr) << answer;
    }

    club();
    GameContext::getInstance()->nextDraftRefreshTime = 1;
    keshController().logout();
    platformAnswers({});
    EXPECT_EQ(GameContext::getInstance()->team, nullptr);
    EXPECT_EQ(GameContext::getInstance()->nextDraftRefreshTime, 0);
    EXPECT_EQ(ApiServer::getInstance()->memberToken, "");
    // Earlier calls are cleared so that what is left comes from the registering alone. The club
    // had energy 1 of 20 and so something to refill, but without a club no push may be set up.
    fake.calls.clear();
    LocalPushManager::sharedManager()->registerRefillablePushes();
    EXPECT_TRUE(fake.calls.empty());
}

TEST_F(AccountTest, TheClubThatIsShownIsTheOneThatIsCreated) {
    auto* screen = make<SelectTeamScene>();
    screen->arrive({SceneIndex::SelectTeam, SceneIndex::None, {}});
    screen->show(*JSONNode::parse(R"({"realTeams":[{"teamCode":"BH","listOrder":9},{"teamCode":"AP","listOrder":4},
                                     {"teamCode":"../AB","listOrder":1},{"teamCode":"BC","listOrder":4}]})"));
    runFrames(2);
    // The name on screen belongs to "BC", and the request below must carry that same code. "AP"
    // shares its listOrder, and the entry with the lowest listOrder is not the one shown.
    EXPECT_EQ(screen->root().member("pCcbiTeamNameLabel2").text(), "Condors");

    (*screen->bindings().findButton("onClickedStart"))(nullptr);
    (*Popup::topmost()->bindings().findButton("onClickedYes"))(nullptr);
    EXPECT_EQ(fake.requests.at(0).form["teamCode"], "BC");
}

}  // namespace
}  // namespace pennant
