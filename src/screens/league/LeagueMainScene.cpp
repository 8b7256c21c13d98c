/*
 * Runs the lobby between two matches: setUp reads the next match or rest day, onOpened reveals the
 * standings, and endCheckAni follows with the match animation and at most one tutorial or offer.
 * The start button goes to the match, or on a rest day asks the server to rest the league. From
 * then on processRest takes the answers and pollAfterDelay asks again until the league is done, an
 * answer holds no league, or an error comes back. isWaiting_ ties the busy indicator to the first
 * of these answers.
 */
#include "screens/league/LeagueMainScene.h"

#include "api/GameApi.h"
#include "base/Msg.h"
#include "model/GameLoadingInfo.h"
#include "model/MyFranchiseList.h"
#include "screens/options/LeagueLoadingPopup.h"
#include "services/GameContext.h"
#include "services/QorUtils.h"
#include "services/Texts.h"
#include "shell/MessageBox.h"
#include "shell/Openers.h"
#include "shell/SceneMgr.h"
#include "shell/TopScene.h"
#include "shell/TutorialController.h"

namespace pennant {
namespace {

constexpr TextId kPitcherMustRest{70};
constexpr TextId kReviewOffer{829};
constexpr TextId kAccountLinkOffer = packagingText(20);
constexpr int kLeagueHelp = 0;

void onClickedTeamBtn(Node* button) {
    sceneMgr().visitTeam(button->tag(), SceneIndex::OtherTeamLeagueRoster);
}

/// Whether a tutorial has the screen, so that no offer is made.
bool checkTutorials(int leagueGrade) {
    using namespace TutorialController;
    if (checkTutorial(kTutorialLeague)) return true;
    // Grade 20 returns true whether or not the tutorial starts, so a rookie league never reaches
    // the offers.
    if (leagueGrade == kGradeRookie) {
        checkTutorial(kTutorialLadderUnlocked);
        return true;
    }
    // Grade 60 with the dual roster tutorial at its first step goes on to start it; any other
    // grade or step returns false and leaves room for an offer.
    if (leagueGrade != kGradeAAA || getTutorialStep(kTutorialDualRoster) != kFirstStep) return false;
    checkTutorial(kTutorialDualRoster);
    return true;
}

}  // namespace

void LeagueMainScene::declareBindings(Bindings& bind) {
    StandingsScene::declareBindings(bind);
    bind.member("pCcbiLeagueStatusSwitch", statusSwitch_);
    matchUp_.declareBindings(bind, "Pitcher");
    bind.member("ccbiMatchLabel1", roundLabels_);
    bind.member("ccbiMatchLabel2", roundLabels_);
    bind.button("onClickedStartBtn", &LeagueMainScene::onClickedStartBtn);
    bind.button("onClickedTeamBtn", onClickedTeamBtn);
    bind.timeline("ccbEndPlayCallback", [this] { root().play("play"); });
    bindHelp(kLeagueHelp);
}

void LeagueMainScene::setUp(const JSONNode& answer) {
    topBar().setFeedCnt(answer);
    bottomBar().setContext(kLeagueContext);
    GameContext::getInstance()->otherFranchiseList = std::make_shared<MyFranchiseList>();

    const League league(answer["league"]);
    next_ = LeagueMainInfo(answer["mainInfo"]);
    showReviewPopup_ = answer["showReviewPopup"].asBool();
    showVoskPopup_ = answer["showVoskPopup"].asBool();

    // The second argument is false only when round 1 is next. This method does not set grade_ or
    // team_ itself, and the lines below read both.
    showStandings(answer, league.nextRoundNo != 1);
    for (const View& label : roundLabels_) label.setText(fmt::format("{} / {}", league.nextRoundNo, grade_.maxRoundNo));
    statusSwitch_.select(next_.restDay);
    matchUp_.show(next_.game, team_.teamId);
}

void LeagueMainScene::onOpened() {
    playOpening();
    revealStandings({this, &LeagueMainScene::endCheckAni});
    if (!next_.restDay) matchUp_.animFranchise();
}

// A rest day stops here, before tutorials and offers. Otherwise a tutorial comes first, then the
// review, then the account link: with both flags set, only the review is offered.
void LeagueMainScene::endCheckAni() {
    if (next_.restDay) return;
    matchUp_.animBackEffect();
    root().playWith("play", {.keepOtherProperties = true});
    if (checkTutorials(team_.leagueGrade)) return;
    if (showReviewPopup_) {
        askYesNo(text(kReviewOffer), {this, [this] { GameApi::getReview({this, &LeagueMainScene::processReview}); }});
    } else if (showVoskPopup_) {
        askYesNo(text(kAccountLinkOffer, QorUtils::MakeComma(GameContext::getInstance()->accountLinkReward)),
                 {this, [] { openers().linkAccount(); }});
    }
}

void LeagueMainScene::processReview(const JSONNode& answer) {
    topBar().UpdateAllData(answer, true);
    if (answer.has("reviewUrl")) QorUtils::openURL(answer["reviewUrl"].asText());
}

void LeagueMainScene::onClickedStartBtn() {
    if (next_.restDay) {
        // The wait lasts until the league begins its rest day; the busy indicator covers it.
        if (isWaiting_) return;
        isWaiting_ = true;
        beginWait();
        // False means that the request was not sent; no answer will come to end the wait, so it is
        // ended here and the button works again.
        if (!GameApi::restLeague({this, &LeagueMainScene::processRest, &LeagueMainScene::processRestError})) {
            endRestWait();
        }
        return;
    }
    const TeamPlayer* starter = next_.game ? next_.game->sideOf(team_.teamId).pitcher.get() : nullptr;
    // A starter with spState 2 brings up the message; with 0, or with no match or no pitcher
    // given, the game loads.
    if (starter && starter->spState > 0) {
        showMessage(text(kPitcherMustRest));
    } else {
        sceneMgr().ServerDataSetAndMoveScene(SceneIndex::GameLoading);
    }
}

void LeagueMainScene::processRest(const JSONNode& answer) {
    // The first answer ends the start button's wait, whatever it holds, so that none is left open.
    endRestWait();
    // With a checkDelay of 3, the next poll comes after 3 seconds; a value that cannot be read
    // keeps the former delay. The popup is looked for first because each poll can land here, and a
    // second one would stack on it.
    if (answer.has("checkDelay")) {
        checkDelay_ = answer["checkDelay"].asInt(checkDelay_);
        if (!Popup::findOpen<LeagueLoadingPopup>()) openers().leagueLoadingPopup(GameTip(answer).text);
        return pollAfterDelay();
    }
    const std::string status = answer["league"]["status"].asText();
    const bool isOver = status == "DONE" || status == "REST_DONE";
    // A league that does not yet say it is done is still moving on; an answer without one ends the wait.
    if (answer["league"].isObject() && !isOver) return pollAfterDelay();
    // Reached when the league is done or the answer holds no league; in the latter case the popup
    // closes and the lobby stays.
    Popup::closeFirst<LeagueLoadingPopup>();
    if (isOver) sceneMgr().ServerDataSetAndMoveScene(SceneIndex::LeagueState);
}

// No new poll is set, so an error ends the polling, and a new tap on the start button can begin
// again.
bool LeagueMainScene::processRestError(const std::string&, const JSONNode&) {
    endRestWait();
    Popup::closeFirst<LeagueLoadingPopup>();
    return false;
}

// Tests and clears the flag in one step, so that the one beginWait gets one endWait, though every
// poll's answer and error comes through here.
void LeagueMainScene::endRestWait() {
    if (std::exchange(isWaiting_, false)) endWait();
}

// A poll that could not be sent schedules itself again after the same delay; otherwise the chain
// would break with the loading popup still open.
void LeagueMainScene::pollAfterDelay() {
    const auto poll = [this] {
        if (!GameApi::getCurrentLeague({this, &LeagueMainScene::processRest, &LeagueMainScene::processRestError})) {
            pollAfterDelay();
        }
    };
    after(static_cast<float>(checkDelay_), poll, "poll");
}

}  // namespace pennant
