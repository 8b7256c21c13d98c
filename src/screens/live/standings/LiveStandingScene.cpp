/*
 * Fills one page per league with its divisions, each a header, the clubs in order of place and a
 * spacer. setUp builds all rows from an answer that it does not keep; what remains is reveals_,
 * which tells the opening timeline how many rows of each list to bring in one by one.
 */
#include "screens/live/standings/LiveStandingScene.h"

#include <fmt/format.h>

#include "layouts/live/league.h"
#include "screens/live/lists/SlotChain.h"
#include "services/Texts.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

namespace Row = layouts::standing_slot_1;

constexpr const char* kHeader = "server/ccbi/Live/standing/standing_slot_hd.ccbi";
constexpr const char* kRow = "server/ccbi/Live/standing/standing_slot_1.ccbi";
constexpr const char* kSpacer = "server/ccbi/Live/standing/standing_slot_empty.ccbi";

/// "Gulls"; the code itself for a club that the game does not know.
std::string nicknameOf(const std::string& teamCode) {
    const Club* club = findClub(teamCode);
    // "Harbor Gulls" gives "Gulls". For a name without a space, rfind returns npos, and adding 1
    // wraps it to 0, so the whole name is kept.
    return club ? club->name.substr(club->name.rfind(' ') + 1) : teamCode;
}

void setStandingTeamSlot(View row, const LiveStandingTeam& club) {
    row.label(Row::kWins).setNumber(club.win);
    row.label(Row::kLosses).setNumber(club.lose);
    row.label(Row::kPct).setText(fmt::format("{:.3f}", club.pct));
    row.label(Row::kBehind).setText(fmt::format("{:.1f}", club.gb));
    row.label(Row::kLastTen).setText(club.lastTen);
    row.label(Row::kStreak).setText(club.streak);
    // The cases are 1 and 2: first place takes 2, second place 1, and so on in turn.
    row.child(Row::kStripe).select(club.no % 2 + 1);
    TeamController::setTeamCodeSprite(row.child(Row::kLogo), club.teamCode, TeamLogoType::XS);
    row.label(Row::kName).setText(nicknameOf(club.teamCode));
}

}  // namespace

void LiveStandingScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiRegularStandingGrid", grid_);
    bind.timeline("ccbChildAniStart", [this] {
        for (const auto& [list, rows] : reveals_) revealSlots(list, rows);
    });
    bind.timeline("ccbNextSlotAni", showNextSlot);
}

void LiveStandingScene::setUp(const JSONNode& answer) {
    checkEvent("reachedStanding");
    const LiveStanding standing(answer);
    for (const View& page : grid_.children()) {
        // reveals_ grows by one entry per page, so it is empty for the first page, which gets
        // league 0, and filled for the next, which gets league 1.
        const LiveStanding::League& league = standing.leagues[!reveals_.empty()];
        const View list = page.child(0, 0);
        applyLeagueByDivision(list, league, "EAST");
        applyLeagueByDivision(list, league, "CENTRAL");
        // Counted before WEST is added, so that division's rows are not among those revealed one
        // by one. Two divisions of five clubs make 14 rows, headers and spacers included.
        reveals_.emplace_back(list, list.childCount());
        applyLeagueByDivision(list, league, "WEST");
        refreshList(list);
    }
    refreshList(grid_);
}

void LiveStandingScene::applyLeagueByDivision(View list, const LiveStanding::League& league, const std::string& code) {
    const auto division = league.find(code);
    // A division without clubs gets no header or spacer either.
    if (division == league.end()) return;
    addRow(list, kHeader).label(0).setText(keywordText(code));
    for (const auto& [no, club] : division->second) setStandingTeamSlot(addRow(list, kRow), club);
    addRow(list, kSpacer);
}

}  // namespace pennant
