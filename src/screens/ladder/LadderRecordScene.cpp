/*
 * Turns one server answer into two match lists, attack and defence, and shows one of them at a
 * time. setUp parses the answer into record_ and opens a tab through showTab, whose grid it hands
 * to the staged reveal; the tab buttons call the same showTab later. Rows are built from record_
 * when a tab is first shown, so record_ has to be filled before showTab runs.
 */
#include "screens/ladder/LadderRecordScene.h"

#include <cstdlib>
#include <utility>

#include "layouts/ladder/lists.h"
#include "screens/ladder/CommonLadderController.h"
#include "services/QorUtils.h"
#include "shell/TopScene.h"
#include "widget/QorExtRadioButton.h"
#include "widget/TeamController.h"

namespace pennant {

namespace {

namespace Row = layouts::LadderRecordSlot_02;

void applyRecordInfo(View row, const TeamRecoredInfo& match, bool isStriped, bool isDefence) {
    using namespace CommonLadderController;
    const MatchTeamInfo& club = match.matchTeam;
    row.child(Row::kStripe).setVisible(isStriped);
    row.label(Row::kDate).setText(match.dateStr);
    applyTier(row.child(Row::kTier), club.ladderGradeCode, club.subGrade);
    TeamController::setTeamCodeSprite(row.child(Row::kLogo), club.teamCode, TeamLogoType::XS);
    TeamController::setTeamNationSprite(row.child(Row::kFlag), club.country);
    row.label(Row::kName).setText(club.teamName);

    // The challenger's runs stand on the right.
    const bool isBehind = match.myScore < match.otherScore;
    // The flag belongs to the first number passed. With 3 runs for the club and 5 for the other, a
    // defence passes 3, 5, true and an attack passes 5, 3, false.
    if (isDefence) {
        applyScore(row.child(Row::kScore), match.myScore, match.otherScore, isBehind);
    } else {
        applyScore(row.child(Row::kScore), match.otherScore, match.myScore, !isBehind);
    }

    const char* outcome = match.myScore > match.otherScore ? "WIN" : "LOSE";
    row.child(Row::kOutcome).select(outcome);
    // The points lose their sign here, since the case selected by the score already tells a gain
    // from a loss. Widening before abs keeps even the lowest 32-bit value representable.
    row.child(Row::kPoints).select(outcome).label(0).setNumber(std::abs(std::int64_t{match.deltaPoint}));
}

}  // namespace

void LadderRecordScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiTabBtn", tabs_);
    bind.member("ccbiWinCnt", wins_);
    bind.member("ccbiLoseCnt", losses_);
    bind.member("ccbiRecordTab", listSwitch_);
    bind.member("ccbiRecordLatest", attackGrid_);
    bind.member("ccbiRecordDefence", defenceGrid_);
    bind.button("onClickedRecordTab", [this](Node* tab) { showTab(tab->tag()); });
    bind.timeline("ccbNextSlotOnCallback", [this] { reveal_.showNext(); });
}

void LadderRecordScene::setUp(const JSONNode& answer) {
    showLadderTabs();
    record_ = LadderRecordInfo(answer);
    const LadderTeam team = record_.ladderTeam.value_or(LadderTeam());
    wins_.setText(QorUtils::MakeComma(team.winCnt));
    losses_.setText(QorUtils::MakeComma(team.loseCnt));

    // Reading the flag also clears it, so a request to open on the defence list holds for one
    // visit.
    const RecordTab tab = std::exchange(topBar().ladder.recordTab, false) ? kDefence : kAttack;
    if (auto* button = tabs_.child(tab).as<QorExtRadioButton>()) button->setSelected(true);
    reveal_.start(showTab(tab));
}

View LadderRecordScene::showTab(int tab) {
    const bool isDefence = tab != kAttack;
    const std::vector<TeamRecoredInfo>& matches = isDefence ? record_.defGames : record_.atkGames;
    const View grid = isDefence ? defenceGrid_ : attackGrid_;
    // This runs before the early return below, because a list that is already built still has to
    // be switched to.
    listSwitch_.select(matches.empty() ? kNoMatches : tab);
    if (grid.childCount() > 0) return grid;

    for (const TeamRecoredInfo& match : matches) {
        // Counted before the row is added: the first row sees 0 and is striped, the second sees 1
        // and is not.
        const bool isStriped = grid.childCount() % 2 == 0;
        applyRecordInfo(addRow(grid, "server/ccbi/ui_ladder/LadderRecordSlot_02.ccbi"), match, isStriped, isDefence);
    }
    refreshList(grid);
    return grid;
}

}  // namespace pennant
