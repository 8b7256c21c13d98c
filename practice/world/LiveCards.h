#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "practice/world/LiveLeague.h"

/// Live mode's cards, the user's collection and roster, and the JSON that describes them.
namespace practice {

constexpr int kLiveSlotCount = 14;
constexpr std::array<const char*, kLiveSlotCount> kLiveSlotKeys = {"c",  "b1", "b2",  "b3",  "ss",  "lf",  "cf",
                                                                   "rf", "dh", "sp1", "sp2", "rp1", "rp2", "rp3"};
constexpr int kLiveMaxCost = 80;
/// From the lowest up.
constexpr std::array<const char*, 4> kLiveGrades = {"B", "S", "G", "P"};
constexpr std::array<const char*, 3> kLiveSpecialCategories = {"MONTH_AL", "MONTH_NL", "ALLSTAR"};

/// Card ids by slot; 0 for an empty one.
using LiveLineUp = std::array<int64_t, kLiveSlotCount>;

struct LiveCard {
    const PlayerInfo* player = nullptr;
    /// One of kLiveGrades, or "M" (batter), "P" (pitcher), "R" (rookie) or "A" (All-Star) followed by a month.
    std::string grade;

    int64_t id() const;
    bool isSpecial() const { return grade.size() > 1; }
    /// In percent.
    int multiplier() const;
};

/// Refuses with "NOT_EXIST_PLAYER".
LiveCard liveCard(World& world, int64_t cardId);
/// The cards of "MONTH_AL", "MONTH_NL" or "ALLSTAR".
std::vector<LiveCard> specialCards(World& world, const std::string& category);
bool fitsLiveSlot(const PlayerInfo& player, int slot);

/// Established users have a roster and a few hundred cards, unless "+no-cards".
struct LiveCollection {
    static constexpr auto kName = "liveCollection";
    /// Copies by card id; a card without copies has no entry.
    std::map<int64_t, int> copies;
    LiveLineUp roster{};
    PRACTICE_SAVED(copies, roster)

    void start(World& world);
    bool hasRoster() const { return roster != LiveLineUp{}; }
};

/// The collection of a user who has a club and has drafted; else "NOT_CREATE_TEAM" or "NOT_CREATE_LIVE_TEAM_ROSTER".
LiveCollection& liveCollection(World& world);
/// The two bronze cards offered for each slot of a first roster; any choice keeps to the cost limit.
std::array<std::array<LiveCard, 2>, kLiveSlotCount> starterCandidates(World& world);
/// Draws cards into the collection and gives them as {"playerGets": [...]}. The last is at least of grade
/// `kLiveGrades[floor]`; `wanted` narrows the players.
JSONNode openLivePack(World& world, int count, int floor = 0,
                      const std::function<bool(const PlayerInfo&)>& wanted = {});

JSONNode kdxPlayerJson(const PlayerInfo& player);
/// A card, with its "kdxPlayer" nested.
JSONNode liveCardJson(const LiveCard& card);
/// "player" and "kdxPlayer".
JSONNode obtainedCardJson(const LiveCard& card);
/// "players" and "kdxPlayers".
JSONNode cardListJson(const std::vector<LiveCard>& cards);
/// The same with "gameStats", "seasonStats", "lastLps" and "seasonRanks".
JSONNode cardListWithStatsJson(World& world, const std::vector<LiveCard>& cards);
/// "playerStat": one player's recent games, season line, rank and last points.
JSONNode playerStatJson(World& world, const PlayerInfo& player);
/// "roster": card ids by slot key.
JSONNode lineUpJson(const LiveLineUp& lineUp);
std::vector<LiveCard> cardsOf(World& world, const LiveLineUp& lineUp);
/// The line-up of a form with one field for each slot.
LiveLineUp lineUpOf(const Request& request);

}  // namespace practice
