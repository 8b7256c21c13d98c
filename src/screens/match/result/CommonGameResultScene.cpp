/*
 * Shows a finished match on two pages and then leads on to the next screen. setUp parses the
 * server's answer into one shared GameResult, which the result page, the rewards and the player
 * level-up screen all read. Starting the result page's timeline also sets off the reward sequence.
 * The box score is built on first request, and OK goes through a possible club level-up before
 * moveNextScene picks the destination.
 */
#include "screens/match/result/CommonGameResultScene.h"

#include <utility>

#include "screens/match/result/ResultPages.h"
#include "services/SoundPlayerUtils.h"
#include "services/Sounds.h"
#include "shell/SceneMgr.h"
#include "shell/TopScene.h"
#include "stage/DefaultTimeline.h"
#include "widget/QorExtRadioButton.h"

namespace pennant {
namespace {

constexpr SoundId kVictory{134};
constexpr SoundId kDefeat{135};

enum Page { kResultPage, kBoxScorePage };

}  // namespace

void CommonGameResultScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiSceneSwitch", pages_);
    bind.button("onClickedOkBtn", &CommonGameResultScene::onClickedOkBtn);
    bind.button("onClickedGameTeamTab", [this](Node* tab) { showBoxScoreOf(boxScore_, tab->tag()); });
}

void CommonGameResultScene::setUp(const JSONNode& answer) {
    result_ = std::make_shared<GameResult>(answer["gameResult"]);
    // get_if gives null when the hand-over holds something other than a MatchStart, and the match
    // then doesn't count as a friend match.
    const auto* start = std::get_if<MatchStart>(&arrival().handOver);
    isFriendMatch_ = start && start->fromFriendList;
    topBar().getTeamOverall(answer);
    SoundPlayerUtils::getInstance()->playMusic();

    const View page = loadInto(pages_.select(kResultPage), "server/ccbi/scene/GameResultScene.ccbi");
    if (!page) return;
    applyGameResult(*this, page, *result_, answer["team"]["teamId"].asInt(topBar().team().teamId));
    // Must come before page.play below: that timeline calls back into rewards_, which by then
    // needs its page, result and reward.
    rewards_.prepare(page, result_, answer);
    const bool isWon = result_->winStatus == "WIN";
    root().member("pCcbiDustBgNode").play("in");
    page.play(isWon ? "win" : "lose");
    playSound(isWon ? kVictory : kDefeat);
}

void CommonGameResultScene::onClickedBottomBtn(int tag) {
    if (tag == kBarResult) pages_.select(kResultPage);
    if (tag == kBarBoxScore) showBoxScore();
}

void CommonGameResultScene::showBoxScore() {
    const View place = pages_.select(kBoxScorePage);
    // The layout is loaded and filled once; later visits only switch the page, so the tab last
    // chosen stays.
    if (boxScore_) return;
    const TeamType myTeamType = topBar().team().teamId == result_->home.team.teamId ? TeamType::Home : TeamType::Away;
    boxScore_ = loadInto(place, "server/ccbi/scene/BoxScoreScene.ccbi");
    applyBoxScore(*this, boxScore_, *result_, myTeamType);
    if (auto* tab = boxScore_.member("pCcbiBtnTab").child(myTeamType).as<QorExtRadioButton>()) tab->activate(false);
}

void CommonGameResultScene::onClickedOkBtn() {
    TopScene& bar = topBar();
    bar.aniStart(kDefaultTimeline);
    bar.SetTopTouchEnable(true);
    // OK is the only way out, so a level-up that the server refuses must not be asked for again and again.
    if (bar.team().maxLv || !bar.team().lvUp || std::exchange(hasAskedForLevelUp_, true)) return moveNextScene();
    bar.checkLevelUp({this, [this] { moveNextScene(); }});
}

void CommonGameResultScene::moveNextScene() {
    SceneMgr& scenes = sceneMgr();
    // A second press while a move is under way is dropped, so the back stack isn't filled twice.
    if (scenes.isMovePending()) return;
    // The order of the cases matters: a friend match returns to the friend list even if players
    // have levelled up, and level-ups come before the return to the league.
    if (isFriendMatch_) {
        scenes.ServerDataSetAndMoveScene(SceneIndex::FriendList);
    } else if (!result_->playerLvUps.empty()) {
        scenes.setVpTest(result_);
        scenes.moveScene(SceneIndex::PlayerLevelUp, true);
    } else if (result_->gameType == "LEAGUE") {
        scenes.ServerDataSetAndMoveScene(SceneIndex::LeagueState);
    } else {
        scenes.backStack.push(SceneIndex::LadderMain, SceneIndex::LadderState);
        scenes.ServerDataSetAndMoveScene(SceneIndex::ManagerRoom);
    }
}

}  // namespace pennant
