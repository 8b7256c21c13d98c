/*
 * Shows a season as a grid with a cell for each day and lets the cells appear in a cascade. setUp
 * fills the header and the grid, hides the cells that take part and blocks touches. From then on
 * each animation event calls nextSlotOnAni, which shows the cells that the cascade names, until it
 * names none and the block is lifted.
 */
#include "screens/club/schedule/ScheduleScene.h"

#include <algorithm>

#include "base/Json.h"
#include "layouts/club/schedule.h"
#include "model/League.h"
#include "screens/club/schedule/Schedule.h"
#include "services/QorUtils.h"
#include "widget/QorGridLayer.h"

namespace pennant {
namespace {

constexpr const char* kCellLayout = "server/ccbi/schedule/ScheduleSlot_01.ccbi";

namespace Header = layouts::ScheduleScene;
namespace Cell = layouts::ScheduleSlot_01;
/// A fixture's own children, alike in every case of a day with a game.
namespace Fixture = layouts::Fixture;

// A team that is not in the list gets an empty name.
std::string nameOf(const LeagueTeamList& list, int teamId) {
    const auto found = std::ranges::find(list.teams, teamId, &LeagueTeam::teamId);
    return found == list.teams.end() ? "" : found->teamName;
}

void applyScore(View side, int runs, int runsAgainst) {
    side.select(runs > runsAgainst ? "win" : "lose").label(0).setNumber(runs);
}

// The status doubles as the name of the switch's case. Only the two cases with a game have the
// children filled in below, so any other status stops after the select.
void setScheduleType(View cell, const Schedule& game, const LeagueTeamList& teams, int nextDay) {
    const View shown = cell.child(Cell::kStatus).select(game.status);
    const bool isFinished = game.status == "FINISHED";
    if (!isFinished && game.status != "READY") return;
    shown.child(Fixture::kVenue).select(game.isAtHome() ? "HOME" : "AWAY");
    shown.child(Fixture::kInterleague).setVisible(game.isInterleague());
    shown.label(Fixture::kOpponent).setText(nameOf(teams, game.opponentId()));
    if (isFinished) {
        applyScore(shown.child(Cell::kScore, Cell::kAway), game.awayScore, game.homeScore);
        applyScore(shown.child(Cell::kScore, Cell::kHome), game.homeScore, game.awayScore);
        shown.child(Cell::kResult).select(game.isWon() ? "WIN" : "LOSE");
    } else {
        // Only a game still to be played has this mark, and it shows on the league's next day
        // alone.
        shown.child(Cell::kNextMark).setVisible(game.dayNo == nextDay);
    }
}

}  // namespace

void ScheduleScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiScheduleGrid", grid_);
    bind.member("pCcbiNoGames", emptyNotice_);
    bind.member("pCcbiLeagueGradeSwitch", grade_);
    bind.member("pCcbiMatchNode", round_);
    // All three events take the same step, so an additional one merely brings the cascade forward.
    bind.button("onClickedGiveUp", &ScheduleScene::nextSlotOnAni);
    bind.timeline("ccbOpenAnimCallback", &ScheduleScene::nextSlotOnAni);
    bind.timeline("ccbNextSlotAnimCallback", &ScheduleScene::nextSlotOnAni);
}

void ScheduleScene::setUp(const JSONNode& answer) {
    bottomBar().setContext(bottomBar().getBottomPlag());
    const League league(answer["league"]);
    const GradeInfo grade(answer["league"]["leagueGradeInfo"]);
    grade_.select(grade.leagueGrade);
    round_.label(Header::kRound).setText(QorUtils::outOf(league.nextRoundNo, grade.maxRoundNo));
    applySchedule(answer, league.nextDayNo);
    // Comes after applySchedule has built the cascade; nextSlotOnAni lifts it.
    cascadeBlock_.block();
}

void ScheduleScene::applySchedule(const JSONNode& answer, int nextDay) {
    const ScheduleList games(answer["games"]);
    const LeagueTeamList teams(answer["teams"]);
    // Counts on days numbered from 1 without gaps, since it goes only as far as the number of
    // games. A day missing on the way, such as 2 among 1, 3 and 4, still gets a cell, with nothing
    // but its number.
    for (int day = 1; day <= std::ssize(games.byDay); ++day) {
        const View cell = addRow(grid_, kCellLayout);
        cell.label(Cell::kDay).setNumber(day);
        const auto game = games.byDay.find(day);
        if (game != games.byDay.end()) setScheduleType(cell, game->second, teams, nextDay);
    }
    refreshList(grid_);
    emptyNotice_.setVisible(games.byDay.empty());

    // Needs the filled grid, as the number of cells is its child count. If the node is no grid,
    // the cascade stays empty, nothing is hidden and the first step lifts the block.
    if (const auto* grid = grid_.as<QorGridLayer>()) cascade_ = ScheduleCascade(grid_.childCount(), grid->getCol());
    // Cells past cellCount() stay visible, because no step will ever show them.
    for (int index = 0; index < cascade_.cellCount(); ++index) grid_.at(index).hide();
}

void ScheduleScene::nextSlotOnAni() {
    const std::vector<int> cells = cascade_.step();
    for (const int index : cells) grid_.at(index).show().play("in");
    // The block goes one event after the last cell has started, not with it.
    if (cells.empty()) cascadeBlock_.lift();
}

}  // namespace pennant
