/*
 * Turns a player's season counts and rates into numbers and ready display texts. Counts are
 * copied, while rates pass through readRate. OPS, ERA and the figures per nine innings are
 * computed here from values already read. The texts are made once, in the constructor, so a later
 * change to a number does not reach its text.
 */
#include "model/PlayerRecords.h"

#include <fmt/format.h>

#include "base/Json.h"
#include "model/Figures.h"

namespace pennant {

namespace {

// Shown when runs were allowed but no out was made, where the division has no finite result.
constexpr float kEraWithoutOuts = 99.99F;

float readRate(const JSONNode& json) {
    return static_cast<float>(QorUtils::getRound(json.asFloat(), 3));
}

// Innings are outs / 3.0; the double keeps part innings. 20 strikeouts in 54 outs are 18 innings,
// so 9 * 20 / 18 = 10. Without outs the result is 0.
float perNineInnings(int count, int outs) {
    return outs > 0 ? static_cast<float>(9.0 * count / (outs / 3.0)) : 0;
}

std::string oneDecimal(float value) {
    // Negative values and NaN both fail the comparison and print as "0.0".
    return fmt::format("{:.1f}", value > 0 ? value : 0);
}

}  // namespace

// 7 earned runs in 60 outs are 20 innings, which gives 3.15. With no outs, 0 runs give 0.
float earnedRunAverage(int earnedRuns, int outs) {
    if (outs == 0) return earnedRuns == 0 ? 0 : kEraWithoutOuts;
    return static_cast<float>(QorUtils::getRound(perNineInnings(earnedRuns, outs), 2));
}

// batOps adds the two rates as read, so .345 and .512 give .857. It, the ERA and the texts use
// other members, which must be declared before them. pitIp counts outs, not innings.
PlayerRecords::PlayerRecords(const JSONNode& json)
    : playerId(json["playerId"].asInt()),
      batG(json["batG"].asInt()),
      batHr(json["batHr"].asInt()),
      batR(json["batR"].asInt()),
      batRbi(json["batRbi"].asInt()),
      batBb(json["batBb"].asInt()),
      batSb(json["batSb"].asInt()),
      batAb(json["batAb"].asInt()),
      batTba(json["batTba"].asInt()),
      batHit(json["batHit"].asInt()),
      bat2b(json["bat2b"].asInt()),
      bat3b(json["bat3b"].asInt()),
      batSo(json["batSo"].asInt()),
      batE(json["batE"].asInt()),
      batGdp(json["batGdp"].asInt()),
      batSh(json["batSh"].asInt()),
      batSf(json["batSf"].asInt()),
      batCs(json["batCs"].asInt()),
      batAvg(readRate(json["batAvg"])),
      batRisp(readRate(json["batRisp"])),
      batObp(readRate(json["batObp"])),
      batSlg(readRate(json["batSlg"])),
      batOps(batObp + batSlg),
      batAvgStr(averageText(batAvg)),
      batRispStr(averageText(batRisp)),
      batObpStr(averageText(batObp)),
      batSlgStr(averageText(batSlg)),
      batOpsStr(averageText(batOps)),
      pitG(json["pitG"].asInt()),
      pitIp(json["pitIp"].asInt()),
      pitW(json["pitW"].asInt()),
      pitL(json["pitL"].asInt()),
      pitK(json["pitK"].asInt()),
      pitS(json["pitS"].asInt()),
      pitQs(json["pitQs"].asInt()),
      pitHr(json["pitHr"].asInt()),
      pitBb(json["pitBb"].asInt()),
      pitEr(json["pitEr"].asInt()),
      pitH(json["pitH"].asInt()),
      pitR(json["pitR"].asInt()),
      pitHbp(json["pitHbp"].asInt()),
      pitHit(json["pitHit"].asInt()),
      pitOavg(readRate(json["pitOavg"])),
      pitOslg(readRate(json["pitOslg"])),
      pitKPerG(readRate(json["pitKPerG"])),
      pitOrisp(readRate(json["pitOrisp"])),
      pitWhip(readRate(json["pitWhip"])),
      pitEra(earnedRunAverage(pitEr, pitIp)),
      pitIpStr(inningsText(pitIp)),
      pitEraStr(fmt::format("{:.2f}", pitEra)),
      pitKPerGStr(oneDecimal(pitKPerG)),
      pitK9Str(oneDecimal(perNineInnings(pitK, pitIp))),
      pitBb9Str(oneDecimal(perNineInnings(pitBb, pitIp))),
      pitHr9Str(oneDecimal(perNineInnings(pitHr, pitIp))),
      pitOavgStr(averageText(pitOavg)),
      pitOslgStr(averageText(pitOslg)),
      pitOrispStr(averageText(pitOrisp)) {}

}  // namespace pennant
