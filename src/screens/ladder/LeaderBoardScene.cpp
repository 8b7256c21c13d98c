/*
 * Shows ranked clubs on one board per grade, for three ranking types that share the same board
 * views. A tab goes through changeRankingType and the grade popup straight to chooseBoard, which
 * either shows a loaded board again or fetches it; processOther then stores the answer and
 * changeLadderGradeStr redraws. type_ and gradeIndex_ are set before the request, and the later
 * steps read them to know what the answer is for. loadedBoards_ records which boards hold rows of
 * the present type. The user's own row is pinned apart from the list, and fitBoard gives the list
 * the room that is left.
 */
#include "screens/ladder/LeaderBoardScene.h"

#include "api/GameApi.h"
#include "layouts/ladder/lists.h"
#include "model/MyTeam.h"
#include "screens/ladder/LeaderBoardPopup.h"
#include "services/GameContext.h"
#include "services/QorUtils.h"
#include "shell/SceneMgr.h"
#include "shell/TopScene.h"
#include "widget/LadderGradeInfo.h"
#include "widget/QorExtRadioButton.h"
#include "widget/TeamController.h"

namespace pennant {

namespace {

using namespace LadderGradeInfo;

namespace Row = layouts::LadderRankSlot_02;
enum Heading { kRankHeading = 1, kSeasonHeading };

// Grade boards take the indices from 0 up to kGradeCount - 1, so the next one is free for the case
// without clubs.
constexpr int kEmptyBoard = kGradeCount;
/// The winners have only this one.
constexpr int kWinnersBoard = 0;

}  // namespace

void LeaderBoardScene::declareBindings(Bindings& bind) {
    bind.member("ccbiLeaderBoardTier", tierSwitch_);
    bind.member("pCcbiMyPlayerNode", ownRow_);
    bind.member("ccbiLeaderBoardSwitch", boardSwitch_);
    bind.member("pCcbiBtnOthers", othersButton_);
    bind.member("pCcbiRankSeasonSwitch", seasonSwitch_);
    bind.member("pCcbiBtnLadderType", typeTabs_);
    bind.member("pCcbiBtnCurrentDisableNode", currentDisabled_);
    bind.button("onClickedOtherBtn", [this] {
        openPopup<LeaderBoardPopup>(ownTeam_.ladderGroupCode,
                                    Callback<void(int)>{this, &LeaderBoardScene::chooseBoard});
    });
    // The tag is the club's id, which applyTeamInfo puts on the button.
    bind.button("onClickedTeamBtn", [](Node* button) { sceneMgr().visitTeam(button->tag()); });
    bind.button("onClickedCurrentSeason", [this] { changeRankingType(RankingType::Current, ownGradeIndex()); });
    bind.button("onClickedPrevSeason", [this] { changeRankingType(RankingType::Previous, kTopGrade); });
    bind.button("onClickedWinner", [this] { changeRankingType(RankingType::Winners, kWinnersBoard); });
    bind.timeline("ccbNextSlotOnCallback", [this] { reveal_.showNext(); });
    bind.timeline("ccbClippingOffCallback", &LeaderBoardScene::fitBoard);
}

void LeaderBoardScene::setUp(const JSONNode& answer) {
    showLadderTabs();
    GameContext::getInstance()->otherFranchiseList = nullptr;
    const LeaderBoardsInfo info(answer);
    ownTeam_ = info.ladderTeam.value_or(LadderTeam());
    clubs_ = listOf<LadderTeam>(answer["topTeams"]);
    gradeIndex_ = ownGradeIndex();

    const bool isPlaying = topBar().ladder.playMode;
    // Has to be settled before applyTeamInfo and showBoard below, which read type_ to choose the
    // number shown and to filter the clubs.
    type_ = isPlaying ? RankingType::Current : RankingType::Previous;
    if (auto* tab = typeTabs_.child(type_).as<QorExtRadioButton>()) tab->setSelected(true);
    typeTabs_.child(RankingType::Current).setVisible(isPlaying);
    currentDisabled_.setVisible(!isPlaying);

    seasonSwitch_.select(kRankHeading);
    tierSwitch_.select(getChangeGrade(ownTeam_.ladderGradeCode));
    // The row is filled while hidden; the callback given to the reveal below shows it at the end.
    applyTeamInfo(ownRow_.hide(), ownTeam_, true);
    ownRow_.parent().setVisible(info.ladderTeam.has_value());
    showBoard();
    reveal_.start(scrollView().child(0), {this, [this] { ownRow_.show().play("MyRank"); }});
}

int LeaderBoardScene::ownGradeIndex() const {
    return getLadderGradeIndex(ownTeam_.ladderGradeCode);
}

void LeaderBoardScene::changeRankingType(RankingType type, int gradeIndex) {
    // Pressing the tab that is already open keeps its boards and sends no request.
    if (type == type_) return;
    type_ = type;
    // The types draw into the same boards, so without this a grade loaded for one season would
    // show its old rows under the other.
    loadedBoards_.clear();
    seasonSwitch_.select(type == RankingType::Winners ? kSeasonHeading : kRankHeading);
    chooseBoard(gradeIndex);
}

void LeaderBoardScene::chooseBoard(int gradeIndex) {
    const ApiCallback callback{this, &LeaderBoardScene::processOther};
    if (type_ == RankingType::Winners) {
        // The winners have no grades, so the index passed in is not used, and the list is fetched
        // on each call.
        gradeIndex_ = kWinnersBoard;
        GameApi::getWinnerLeaderBoards(ownTeam_.ladderGroupCode, callback);
        return;
    }
    gradeIndex_ = gradeIndex;
    // A board that still holds its rows is shown again without a request; clubs_ may by then
    // belong to another grade, but showBoard does not read it for a loaded board.
    if (loadedBoards_.contains(gradeIndex)) return changeLadderGradeStr();
    const auto fetch =
        type_ == RankingType::Current ? GameApi::getOtherLeaderBoards : GameApi::getPrevOtherLeaderBoards;
    fetch(getLadderGradeStr(ownTeam_.ladderGroupCode, gradeIndex), callback);
}

void LeaderBoardScene::processOther(const JSONNode& answer) {
    const bool isWinners = type_ == RankingType::Winners;
    clubs_ = listOf<LadderTeam>(answer[isWinners ? "winners" : "topTeams"]);
    othersButton_.setEnabled(!isWinners);
    changeLadderGradeStr();
}

void LeaderBoardScene::changeLadderGradeStr() {
    const bool isWinners = type_ == RankingType::Winners;
    tierSwitch_.select(isWinners ? "WINNERS" : getLadderGradeStrByIndex(ownTeam_.ladderGroupCode, gradeIndex_));
    // The pinned row belongs to the user's own grade in the current season. Its visibility is set
    // before fitBoard, which takes the row's height off the list only while it shows.
    ownRow_.parent().setVisible(type_ == RankingType::Current && gradeIndex_ == ownGradeIndex());
    showBoard();
    fitBoard();
}

void LeaderBoardScene::showBoard() {
    const View grid = boardSwitch_.select(gradeIndex_).child(0, 0);
    // insert reports true only for a board not yet in the set, so rows are built once per type and
    // grade. Clearing the grid first removes rows left by another ranking type.
    if (loadedBoards_.insert(gradeIndex_).second) {
        grid.removeAllChildren();
        for (const LadderTeam& club : clubs_) {
            // An answer may hold clubs of other grades, which are skipped here; winners are listed
            // whatever their grade.
            if (type_ != RankingType::Winners && getLadderGradeIndex(club.ladderGradeCode) != gradeIndex_) continue;
            const bool isPlain = grid.childCount() % 2 == 0;
            applyTeamInfo(addRow(grid, "server/ccbi/ui_ladder/LadderRankSlot_02.ccbi"), club, isPlain);
        }
        refreshList(grid);
    }
    // Checked on each call, since a board that was loaded and found empty comes back here without
    // being rebuilt. gradeIndex_ stays as it is, so scrollView still finds the grade's own board.
    if (grid.childCount() == 0) boardSwitch_.select(kEmptyBoard);
}

void LeaderBoardScene::applyTeamInfo(View row, const LadderTeam& club, bool isPlain) const {
    using QorUtils::MakeComma;
    // In the winners' list the first column holds the season that was won instead of a rank.
    row.label(Row::kRank).setText(MakeComma(type_ == RankingType::Winners ? club.seasonNo : club.rank));
    TeamController::setTeamCodeSprite(row.child(Row::kLogo), club.teamCode, TeamLogoType::XS);
    TeamController::setTeamNationSprite(row.child(Row::kFlag), club.country);
    row.child(Row::kName).select(club.teamId == ownTeam_.teamId ? "myTeam" : "0").label(0).setText(club.teamName);
    row.label(Row::kWins).setText(MakeComma(club.winCnt));
    row.label(Row::kLosses).setText(MakeComma(club.loseCnt));
    row.label(Row::kPoints).setText(MakeComma(club.point));
    row.child(Row::kStripe).setVisible(!isPlain);
    // The user's own club cannot be pressed; for the others the tag carries the id to the team
    // button's handler.
    row.child(Row::kButton).setTouchEnabled(club.teamId != topBar().team().teamId).button().setTag(club.teamId);
}

View LeaderBoardScene::scrollView() const {
    return boardSwitch_.child(gradeIndex_, 0);
}

void LeaderBoardScene::fitBoard() {
    const View pinned = ownRow_.parent();
    const Size room = boardSwitch_.size();
    // In a room 600 high, a pinned row of 80 leaves 520 for the list; once that row is hidden, the
    // list gets all 600.
    scrollView().setSize({room.width, room.height - (pinned.isVisible() ? pinned.size().height : 0)});
    refreshList(scrollView().child(0));
}

}  // namespace pennant
