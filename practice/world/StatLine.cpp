/*
 * Invents, sums and formats a player's batting and pitching counts. inventedLine fills one half of
 * a StatLine from the player's ratings and leaves the other at zero; later counts build on earlier
 * ones, so the line hangs together. The numbers come from one random stream, so adding or
 * reordering draws changes the counts after them. Averages are worked out from the counts when
 * asked for.
 */
#include "practice/world/StatLine.h"

#include <fmt/format.h>

#include <cmath>

#include "practice/frame/Routes.h"
#include "practice/world/Catalogue.h"

namespace practice {
namespace {

constexpr int kOutsPerGame = 27;

// Gives 0 while nothing has been counted, so a player without at-bats or outs causes no division
// by zero.
double ratio(double count, double total) {
    return total > 0 ? count / total : 0;
}

// Takes `more` by value, so a line can be added to itself. The two field packs expand side by side
// and must match in number and order; a count missing from PRACTICE_SAVED is not summed.
template <class Counts>
void addCounts(Counts& sum, Counts more) {
    more.visitSaved([&](auto, auto&... added) { sum.visitSaved([&](auto, auto&... own) { ((own += added), ...); }); });
}

/// Rounds expected counts with a little luck either way.
struct Luck {
    pennant::Random random;
    int operator()(double expected, float spread = 0.3f) {
        // A negative expectation counts as 0. An expected 10 with the default spread gives 7 to
        // 13.
        return static_cast<int>(std::lround(std::max(0.0, expected) * random.uniform(1 - spread, 1 + spread)));
    }
};

StatLine::Batting inventBatting(const PlayerInfo& player, int games, Luck luck) {
    // 70 is the neutral ability: 90 gives 0.2, which as contact lifts the hit rate from 0.255 to
    // 0.305.
    const auto edge = [&](int ability) { return (player.abilities[ability] - 70) / 100.0; };
    const double contact = edge(0), power = edge(1), eye = edge(2), speed = edge(3);
    StatLine::Batting bat{.games = games, .atBats = luck(games * 3.7, 0.08f)};
    bat.hits = luck(bat.atBats * (0.255 + contact * 0.25), 0.1f);
    bat.doubles = luck(bat.hits * 0.2);
    bat.triples = luck(bat.hits * 0.02);
    bat.homeRuns = luck(bat.hits * (0.13 + power * 0.4));
    bat.walks = luck(bat.atBats * (0.09 + eye * 0.15));
    // A home run also scores the batter and bats him in, so neither runs nor runs batted in can
    // fall below the home runs.
    bat.runs = bat.homeRuns + luck((bat.hits + bat.walks) * 0.3);
    bat.runsBattedIn = bat.homeRuns + luck(bat.homeRuns * 0.6 + bat.hits * 0.28);
    bat.strikeouts = luck(bat.atBats * (0.22 - eye * 0.2));
    bat.steals = luck(games * (0.07 + speed * 0.6));
    bat.caught = luck(bat.steals * 0.3);
    bat.errors = luck(games * 0.05);
    bat.doublePlays = luck(games * 0.07);
    bat.bunts = luck(games * 0.02);
    bat.flies = luck(games * 0.03);
    return bat;
}

StatLine::Pitching inventPitching(const PlayerInfo& player, int clubGames, Luck luck) {
    const double edge = (player.overall - 70) / 100.0;
    const bool starts = player.position == "SP";
    // Integer division: a starter whose club has played 23 games gets 4, and before the club's
    // fifth game none.
    StatLine::Pitching pit{.games = starts ? clubGames / 5 : luck(clubGames * 0.4, 0.1f)};
    pit.outs = luck(pit.games * (starts ? 18.5 : 3.3), 0.1f);
    const int decisions = luck(pit.games * (starts ? 0.75 : 0.12), 0.2f);
    // The cap keeps losses from going negative: with an overall of 100 and 15 decisions, the
    // expected 12 wins can come out as 16.
    pit.wins = std::min(decisions, luck(decisions * (0.5 + edge)));
    pit.losses = decisions - pit.wins;
    pit.saves = player.position == "CP" ? luck(pit.games * 0.55) : 0;
    pit.holds = player.position == "RP" ? luck(pit.games * 0.3) : 0;
    pit.qualityStarts = starts ? luck(pit.games * (0.5 + edge)) : 0;
    pit.strikeouts = luck(pit.outs * (0.3 + edge * 0.4), 0.15f);
    pit.hits = luck(pit.outs * (0.32 - edge * 0.3), 0.12f);
    pit.homeRuns = luck(pit.hits * 0.11);
    pit.walks = luck(pit.outs * (0.11 - edge * 0.15));
    pit.hitBatters = luck(pit.outs * 0.012);
    // An overall of 70 expects 0.155 earned runs per out, an ERA of about 4.19; 80 expects 0.127,
    // about 3.43.
    pit.earnedRuns = luck(pit.outs * (0.155 - edge * 0.28), 0.2f);
    pit.runs = pit.earnedRuns + luck(pit.earnedRuns * 0.08);
    return pit;
}

}  // namespace

double StatLine::Batting::average() const {
    return ratio(hits, atBats);
}

double StatLine::Batting::onBase() const {
    return ratio(hits + walks, atBats + walks + flies);
}

double StatLine::Batting::slugging() const {
    // Hits already hold one base of each extra-base hit, so only the further bases are added.
    return ratio(hits + doubles + 2 * triples + 3 * homeRuns, atBats);
}

double StatLine::Pitching::era() const {
    // 3 earned runs in 54 outs: 81 / 54 = 1.5.
    return ratio(earnedRuns * kOutsPerGame, outs);
}

double StatLine::Pitching::whip() const {
    return ratio((hits + walks) * 3, outs);
}

StatLine& StatLine::operator+=(const StatLine& other) {
    addCounts(bat, other.bat);
    addCounts(pit, other.pit);
    return *this;
}

StatLine inventedLine(const PlayerInfo& player, int clubGames, pennant::Random random) {
    if (player.isPitcher()) return {.pit = inventPitching(player, clubGames, {random})};
    return {.bat = inventBatting(player, clubGames, {random})};
}

JSONNode recordsJson(int playerId, const StatLine& line) {
    const auto& [bat, pit] = line;
    // At-bats against a pitcher are not counted, so hits plus outs stand in for them.
    const double averageAgainst = ratio(pit.hits, pit.hits + pit.outs);
    // clang-format off
    return object({
        {"playerId", playerId},
        {"batG", bat.games}, {"batAb", bat.atBats}, {"batTba", bat.plateAppearances()}, {"batHit", bat.hits},
        {"bat2b", bat.doubles}, {"bat3b", bat.triples}, {"batHr", bat.homeRuns}, {"batR", bat.runs},
        {"batRbi", bat.runsBattedIn}, {"batBb", bat.walks}, {"batSo", bat.strikeouts}, {"batSb", bat.steals},
        {"batCs", bat.caught}, {"batE", bat.errors}, {"batGdp", bat.doublePlays}, {"batSh", bat.bunts},
        {"batSf", bat.flies}, {"batAvg", bat.average()}, {"batRisp", bat.average()}, {"batObp", bat.onBase()},
        {"batSlg", bat.slugging()},
        {"pitG", pit.games}, {"pitIp", pit.outs}, {"pitW", pit.wins}, {"pitL", pit.losses}, {"pitS", pit.saves},
        {"pitH", pit.holds}, {"pitQs", pit.qualityStarts}, {"pitK", pit.strikeouts}, {"pitHit", pit.hits},
        {"pitHr", pit.homeRuns}, {"pitBb", pit.walks}, {"pitHbp", pit.hitBatters}, {"pitR", pit.runs},
        {"pitEr", pit.earnedRuns}, {"pitWhip", pit.whip()}, {"pitKPerG", ratio(pit.strikeouts, pit.games)},
        {"pitOavg", averageAgainst}, {"pitOrisp", averageAgainst},
        {"pitOslg", ratio(pit.hits * 1.25 + pit.homeRuns * 3, pit.hits + pit.outs)},
    });
    // clang-format on
}

std::string averageText(double average) {
    const std::string text = fmt::format("{:.3f}", average);
    // 0.9996 rounds to "1.000" and keeps its first digit.
    return text.starts_with('0') ? text.substr(1) : text;
}

}  // namespace practice
