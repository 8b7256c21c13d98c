/*
 * Ranks the players and the clubs of the user's league by a table of categories. seasonPlayers
 * gathers the line-ups with their lines, leadersJson sorts them once for each category, and
 * teamStatJson adds them up by club and compares the sums through the same categories. Invented
 * lines are not stored but made again on each call, from a seed that stays the same through the
 * season.
 */
#include "practice/world/SeasonLeaders.h"

#include <fmt/format.h>

#include <algorithm>

#include "practice/world/Answers.h"

namespace practice {
namespace {

constexpr int kListedPlayers = 10;

// One figure to rank by: `of` reads it from a line, and the kind decides who qualifies, which
// direction is better and how it is printed. merit turns the ERA negative, so that all sorting can
// put the greatest first.
struct Category {
    enum Kind { Count, Average, Era };

    const char* key;
    Kind kind;
    double (*of)(const StatLine&);

    /// Higher is better.
    double merit(const StatLine& line) const { return kind == Era ? -of(line) : of(line); }

    // A count needs only to be above zero, while a rate needs enough playing time. After 3 games
    // that is 5 * 3 / 2 = 7 outs for the ERA, rounded down, or 6 at-bats for the average. Without
    // the test for games, everybody would qualify for the rates before the first round.
    bool qualifies(const StatLine& line, int games) const {
        if (kind == Count) return of(line) > 0;
        return games > 0 && (kind == Era ? line.pit.outs >= 5 * games / 2 : line.bat.atBats >= 2 * games);
    }

