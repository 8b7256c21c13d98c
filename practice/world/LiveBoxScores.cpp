/*
 * Makes up a player's box score for a game from seeded random draws and turns the counts into
 * points. boxScores() takes the day's games, decides whether he played, and has pitch() or bat()
 * fill in counts that suit the final score gamesOn() has settled. No result is kept here, so
 * repeated calls agree because the draws are seeded by player, day and game. Adding, removing or
 * reordering a draw therefore changes the figures of days already shown.
 */
#include <algorithm>

#include "practice/world/LiveLeague.h"

namespace practice {
namespace {

struct Worth {
    const char* countKey;
    const char* pointKey;
    int points;
};

// Counts without a row, such as "batAb", "pitW" and "pitL", earn nothing. A double earns 10 + 5,
// because "batHit" counts it as well. "pitIp" counts outs, so a full inning earns 15.
constexpr Worth kWorths[] = {
    {"batR", "BAT_R", 5},      {"batHit", "BAT_HIT", 10}, {"batBb", "BAT_BB", 6},    {"bat2b", "BAT_2B", 5},
    {"bat3b", "BAT_3B", 10},   {"batHr", "BAT_HR", 25},   {"batRbi", "BAT_RBI", 8},  {"batFo", "BAT_FO", -1},
    {"batGo", "BAT_GO", -1},   {"batGdp", "BAT_GDP", -6}, {"batSf", "BAT_SF", 3},    {"batSb", "BAT_SB", 8},
    {"batCs", "BAT_CS", -5},   {"batHbp", "BAT_HBP", 5},  {"batK", "BAT_K", -4},     {"pitIp", "PIT_OUT_COUNT", 5},
    {"pitHit", "PIT_HIT", -3}, {"pit2b", "PIT_2B", -1},   {"pitHr", "PIT_HR", -5},   {"pitEr", "PIT_ER", -8},
    {"pitBb", "PIT_BB", -3},   {"pitK", "PIT_K", 4},      {"pitQs", "PIT_QS", 15},   {"pitH", "PIT_H", 12},
    {"pitS", "PIT_S", 20},     {"fldPo", "FLD_PO", 1},    {"fldA", "FLD_A", 1},      {"fldDp", "FLD_DP", 2},
    {"fldE", "FLD_E", -5},     {"featSo", "FEAT_SO", 40}, {"featCg", "FEAT_CG", 25}, {"featGs", "FEAT_GS", 30},
};

using Counts = std::map<std::string, int>;

// `teamRuns` is a copy that shrinks as he drives runs in, which keeps his RBI within the club's
// score.
void bat(Counts& counts, const PlayerInfo& player, int teamRuns, Random& random) {
    const double hitChance = 0.19 + 0.011 * player.cost();
    for (int turn = random.between(4, 5); turn > 0; --turn) {
        // A walk or a hit by pitch ends the turn before "batAb" is counted.
        if (random.chance(0.09)) {
            ++counts[random.chance(0.9) ? "batBb" : "batHbp"];
            continue;
        }
        ++counts["batAb"];
        if (!random.chance(hitChance)) {
            constexpr const char* kOuts[] = {"batFo", "batFo", "batFo", "batGo", "batGo", "batK", "batK", "batGdp"};
            ++counts[random.pick(kOuts)];
            continue;
        }
        ++counts["batHit"];
        // With runs left, a roll below 13 is a homer, 13 to 32 a double, 33 or 34 a triple and the
        // rest singles. With no runs left, a roll below 13 becomes a double, since a homer must
        // score.
        const int kind = random.below(100);
        const bool homer = kind < 13 && teamRuns > 0;
        // Without a homer this is 0 or 1, so the 4 that "featGs" needs can only come from a homer.
        const int drivenIn = std::min(teamRuns, homer ? random.between(1, 4) : random.below(5) / 3);
        teamRuns -= drivenIn;
        counts["batRbi"] += drivenIn;
        counts["batR"] += homer || (teamRuns > 0 && random.chance(0.35));
        counts["featGs"] += drivenIn == 4;
        if (homer || kind < 35) ++counts[homer ? "batHr" : kind < 33 ? "bat2b" : "bat3b"];
        if (kind > 88) ++counts[kind > 97 ? "batCs" : "batSb"];
    }
    if (player.position == "DH") return;
    counts["fldPo"] = random.below(4);
    counts["fldA"] = player.position.ends_with("F") ? 0 : random.below(4);
    // Outfielders have 0 assists and so get no double plays.
    counts["fldDp"] = counts["fldA"] > 1 && random.chance(0.3);
    counts["fldE"] = random.chance(0.05);
}

void pitch(Counts& counts, const PlayerInfo& player, int runsFor, int runsAgainst, Random& random) {
    const bool starts = player.position == "SP";
    const bool won = runsFor > runsAgainst;
    // A draw of 20, cost 7 and 4 runs against give 20 + 3 - 4 = 19 outs. The cap of 27 is nine
    // innings.
    const int outs =
        starts ? std::clamp(random.between(16, 23) + player.cost() / 2 - runsAgainst, 6, 27) : random.between(2, 4);
    // Multiplying before dividing matters in integers: 4 runs and a draw of 7 give 28 / 10 = 2
    // earned.
    const int earned = starts ? runsAgainst * random.between(5, 9) / 10 : std::min(runsAgainst, random.below(7) / 4);
    counts["pitIp"] = outs;
    counts["pitEr"] = earned;
    counts["pitHit"] = earned + random.below(outs / 4 + 2);
    counts["pit2b"] = counts["pitHit"] / 4;
    counts["pitHr"] = earned / 3;
    counts["pitBb"] = random.below(outs / 6 + 2);
    counts["pitK"] = outs / 6 + random.below(outs / 4 + 2);
    counts["fldA"] = random.below(outs / 10 + 1);
    if (starts) {
        counts[won ? "pitW" : "pitL"] = outs >= 15 && random.chance(0.75);
        counts["pitQs"] = outs >= 18 && earned <= 3;
        counts["featCg"] = outs == 27;
        counts["featSo"] = outs == 27 && runsAgainst == 0;
    } else {
        counts[player.position == "CP" ? "pitS" : "pitH"] = won && runsFor - runsAgainst <= 3;
    }
}

}  // namespace

std::vector<LiveBoxScore> boxScores(World& world, const PlayerInfo& player, int day) {
    std::vector<LiveBoxScore> scores;
    for (const LiveGame& game : gamesOn(world, day)) {
        const bool atHome = game.home.teamCode == player.teamCode;
        if (!atHome && game.away.teamCode != player.teamCode) continue;
        const LiveGame::Side& own = atHome ? game.home : game.away;
        // Every player, day and game gets its own seed while days stay below 100,000. Player 7 on
        // day 20,000 uses 1,440,001 and 1,440,002, and his next day begins at 1,440,003.
        Random random = world.randomFor("live.box", (player.id * 100'000LL + day) * 2 + game.gameNo);
        const bool plays =
            player.position == "SP" ? own.starterId == player.id : random.chance(player.isPitcher() ? 0.5 : 0.94);
        if (!plays || isInjured(world, player, day)) continue;

        LiveBoxScore& score = scores.emplace_back(LiveBoxScore{day, game.gameNo, 0, {}});
        if (player.isPitcher()) {
            pitch(score.counts, player, own.score, (atHome ? game.away : game.home).score, random);
        } else {
            bat(score.counts, player, own.score, random);
        }
        for (const Worth& worth : kWorths) score.points += worth.points * score.count(worth.countKey);
    }
    return scores;
}

std::vector<LiveBoxScore> boxScoresSince(World& world, const PlayerInfo& player, int firstDay) {
    std::vector<LiveBoxScore> scores;
    for (int day = firstDay, today = liveDay(world); day < today; ++day) {
        std::ranges::move(boxScores(world, player, day), std::back_inserter(scores));
    }
    return scores;
}

std::optional<int> pointsOn(World& world, const PlayerInfo& player, int day) {
    std::optional<int> points;
    // A total of 0 or less still means that he played. Both games of a doubleheader are added up.
    for (const LiveBoxScore& score : boxScores(world, player, day)) points = points.value_or(0) + score.points;
    return points;
}

JSONNode statPointsJson() {
    JSONNode json = object();
    for (const Worth& worth : kWorths) json.set(worth.pointKey, worth.points);
    return json;
}

}  // namespace practice
