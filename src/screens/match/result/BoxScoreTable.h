#pragma once

#include <string>
#include <vector>

#include "model/GameResult.h"

namespace pennant {

/// One club's batting or pitching table, as texts.
struct BoxScoreTable {
    struct Row {
        std::string name;
        std::string position;
        /// The match's line, then the season's figures with this match counted in.
        std::vector<std::string> figures;
    };

    /// "FIELDER" or "PITCHER".
    std::string category;
    std::vector<Row> rows;
    /// Of the match's columns.
    std::vector<std::string> totals;
};

/// Both leave out the ids that the result has no player for.
BoxScoreTable battingTable(const GameSide& club);
BoxScoreTable pitchingTable(const GameSide& club);

}  // namespace pennant
