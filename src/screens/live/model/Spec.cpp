/*
 * Reads a player's report and works out what each game's counts were worth. One table maps every
 * SpecType to its JSON keys and label; a game's counts and the point values go through it into
 * arrays with the same index, so a row is mostly a count times its value. specColumnsFor chooses
 * the types listed for a position, rowOf words and prices one of them, and totalsOf adds up rows
 * to split the game's total into main, fielding and bonus points.
 */
#include "screens/live/model/Spec.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "base/Find.h"
#include "base/Json.h"

namespace pennant {
namespace {

using enum SpecType;

// The table's entries must stand in the order of the SpecType enum, since values are stored by
// table position and read by the enum's number. An empty key reads as 0.
struct SpecTypeInfo {
    std::string_view countKey;
    std::string_view pointKey;
    std::string_view label;
};

/// By `SpecType`.
constexpr std::array<SpecTypeInfo, kSpecTypeCount> kSpecTypes = {{
    {"batAb", "", "AB"},
    {"batR", "BAT_R", "R"},
    {"batHit", "BAT_HIT", "H"},
    {"batBb", "BAT_BB", "BB"},
    {"bat2b", "BAT_2B", "2B"},
    {"bat3b", "BAT_3B", "3B"},
    {"batHr", "BAT_HR", "HR"},
    {"batRbi", "BAT_RBI", "RBI"},
    {"batFo", "BAT_FO", "FO"},
    {"batGo", "BAT_GO", "GO"},
    {"batGdp", "BAT_GDP", "GIDP"},
    {"batSf", "BAT_SF", "SF"},
    {"batSh", "BAT_SH", "SAC"},
    {"batFc", "BAT_FC", "fielder's choice"},
    {"batSb", "BAT_SB", "SB"},
    {"batCs", "BAT_CS", "CS"},
    {"batHbp", "BAT_HBP", "HBP"},
    {"batK", "BAT_K", "K"},
    {"batPickoff", "BAT_PICKOFF", "pickoff"},
    {"", "BAT_GTP", ""},
    {"pitIp", "", "IP"},
    {"pitHit", "PIT_HIT", "H"},
    {"pit2b", "PIT_2B", "2B"},
    {"pit3b", "PIT_3B", "3B"},
    {"pitHr", "PIT_HR", "HR"},
    {"pitEr", "PIT_ER", "ER"},
    {"pitBb", "PIT_BB", "BB"},
    {"pitWp", "PIT_WP", "WP"},
    {"", "PIT_OUT_COUNT", "O"},
    {"pitK", "PIT_K", "K"},
    {"pitBk", "PIT_BK", "balk"},
    {"pitIrs", "PIT_IRS", "IRS/IR"},
    {"pitIr", "PIT_IR", ""},
    {"pitQs", "PIT_QS", "QS"},
    {"pitQsp", "PIT_QSP", "QS+"},
    {"pitH", "PIT_H", "HLD"},
    {"pitS", "PIT_S", "SV"},
    {"pitBs", "PIT_BS", "BS"},
    {"", "PIT_IRD", ""},
    {"fldPo", "FLD_PO", "PO"},
    {"fldA", "FLD_A", "A"},
    {"fldOfA", "FLD_OF_A", "OA"},
    {"fldDp", "FLD_DP", "DP"},
    {"fldTp", "FLD_TP", "TP"},
    {"fldE", "FLD_E", "E"},
    {"fldCsC", "FLD_CS_C", "CS(C)"},
    {"fldCsP", "FLD_CS_P", "CS"},
    {"fldSbC", "FLD_SB_C", "SB(C)"},
    {"fldSbP", "FLD_SB_P", "SB"},
    {"fldPickoff", "FLD_PICKOFF", "pickoff"},
    {"featPg", "FEAT_PG", "perfect game"},
    {"featNh", "FEAT_NH", "no hit"},
    {"featSo", "FEAT_SO", "SHO"},
    {"featCg", "FEAT_CG", "CG"},
    {"featCh", "FEAT_CH", "hit for the cycle"},
    {"featGs", "FEAT_GS", "grand slam"},
}};

std::array<int, kSpecTypeCount> readAll(const JSONNode& json, std::string_view SpecTypeInfo::*key) {
    std::array<int, kSpecTypeCount> values;
    // Fills every element, as the table and the array have the same length; values starts out
    // uninitialised.
    std::ranges::transform(kSpecTypes, values.begin(),
                           [&](const SpecTypeInfo& type) { return (type.*key).empty() ? 0 : json[type.*key].asInt(); });
    return values;
}

}  // namespace

DetailStats::DetailStats(const JSONNode& json)
    : dateId(json["dateId"].asInt()),
      lp(json["lp"].asInt()),
      kdxPlayerId(json["kdxPlayerId"].asInt64()),
      gameNo(json["gameNo"].asInt()),
      counts(readAll(json, &SpecTypeInfo::countKey)),
      playerPos(json["playerPos"].asText()) {}

SpecPoint::SpecPoint(const JSONNode& json) : points(readAll(json, &SpecTypeInfo::pointKey)) {}

SpecColumns specColumnsFor(const std::string& position) {
    SpecColumns columns;
    // Every position gets these five; pitchers, catchers and outfielders add their own below. Any
    // other position, even an unknown one, is treated as a batter with these alone.
    columns.defense[0] = {FldPo, FldA, FldDp, FldTp, FldE};
    if (position == "P") {
        columns.detail = {{{PitIp, PitHit, Pit2b, Pit3b, PitHr, PitEr},
                           {PitBb, PitWp, PitOutCount, PitK, PitBk, PitIrs},
                           {PitQs, PitQsp, PitH, PitS, PitBs}}};
        columns.defense[0].push_back(FldCsP);
        columns.defense[1] = {FldSbP, FldPickoff};
        return columns;
    }
    columns.detail = {{{BatAb, BatR, BatHit, BatBb, Bat2b, Bat3b},
                       {BatHr, BatRbi, BatFo, BatGo, BatGdp, BatSf},
                       {BatSh, BatSb, BatCs, BatHbp, BatK, BatPickoff}}};
    if (position == "LF" || position == "RF" || position == "CF" || position == "OF") {
        columns.defense[0].push_back(FldOfA);
    } else if (position == "C") {
        columns.defense[0].push_back(FldCsC);
        columns.defense[1] = {FldSbC, FldPickoff};
    }
    return columns;
}

Spec::Spec(const JSONNode& answer)
    : gameStats(listOf<DetailStats>(answer["gameStats"])), statPoints(answer["statPoints"]) {}

std::string Spec::getSpecName(SpecType type) {
    return std::string(kSpecTypes[static_cast<int>(type)].label);
}

const DetailStats* Spec::findGame(int dateId, int gameNo) const {
    // Needs both parts, as a doubleheader puts two games on one date. The result points into
    // gameStats and is valid only while that vector is left alone.
    return findIf(gameStats, [&](const DetailStats& game) { return game.dateId == dateId && game.gameNo == gameNo; });
}

SpecRow Spec::rowOf(const DetailStats& game, SpecType type) const {
    const auto worth = [&](SpecType counted) { return game.count(counted) * statPoints.of(counted); };
    const std::int64_t count = game.count(type);
    const std::int64_t outs = game.count(PitIp);
    switch (type) {
        case BatAb: return {std::to_string(count), std::nullopt};
        // Outs become innings and thirds: 20 outs give "6.2".
        case PitIp: return {outs > 0 ? fmt::format("{}.{}", outs / 3, outs % 3) : "0.0", std::nullopt};
        // PitOutCount has no count key, so its own count is 0; the outs come from PitIp.
        case PitOutCount: return {std::to_string(outs), outs * statPoints.of(PitOutCount)};
        case BatGdp: return {std::to_string(count + game.count(BatGtp)), worth(BatGdp) + worth(BatGtp)};
        case PitIrs:
            // For a count of 1 and a PitIr of 3 the text is "1/3", and the 2 left over are worth
            // PitIrd each.
            return {fmt::format("{}/{}", count, game.count(PitIr)),
                    worth(PitIrs) + (game.count(PitIr) - count) * statPoints.of(PitIrd)};
        default: return {std::to_string(count), worth(type)};
    }
}

SpecTotals Spec::totalsOf(const DetailStats& game, std::string (*nameOf)(SpecType)) const {
    SpecTotals totals;
    const SpecColumns columns = specColumnsFor(game.playerPos);
    for (const auto& column : columns.defense) {
        // Relies on no defense column holding BatAb or PitIp, the two types whose rows have no
        // points to dereference.
        for (const SpecType type : column) totals.fielding += *rowOf(game, type).points;
    }
    for (const SpecType feat : {FeatPg, FeatNh, FeatSo, FeatCg, FeatCh, FeatGs}) {
        if (game.count(feat) <= 0) continue;
        const std::int64_t points = *rowOf(game, feat).points;
        totals.bonus += points;
        totals.bonusText += fmt::format("{} {:+} ", nameOf(feat), points);
    }
    // Taken as the remainder, so points of a type without a row of its own land here too: a total
    // of 50 with 30 bonus and 4 fielding leaves 16.
    totals.main = game.lp - totals.bonus - totals.fielding;
    return totals;
}

}  // namespace pennant
