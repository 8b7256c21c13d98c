#pragma once

#include <optional>
#include <vector>

namespace pennant {

class JSONNode;

// In these records "no" numbers the event within the player's season and "cnt" counts it within the match.

struct Info2B3B {
    Info2B3B() = default;
    explicit Info2B3B(const JSONNode& json);

    int no = 0;
    int pitPlayerId = 0;
};

/// A batter's doubles or triples.
struct Record2B3B {
    Record2B3B() = default;
    explicit Record2B3B(const JSONNode& json);

    int batPlayerId = 0;
    int cnt = 0;
    std::vector<Info2B3B> infos;
};

struct InfoHR {
    InfoHR() = default;
    explicit InfoHR(const JSONNode& json);

    int inning = 0;
    int no = 0;
    int run = 0;
    int out = 0;
    int pitPlayerId = 0;
};

/// A batter's home runs.
struct RecordHR {
    RecordHR() = default;
    explicit RecordHR(const JSONNode& json);

    int batPlayerId = 0;
    int cnt = 0;
    std::vector<InfoHR> infos;
};

/// A batter's runs batted in.
struct RecordRbi {
    RecordRbi() = default;
    explicit RecordRbi(const JSONNode& json);

    int batPlayerId = 0;
    int cnt = 0;
    int no = 0;
};

/// A plain count for a batter or a pitcher.
struct RecordDefault {
    RecordDefault() = default;
    explicit RecordDefault(const JSONNode& json);

    int playerId = 0;
    int cnt = 0;
};

struct InfoSBCS {
    InfoSBCS() = default;
    explicit InfoSBCS(const JSONNode& json);

    int no = 0;
    int inning = 0;
    /// The base that the runner left.
    int startBases = 0;
    int pitPlayerId = 0;
    /// The catcher.
    int batCPlayerId = 0;
};

/// A runner's stolen bases, or the times he was caught.
struct RecordSBCS {
    RecordSBCS() = default;
    explicit RecordSBCS(const JSONNode& json);

    int runPlayerId = 0;
    int cnt = 0;
    std::vector<InfoSBCS> infos;
};

struct InfoHBP {
    InfoHBP() = default;
    explicit InfoHBP(const JSONNode& json);

    int batPlayerId = 0;
    int cnt = 0;
};

/// The batters whom a pitcher hit.
struct RecordHBP {
    RecordHBP() = default;
    explicit RecordHBP(const JSONNode& json);

    int pitPlayerId = 0;
    std::vector<InfoHBP> infos;
};

struct InfoTeamRISP {
    InfoTeamRISP() = default;
    explicit InfoTeamRISP(const JSONNode& json);

    int batPlayerId = 0;
    int cnt = 0;
    int totalCnt = 0;
};

/// Hits (`cnt`) and at bats (`totalCnt`) with runners in scoring position.
struct RecordTeamRISP {
    RecordTeamRISP() = default;
    explicit RecordTeamRISP(const JSONNode& json);

    int cnt = 0;
    int totalCnt = 0;
    std::vector<InfoTeamRISP> infos;
};

/// A pitcher's ground outs and fly outs.
struct RecordGOutFOut {
    RecordGOutFOut() = default;
    explicit RecordGOutFOut(const JSONNode& json);

    int pitPlayerId = 0;
    int grOut = 0;
    int flOut = 0;
};

/// The notes under one club's box score.
struct BoxScoreStats {
    BoxScoreStats() = default;
    explicit BoxScoreStats(const JSONNode& json);

    std::vector<Record2B3B> hit2bs;
    std::vector<Record2B3B> hit3bs;
    std::vector<RecordHR> hrs;
    std::vector<RecordRbi> rbis;
    /// Sacrifice flies.
    std::vector<RecordDefault> sfs;
    /// Double plays grounded into.
    std::vector<RecordDefault> gidps;
    std::vector<RecordDefault> out2Rbis;
    std::optional<RecordTeamRISP> teamRisp;
    /// Runners left on base.
    int teamLobCnt = 0;
    /// Batters faced.
    std::vector<RecordDefault> bfs;
    /// Stolen bases.
    std::vector<RecordSBCS> sbs;
    /// Caught stealing.
    std::vector<RecordSBCS> css;
    std::vector<RecordHBP> hbps;
    std::vector<RecordGOutFOut> gfOuts;
};

}  // namespace pennant
