/*
 * Builds the statistics shown beside Live cards: recent games, a season line, an estimated rank
 * and the latest points. playerStatJson() regenerates all of a player's games since the season's
 * first day and adds them into one LiveBoxScore, from which the season line and rank are derived.
 * cardListWithStatsJson() does this once per player and spreads the parts over parallel lists.
 */
#include <algorithm>
#include <set>

#include "practice/world/LiveCards.h"

namespace practice {
namespace {

constexpr int kRecentDays = 14;

JSONNode gameStatJson(const PlayerInfo& player, const LiveBoxScore& game) {
    return object({{"kdxPlayerId", player.id},
                   {"dateId", liveDateId(game.day)},
                   {"gameNo", game.gameNo},
                   {"gameStartDate", game.day * kDay + kRosterOpenTime},
                   {"lp", game.points}});
}

// `total` holds sums over the season, so the rates are worked out from whole counts and not
// averaged over games.
JSONNode seasonStatJson(const PlayerInfo& player, const LiveBoxScore& total, int year) {
    // A batter has no outs pitched and a pitcher no at-bats, so a zero divisor is normal and gives
    // 0.
    const auto ratio = [](int part, int whole) { return whole > 0 ? static_cast<double>(part) / whole : 0.0; };
    const int walks = total.count("batBb") + total.count("batHbp");
    // "batHit" already gives each hit one base, so only the extra bases are added. A single, a
    // double and a homer give 3 + 1 + 3 = 7.
    const int bases =
        total.count("batHit") + total.count("bat2b") + 2 * total.count("bat3b") + 3 * total.count("batHr");
    const int outs = total.count("pitIp");
    JSONNode json = object({{"personId", player.id},
                            {"year", year},
                            {"batOps", ratio(total.count("batHit") + walks, total.count("batAb") + walks) +
                                           ratio(bases, total.count("batAb"))},
                            {"pitInning", outs / 3 + outs % 3 / 10.0},
                            {"pitEra", ratio(27 * total.count("pitEr"), outs)}});
    for (const char* key : {"batAb", "batHit", "batHr", "batRbi", "batSb", "pitW", "pitL", "pitS", "pitK"}) {
        json.set(key, total.count(key));
    }
    return json;
}

/// Adding up the whole league's season for one card would be slow, so the rank is read off his points per day.
int rankOf(World& world, int points) {
    constexpr double kLeaderPointsPerDay = 26;
    // 1,300 points in 100 days are half of the leader's 2,600. Among 600 players that gives 1 +
    // 299 = rank 300.
    const double share = points / (kLeaderPointsPerDay * (liveDay(world) - firstLiveDay(world)));
    // Negative points would rank below the last player and a total above the leader's would rank
    // above 1, so both are clamped.
    const double behind = std::clamp(1 - share, 0.0, 1.0);
    return 1 + static_cast<int>(behind * static_cast<double>(livePlayers(world).size() - 1));
}

}  // namespace

JSONNode playerStatJson(World& world, const PlayerInfo& player) {
    const int today = liveDay(world);
    const std::vector<LiveBoxScore> games = boxScoresSince(world, player, firstLiveDay(world));
    LiveBoxScore total;
    JSONNode recent = JSONNode::array();
    for (const LiveBoxScore& game : games) {
        total.points += game.points;
        for (const auto& [key, count] : game.counts) total.counts[key] += count;
        if (game.day >= today - kRecentDays) recent.push(gameStatJson(player, game));
    }
    JSONNode json = object({{"kdxPlayerId", player.id}, {"gameStats", recent}});
    // Without games the season members are left out, and cardListWithStatsJson() tests for that.
    if (games.empty()) return json;
    const JSONNode rank =
        object({{"kdxPlayerId", player.id}, {"point", total.points}, {"rank", rankOf(world, total.points)}});
    return json.merge(object({{"seasonStat", seasonStatJson(player, total, liveDateId(today) / 10'000)},
                              {"seasonRank", rank},
                              {"lastLp", gameStatJson(player, games.back())}}));
}

JSONNode cardListWithStatsJson(World& world, const std::vector<LiveCard>& cards) {
    JSONNode games = JSONNode::array(), seasons = games, lastPoints = games, ranks = games;
    std::set<int> listed;
    for (const LiveCard& card : cards) {
        // Cards of different grades can share a player, whose season would otherwise be computed
        // and listed again.
        if (!listed.insert(card.player->id).second) continue;
        const JSONNode stat = playerStatJson(world, *card.player);
        for (const JSONNode& game : stat["gameStats"]) games.push(game);
        if (!stat.has("seasonStat")) continue;
        seasons.push(stat["seasonStat"]);
        lastPoints.push(stat["lastLp"]);
        ranks.push(stat["seasonRank"]);
    }
    return cardListJson(cards).merge(
        object({{"gameStats", games}, {"seasonStats", seasons}, {"lastLps", lastPoints}, {"seasonRanks", ranks}}));
}

}  // namespace practice
