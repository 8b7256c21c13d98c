#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Player.h"

namespace pennant {

class JSONNode;
struct Skill;

enum class GrowthKind { Grow = 0, Golden = 1, Decline = 2, Unknown = 3 };

/// One point of a player's growth graph.
struct HistoryInfo {
    HistoryInfo() = default;
    explicit HistoryInfo(const JSONNode& json);
    HistoryInfo(int seasonNo, int overall, GrowthKind kind) : seasonNo(seasonNo), overall(overall), kind(kind) {}

    int seasonNo = 0;
    int overall = 0;
    GrowthKind kind = GrowthKind::Unknown;
};

/// Progress towards the goals of a franchise player.
struct FranchisePlayerInfo {
    FranchisePlayerInfo() = default;
    explicit FranchisePlayerInfo(const JSONNode& json);

    int currSeason = 0;
    int goalSeason = 0;
    int batTba = 0;
    int goalBatTba = 0;
    int pitIp = 0;
    int goalPitIp = 0;
};

/// A player as a club owns him. `playerId`, `overall`, `potentialOverall`, `growthTime` and `abilities` are the
/// club's; the catalogue's are `Player`'s `catalogueId`, `catalogueOverall` and the like.
struct TeamPlayer : Player {
    TeamPlayer() = default;
    explicit TeamPlayer(const JSONNode& json);
    /// A catalogue player whom no club owns, for showing his profile.
    explicit TeamPlayer(const Player& player);

    /// "P" 4, "G" 3, "S" 2, anything else 1.
    static int playerGradeByint(const std::string& playerType);
    /// 4 "P", 3 "G", 2 "S", anything else "B".
    static std::string playerGradeIntToStr(int grade);

    int getPlayerId() const override { return playerId; }
    const Player& catalogue() const { return *this; }
    bool isOutOfContract() const { return playSeason > contractServiceTime; }
    bool isInjured() const { return injuryType == "LIGHT" || injuryType == "HEAVY"; }

    int teamId = 0;
    int playerId = 0;
    int tiredness = 0;
    std::string injuryType;
    std::string feeling;
    /// The feeling that cards and profiles show.
    std::string showFeeling;
    int overall = 0;
    /// The overall without franchise bonuses.
    int nativeOverall = 0;
    int potentialOverall = 0;
    /// Above 0 while a starting pitcher rests.
    int spState = 0;
    int contractCnt = 0;
    int contractServiceTime = 0;
    int playSeason = 0;
    int totalPlaySeason = 0;
    std::string faGetYN;
    /// Empty, or "TIRED", "INJURY", "REST" or "CONTRACT_FAILED".
    std::string condition;

    Abilities abilities;
    Abilities training;
    Abilities decline;
    Abilities exp;
    Abilities prevExp;
    Abilities maxExp;
    /// How often each ability has levelled up.
    Abilities upCnt;
    Abilities franchiseBonus;
    /// A franchise bonus on every ability.
    int fchiseBuff = 0;

    /// Null for an empty slot.
    std::shared_ptr<Skill> skill1;
    std::shared_ptr<Skill> skill2;

    /// Past seasons and the current one.
    std::vector<HistoryInfo> growHistories;
    int growthTime = 0;
    int goldenTime = 0;
    /// "GROW", "GOLDEN", "DECLINE" or empty.
    std::string growState;
    /// Where the golden period and the decline begin on the growth graph.
    HistoryInfo goldenStart;
    HistoryInfo declineStart;

    int fchiseSeason = 0;
    int fchiseCnt = 0;
    int teamSpirit = 0;
    std::optional<FranchisePlayerInfo> fchiseStarInfo;
};

}  // namespace pennant
