/*
 * Turns a player's records and contract state into the headings, strings and counts that a profile
 * shows. Two constant tables give each cell of a stat box its heading and the place its value
 * comes from, and one shared helper reads that place, so a fielder's box and a pitcher's differ
 * only in their table. The remaining functions work straight from the ratings and the player, and
 * nothing here keeps state between calls.
 */
#include "screens/profile/ProfileFigures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "model/PlayerRecords.h"
#include "model/TeamPlayer.h"
#include "player/PlayerController.h"

namespace pennant {
namespace {

using R = PlayerRecords;

struct StatColumn {
    const char* heading;
    // Either a field of the record or a function that computes the value; `std::invoke` takes the
    // three forms alike, so a table entry can change form without a change to the reader.
    std::variant<int R::*, std::string R::*, std::string (*)(const R&)> source;
    /// Shown without a record.
    const char* blank = "0";
};

// Widened before the addition, so that the sum cannot overflow an int.
std::string sacrifices(const R& records) {
    return std::to_string(std::int64_t{records.batSh} + records.batSf);
}

std::string whip(const R& records) {
    return fmt::format("{:.3f}", records.pitWhip);
}

// clang-format off
constexpr StatColumn kFielderStats[kStatRows][kStatColumns] = {
    {{"G", &R::batG}, {"AVG", &R::batAvgStr, "0.000"}, {"HR", &R::batHr}, {"RBI", &R::batRbi}, {"R", &R::batR},
     {"BB", &R::batBb}, {"OBP", &R::batObpStr, "0.000"}},
    {{"AB", &R::batAb}, {"H", &R::batHit}, {"2B", &R::bat2b}, {"3B", &R::bat3b}, {"SO", &R::batSo},
     {"SLG", &R::batSlgStr, "0.000"}, {"OPS", &R::batOpsStr, "0.000"}},
    {{"PA", &R::batTba}, {"SB", &R::batSb}, {"CS", &R::batCs}, {"SF", &sacrifices}, {"E", &R::batE},
     {"GIDP", &R::batGdp}, {"RISP", &R::batRispStr, "0.000"}},
};
constexpr StatColumn kPitcherStats[kStatRows][kStatColumns] = {
    {{"G", &R::pitG}, {"IP", &R::pitIpStr, "0.0"}, {"ERA", &R::pitEraStr, "0.00"}, {"W", &R::pitW}, {"L", &R::pitL},
     {"SV", &R::pitS}, {"SO", &R::pitK}},
    {{"H", &R::pitHit}, {"HR", &R::pitHr}, {"R", &R::pitR}, {"ER", &R::pitEr}, {"BB", &R::pitBb},
     {"OAVG", &R::pitOavgStr}, {"WHIP", &whip, "0.000"}},
    {{"QS", &R::pitQs}, {"HLD", &R::pitH}, {"HBP", &R::pitHbp}, {"OSLG", &R::pitOslgStr},
     {"SO/9", &R::pitK9Str, "0.0"}, {"BB/9", &R::pitBb9Str, "0.0"}, {"HR/9", &R::pitHr9Str, "0.0"}},
};
// clang-format on

StatCell cellOf(const StatColumn& column, const R* records) {
    // Without a record the source is never read, so the blank has to look like a formatted value,
    // such as "0.000".
    if (!records) return {column.heading, column.blank};
    const auto write = [&](auto source) { return fmt::to_string(std::invoke(source, *records)); };
    return {column.heading, std::visit(write, column.source)};
}

}  // namespace

// Row and column index the table unchecked: they must stay below `kStatRows` and `kStatColumns`.
StatCell getFielderStat(const PlayerRecords* records, int row, int column) {
    return cellOf(kFielderStats[row][column], records);
}

StatCell getPitcherStat(const PlayerRecords* records, int row, int column) {
    return cellOf(kPitcherStats[row][column], records);
}

// Maps 0 to 30 and 450 to 65. A rating of 900 would give 100, but the result stops at 95, which is
// reached from 830 on.
int getAdvAbillityCalc(int rating) {
    return std::min(static_cast<int>(std::round(rating * 70.0 / 900)) + 30, 95);
}

// The order of the checks decides: a free agent whose contract has run out counts as
// ContractFailed unless `ignoreContract` is set. Goals are filled in for UnderWay alone.
FranchiseProgress franchiseProgressOf(const TeamPlayer& player, bool ignoreContract) {
    using State = FranchiseProgress::State;
    constexpr int kOutsPerInning = 3;
    if (player.playerType != "P") return {State::NotPlatinum};
    if (player.isOutOfContract() && !ignoreContract) return {State::ContractFailed};
    if (player.faGetYN == "Y") return {State::FreeAgent};

    const FranchisePlayerInfo info = player.fchiseStarInfo.value_or(FranchisePlayerInfo());
    // Pitchers are counted in outs, and the division drops the remainder: 200 outs are 66 innings.
    const auto playingTime =
        PlayerController::isFielder(player)
            ? FranchiseProgress::Goal{info.batTba, info.goalBatTba}
            : FranchiseProgress::Goal{info.pitIp / kOutsPerInning, info.goalPitIp / kOutsPerInning};
    if (playingTime.goal == 0) return {State::NoGoal};
    return {State::UnderWay, {info.currSeason, info.goalSeason}, playingTime};
}

// The golden period is counted from the end of growth: 7 seasons played, a growth time of 4 and a
// golden time of 5 give " [3/5]".
std::string growthSeasonsText(const TeamPlayer& player) {
    if (player.growState == "GROW") return fmt::format(" [{}/{}]", player.totalPlaySeason, player.growthTime);
    if (player.growState != "GOLDEN") return {};
    return fmt::format(" [{}/{}]", std::int64_t{player.totalPlaySeason} - player.growthTime, player.goldenTime);
}

}  // namespace pennant
