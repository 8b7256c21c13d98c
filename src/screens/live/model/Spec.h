#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A player's report: the box score of each game, and what each count is worth.
namespace pennant {

class JSONNode;

// clang-format off
enum class SpecType {
    BatAb, BatR, BatHit, BatBb, Bat2b, Bat3b, BatHr, BatRbi, BatFo, BatGo, BatGdp, BatSf, BatSh, BatFc, BatSb, BatCs,
    BatHbp, BatK, BatPickoff, BatGtp,
    PitIp, PitHit, Pit2b, Pit3b, PitHr, PitEr, PitBb, PitWp, PitOutCount, PitK, PitBk, PitIrs, PitIr, PitQs, PitQsp,
    PitH, PitS, PitBs, PitIrd,
    FldPo, FldA, FldOfA, FldDp, FldTp, FldE, FldCsC, FldCsP, FldSbC, FldSbP, FldPickoff,
    FeatPg, FeatNh, FeatSo, FeatCg, FeatCh, FeatGs,
};
// clang-format on
constexpr int kSpecTypeCount = static_cast<int>(SpecType::FeatGs) + 1;

/// One game of the report.
struct DetailStats {
    explicit DetailStats(const JSONNode& json);

    std::int64_t count(SpecType type) const { return counts[static_cast<int>(type)]; }

    int dateId = 0;
    /// The game's total, as the server counted it.
    int lp = 0;
    std::int64_t kdxPlayerId = 0;
    int gameNo = 0;
    /// By `SpecType`; `PitIp` counts outs.
    std::array<int, kSpecTypeCount> counts{};
    /// The position played in this game.
    std::string playerPos;
};

struct SpecPoint {
    SpecPoint() = default;
    explicit SpecPoint(const JSONNode& json);

    std::int64_t of(SpecType type) const { return points[static_cast<int>(type)]; }

    std::array<int, kSpecTypeCount> points{};
};

/// One stat type of one game, as the report lists it.
struct SpecRow {
    std::string count;
    /// Nothing for at-bats and innings, which are worth none.
    std::optional<std::int64_t> points;
};

/// The stat types that the report lists for a position, column by column.
struct SpecColumns {
    std::array<std::vector<SpecType>, 3> detail;
    std::array<std::vector<SpecType>, 2> defense;
};
SpecColumns specColumnsFor(const std::string& position);

/// Where a game's points came from.
struct SpecTotals {
    /// Batting or pitching: all that the other two leave.
    std::int64_t main = 0;
    /// Of the fielding rows that the game's position has.
    std::int64_t fielding = 0;
    std::int64_t bonus = 0;
    /// "grand slam +30 ".
    std::string bonusText;
};

struct Spec {
    Spec() = default;
    explicit Spec(const JSONNode& answer);

    /// Empty for the types that only enter another's row.
    static std::string getSpecName(SpecType type);

    const DetailStats* findGame(int dateId, int gameNo) const;
    SpecRow rowOf(const DetailStats& game, SpecType type) const;
    /// `nameOf` words the bonus line; by default in English.
    SpecTotals totalsOf(const DetailStats& game, std::string (*nameOf)(SpecType) = &getSpecName) const;

    std::vector<DetailStats> gameStats;
    SpecPoint statPoints;
};

}  // namespace pennant