    std::string text(const StatLine& line) const {
        return kind == Average ? averageText(of(line)) : fmt::format("{:.{}f}", of(line), kind == Era ? 2 : 0);
    }
};

template <auto kPart, auto kFigure>
double figure(const StatLine& line) {
    // std::invoke reads a field such as homeRuns and calls a method such as era() in the same way,
    // so one template serves both.
    return std::invoke(kFigure, line.*kPart);
}

using Bat = StatLine::Batting;
using Pit = StatLine::Pitching;
// The categories with names of their own are those that teamStatJson uses again.
constexpr Category kAverage{"AVG", Category::Average, figure<&StatLine::bat, &Bat::average>};
constexpr Category kHomeRuns{"HR", Category::Count, figure<&StatLine::bat, &Bat::homeRuns>};
constexpr Category kEra{"ERA", Category::Era, figure<&StatLine::pit, &Pit::era>};
constexpr Category kStrikeouts{"K", Category::Count, figure<&StatLine::pit, &Pit::strikeouts>};
constexpr Category kCategories[] = {
    kAverage,
    kHomeRuns,
    {"RBI", Category::Count, figure<&StatLine::bat, &Bat::runsBattedIn>},
    {"SB", Category::Count, figure<&StatLine::bat, &Bat::steals>},
    {"W", Category::Count, figure<&StatLine::pit, &Pit::wins>},
    kEra,
    kStrikeouts,
    {"S", Category::Count, figure<&StatLine::pit, &Pit::saves>},
};

// Only the first in a category carries the full "teamPlayer"; for the others that node is left
// empty.
JSONNode entryJson(World& world, const SeasonPlayer& player, const Category& category, int rank) {
    return object({{"rank", rank},
                   {"player", simplePlayerJson(world.catalogue.player(player.owned->id), player.owned->overall)},
                   {"teamPlayer", rank == 1 ? teamPlayerJson(world, *player.club, *player.owned) : JSONNode()},
                   {"myPlayer", player.club->id == kUserClubId},
                   {"teamCode", player.club->code},
                   {"teamName", player.club->name},
                   {"statStr", category.text(player.line)}});
}

}  // namespace

StatLine seasonLine(World& world, const Club& club, const OwnedPlayer& owned) {
    if (club.id == kUserClubId) return owned.league;
    const Season& season = seasonOf(world);
    const PlayerInfo& player = world.catalogue.player(owned.id);
    // Starters take turns: the ace has his first game after one round, the fifth after five.
    const auto turn = std::ranges::find(club.slots, owned.id) - club.slots.begin() - kFirstStarterSlot;
    // The slots run from the ace, turn 0, to the fifth starter, turn 4. After one round the ace is
    // thus given 1 + 4 = 5 games and the fifth starter 1. A slot outside these five gives no head
    // start.
    const int headStart = player.position == "SP" && turn >= 0 && turn < 5 ? 4 - static_cast<int>(turn) : 0;
    // The key leaves two digits for the season: player 1234 in season 7 draws from 123407. The
    // round is not part of it, so the same random sequence serves the whole season.
    return inventedLine(player, season.roundsPlayed() + headStart,
                        world.randomFor("line", int64_t{owned.id} * 100 + season.number));
}

std::vector<SeasonPlayer> seasonPlayers(World& world) {
    std::vector<SeasonPlayer> players;
    for (const int id : seasonClubIds(world)) {
        const Club& club = world.clubById(id);
        if (world.catalogue.club(club.code).league != userLeague(world)) continue;
        for (const OwnedPlayer& owned : club.players) {
            // The entries point at the club and its player rather than hold copies, so use them
            // before a roster changes.
            if (club.isInLineUp(owned.id)) players.push_back({&club, &owned, seasonLine(world, club, owned)});
        }
    }
    return players;
}

JSONNode leadersJson(World& world) {
    const std::vector<SeasonPlayer> players = seasonPlayers(world);
    const int games = seasonOf(world).roundsPlayed();
    JSONNode topRanks = object();
    JSONNode myRanks = object();
    for (const Category& category : kCategories) {
        std::vector<SeasonPlayer> ranked = players;
        std::erase_if(ranked, [&](const SeasonPlayer& player) { return !category.qualifies(player.line, games); });
        // Equal players keep the order of seasonPlayers and still get different ranks.
        std::ranges::stable_sort(ranked, std::greater(),
                                 [&](const auto& player) { return category.merit(player.line); });
        JSONNode list = JSONNode::array();
        int rank = 0;
        // Runs on past the listed ten to find the user's best player, who may be 14th. When none
        // of the user's players qualifies, "myPlayerRank" lacks the category.
        for (const SeasonPlayer& player : ranked) {
            if (++rank <= kListedPlayers) list.push(entryJson(world, player, category, rank));
            if (player.club->id == kUserClubId && !myRanks.has(category.key)) {
                myRanks.set(category.key, entryJson(world, player, category, rank));
            }
        }
        topRanks.set(category.key, list);
    }
    return object({{"topRanks", topRanks}, {"myPlayerRank", myRanks}});
}

JSONNode teamStatJson(World& world) {
    std::map<int, StatLine> totals;
    // Adding up first means that a club's ERA comes from its total line, not from the mean of its
    // pitchers' ERAs.
    for (const SeasonPlayer& player : seasonPlayers(world)) totals[player.club->id] += player.line;
    const StatLine own = totals[kUserClubId];
    const auto rankIn = [&](const Category& category) {
        const auto isBetter = [&](const auto& club) { return category.merit(club.second) > category.merit(own); };
        // One more than the number of clubs that are strictly better, so level clubs share a rank:
        // with 9, 7 and 7 home runs, both sevens are second.
        return 1 + static_cast<int>(std::ranges::count_if(totals, isBetter));
    };
    const Standing standing = standingOf(world, kUserClubId);
    return object({{"winCnt", standing.wins},
                   {"loseCnt", standing.losses},
                   {"rank", standing.rank},
                   {"batAvg", kAverage.text(own)},
                   {"batAvgRank", rankIn(kAverage)},
                   {"pitEra", kEra.text(own)},
                   {"pitEraRank", rankIn(kEra)},
                   {"batHr", own.bat.homeRuns},
                   {"batHrRank", rankIn(kHomeRuns)},
                   {"pitK", own.pit.strikeouts},
                   {"pitKRank", rankIn(kStrikeouts)}});
}

}  // namespace practice
