#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "practice/frame/Saved.h"
#include "practice/world/Catalogue.h"
#include "practice/world/StatLine.h"

namespace practice {

constexpr int kSlotCount = 19;
constexpr int kDhSlot = 8;
constexpr int kFirstStarterSlot = 9;
constexpr int kFirstRelieverSlot = 14;
constexpr int kCloserSlot = 18;
constexpr std::array<const char*, kSlotCount> kSlotKeys = {"c",   "b1",  "b2",  "b3",  "ss",  "rf",  "cf",
                                                           "lf",  "dh",  "sp1", "sp2", "sp3", "sp4", "sp5",
                                                           "rp1", "rp2", "rp3", "rp4", "cp"};
/// The position that a slot asks for, as players' positions are written.
std::string slotPosition(int slot);

/// The experience that raises an ability by one.
constexpr int kAbilityLevelExp = 100;

/// A catalogue player as a club owns him.
struct OwnedPlayer {
    int id = 0;
    /// The catalogue's overall with all he has gained since.
    int overall = 0;
    Abilities training{};
    Abilities exp{};
    Abilities previousExp{};
    int tiredness = 0;
    /// "NONE", "LIGHT" or "HEAVY".
    std::string injury = "NONE";
    /// "BEST", "GOOD", "NORMAL", "BAD" or "WORST".
    std::string feeling = "NORMAL";
    /// Games until a starting pitcher is rested.
    int rest = 0;
    int contracts = 1;
    int contractSeasons = 3;
    /// Counting from 1: under this contract, and with the club.
    int season = 1;
    int totalSeasons = 1;
    bool wasFreeAgent = false;
    /// Codes; empty for a free slot.
    std::array<std::string, 2> skills;
    StatLine league;
    StatLine ladder;
    PRACTICE_SAVED(id, overall, training, exp, previousExp, tiredness, injury, feeling, rest, contracts,
                   contractSeasons, season, totalSeasons, wasFreeAgent, skills, league, ladder)
};

/// Energy or tickets.
struct Gauge {
    int value = 0;
    int maximum = 0;
    /// How much an extension adds to the maximum while it lasts.
    int extension = 0;
    int64_t periodSeconds = 1;
    /// When the period that brings the next point began.
    int64_t periodStart = 0;
    int64_t extendedUntil = 0;
    PRACTICE_SAVED(value, maximum, extension, periodSeconds, periodStart, extendedUntil)

    int maximumAt(int64_t now) const { return maximum + (extendedUntil > now ? extension : 0); }
    void refill(int64_t now);
};

/// The user's club, a league club or another user's.
struct Club {
    static constexpr int kRosterLimit = 40;
    static constexpr int kBoxLimit = 30;
    static constexpr int kMaxLevel = 50;
    static constexpr int kMostStars = 5;

    int id = 0;
    std::string name;
    std::string code;
    std::string country = "US";
    std::string greeting;
    int level = 1;
    int exp = 0;
    /// Set by `gainExp`, until the level-up's reward has been taken.
    bool levelledUp = false;
    int ap = 0;
    int bp = 0;
    int cash = 0;
    int lp = 0;
    Gauge energy;
    Gauge tickets;
    /// 20 (rookie) to 80; 0 before the first league.
    int leagueGrade = 0;
    int highestOverall = 0;
    int64_t lastDraftRefresh = 0;
    std::string tutorialState = "COMPLETED";

    std::vector<OwnedPlayer> players;
    /// Player ids by slot; 0 for an empty one.
    std::array<int, kSlotCount> slots{};
    /// Player ids; 0 stands for the starting pitcher.
    std::array<int, 9> dhOrder{};
    std::array<int, 9> noDhOrder{};
    /// 0 to 4.
    int nextStarter = 0;
    /// Catalogue ids of the players who wait to be registered.
    std::vector<int> box;
    /// Copies that are not mounted, by code.
    std::map<std::string, int> skills;
    std::map<std::string, int> items;
    /// Stars by player id.
    std::map<int, int> franchiseStars;
    PRACTICE_SAVED(id, name, code, country, greeting, level, exp, levelledUp, ap, bp, cash, lp, energy, tickets,
                   leagueGrade, highestOverall, lastDraftRefresh, tutorialState, players, slots, dhOrder, noDhOrder,
                   nextStarter, box, skills, items, franchiseStars)

    const OwnedPlayer* find(int playerId) const;
    /// Refuses with "NOT_EXIST_PLAYER".
    OwnedPlayer& player(int playerId);
    const OwnedPlayer& player(int playerId) const;
    bool isInLineUp(int playerId) const;
    int starterId() const { return slots[kFirstStarterSlot + nextStarter]; }
    int starsOf(int playerId) const;
    /// The sum over the line-up.
    int overall() const;
    int expForNextLevel() const { return 100 + 50 * level; }

    OwnedPlayer& sign(const PlayerInfo& player);
    /// Takes him off the club and returns his skills; if he was in the line-up, it is arranged anew.
    void release(int playerId, const Catalogue& catalogue);
    /// Puts the best available player into each slot and writes both batting orders.
    void arrangeLineUp(const Catalogue& catalogue);
    void gainExp(int amount);
    /// `currency` is "AP", "BP", "CASH" or "LP". Refuses with "NOT_ENOUGH_" and the currency.
    void pay(const std::string& currency, int amount);
    /// Moves the first-run tutorial on to `state` if it has not yet come that far.
    void reachTutorialState(const std::string& state);
};

}  // namespace practice
