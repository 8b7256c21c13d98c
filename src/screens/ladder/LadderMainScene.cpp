/*
 * Fills the club's ladder page, which has two states: match-ups while the season runs, and the
 * reward once the mode is REWARD. setUp keeps the answer in ladder_, team_ and grade_, on which
 * the later handlers rely. A tap on a match-up stores its index, and the start button sends that
 * club's id. The prepared match then leads to the loading scene, by way of the pitchers' popup if
 * the answer has a gameInfo. In the reward state the OK button claims the reward, and the scene
 * moves to LadderState after it has been shown.
 */
#include "screens/ladder/LadderMainScene.h"

#include <algorithm>

#include "api/GameApi.h"
#include "layouts/ladder/main.h"
#include "model/MyTeam.h"
#include "screens/ladder/CommonLadderController.h"
#include "screens/ladder/LadderPitcherPopup.h"
#include "screens/ladder/LadderRewardListPopup.h"
#include "services/QorUtils.h"
#include "services/Texts.h"
#include "shell/MessageBox.h"
#include "shell/Openers.h"
#include "shell/SceneMgr.h"
#include "shell/TopScene.h"
#include "shell/TutorialController.h"
#include "widget/LadderGradeInfo.h"
#include "widget/QorExtRadioButton.h"
#include "widget/TeamController.h"

