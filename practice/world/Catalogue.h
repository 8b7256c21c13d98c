#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/Random.h"

namespace practice {

constexpr int kAbilityCount = 12;
/// Six of batting, then six of pitching; as they stand in keys such as "trCon".
constexpr std::array<const char*, kAbilityCount> kAbilityNames = {"Con", "Pow", "Eye", "Spd", "Clu", "FldBat",
                                                                  "Mov", "Loc", "Stu", "Men", "Sta", "FldPit"};
using Abilities = std::array<int, kAbilityCount>;

/// The eight fielding positions in the order of their roster slots.
constexpr std::array<const char*, 8> kFieldPositions = {"C", "B1", "B2", "B3", "SS", "RF", "CF", "LF"};

/// One of the 30 league clubs or the 4 former ones.
struct ClubInfo {
    std::string code, city, nickname, name, league, division, park;
    int founded = 0;
    int titles = 0;
};

struct PlayerInfo {
    int id = 0;
    std::string fullName;
    /// "T. Okafor".
    std::string name;
    std::string teamCode;
    /// One of kFieldPositions, "DH", "SP", "RP" or "CP".
    std::string position;
    int overall = 0;
    int potential = 0;
    Abilities abilities{};
    /// By kFieldPositions; 0 where he cannot play.
    std::array<int, 8> fielding{};
    bool throwsLeft = false;
    bool batsLeft = false;
    int growthTime = 0;
    int goldenTime = 0;
    int peakYear = 0;
    /// Below the storage folder: "photos/HC_3.png".
    std::string photo;

    bool isPitcher() const { return position == "SP" || position == "RP" || position == "CP"; }
    /// "B", "S", "G" or "P".
    std::string grade() const;
    /// From 1 to 10.
    int cost() const;
};

struct SkillInfo {
    std::string code, title, description;
    /// From 1 to 3.
    int grade = 1;
    /// "F" or "P".
    std::string category;
    /// "ALL", "IF", "OF" or one position.
    std::string position;
    std::string image;
};

/// A boost that can be taken into a match.
struct ItemInfo {
    std::string code, name, description, message, image;
};

/// What never changes: clubs from the data file, players from the seed, skills and items.
/// A look-up of something unknown refuses the request.
class Catalogue {
public:
    static constexpr int kPlayersPerClub = 40;

    explicit Catalogue(uint64_t seed);

    const ClubInfo& club(const std::string& code) const;
    const PlayerInfo& player(int id) const;
    const SkillInfo& skill(const std::string& code) const;
    const ItemInfo& item(const std::string& code) const;

    std::vector<const PlayerInfo*> playersWhere(const std::function<bool(const PlayerInfo&)>& wanted) const;
    /// An invented "Given Family" name, for managers and the like.
    std::string personName(pennant::Random& random) const;

    /// In alphabetical order of their codes.
    std::vector<ClubInfo> clubs;
    std::vector<ClubInfo> formerClubs;
    std::vector<PlayerInfo> players;
    std::vector<SkillInfo> skills;
    std::vector<ItemInfo> items;

private:
    void addPlayers(const ClubInfo& club, pennant::Random& random);

    std::vector<std::string> givenNames_;
    std::vector<std::string> familyNames_;
};

}  // namespace practice
