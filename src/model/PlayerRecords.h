/*
 * A plain value type that keeps counts and rates as numbers beside display texts for the rates.
 * Members are independent: assigning a number leaves its text as it was, so code that changes one
 * must set the other too. A default-constructed record already carries zero texts, so it can be
 * shown before it is filled.
 */
#pragma once

#include <string>

namespace pennant {

// A reference parameter needs no more than this declaration, so including this header doesn't pull
// in the JSON code.
class JSONNode;

/// Rounded to two decimals; 99.99 for earned runs without an out.
float earnedRunAverage(int earnedRuns, int outs);

/// One player's batting and pitching line, of a match or of a season.
struct PlayerRecords {
    PlayerRecords() = default;
    explicit PlayerRecords(const JSONNode& json);

    int playerId = 0;

    int batG = 0;
    int batHr = 0;
    int batR = 0;
    int batRbi = 0;
    int batBb = 0;
    int batSb = 0;
    int batAb = 0;
    int batTba = 0;
    int batHit = 0;
    int bat2b = 0;
    int bat3b = 0;
    int batSo = 0;
    int batE = 0;
    int batGdp = 0;
    int batSh = 0;
    int batSf = 0;
    int batCs = 0;
    float batAvg = 0;
    float batRisp = 0;
    float batObp = 0;
    float batSlg = 0;
    float batOps = 0;
    std::string batAvgStr = ".000";
    std::string batRispStr = ".000";
    std::string batObpStr = ".000";
    std::string batSlgStr = ".000";
    std::string batOpsStr = ".000";

    int pitG = 0;
    /// Outs recorded, not innings.
    int pitIp = 0;
    int pitW = 0;
    int pitL = 0;
    int pitK = 0;
    int pitS = 0;
    int pitQs = 0;
    int pitHr = 0;
    int pitBb = 0;
    int pitEr = 0;
    int pitH = 0;
    int pitR = 0;
    int pitHbp = 0;
    int pitHit = 0;
    float pitOavg = 0;
    float pitOslg = 0;
    float pitKPerG = 0;
    float pitOrisp = 0;
    float pitWhip = 0;
    float pitEra = 0;
    std::string pitIpStr = "0.0";
    std::string pitEraStr = "0.00";
    std::string pitKPerGStr = "0.0";
    // The next three exist only as text; to sort or compare by them, work the figures out from the
    // counts.
    std::string pitK9Str = "0.0";
    std::string pitBb9Str = "0.0";
    std::string pitHr9Str = "0.0";
    std::string pitOavgStr = ".000";
    std::string pitOslgStr = ".000";
    std::string pitOrispStr = ".000";
};

}  // namespace pennant
