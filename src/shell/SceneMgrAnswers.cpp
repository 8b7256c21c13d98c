// What the scene manager does with the answers and errors of its fetches.

#include "api/ApiServer.h"
#include "api/GameApi.h"
#include "model/Main.h"
#include "model/MyRetirePlayer.h"
#include "platform/QorUserDefault.h"
#include "services/GameContext.h"
#include "services/SettingKeys.h"
#include "services/Texts.h"
#include "shell/CommonScene.h"
#include "shell/MessageBox.h"
#include "shell/Openers.h"
#include "shell/Popup.h"
#include "shell/Routing.h"
#include "shell/SceneMgr.h"
#include "shell/SceneTable.h"
#include "shell/TopScene.h"
#include "shell/TutorialController.h"

namespace pennant {
namespace {

constexpr TextId kLeagueBusy{18};
constexpr TextId kPlayDespiteInjuries{710};
constexpr TextId kLadderClosed{720};

}  // namespace

// `moveSceneType_` still names the pending fetch and decides how the answer is read, so it must
// not change before `routeAnswer` has run.
void SceneMgr::process(const JSONNode& answer) {
    // The "team" of the later fetches is another club.
    if (moveSceneType_ <= SceneIndex::LeagueState && answer.has("team")) topScene().UpdateAllData(answer, false);

    if (moveSceneType_ == SceneIndex::LeagueProceed || moveSceneType_ == SceneIndex::LeagueState) {
        if (lastTarget_ == SceneIndex::PlayerLevelUp) topScene().setVisible(true);
        TutorialController::setServerTutorialStatus(answer);
        TutorialController::setLeagueInitTutorial(answer["league"]["status"].asString());
    }
    // The hand-over may hold another type or nothing; the pointer is then null and no title counts
    // as won.
    const int* handed = std::get_if<int>(&handOver_);
    follow(routeAnswer(moveSceneType_, answer, currentScene(), handed && *handed == kHandOverChampion), answer);
}

// The cases that send another request or move to a screen return with the move still pending, and
// the later answer or `moveScene` ends it. Those that break leave the player on the current
// screen, so the pending move is cleared below; otherwise `ServerDataSetAndMoveScene` would drop
// every later move.
void SceneMgr::follow(const Route& route, const JSONNode& answer) {
    using enum Route::Action;
    switch (route.action) {
        case Ignore: return;
        case Move: return keepAndMove(route.scene, answer);
        case OffSeason:
            if (route.step == kStepPlayerRenewal) openers().closeManagerAppointConfirm();
            return goToOffSeason(route.step, answer);
        case FetchLobby:
            if (answer.has("memberToken")) ApiServer::getInstance()->memberToken = answer["memberToken"].asText();
            return sendFetch(SceneIndex::Main);
        // `sendFetch` leaves `moveSceneType_` alone, so after `LeagueProceed` this second answer
        // is still handled as one of `LeagueProceed`.
        case FetchLeagueState: return sendFetch(SceneIndex::LeagueState);
        // The answer comes back through `process` with the fetch unchanged. After `LadderState` it
        // reaches `routeLadder` again, has no mode, and so leads to `GameLoading`.
        case ResumeLadderMatch: GameApi::playResume({this, &SceneMgr::process, &SceneMgr::processError}); return;
        case SendAgain: ApiServer::getInstance()->retryLastRequest(); return;
        case Stay: break;
        case LadderClosed: showMessage(text(kLadderClosed)); break;
        case LeagueBusy: showMessage(text(kLeagueBusy)); break;
        case UnknownStatus: showMessage(answer["league"]["status"].asText()); break;
        case RetirePlayers: openers().retirePlayerPopup(MyRetirePlayer(answer)); break;
    }
    clearPendingMove();
}

void SceneMgr::keepAndMove(SceneIndex index, const JSONNode& answer) {
    // Must precede the move: `moveScene` builds the screen from the kept answer and afterwards
    // empties it, except for `GamePlay`.
    keptAnswer = answer;
    moveScene(index, backMove_);
}

void SceneMgr::goToOffSeason(OffSeasonStep step, const JSONNode& answer) {
    // `moveScene` records `moveSceneType_` on the back stack as the way back, so it has to be
    // changed before `keepAndMove`.
    if (moveSceneType_ == SceneIndex::LeagueProceed || step == kStepsDone) {
        // Coming back to the screen must read the league, not advance it again.
        moveSceneType_ = SceneIndex::LeagueState;
        QorUserDefault::setBoolForKey(SettingKeys::kAnimOffSeasonMain, false);
    }
    setVpTest(step);
    keepAndMove(SceneIndex::OffSeasonMain, answer);
}

void SceneMgr::processHome(const JSONNode& answer) {
    // Kept before `topScene()` is called, because a top bar made on first use is built from the
    // kept answer. `processMain` later replaces it with the lobby's own answer.
    keptAnswer = answer;
    topScene().UpdateAllData(answer, false);
    if (TutorialController::beginsImport()) {
        TutorialController::setServerTutorialStatus(answer);
        TutorialController::setTutorialStatusByServer();
        if (TutorialController::moveTutorialScene()) return;
    } else if (answer["team"]["tutorialCompleted"].asBool()) {
        // The first run ends in the lobby; the back key stays dead until the game knows that it is over.
        TutorialController::setServerTutorialStatus(answer);
    }
    GameApi::getMainInfo({this, &SceneMgr::processMain, &SceneMgr::processError});
}

void SceneMgr::processMain(const JSONNode& answer) {
    topScene().setVisibleBadge(Main(answer).sideMenuBadgeCount());
    keepAndMove(SceneIndex::Main, answer);
}

void SceneMgr::showTeamSelection() {
    destroyTopBar();
    const JSONNode& choice = GameContext::getInstance()->clubChoice;
    // Shown directly, since `hasScreen` excludes `SelectTeam` and `moveScene` would refuse it. The
    // back stack therefore gets no entry.
    if (CommonScene* screen = sceneTable().create(SceneIndex::SelectTeam)) screen->show(choice);
}

// Returns true when the error has been dealt with here, and false to leave it to the caller. The
// pending move is cleared first, because the new move for EXIST_DOING_LEAGUE would otherwise be
// dropped. `moveSceneType_` and `backMove_` survive that, and the branches below still read them.
bool SceneMgr::processError(const std::string& code, const JSONNode& params) {
    clearPendingMove();
    if (code == "NOT_CREATE_TEAM") {
        GameContext::getInstance()->clubChoice = params;
        showTeamSelection();
    } else if (code == "NOT_EXIST_LEAGUE") {
        processMissingLeague(code, params);
    } else if (code == "EXIST_INJURY_PLAYER") {
        askYesNo(text(kPlayDespiteInjuries), {&topScene(), &TopScene::requestGameLoading});
    } else if (code == "EXIST_DOING_LEAGUE") {
        topScene().UpdateAllData(params, false);
        ServerDataSetAndMoveScene(SceneIndex::LeagueState, backMove_);
    } else if (code == "NOT_ENOUGH_ENERGY") {
        openers().refillPopup(params, RefillType::Energy);
    } else {
        if (code == "NOT_ENOUGH_AP") openers().closeManagerAppointConfirm();
        return false;
    }
    return true;
}

// The outcome depends on what was asked for and from where. `Leaders` and `Schedule` only show a
// message. On `OffSeasonMain`, a fetch other than `SelectLeague` leads to the off-season with its
// steps done. Everything else ends at the choice of a league.
void SceneMgr::processMissingLeague(const std::string& code, const JSONNode& params) {
    if (moveSceneType_ == SceneIndex::Leaders || moveSceneType_ == SceneIndex::Schedule) {
        showMessage(serverErrorText(code));
        return;
    }
    if (currentScene() == SceneIndex::OffSeasonMain) {
        Popup::closeAll();
        topScene().UpdateAllData(params, false);
        if (moveSceneType_ != SceneIndex::SelectLeague) return goToOffSeason(kStepsDone, params);
    }
    keepAndMove(SceneIndex::SelectLeague, params);
}

}  // namespace pennant
