/*
 * Shows a day's games as far as the clock has brought them. Each game comes from the league with
 * its final score, which is scaled by the half-innings played, from 0 to 18. Starters' wins and
 * losses are counted afresh on each call, from finished days, and nothing is stored here.
 */
#include "practice/world/LiveSchedule.h"

namespace practice {
namespace {

constexpr int kInnings = 9;
constexpr int kDaysAnnounced = 2;
constexpr const char* kStartTimes[] = {"13:05", "16:10", "18:40", "19:05", "19:10", "20:10", "21:40", "22:10"};

/// From 0 before the first pitch to `2 * kInnings` after the last.
int halfInningsPlayed(World& world, int day) {
    // One half-inning counts from the first pitch, and the others are spread evenly up to the
    // games' end. Halfway there, 1 + 17 / 2 gives 9; at the end, 1 + 17 gives 18, where later
    // times are capped.
    const int64_t sinceFirstPitch = world.now() - liveDayStart(world, day) - kRosterOpenTime;
    if (sinceFirstPitch < 0) return 0;
    const int64_t played = 1 + sinceFirstPitch * (2 * kInnings - 1) / (kGamesEndTime - kRosterOpenTime);
    return static_cast<int>(std::min<int64_t>(played, 2 * kInnings));
}

/// Wins and losses by starter, in the finished games up to and including `lastDay`.
std::map<int, std::pair<int, int>> startersRecords(World& world, int lastDay) {
    std::map<int, std::pair<int, int>> records;
    // Stops at the first unfinished day, so that a game in progress does not give away its winner
    // through the records.
    for (int day = firstLiveDay(world); day <= lastDay && halfInningsPlayed(world, day) == 2 * kInnings; ++day) {
        for (const LiveGame& game : gamesOn(world, day)) {
            const bool homeWon = game.home.score > game.away.score;
            ++records[(homeWon ? game.home : game.away).starterId].first;
            ++records[(homeWon ? game.away : game.home).starterId].second;
        }
    }
    return records;
}

}  // namespace

JSONNode scheduleJson(World& world, int day) {
    const int played = halfInningsPlayed(world, day);
    auto records = startersRecords(world, day);
    const auto sideJson = [&](const LiveGame::Side& side) {
        // Rounds down: a final score of 5 shows as 5 * 9 / 18 = 2 after nine halves.
        JSONNode json =
            object({{"teamCode", side.teamCode}, {"score", side.score * played / (2 * kInnings)}, {"name", nullptr}});
        if (day > liveDay(world) + kDaysAnnounced) return json;
        const PlayerInfo& starter = livePlayer(world, side.starterId);
        return json.merge(object({{"kdxPlayerId", starter.id},
                                  {"name", starter.name},
                                  {"imgPath", starter.photo},
                                  {"pitWin", records[starter.id].first},
                                  {"pitLose", records[starter.id].second}}));
    };
    Random random = world.randomFor("live.startTimes", day);
    return arrayOf(gamesOn(world, day), [&](const LiveGame& game) {
        // An odd count is a top half: 3 gives the top of inning 2, and 4 its bottom.
        return object({{"away", sideJson(game.away)},
                       {"home", sideJson(game.home)},
                       {"status", played == 0             ? "PREVIEW"
                                  : played < 2 * kInnings ? "IN_PROGRESS"
                                                          : "FINAL"},
                       {"gameStarTime", game.gameNo > 1 ? "22:40" : random.pick(kStartTimes)},
                       {"inning", (played + 1) / 2},
                       {"topInningYN", yesNo(played % 2 == 1)}});
    });
}

}  // namespace practice
