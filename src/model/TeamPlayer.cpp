/*
 * Turns the JSON of a club's player into a TeamPlayer, with values derived from it: his condition,
 * the turning points of his growth graph and a history that includes the current season. The
 * derived values are computed once, during construction, so changing tiredness, injury or contract
 * fields later doesn't update the condition. A second constructor wraps a catalogue player with no
 * club data, and two static helpers convert between grade letters and numbers.
 */
#include "model/TeamPlayer.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/Clamped.h"
#include "base/Json.h"
#include "model/Reading.h"
#include "model/Skill.h"

namespace pennant {

namespace {

// The limit itself is still untired: 70 gives no condition, 71 gives "TIRED".
constexpr int kHighestUntired = 70;

/// The grade letters from grade 1 upwards.
constexpr std::array<std::string_view, 4> kGradeLetters{"B", "S", "G", "P"};

// The match is exact and case-sensitive; an empty or unfamiliar text becomes Unknown, which
// recordSeason refuses to record.
GrowthKind growthKindOf(const std::string& growState) {
    if (growState == "GROW") return GrowthKind::Grow;
    if (growState == "GOLDEN") return GrowthKind::Golden;
    if (growState == "DECLINE") return GrowthKind::Decline;
    return GrowthKind::Unknown;
}

/// The gravest of the things that keep a player from his best.
std::string conditionOf(const TeamPlayer& player) {
    // The first match wins, so the order of these tests is the ranking: a starting pitcher with
    // spState 2 and a "HEAVY" injury reports "REST", not "INJURY".
    if (player.isOutOfContract()) return "CONTRACT_FAILED";
    if (player.playerPos == "SP" && player.spState > 0) return "REST";
    if (player.isInjured()) return "INJURY";
    if (player.tiredness > kHighestUntired) return "TIRED";
    return {};
}

// Keeps one point for the given season: a point with the same number is overwritten in place,
// otherwise the season goes to the end. With seasons 1 and 2 known, recording 2 replaces the
// second point and recording 3 appends a third.
void recordSeason(std::vector<HistoryInfo>& history, const HistoryInfo& season) {
    if (season.kind == GrowthKind::Unknown) return;
    const auto known = std::ranges::find(history, season.seasonNo, &HistoryInfo::seasonNo);
    if (known == history.end()) {
        history.push_back(season);
    } else {
        *known = season;
    }
}

}  // namespace

HistoryInfo::HistoryInfo(const JSONNode& json)
    : seasonNo(json["seasonNo"].asInt()),
      overall(json["overall"].asInt()),
      kind(growthKindOf(json["growState"].asText())) {}

FranchisePlayerInfo::FranchisePlayerInfo(const JSONNode& json)
    : currSeason(json["currSeason"].asInt()),
      goalSeason(json["goalSeason"].asInt()),
      batTba(json["batTba"].asInt()),
      goalBatTba(json["goalBatTba"].asInt()),
      pitIp(json["pitIp"].asInt()),
      goalPitIp(json["goalPitIp"].asInt()) {}

// Members are initialised in the order the header declares them, not the order written here. The
// two turning points read growthTime, goldenTime and potentialOverall, so those must stay declared
// above them. With growthTime 3 and goldenTime 4 the golden period starts at season 4 and the
// decline at season 8.
TeamPlayer::TeamPlayer(const JSONNode& json)
    : Player(json["player"]),
      teamId(json["teamId"].asInt()),
      playerId(json["playerId"].asInt()),
      tiredness(json["tiredness"].asInt()),
      injuryType(json["injuryType"].asText()),
      feeling(json["feeling"].asText()),
      showFeeling(json["showFeeling"].asText()),
      overall(json["overall"].asInt()),
      nativeOverall(json["nativeOverall"].asInt()),
      potentialOverall(json["potentialOverall"].asInt(1)),
      spState(json["spState"].asInt()),
      contractCnt(json["contractCnt"].asInt()),
      contractServiceTime(json["contractServiceTime"].asInt()),
      playSeason(json["playSeason"].asInt()),
      totalPlaySeason(json["totalPlaySeason"].asInt()),
      faGetYN(json["faGetYN"].asText()),
      abilities(readAbilities(json)),
      training(readAbilities(json, "tr")),
      decline(readAbilities(json, "dc")),
      exp(readAbilities(json, "exp")),
      prevExp(readAbilities(json, "prevExp")),
      maxExp(readAbilities(json, "maxExp")),
      upCnt(readAbilities(json, "upCnt")),
      franchiseBonus(readAbilities(json, "fr")),
      fchiseBuff(json["fchiseBuff"].asInt()),
      skill1(sharedIfFilled<Skill>(json["skill1"])),
      skill2(sharedIfFilled<Skill>(json["skill2"])),
      growHistories(listOf<HistoryInfo>(json["growHistories"])),
      growthTime(json["growthTime"].asInt()),
      goldenTime(json["goldenTime"].asInt()),
      growState(json["growState"].asText()),
      goldenStart(clampedSum(growthTime, 1), potentialOverall, GrowthKind::Golden),
      declineStart(clampedSum(growthTime, 1, goldenTime), potentialOverall, GrowthKind::Decline),
      fchiseSeason(json["fchiseSeason"].asInt()),
      fchiseCnt(json["fchiseCnt"].asInt()),
      teamSpirit(json["teamSpirit"].asInt()) {
    // Needs the contract, injury, rest and tiredness fields, so it runs only once they are all
    // read.
    condition = conditionOf(*this);
    for (HistoryInfo& point : growHistories) point.overall = clampedSum(point.overall, fchiseBuff);
    recordSeason(growHistories, {totalPlaySeason, nativeOverall, growthKindOf(growState)});
    fchiseStarInfo = optionalOf<FranchisePlayerInfo>(json["fchiseStarInfo"]);
}

// The catalogue id doubles as playerId, so getPlayerId works for him as well. The club fields keep
// their defaults; with both contract numbers at 0 he doesn't count as out of contract.
TeamPlayer::TeamPlayer(const Player& player) : Player(player), playerId(player.catalogueId) {
    personId = 0;
    pickYN.clear();
    catalogueGrowthTime = 0;
    baseGoldenTime = 0;
}

int TeamPlayer::playerGradeByint(const std::string& playerType) {
    const auto letter = std::ranges::find(kGradeLetters, playerType);
    // The index is zero-based and grades start at 1: "G" is at index 2 and gives 3.
    return letter == kGradeLetters.end() ? 1 : static_cast<int>(letter - kGradeLetters.begin()) + 1;
}

std::string TeamPlayer::playerGradeIntToStr(int grade) {
    // The range test comes before the indexing, so 0, 5 or a negative grade gives "B" and never
    // reads outside the array.
    return std::string(grade >= 1 && grade <= std::ssize(kGradeLetters) ? kGradeLetters[grade - 1]
                                                                        : kGradeLetters.front());
}

}  // namespace pennant
