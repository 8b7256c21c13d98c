#pragma once

#include <string>
#include <vector>

#include "model/GameResult.h"

namespace pennant {

/// Writes the notes under one club's box score, a line for each kind of record. No records give an empty line.
class BoxScoreRecordController {
public:
    enum class Steal { Safe, Caught };

    BoxScoreRecordController(const GameResult& result, TeamType side);

    /// "T. Okafor; M. Varga 2".
    std::string getRecordDefault(const std::vector<RecordDefault>& records) const;
    /// With each batter's season total.
    std::string getRecordRbi(const std::vector<RecordRbi>& records) const;
    std::string getRecord2B3B(const std::vector<Record2B3B>& records) const;
    /// A line of text for each batter.
    std::string getRecordHR(const std::vector<RecordHR>& records) const;
    std::string getRecordSBCS(const std::vector<RecordSBCS>& records, Steal outcome) const;
    std::string getRecordHBP(const std::vector<RecordHBP>& records) const;
    std::string getRecordGOutFOut(const std::vector<RecordGOutFOut>& records) const;
    std::string getRecordTeamRISP(const std::optional<RecordTeamRISP>& record) const;

private:
    const std::string& ownName(int playerId) const { return own_.player(playerId).name; }
    const std::string& opponentName(int playerId) const { return opponent_.player(playerId).name; }

    const GameSide& own_;
    const GameSide& opponent_;
    bool isEnglish_;
};

/// Whether a pitcher did anything at bat that earns him a row of the batting table.
bool checkBoxScoreBattingRecordForPitcher(const PlayerRecords& line);

}  // namespace pennant
