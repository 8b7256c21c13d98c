/*
 * Fills the cost label and the cells of league games. A game cell has two faces that share the
 * name labels: setSchdule() writes clubs, logos and status, and setStartingPitcher() then replaces
 * the names and hides the rest of the text, so it needs a cell that was filled before.
 */
#include "screens/live/roster/RosterViews.h"

#include "layouts/live/roster.h"
#include "screens/live/roster/LiveRoster.h"
#include "screens/live/schedule/LiveScheduleController.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

using namespace LiveScheduleController;

/// The roster's and the substitution's `<LiveRosterCost>` number their texts alike.
namespace Cost = layouts::LiveRosterCost;
namespace Match = layouts::Live_Roster_Slot_01;

constexpr Color kOverCap{255, 0, 0};

// Ties a side of the match to its views through a member pointer, so one loop serves both clubs.
struct SideTags {
    std::optional<ScheduleTeam> ScheduleMatch::*side;
    Match::Tags name, logo, score;
};
constexpr SideTags kSides[] = {{&ScheduleMatch::away, Match::kAwayName, Match::kAwayLogo, Match::kAwayScore},
                               {&ScheduleMatch::home, Match::kHomeName, Match::kHomeLogo, Match::kHomeScore}};

// These four belong to the game face only; the logos stay visible on both.
void setScoreVisible(View cell, bool visible) {
    for (const Match::Tags tag : {Match::kStatus, Match::kTimeZone, Match::kAwayScore, Match::kHomeScore})
        cell.child(tag).setVisible(visible);
}

}  // namespace

void applyMyRosterCost(View label, const LiveRoster& roster) {
    const int cost = roster.getMyRosterCost();
    // Only a cost above the cap is red: 100 of 100 stays white, 101 turns red.
    label.label(Cost::kCost).setNumber(cost).setColor(cost > roster.maxCost ? kOverCap : kWhite);
    label.label(Cost::kCap).setText("/" + std::to_string(roster.maxCost));
}

void setSchdule(View cell, const ScheduleMatch& match) {
    for (const SideTags& tags : kSides) {
        const auto& side = match.*tags.side;
        if (!side) continue;
        cell.label(tags.name).setText(side->teamCode);
        // The score is emptied unless the game is final, so a reused cell shows no old result.
        cell.label(tags.score).setText(isFinal(match.status) ? std::to_string(side->score) : "");
        TeamController::setTeamCodeSprite(cell.child(tags.logo), side->teamCode, TeamLogoType::XS);
    }
    const bool isAhead = isTime(match.status);
    cell.label(Match::kStatus)
        .setText(isAhead ? getLocalStartTime(match.gameStarTime) : getSimpleGameStatus(match.status));
    cell.label(Match::kTimeZone).setText(isAhead ? "ET" : "");
    // Brings back what setStartingPitcher() hid, in case the cell was showing the pitchers.
    setScoreVisible(cell, true);
}

void setStartingPitcher(View cell, const ScheduleMatch& match) {
    for (const SideTags& tags : kSides) {
        if (const auto& side = match.*tags.side) cell.label(tags.name).setText(getStarterName(match.status, *side));
    }
    setScoreVisible(cell, false);
}

}  // namespace pennant
