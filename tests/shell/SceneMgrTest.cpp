/*
 * Covers the manager mode's scene changes: fetching before a move, what is handed to the new
 * screen, the way back, the visited club, and what follows a failure. ServerDataSetAndMoveScene
 * usually sends a request, and the screen changes once the test has answered it; moveScene takes
 * no answer and needs only frames. Values placed on the manager beforehand, such as setVpTest,
 * keptAnswer or replaceCurrentOnNextMove, apply to a coming move, so they must be set ahead of it.
 */
#include "api/GameApi.h"
#include "shell/CommonPopup.h"
#include "shell/NetworkErrorPopup.h"
#include "tests/shell/ShellTest.h"

namespace pennant {
namespace {

using enum SceneIndex;
using ::testing::ElementsAre;
using ::testing::StartsWith;
using SceneMgrTest = ShellTest;

TEST_F(SceneMgrTest, FetchesOnceThenHandsTheAnswerAndTheValueToTheNewScreen) {
    // Kept to prove that the same bar object is carried over into the new scene, not built again.
    const TopScene* bar = &topBar();
    sceneMgr().setVpTest(20000 + kLeagueContext);
    sceneMgr().ServerDataSetAndMoveScene(Roster);
    // Asked for while the first fetch is open, this move is dropped: a single request goes out and
    // Roster is the one built.
    sceneMgr().ServerDataSetAndMoveScene(Draft);
    EXPECT_EQ(fake.requests.size(), 1u);
    EXPECT_TRUE(Indicator::isWaiting());

    succeed(withClub(R"({"ap":7})"));
    EXPECT_EQ(screen().answer["team"]["ap"].asInt(), 7);
    // The screen receives the whole number, the bottom bar just the context that was added to
    // 20000.
    EXPECT_EQ(screen().handedInt(), 20000 + kLeagueContext);
    EXPECT_EQ(screen().bottomBar().getBottomPlag(), kLeagueContext);
    EXPECT_EQ(bar->parent(), &scene());
    EXPECT_EQ(bar->team().ap, 7);
    // Back at its first alternative, the hand-over has been used up and cannot reach a later
    // screen.
    EXPECT_EQ(sceneMgr().handOver().index(), 0u);
    EXPECT_FALSE(Indicator::isWaiting());
}

TEST_F(SceneMgrTest, AKeptAnswerBuildsOneScreenButThePlaybacksAlsoBuildsItsResult) {
    const JSONNode played = json(R"({"game":1})");
    const auto moveTo = [](SceneIndex index) {
        sceneMgr().moveScene(index);
        runFrames();
        return screen().answer;
    };
    sceneMgr().keptAnswer = played;
    // The playback leaves the answer in place for the result screen, which uses it up; the
    // level-up screen after it gets none.
    moveTo(GamePlay);
    EXPECT_EQ(moveTo(CommonGameResult), played);
    EXPECT_FALSE(moveTo(PlayerLevelUp).isPresent());

    // Elsewhere one screen uses the answer up, so Main already finds nothing.
    for (const SceneIndex index : {OffSeasonMain, SelectLeague}) {
        sceneMgr().keptAnswer = played;
        EXPECT_EQ(moveTo(index), played);
        EXPECT_FALSE(moveTo(Main).isPresent()) << "after " << static_cast<int>(index);
    }
}

TEST_F(SceneMgrTest, StaysFreeToMoveWhenAFetchIsDroppedOrLeadsNowhere) {
    // This open request causes the move to Roster to be dropped, and the answer below belongs to
    // the gifts.
    GameApi::getGifts({});
    sceneMgr().ServerDataSetAndMoveScene(Roster);
    EXPECT_FALSE(sceneMgr().isMovePending());
    succeed();

    sceneMgr().ServerDataSetAndMoveScene(LadderState);
    // PLAY without a match to resume routes to Stay, so the fetch ends without a new screen and
    // must still release the manager.
    succeed(json(R"({"mode":"PLAY"})"));
    EXPECT_FALSE(sceneMgr().isMovePending());

    // Neither call is answered here. BoxScore leaves no entry and does not hold up TeamLobby,
    // which lands on the stack at once with nothing to refetch.
    sceneMgr().ServerDataSetAndMoveScene(BoxScore);
    sceneMgr().ServerDataSetAndMoveScene(TeamLobby);
    EXPECT_THAT(sceneMgr().backStack.entries(), ElementsAre(BackEntry{Main, Main}, BackEntry{TeamLobby, None}));
}

TEST_F(SceneMgrTest, EveryTabIsAStepOnTheWayBack) {
    constexpr int kScheduleTab = 2;
    constexpr int kLeadersTab = 4;
    sceneMgr().ServerDataSetAndMoveScene(LeagueMain);
    for (const int tab : {kScheduleTab, kLeadersTab}) {
        screen().onClickedBottomBtn(tab);
        succeed();
    }
    EXPECT_EQ(sceneMgr().currentScene(), Leaders);
    for (const SceneIndex expected : {Schedule, LeagueMain}) {
        sceneMgr().movedBackScene();
        // A step back may finish without a fetch, and then there is no request to answer.
        if (sceneMgr().isMovePending()) succeed();
        EXPECT_EQ(sceneMgr().currentScene(), expected);
    }
}

TEST_F(SceneMgrTest, AScreenTakesItsPredecessorsPlaceOnlyWhenTheMoveSucceeds) {
    sceneMgr().moveScene(TeamLobby);
    runFrames();
    // The refusal comes first and leaves TeamLobby in place; the success puts Leaders there. Both
    // times the stack holds two entries, where an ordinary move would have made it three.
    for (const bool succeeds : {false, true}) {
        // Requested anew in each round, since it is meant for the next move alone.
        sceneMgr().replaceCurrentOnNextMove();
        sceneMgr().ServerDataSetAndMoveScene(Leaders);
        succeeds ? succeed() : refuse("NOT_EXIST_LEAGUE");
        EXPECT_EQ(sceneMgr().currentScene(), succeeds ? Leaders : TeamLobby);
        EXPECT_EQ(sceneMgr().backStack.entries().size(), 2u);
    }
}

TEST_F(SceneMgrTest, AVisitedClubStaysOnTheWayBackToItsScreensAndNowhereElse) {
    constexpr int kClub = 10007;
    // The path is compared before the answer, while the step's own request is still the newest.
    const auto back = [this](const std::string& path) {
        sceneMgr().movedBackScene();
        EXPECT_EQ(lastPath(), path);
        succeed();
    };
    sceneMgr().ServerDataSetAndMoveScene(Leaders);
    succeed();
    sceneMgr().visitTeam(kClub);
    succeed();
    EXPECT_EQ(sceneMgr().viewedClub(), kClub);
    screen().leaveTo(OtherTeamInfo);
    // The club's number appears in the path although leaveTo was given only a scene.
    EXPECT_EQ(lastPath(), "/teams/10007/info");
    succeed();

    sceneMgr().moveToShop(kShopTabCash);
    succeed();
    // The shop is no screen of the club, so the club is put aside here. It returns two steps back,
    // when its info screen is fetched again under the same number.
    EXPECT_EQ(sceneMgr().viewedClub(), std::nullopt);
    back("/shop");
    back("/teams/10007/info");
    EXPECT_EQ(sceneMgr().viewedClub(), kClub);
    back("/teams/10007");
    back("/leagues/@current/leaders");
    EXPECT_EQ(sceneMgr().viewedClub(), std::nullopt);

    // A visit that fails leaves no club behind for the next screen.
    sceneMgr().visitTeam(kClub);
    refuse("ANY");
    pressBack();
    sceneMgr().ServerDataSetAndMoveScene(TeamInfo);
    succeed();
    EXPECT_EQ(sceneMgr().viewedClub(), std::nullopt);
}

TEST_F(SceneMgrTest, AMatchIsAskedForDespiteInjuriesOnlyByTheMoveThatWasToldSo) {
    const auto playForce = [this] { return fake.requests.back().form["playForce"]; };
    sceneMgr().moveScene(LeagueMain);
    topBar().requestGameLoading();
    EXPECT_EQ(playForce(), "true");
    // The forced request fails on purpose: its flag must not linger and force the ordinary request
    // that follows.
    refuse("ANY");
    sceneMgr().ServerDataSetAndMoveScene(GameLoading);
    EXPECT_EQ(playForce(), "false");
}

TEST_F(SceneMgrTest, OnlyARequestedLanguageChangesTheLanguage) {
    // A plain number is handed over here, and it must not be mistaken for a language; only a
    // RequestedLanguage selects the language path.
    sceneMgr().setVpTest(7);
    sceneMgr().ServerDataSetAndMoveScene(Title);
    EXPECT_THAT(lastPath(), StartsWith("/resource?"));
    succeed();
    EXPECT_EQ(scene().firstChildOfType<TopScene>(), nullptr);

    sceneMgr().setVpTest(RequestedLanguage{"ko"});
    sceneMgr().ServerDataSetAndMoveScene(Title);
    EXPECT_THAT(lastPath(), StartsWith("/resource/lang"));
    // The code is given in small letters and kept in capitals.
    EXPECT_EQ(LanguageController::getChangeLanguage(), "KO");
}

TEST_F(SceneMgrTest, TheOffSeasonIsLeftAndReenteredWithoutAdvancingTheLeague) {
    sceneMgr().ServerDataSetAndMoveScene(LeagueProceed);
    succeed(json(R"({"league":{"status":"CONTRACT_MANAGER"}})"));
    EXPECT_EQ(screen().handedInt(), kStepManagerContract);
    // The screen was reached through LeagueProceed but is recorded with LeagueState, so coming
    // back to it reads the league without advancing it.
    EXPECT_EQ(sceneMgr().backStack.top(), (BackEntry{OffSeasonMain, LeagueState}));

    sceneMgr().ServerDataSetAndMoveScene(LeagueProceed);
    refuse("NOT_EXIST_LEAGUE");
    // Refusing to proceed because no league exists does not strand the player: the screen is
    // handed the value for finished steps.
    EXPECT_EQ(screen().handedInt(), kStepsDone);
}

TEST_F(SceneMgrTest, ARetryCompletesTheMoveAndTheFourthFailureQuits) {
    sceneMgr().ServerDataSetAndMoveScene(Draft);
    respond(500, "");
    // The retry sends the failed request again and the move is still waiting for it, so one good
    // answer completes it.
    tapButton("onClickedReTry");
    succeed();
    EXPECT_EQ(sceneMgr().currentScene(), Draft);

    sceneMgr().ServerDataSetAndMoveScene(Roster);
    // The back key on the error popup retries as well, which gives each round a new request to
    // fail. The failure before Draft succeeded does not count: with it, three more would already
    // make four, yet the director has not quit when the fourth round begins.
    for (int failure = 1; failure <= 4; ++failure) {
        EXPECT_FALSE(director().hasQuit());
        respond(500, "");
        ASSERT_TRUE(Popup::findOpen<NetworkErrorPopup>());
        pressBack();
    }
    EXPECT_TRUE(director().hasQuit());
}

TEST_F(SceneMgrTest, ErrorCodesLeadToTheirRemedies) {
    openers().closeManagerAppointConfirm = [] {};
    const struct {
        const char* code;
        const char* button;
        const char* nextPath;
    } cases[] = {{"NOT_ENOUGH_AP", "onClickedOkBtn", "/shop"}, {"CANNOT_PLAY_LADDER", "onClickedOK", "/teams/@me"}};
    for (const auto& [code, button, nextPath] : cases) {
        sceneMgr().ServerDataSetAndMoveScene(Draft);
        refuse(code);
        tapButton(button);
        EXPECT_EQ(lastPath(), nextPath);
        // Refusing the remedy's own request and pressing back ends the row without a move, so the
        // next row can ask for Draft again.
        refuse("ANY");
        pressBack();
    }

    std::vector<UpdateInfo> updates;
    openers().updatePopup = [&](const UpdateInfo& update) { updates.push_back(update); };
    GameApi::getGifts({});
    refuse("INVALID_CLIENT_VERSION", json(R"({"descrEn":"New","descrKo":"x"})"));
    ASSERT_EQ(updates.size(), 1u);
    // Of the two descriptions the English one is chosen.
    EXPECT_EQ(updates[0].descr, "New");
    GameApi::getGifts({});
    // An update marked as not mandatory makes Title the next scene.
    refuse("INVALID_CLIENT_VERSION", json(R"({"mandatory":false})"));
    EXPECT_EQ(sceneMgr().getMoveSceneType(), Title);
}

TEST_F(SceneMgrTest, TheBackKeyWaitsForBlockersPopupsAndTheFirstTutorial) {
    sceneMgr().moveScene(TeamLobby);
    runFrames();
    const auto expectIgnored = [this] {
        pressBack();
        // The fixture and moveScene send nothing, so an empty list means that no press so far has
        // led to a fetch.
        EXPECT_TRUE(fake.requests.empty());
    };
    NotTouchLayer::create();
    expectIgnored();
    NotTouchLayer::closeFirst();
    CommonPopup::createPopup("", {});
    expectIgnored();
    // With the first tutorial marked unfinished the back key does not leave the screen. The
    // fixture sets this to true for the other tests.
    QorUserDefault::setBoolForKey("INIT_TUTORIAL", false);
    expectIgnored();

    QorUserDefault::setBoolForKey("INIT_TUTORIAL", true);
    pressBack();
    EXPECT_EQ(lastPath(), "/teams/@me");
}

}  // namespace
}  // namespace pennant
