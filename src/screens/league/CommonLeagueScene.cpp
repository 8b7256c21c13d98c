/*
 * Fills the league tables shared by the screens built on these two classes. showStandings parses
 * the answer, sorts the clubs, splits them into three divisions and the wild-card race, and
 * selects the opening table; a tab press afterwards only switches between tables that are already
 * filled. fillTable either builds all rows at once or, for a very long table, lets the grid ask
 * for rows as needed. revealStandings relies on the opening tab chosen by showStandings, so it has
 * to be called after it.
 */
#include "screens/league/CommonLeagueScene.h"

#include <fmt/format.h>

#include "layouts/league/components.h"
#include "layouts/league/season.h"
#include "screens/league/CommonLeagueController.h"
#include "shell/Presenters.h"
#include "shell/SceneMgr.h"
#include "shell/TopScene.h"
#include "widget/QorExtRadioButton.h"
#include "widget/QorGridLayer.h"

namespace pennant {
namespace {

constexpr const char* kRowLayout = "server/ccbi/ui_league_robby/leagueRobbySlot_02.ccbi";
/// A table longer than any league's is made only as far as it shows.
constexpr std::size_t kMostBuiltRows = 100;

namespace Row = layouts::leagueRobbySlot_02;
/// The wild-card case of the table switch holds a switch of its own.
namespace Tables = layouts::Standings;
enum class WildCardState { Table = 0, NotInThisGrade = 1, NotYet = 2 };

void fillRow(View row, const LeagueTeam& club, int rank, float gamesBehind) {
    const bool isOwnClub = club.teamId == club.ownTeamId;
    row.label(Row::kRank).setNumber(rank);
    showClubName(row.child(Row::kClub), club.teamCode, club.teamName, isOwnClub);
    row.label(Row::kWins).setNumber(club.winCnt);
    row.label(Row::kLosses).setNumber(club.loseCnt);
    row.label(Row::kGamesBehind).setText(fmt::format("{:.1f}", gamesBehind));
    row.child(Row::kOwnClubMark).setVisible(isOwnClub);
    row.find(Row::kTeamButton).setTouchEnabled(club.teamId != topBar().team().teamId).button().setTag(club.teamId);
}

}  // namespace

void CommonLeagueScene::declareBindings(Bindings& bind) {
    // Both names feed one list, so showGrade sets the switches of either name alike.
    bind.member("ccbiMyLeagueGradeSwitch1", gradeSwitches_);
    bind.member("pCcbiLeagueGradeSwitch", gradeSwitches_);
    bind.member("ccbiDivisionTab", divisionTabs_);
    bind.timeline("ccbNextSlotAniCallback", [this] { clubReveal_.showNext(); });
}

void CommonLeagueScene::showGrade(int leagueGrade) {
    for (const View& gradeSwitch : gradeSwitches_) gradeSwitch.select(leagueGrade);
}

void CommonLeagueScene::markDivisionTab(int tab) {
    if (auto* button = divisionTabs_.find(tab).as<QorExtRadioButton>()) button->setSelected(true);
}

void StandingsScene::declareBindings(Bindings& bind) {
    // The base class binds the grade switches, the tabs and the reveal callback; without this call
    // they would stay unbound.
    CommonLeagueScene::declareBindings(bind);
    bind.member("ccbiDivisionTeamSwitch", tableSwitch_);
    bind.member("ccbiWestGrid", grids_[0]);
    bind.member("ccbiCentralGrid", grids_[1]);
    bind.member("ccbiEastGrid", grids_[2]);
    bind.member("ccbiWildcardGrid", grids_[kWildCardTab]);
    bind.button("onClickedDivisionTab", [this](Node* tab) { tableSwitch_.select(tab->tag()); });
}

void StandingsScene::showStandings(const JSONNode& answer, bool hasBegun) {
    using namespace CommonLeagueController;
    team_ = MyTeam(answer["team"]);
    grade_ = LeagueGrades(answer["league"]["leagueGradeInfo"]);
    standings_ = LeagueTeamList(answer["teams"]);
    // Sorting comes before the split because clubsOfDivision copies clubs in the order it finds
    // them, and wildCardTable keeps that order among clubs with equal places.
    sortByTeamRank(standings_.teams);

    showGrade(grade_.leagueGrade);
    for (const char* code : kDivisionCodes) fillTable(divisionTabOf(code), clubsOfDivision(standings_.teams, code));
    const std::vector<LeagueTeam> race = wildCardTable(standings_.teams);
    fillTable(kWildCardTab, race);
    // The table needs both a season under way and at least one club in the race. Failing that, a
    // grade below kGradeHighA gets the note that it has no such race, and other grades the note
    // that it is not yet time.
    tableSwitch_.child(kWildCardTab, Tables::kWildCardSwitch)
        .select(hasBegun && !race.empty()         ? WildCardState::Table
                : team_.leagueGrade < kGradeHighA ? WildCardState::NotInThisGrade
                                                  : WildCardState::NotYet);

    // A club outside the three divisions opens on the last of them.
    const int ownTab = divisionTabOf(getMyDivisionCode(team_));
    markDivisionTab(ownTab);
    openingTab_ = std::min(ownTab, kWildCardTab - 1);
    tableSwitch_.select(openingTab_);
}

void StandingsScene::fillTable(int tab, std::vector<LeagueTeam> clubs) {
    const bool isRace = tab == kWildCardTab;
    auto* grid = grids_[tab].tryAs<QorGridLayer>();
    if (grid && clubs.size() > kMostBuiltRows) {
        // The row callbacks run after this method has returned, so the clubs move into a member
        // that outlives the parameter. A later fill of the same tab replaces the list they read.
        longTables_[tab] = std::move(clubs);
        grid->recycle(static_cast<int>(longTables_[tab].size()),
                      {this, [this, tab] { return addRow(grids_[tab], kRowLayout).node(); }},
                      {this, [this, tab, isRace](Node* row, int index) {
                           const LeagueTeam& club = longTables_[tab][static_cast<std::size_t>(index)];
                           // The grid counts from 0, so index 7 of a race reads 8. Divisions show
                           // the club's own rank, which may be shared or skip numbers.
                           fillRow(row, club, isRace ? index + 1 : club.rank, isRace ? club.wildCardGb : club.gb);
                       }});
        return;
    }
    int position = 0;
    for (const LeagueTeam& club : clubs) {
        // In the race, club.rank is the place within a division, so the position is counted here
        // instead: the first row gets 1, the second 2.
        fillRow(addRow(grids_[tab], kRowLayout), club, isRace ? ++position : club.rank,
                isRace ? club.wildCardGb : club.gb);
    }
    refreshList(grids_[tab]);
}

void StandingsScene::revealStandings(Callback<> onDone) {
    // For an empty table onDone is not called either, so nothing that must happen in every case
    // can depend on it.
    if (grids_[openingTab_].childCount() > 0) clubReveal_.start(grids_[openingTab_], std::move(onDone));
}

}  // namespace pennant
