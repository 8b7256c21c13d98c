/*
 * Builds the batting and pitching tables of one club as rows of text. Both go through tableOf(),
 * which differs only in the columns, the season figures and the rule for a player's position. Sum
 * does the arithmetic for a single game line, for a season and for the club's totals, so all of
 * them are added and written alike.
 */
#include "screens/match/result/BoxScoreTable.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>

#include "model/Figures.h"
#include "player/PlayerController.h"
#include "screens/match/result/BoxScoreRecordController.h"

namespace pennant {
namespace {

using Count = int PlayerRecords::*;
using Line = PlayerRecords;

// The order here is the order of the figures in a row, and the page fills its labels by that
// order.
constexpr std::array kBattingColumns{&Line::batAb,  &Line::batR,  &Line::batHit,
                                     &Line::batRbi, &Line::batBb, &Line::batSo};
constexpr std::array kPitchingColumns{&Line::pitIp, &Line::pitHit, &Line::pitR, &Line::pitEr,
                                      &Line::pitBb, &Line::pitK,   &Line::pitHr};

/// The sum of several lines.
struct Sum {
    std::vector<const Line*> lines;

    int operator()(Count count) const {
        // Adds in 64 bits and narrows once at the end, so a partial sum can't overflow an int. No
        // lines give 0.
        std::int64_t sum = 0;
        for (const Line* line : lines) sum += line->*count;
        return static_cast<int>(sum);
    }
    std::string text(Count count) const {
        // Innings are added as the stored count and turned into text only afterwards, because the
        // written form can't be added up.
        return count == &Line::pitIp ? inningsText((*this)(count)) : std::to_string((*this)(count));
    }
    std::vector<std::string> texts(const auto& columns) const {
        std::vector<std::string> texts;
        for (const Count count : columns) texts.push_back(text(count));
        return texts;
    }
};

std::vector<std::string> seasonBatting(const Sum& season) {
    const int atBats = season(&Line::batAb);
    // Without at-bats the average is 0 instead of a division by zero. The 1.0 keeps the division
    // from being one of integers: 30 hits in 100 give 0.3, not 0.
    return {averageText(atBats == 0 ? 0.0 : 1.0 * season(&Line::batHit) / atBats), season.text(&Line::batHr),
            season.text(&Line::batRbi), season.text(&Line::batSb)};
}

std::vector<std::string> seasonPitching(const Sum& season) {
    // Worked out from the summed runs and innings, since averages of single lines can't be added.
    return {fmt::format("{:.2f}", earnedRunAverage(season(&Line::pitEr), season(&Line::pitIp))),
            season.text(&Line::pitK), season.text(&Line::pitIp)};
}

/// `positionOf` gives nothing for a player who has no row.
BoxScoreTable tableOf(const GameSide& club, const char* category, const std::vector<int>& ids, const auto& columns,
                      auto seasonFigures, auto positionOf) {
    BoxScoreTable table{.category = category};
    Sum total;
    for (const int id : ids) {
        const GamePlayer& player = club.player(id);
        const bool isKnown = id > 0 && (player.playerCategory == "FIELDER" || player.playerCategory == "PITCHER");
        // Asked before isKnown is tested, so `positionOf` must also cope with a player who is then
        // skipped.
        const std::optional<std::string> position = positionOf(player);
        if (!isKnown || !position) continue;
        // Only players who get a row reach this point, so the totals match the rows on the page.
        // The pointers refer to records held by `club`.
        const Line* line = total.lines.emplace_back(&club.gameStatsOf(id));
        std::vector<std::string> figures = Sum{{line}}.texts(columns);
        // This game is added to the season's records: 1 for 4 today on top of 29 for 96 gives 30
        // for 100.
        for (std::string& figure : seasonFigures(Sum{{line, &club.seasonStatsOf(id)}})) figures.push_back(figure);
        table.rows.push_back({player.fullName, *position, figures});
    }
    table.totals = total.texts(columns);
    return table;
}

}  // namespace

BoxScoreTable battingTable(const GameSide& club) {
    const auto positionOf = [&](const GamePlayer& player) -> std::optional<std::string> {
        const bool isPitcher = player.playerCategory == "PITCHER";
        // A pitcher is listed among the batters only if he has something to show there; fielders
        // get a row even with zeros.
        if (isPitcher && !checkBoxScoreBattingRecordForPitcher(club.gameStatsOf(player.playerId))) return {};
        return PlayerController::MakeB123to123B(isPitcher ? player.pitcherPos : player.pos);
    };
    return tableOf(club, "FIELDER", club.fielderIds, kBattingColumns, seasonBatting, positionOf);
}

BoxScoreTable pitchingTable(const GameSide& club) {
    const auto positionOf = [&](const GamePlayer& player) {
        // One pitcher is marked by his id and not by his own position. There is a position in
        // either case, so this rule drops nobody.
        return player.playerId == club.cpId ? "CP" : player.pitcherPos;
    };
    return tableOf(club, "PITCHER", club.pitcherIds, kPitchingColumns, seasonPitching, positionOf);
}

}  // namespace pennant
