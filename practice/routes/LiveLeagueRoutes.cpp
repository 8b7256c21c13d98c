/*
 * Answers with the live league's schedule, standings and leaderboards. The standings are worked
 * out afresh from the games of each past day: results are gathered per club, grouped by division,
 * sorted and then turned into rows. The club leaderboards also stop at yesterday, since today is
 * still being played.
 */
#include <fmt/format.h>

#include <algorithm>

#include "practice/world/LiveRankings.h"
#include "practice/world/LiveSchedule.h"

namespace practice {
namespace {

constexpr int kPlayersPerList = 15;
// Comes after the slots that kLiveSlotKeys names for this board, 0 to 8, and adds one more list
// under the key "p".
constexpr int kPitchersSlot = 9;
constexpr int kWeek = 7;

JSONNode schedule(World& world, int day) {
    return liveAnswer(world, object({{"dateId", liveDateId(day)}, {"schedules", scheduleJson(world, day)}}));
}

/// A club's season as a "W" or an "L" for each game.
struct Results {
    const ClubInfo* club;
    // Oldest game first; the last ten and the streak both read from the end.
    std::string games;

    int wins() const { return static_cast<int>(std::ranges::count(games, 'W')); }
    int losses() const { return static_cast<int>(games.size()) - wins(); }
    // Wins above losses: 10-4 gives 6, and 4-10 gives -6.
    int lead() const { return wins() - losses(); }
    // Needs at least one game, or it would divide zero by zero.
    double pct() const { return wins() / static_cast<double>(games.size()); }
};

// The club must have played, because the last letter of its games is read. The standings keep to
// this: a club enters them only through a game.
JSONNode standingJson(const Results& results, int place, const Results& leader) {
    const std::string& games = results.games;
    // With 14 games the cut starts at index 4. Taking the smaller number keeps the subtraction
    // from wrapping round when there are fewer than ten.
    const Results lastTen{results.club, games.substr(games.size() - std::min<size_t>(games.size(), 10))};
    // For "WLLWWW" the last letter that is not "W" is at index 2, so the streak is 6 - 3 = 3. If
    // all letters are equal, npos + 1 wraps to 0 and the streak is the whole season.
    const size_t streak = games.size() - (games.find_last_not_of(games.back()) + 1);
    // Games behind is half the gap in lead: a leader at 10-4 and a club at 7-7 give (6 - 0) / 2 =
    // 3.
    return object({{"teamCode", results.club->code},
                   {"leagueCode", results.club->league},
                   {"divisionCode", results.club->division},
                   {"no", place},
                   {"win", results.wins()},
                   {"lose", results.losses()},
                   {"pct", results.pct()},
                   {"gb", (leader.lead() - results.lead()) / 2.0},
                   {"lastTen", fmt::format("{}-{}", lastTen.wins(), lastTen.losses())},
                   {"streak", fmt::format("{}{}", games.back(), streak)}});
}

JSONNode standing(World& world, const Request&) {
    std::map<std::string, std::string> gamesByClub;
    // Leaves out today, so only finished days count.
    for (int day = firstLiveDay(world); day < liveDay(world); ++day) {
        for (const LiveGame& game : gamesOn(world, day)) {
            const bool homeWon = game.home.score > game.away.score;
            gamesByClub[game.home.teamCode] += homeWon ? 'W' : 'L';
            gamesByClub[game.away.teamCode] += homeWon ? 'L' : 'W';
        }
    }
    std::map<std::string, std::vector<Results>> divisions;
    for (const auto& [code, games] : gamesByClub) {
        const ClubInfo& club = world.catalogue.club(code);
        divisions[club.league + club.division].push_back({&club, games});
    }
    JSONNode rows = JSONNode::array();
    for (auto& [name, clubs] : divisions) {
        // The lead decides first, then the percentage: 3-1 goes ahead of 5-3, as both lead by 2
        // but .750 beats .625. Clubs level on both stay in order of their codes, which the map
        // supplied.
        std::ranges::stable_sort(clubs, std::greater(), [](const Results& r) { return std::pair(r.lead(), r.pct()); });
        // Relies on the sort above, since the front club is the leader that the others are
        // measured against.
        for (int place = 1; const Results& club : clubs) rows.push(standingJson(club, place++, clubs.front()));
    }
    return liveAnswer(world, object({{"regularSeason", rows}}));
}

JSONNode rankedClubsJson(World& world, int days) {
    // Counts up in the order rankClubs returns, so clubs with equal points still get different
    // ranks.
    int rank = 0;
    return arrayOf(rankClubs(world, liveDay(world) - 1, days), [&](const RankedClub& entry) {
        const Club& club = world.clubById(entry.teamId);
        return object({{"teamId", club.id},
                       {"teamName", club.name},
                       {"teamCode", club.code},
                       {"rank", ++rank},
                       {"point", entry.points}});
    });
}

JSONNode leaderboard(World& world, const Request&) {
    JSONNode lists = object();
    for (int slot = 0; slot <= kPitchersSlot; ++slot) {
        const auto plays = [slot](const PlayerInfo& player) {
            // The DH list takes only players whose own position is "DH", not everybody who may
            // fill the slot.
            return slot == kDhSlot ? player.position == "DH" : fitsLiveSlot(player, slot);
        };
        lists.set(slot == kPitchersSlot ? "p" : kLiveSlotKeys[slot], rankedPlayersJson(world, kPlayersPerList, plays));
    }
    return liveAnswer(world, object({{"positionPlayers", lists},
                                     {"weeklyTeams", rankedClubsJson(world, kWeek)},
                                     {"dailyTeams", rankedClubsJson(world, 1)}}));
}

}  // namespace

void addLiveLeagueRoutes(Routes& routes) {
    routes.get("/live/schedule", [](World& world, const Request&) { return schedule(world, liveDay(world)); });
    routes.get("/live/schedule/{dateId}", [](World& world, const Request& request) {
        return schedule(world, dayOfDateId(request.number("dateId")));
    });
    routes.get("/live/standing", standing);
    routes.get("/live/leaderboard", leaderboard);
}

}  // namespace practice