namespace pennant {

namespace {

namespace MatchUp = layouts::ladder_match_ups;
/// The tag that a played match-up's score bar takes, clear of its look's own.
constexpr int kScoreBar = 100;
namespace ScoreBar = layouts::ui_ladder_score_bar_01;
namespace Main = layouts::LadderMainScene;
namespace Tile = layouts::ladder_result;
namespace TileCase = layouts::RewardTile;

constexpr TextId kPlayDespiteInjury{710};
constexpr int kLadderHelp = 1;

// Gives null for other types, and showMatchUp then loads no decoration.
const char* decorationLayout(const std::string& type) {
    if (type == "RANK1") return "server/ccbi/ui_ladder/Ladder_champ_01.ccbi";
    return type == "DEFAULT" ? "server/ccbi/ui_ladder/Ladder_champ_02.ccbi" : nullptr;
}

}  // namespace

void LadderMainScene::declareBindings(Bindings& bind) {
    bind.member("ccbiSeasonYear", year_);
    bind.member("ccbiSeasonWeeks", seasonNo_);
    bind.member("ccbiDaysLeft1", daysLeft1_);
    bind.member("ccbiDaysLeft2", daysLeft2_);
    bind.member("ccbiLeagueClass", leagueClass_);
    bind.member("pCcbiLadderNode", gradePanel_);
    bind.member("pCcbiRankLabel", rank_);
    bind.member("ccbiRatingPoint", ratingPoint_);
    bind.member("ccbiWinningStart", winningStreak_);
    bind.member("ccbiBattlePoint", battlePoint_);
    bind.member("ccbiLadderMainSwitch", mainSwitch_);
    bind.member("ccbiEmptySwitch", emptySwitch_);
    bind.member("ccbiMatchupPriority", matchUpMenu_);
    bind.member("ccbiNextSeasonStartTier", nextSeasonTier_);
    bind.member("ccbiSeasonRewardGrid", rewardGrid_);
    // The tag is an index into the sorted match-ups, or -1 on a played one, which
    // onClickedStartBtn turns down.
    bind.button("onClickedMatchUpBtn", [this](Node* item) { selectedMatchUp_ = item->tag(); });
    bind.button("onClickedStartBtn", [this] { onClickedStartBtn(false); });
    bind.button("onClickedOkBtn", &LadderMainScene::onClickedOkBtn);
    bind.button("onClickedRewardList", [this] {
        GameApi::getLadderRewardList(grade_.ladderGroupCode, {this, &LadderMainScene::processRewardList});
    });
    bind.timeline("ccbNextRewardCallback", &LadderMainScene::nextRewardAni);
    bindHelp(kLadderHelp);
    declareOpening(bind);
}

void LadderMainScene::setUp(const JSONNode& answer) {
    ladder_ = Ladder(answer);
    // Sorted before anything is shown, because the menu's positions, the tags and selectedMatchUp_
    // all index this order. Entries with equal listOrder keep the order of the answer.
    std::ranges::stable_sort(ladder_.matchTeams, {}, &MainMatchTeamInfo::listOrder);
    // Without a team or grade the defaults fill the labels. Code that must know whether a team
    // exists asks ladder_.ladderTeam instead.
    team_ = ladder_.ladderTeam.value_or(LadderTeam());
    grade_ = ladder_.grade.value_or(LadderGrade());

    topBar().ladder.playMode = !isSeasonOver();
    topBar().setFeedCnt(answer);
    bottomBar().setContext(isSeasonOver() ? kLadderRewardContext : kLadderContext);
    bottomBar().applyBadge(kBarLadderRecord, ladder_.existNoti);

    CommonLadderController::applyLadderTitle(ladder_.seasonInfo, year_, seasonNo_, daysLeft1_, daysLeft2_);
    daysLeft1_.setVisible(!isSeasonOver());
    daysLeft2_.setVisible(!isSeasonOver());
    leagueClass_.select(grade_.ladderGroupCode);
    ratingPoint_.setText(QorUtils::MakeComma(team_.point));
    winningStreak_.setNumber(team_.contWinCnt);
    battlePoint_.setText(QorUtils::MakeComma(topBar().team().bp));
    rank_.setVisible(showsRank(team_.ladderGradeCode)).setText(QorUtils::getLocalizeRank(team_.rank));

    mainSwitch_.select(ladder_.mode);
    // What follows is for a finished season only. The next tier and the reward are each optional,
    // so either can be left out.
    if (!isSeasonOver()) return showMatchUps();
    if (ladder_.nextSeasonGrade) applyRewardTier(*ladder_.nextSeasonGrade);
    if (ladder_.reward) applyRewardItem(*ladder_.reward);
}

void LadderMainScene::showMatchUps() {
    const MainMatchTeamList& matchUps = ladder_.matchTeams;
    bottomBar().setActionVisible(!matchUps.empty());
    emptySwitch_.select(matchUps.empty() ? "EMPTY" : "DISCOVER");
    if (matchUps.empty()) return;

    // The opening hides this parent of the menu and later plays it in, so it is kept here.
    slotNode_ = matchUpMenu_.parent();
    for (int index = 0; index < matchUpMenu_.childCount(); ++index) {
        const View item = matchUpMenu_.at(index).setVisible(index < std::ssize(matchUps));
        auto* button = item.as<QorExtRadioButton>();
        if (!button || !item.isVisible()) continue;

        const MainMatchTeamInfo& matchUp = matchUps[index];
        // The first unplayed match-up is preselected. If the first of three is played, button 0
        // gets the tag -1, button 1 is selected, and button 2 just gets the tag 2. An index chosen
        // earlier is not replaced.
        if (!matchUp.played && selectedMatchUp_ < 0) selectedMatchUp_ = index;
        button->setTag(matchUp.played ? -1 : index);
        button->setExclusive(!matchUp.played);
        button->setSelected(index == selectedMatchUp_);
        // A button's children are its different looks, and each is filled alike so that the
        // content is right whichever one shows.
        for (const View& look : item.children()) showMatchUp(look, matchUp);
    }
}

void LadderMainScene::showMatchUp(View look, const MainMatchTeamInfo& matchUp) {
    const MatchTeamInfo& club = matchUp.matchTeam;
    CommonLadderController::applyTier(look.child(MatchUp::kTier), club.ladderGradeCode, club.subGrade);
    TeamController::setTeamCodeSprite(look.child(MatchUp::kLogo), club.teamCode, TeamLogoType::XS);
    TeamController::setTeamNationSprite(look.child(MatchUp::kFlag), club.country);
    look.label(MatchUp::kName).setText(club.teamName);
    // Points and their caption show only before the match; afterwards the score bar is loaded into
    // the look.
    look.label(MatchUp::kPoints).setText(QorUtils::MakeComma(club.point)).setVisible(!matchUp.played);
    look.child(MatchUp::kPointsCaption).setVisible(!matchUp.played);
    if (const char* layout = decorationLayout(matchUp.ladderDecoType))
        loadInto(look.child(MatchUp::kDecoration), layout);
    if (!matchUp.played) return;

    const bool isLost = matchUp.myScore < matchUp.otherScore;
    const View bar = loadInto(look, "server/ccbi/ui_ladder/ui_ladder_score_bar_01.ccbi").setTag(kScoreBar);
    // The opponent's runs stand on the left and the user's own on the right. Own 2 against 5 shows
    // 5 and 2 with LOSE; equal scores do not count as lost and select WIN.
    CommonLadderController::applyScore(bar.child(ScoreBar::kScore), matchUp.otherScore, matchUp.myScore, !isLost);
    bar.child(ScoreBar::kOutcome).select(isLost ? "LOSE" : "WIN");
}

void LadderMainScene::applyRewardTier(const LeaderNextSeasonGrade& next) {
    CommonLadderController::applyTier(nextSeasonTier_.child(Main::kNextBadge), next.ladderGradeCode, next.subGrade);
    nextSeasonTier_.label(Main::kNextName).setText(LadderGradeInfo::getTierText(next.ladderGradeCode, next.subGrade));
}

void LadderMainScene::applyRewardItem(const Reward& reward) {
    for (const auto& [kind, amount] : seasonRewardItems(reward)) {
        // Each row starts hidden, because nextRewardAni reveals them one after another.
        const View tile =
            addRow(rewardGrid_, "server/ccbi/ui_ladder/ladder_result.ccbi").hide().child(Tile::kKind).select(kind);
        // This relies on the order of the enumerators: kCash and the kinds after it are
        // currencies. An amount of 3 reads "x3" for other kinds, while a currency gets a plus
        // sign.
        const bool isCurrency = kind >= SeasonRewardItem::kCash;
        tile.label(TileCase::kAmount)
            .setText(isCurrency ? "+" + QorUtils::MakeComma(amount) : fmt::format("x{}", amount));
        // seasonRewardItems must list kPlayers only with a playerGetBundle, and kItems only with a
        // bundle that holds at least one item, since both are dereferenced here.
        if (kind == SeasonRewardItem::kPlayers) tile.child(Tile::kPicture).select(reward.playerGetBundle->playerType);
        if (kind == SeasonRewardItem::kItems) {
            replaceImage(tile.child(Tile::kPicture), reward.rewardItemBundle->items.front().imgPath);
        }
    }
    // As many columns as tiles puts them all in one row. The first tile is started here, and the
    // timeline callback brings the others.
    CommonLadderController::centerInOneRow(rewardGrid_, rewardGrid_.childCount());
    nextRewardAni();
}

void LadderMainScene::nextRewardAni() {
    // rewardsShown_ is both the number of tiles revealed and the index of the next. With three
    // tiles the calls reveal 0, 1 and 2, and a fourth does nothing.
    if (rewardsShown_ < rewardGrid_.childCount()) rewardGrid_.at(rewardsShown_++).show().play("get");
}

void LadderMainScene::onClickedStartBtn(bool playForce) {
    // Stops when nothing is selected or the index lies outside the list, so the access below stays
    // in range.
    if (selectedMatchUp_ < 0 || selectedMatchUp_ >= std::ssize(ladder_.matchTeams)) return;
    GameApi::playLadderPrepare(ladder_.matchTeams[selectedMatchUp_].matchTeam.teamId, playForce,
                               {this, &LadderMainScene::processPrepare, &LadderMainScene::processError});
}

void LadderMainScene::processPrepare(const JSONNode& answer) {
    // The ladder would only resume the prepared match, so the way back from it leads to the lobby.
    sceneMgr().backStack.resetToLobby();
    // Kept before either branch, as both end in the loading scene: the popup moves there when it
    // is closed.
    sceneMgr().keptAnswer = answer;
    if (answer.has("gameInfo")) {
        openPopup<LadderPitcherPopup>(GameLoadingInfo(answer["gameInfo"]));
    } else {
        sceneMgr().moveScene(SceneIndex::GameLoading);
    }
}

// Returns true for a code that it has dealt with and false for one left to the caller. An injured
// player leads to a question, and a yes repeats the same request with playForce set.
bool LadderMainScene::processError(const std::string& code, const JSONNode& params) {
    if (code == "NOT_ENOUGH_TICKET") {
        openers().refillPopup(params, RefillType::Ticket);
    } else if (code == "EXIST_INJURY_PLAYER") {
        askYesNo(text(kPlayDespiteInjury), {this, [this] { onClickedStartBtn(true); }});
    } else {
        return false;
    }
    return true;
}

void LadderMainScene::onClickedOkBtn() {
    // Outside the reward state there is nothing to claim.
    if (!isSeasonOver()) return;
    GameApi::receiveLadderReward({this, &LadderMainScene::processReward, &LadderMainScene::processError});
}

void LadderMainScene::processReward(const JSONNode& answer) {
    topBar().UpdateAllData(answer, true);
    // The move waits for the end of the reward chain, so that the user sees the whole reward
    // before the scene changes.
    rewardChain_.showReward(Reward(answer["reward"]),
                            {this, [] { sceneMgr().ServerDataSetAndMoveScene(SceneIndex::LadderState); }});
}

void LadderMainScene::processRewardList(const JSONNode& answer) {
    // A local copy, since the popup takes the table over by move. Without a group or any tiers no
    // popup opens.
    LadderRewardList table(answer);
    if (grade_.ladderGroupCode.empty() || table.tiers.empty()) return;
    openPopup<LadderRewardListPopup>(grade_.ladderGroupCode, std::move(table), ladder_.seasonInfo.no);
}

void LadderMainScene::onClickedBottomBtn(int tag) {
    // Set before the base class handles the tap, which may leave this scene; the flag is raised
    // only when there is news in the record.
    if (tag == kBarLadderRecord && ladder_.existNoti) topBar().ladder.recordTab = true;
    LadderTabScene::onClickedBottomBtn(tag);
}

void LadderMainScene::getTutorialLadderNode() {
    TutorialController::setLadderGradeNode(gradePanel_);
}

}  // namespace pennant
