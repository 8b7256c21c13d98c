#pragma once

#include <array>
#include <string>
#include <vector>

#include "practice/world/World.h"

namespace practice {

/// A field manager of the seeded catalogue.
struct ManagerInfo {
    /// The contract lengths on offer, in seasons.
    static constexpr std::array<int, 3> kTerms = {3, 5, 7};

    int id = 0;
    std::string name;
    /// From 1 to 5.
    int grade = 1;
    std::vector<std::string> coaching;
    std::vector<std::string> strategies;
    std::string portrait;

    /// In AP. Refuses a length that is not on offer.
    int price(int seasons) const;
};

/// The manager of a new club, and the stand-in after a dismissal; neither is for hire.
constexpr int kFirstManagerId = 10;
constexpr int kInterimManagerId = 20;

/// Refuses an unknown id.
ManagerInfo managerInfo(const World& world, int id);
/// So many different managers for hire, without the one of `exceptId`.
std::vector<int> drawManagerIds(Random& random, int count, int exceptId);

/// A club's manager with his contract and records. The user's is `world.state<TeamManager>()`.
struct TeamManager {
    static constexpr auto kName = "manager";

    int managerId = kFirstManagerId;
    int contractSeasons = ManagerInfo::kTerms.front();
    int renewals = 0;
    /// The season of his contract that is being played, and of his whole time with the club.
    int season = 1;
    int totalSeasons = 1;
    int wins = 0, losses = 0, ladderWins = 0, ladderLosses = 0;
    int leagueTitles = 0, championships = 0;
    PRACTICE_SAVED(managerId, contractSeasons, renewals, season, totalSeasons, wins, losses, ladderWins, ladderLosses,
                   leagueTitles, championships)

    void start(World& world);

    void appoint(int id, int seasons) { *this = {.managerId = id, .contractSeasons = seasons}; }
    void extend(int seasons);
    void dismiss() { appoint(kInterimManagerId, 1); }
    void recordMatch(bool won, bool inLadder);
    void beginNextSeason();
};

/// The user's saved manager, or the one derived for any other club.
TeamManager managerOf(World& world, int teamId);

/// "manager", and an element of "managerList".
JSONNode managerJson(const ManagerInfo& manager);
/// "teamManager".
JSONNode teamManagerJson(World& world, int teamId = kUserClubId);

}  // namespace practice
