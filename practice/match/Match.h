#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Writes whole matches. Every play is staged on the play engine and scored from what happened there, so
/// the replay, the line score and the box score always agree.
namespace practice::match {

enum Side { kAway, kHome };

/// Ratings run from 1 to 100; only their differences count.
inline constexpr int kAverageRating = 65;

struct Batter {
    /// 0 stands for whoever is pitching, in a match without a designated hitter.
    int id = 0;
    int contact = kAverageRating;
    int power = kAverageRating;
    int eye = kAverageRating;
    int speed = kAverageRating;
    bool batsRight = true;
    /// They light up now and then; empty for none.
    std::array<std::string, 2> skillCodes;
};

struct Pitcher {
    int id = 0;
    int stuff = kAverageRating;
    int control = kAverageRating;
    int stamina = kAverageRating;
    std::array<std::string, 2> skillCodes;
};

struct Lineup {
    std::array<Batter, 9> order;
    /// The ids at C, 1B, 2B, 3B, SS, LF, CF and RF, who are charged with errors and stolen bases.
    std::array<int, 8> fielderIds{};
    /// The starter, then the bullpen in the order of use, the closer last. At least the starter.
    std::vector<Pitcher> pitchers;
    /// Up to three boost items, which light up now and then.
    std::vector<std::string> boostCodes;
};

struct BattingLine {
    int playerId = 0;
    int plateAppearances = 0, atBats = 0;
    int hits = 0, doubles = 0, triples = 0, homeRuns = 0;
    int runs = 0, rbis = 0, twoOutRbis = 0;
    int walks = 0, hitByPitch = 0, strikeouts = 0;
    int steals = 0, caughtStealing = 0;
    int sacrificeHits = 0, sacrificeFlies = 0, doublePlays = 0;
    /// With a runner on second or third.
    int rispAtBats = 0, rispHits = 0;
    int errors = 0;
};

struct PitchingLine {
    int playerId = 0;
    int outs = 0, battersFaced = 0;
    int hits = 0, homeRuns = 0, runs = 0, earnedRuns = 0;
    int walks = 0, hitBatters = 0, strikeouts = 0;
    int groundOuts = 0, flyOuts = 0;
    bool isQualityStart = false;
};

/// A club's inning: its runs, hits and walks at bat and its errors in the field.
struct Inning {
    /// -1 when the home club did not need to bat.
    int runs = 0;
    int hits = 0, errors = 0, walks = 0;
};

/// A moment that the box score's notes mention. Innings count from 1.
struct Moment {
    enum Kind { kDouble, kTriple, kHomeRun, kHitByPitch, kSteal, kCaughtStealing };
    Kind kind = kDouble;
    int playerId = 0;  ///< the batter or runner
    int pitcherId = 0;
    int catcherId = 0;
    int inning = 0;
    int outs = 0;      ///< before the play
    int runs = 0;      ///< scored on the play
    int fromBase = 0;  ///< of a steal
};

struct BoxScore {
    int runs = 0;
    int leftOnBase = 0;
    std::vector<Inning> innings;
    /// In batting order. Without a designated hitter, each pitcher who came up has a line of his own.
    std::vector<BattingLine> batting;
    /// In the order of their appearance.
    std::vector<PitchingLine> pitching;
    /// Of this club's batters and runners, in order.
    std::vector<Moment> moments;
};

struct Match {
    std::string replay;
    /// By `Side`.
    std::array<BoxScore, 2> clubs;
    Side winner = kAway;
    bool isWalkOff = false;
    int winningPitcherId = 0;
    int losingPitcherId = 0;
    /// 0 when there was no save.
    int savingPitcherId = 0;
    int manOfTheMatchId = 0;

    bool hasExtraInnings() const { return clubs[kAway].innings.size() > 9; }
};

/// What a match should be like. It is found by trying seeds, so each wish makes the writing slower.
struct Wish {
    std::optional<Side> winner;
    bool extraInnings = false;
    bool walkOff = false;
};

/// The same arguments give the same match. A wish that cannot come true is given up.
Match writeMatch(uint64_t seed, const Lineup& away, const Lineup& home, const Wish& wish = {});

}  // namespace practice::match
