/*
 * Runs the Live calendar and makes up the league's squads and games. Only the start day and start
 * time are saved; players, rotations and games are rebuilt from the catalogue and the seed when
 * needed, then kept in LiveLeague. leagueWithPlayers() must run before rotations are read, which
 * is why gamesOn() and livePlayers() go through it. The other functions convert between the clock,
 * day numbers and date ids, or answer questions about a player.
 */
#include "practice/world/LiveLeague.h"

#include <algorithm>
#include <chrono>

#include "practice/world/Answers.h"

namespace practice {
namespace {

constexpr int kSeasonDays = 90;
/// However far the clock has been moved, no answer walks more days than these.
constexpr int kMostDaysCounted = 366;
constexpr int kRotationSize = 5;

// Changing how the unsaved members are derived also changes the past days of a saved world.
struct LiveLeague {
    static constexpr auto kName = "liveLeague";
    int startDay = 0;
    int64_t startTime = 0;
    PRACTICE_SAVED(startDay, startTime)

    // Derived from the seed when first needed.
    std::vector<const PlayerInfo*> players;
    std::map<std::string, std::vector<int>> rotations;
    std::map<int, std::vector<LiveGame>> games;

    void start(World& world) {
        const int today = dateId(world.now());
        // The month is moved into July to September and the day of the month kept: 20250315 starts
        // on 20250715.
        const int month = std::clamp(today / 100 % 100, 7, 9);
        startDay = dayOfDateId(today / 10'000 * 10'000 + month * 100 + today % 100);
        // Normally the first day is already 12 hours old, with 8 left before the lock. With
        // "locked" it is 21 hours old, between the lock and the end of the games.
        startTime = world.now() - (world.scenario.has("locked") ? kRosterOpenTime + kHour : 12 * kHour);
    }
};

LiveLeague& leagueWithPlayers(World& world) {
    static const std::vector<std::pair<std::string, size_t>> kSquad = {
        {"C", 2},  {"B1", 1}, {"B2", 1}, {"B3", 1}, {"SS", 1},
        {"LF", 1}, {"CF", 2}, {"RF", 1}, {"DH", 1}, {"SP", kRotationSize},
        {"RP", 3}, {"CP", 1}};
    LiveLeague& league = world.state<LiveLeague>();
    if (!league.players.empty()) return league;
    for (const ClubInfo& club : world.catalogue.clubs) {
        auto members = world.catalogue.playersWhere([&](const PlayerInfo& p) { return p.teamCode == club.code; });
        std::ranges::stable_sort(members, std::greater(), &PlayerInfo::overall);
        // `wanted` is a copy for each club, so counting it down leaves the shared table intact.
        // Members are sorted by `overall`, so the best at each position are taken first.
        for (auto [position, wanted] : kSquad) {
            for (const PlayerInfo* player : members) {
                if (player->position != position || wanted == 0) continue;
                --wanted;
                league.players.push_back(player);
                if (position == "SP") league.rotations[club.code].push_back(player->id);
            }
        }
    }
    return league;
}

int64_t timeOfDay(World& world) {
    return world.now() - liveDayStart(world, liveDay(world));
}

}  // namespace

int liveDay(World& world) {
    const LiveLeague& league = world.state<LiveLeague>();
    // A day turns over at the clock time of `startTime`, not at midnight.
    return league.startDay + static_cast<int>((world.now() - league.startTime) / kDay);
}

int firstLiveDay(World& world) {
    // At the start this reaches back 90 days. Once the clock is 400 days on, the limit of 366
    // takes over and the first day is 34 days after the start.
    return std::max(world.state<LiveLeague>().startDay - kSeasonDays, liveDay(world) - kMostDaysCounted);
}

int64_t liveDayStart(World& world, int day) {
    const LiveLeague& league = world.state<LiveLeague>();
    return league.startTime + (day - league.startDay) * kDay;
}

int liveDateId(int day) {
    return dateId(day * kDay);
}

int dayOfDateId(int dateId) {
    using namespace std::chrono;
    const sys_days first = year(dateId / 10'000) / month(static_cast<unsigned>(dateId / 100 % 100)) / 1;
    // Counting on from the first of the month accepts a day the month lacks: 20250931 becomes 1
    // October. start() can produce such a date.
    return static_cast<int>(first.time_since_epoch().count()) + dateId % 100 - 1;
}

bool isRosterLocked(World& world) {
    return timeOfDay(world) >= kRosterOpenTime;
}

JSONNode liveAnswer(World& world, JSONNode members) {
    const int today = liveDay(world);
    const bool locked = isRosterLocked(world);
    const char* status = !locked ? "UNLOCKED" : timeOfDay(world) < kGamesEndTime ? "LOCKED" : "LOCKED_CALC";
    // `locked` counts as 1, so once today's lock has passed this gives tomorrow's.
    const int64_t nextLock = liveDayStart(world, today + locked) + kRosterOpenTime;
    members.merge(object({{"rosterLock", object({{"status", status}, {"nextLockDate", nextLock}})},
                          {"liveYear", liveDateId(today) / 10'000},
                          {"liveDateId", liveDateId(today)},
                          {"liveRecentDateId", liveDateId(today - 1)}}));
    return withTeam(world, std::move(members));
}

const std::vector<const PlayerInfo*>& livePlayers(World& world) {
    return leagueWithPlayers(world).players;
}

const PlayerInfo& livePlayer(World& world, int playerId) {
    const auto& players = livePlayers(world);
    const auto found = std::ranges::find(players, playerId, &PlayerInfo::id);
    if (found == players.end()) throw Refusal{"NOT_EXIST_PLAYER"};
    return **found;
}

std::string livePosition(const PlayerInfo& player) {
    return player.isPitcher() ? "P" : player.position;
}

bool isInjured(const World& world, const PlayerInfo& player, int day) {
    // gamesOn() names starters without asking about injuries, so they are exempt. Dividing by 7
    // gives all days of a week one seed: days 19,999 to 20,005 share week 2,857.
    return player.position != "SP" && world.randomFor("live.injury", player.id * 10'000LL + day / 7).chance(0.04);
}

const std::vector<LiveGame>& gamesOn(World& world, int day) {
    LiveLeague& league = leagueWithPlayers(world);
    // The entry is made even when it stays empty, so a day is drawn once. A std::map keeps the
    // returned reference valid while other days are added.
    const auto [entry, isNew] = league.games.try_emplace(day);
    std::vector<LiveGame>& games = entry->second;
    if (!isNew || (day == league.startDay && world.scenario.has("rest-day"))) return games;

    Random random = world.randomFor("live.games", day);
    std::vector<std::string> codes;
    for (const ClubInfo& club : world.catalogue.clubs) codes.push_back(club.code);
    random.shuffle(codes);
    const auto side = [&](const std::string& code, int gameNo) {
        const std::vector<int>& rotation = league.rotations.at(code);
        // The rotation moves on one pitcher a day, and a second game moves it two further, so with
        // five starters a doubleheader has two different ones. The letter of the code sets clubs
        // apart, and abs() keeps a negative day from wrapping.
        const size_t turn = static_cast<size_t>(std::abs(day) + code[1] + 2 * gameNo) % rotation.size();
        return LiveGame::Side{code, rotation[turn], random.below(5) + random.below(5)};
    };
    // Pairs come from separate places in the shuffled list, so a club meets one opponent a day.
    // Fifteen pairs need 30 clubs.
    for (int pair = random.between(12, 15) - 1; pair >= 0; --pair) {
        for (int gameNo = 1, count = random.chance(0.04) ? 2 : 1; gameNo <= count; ++gameNo) {
            // Braces evaluate from left to right, so the away score is drawn before the home
            // score.
            LiveGame game{side(codes[2 * pair], gameNo), side(codes[2 * pair + 1], gameNo), gameNo};
            // Ties are broken here because pitch() treats every game that is not won as lost.
            if (game.away.score == game.home.score) ++game.home.score;
            games.push_back(game);
        }
    }
    return games;
}

}  // namespace practice
