#pragma once

#include <string>

namespace pennant {

struct PlayerRecords;
struct TeamPlayer;

inline constexpr int kStatRows = 3;
inline constexpr int kStatColumns = 7;

/// One cell of a stat box.
struct StatCell {
    std::string heading;
    std::string value;
};

/// `records` is null for a player who has none.
StatCell getFielderStat(const PlayerRecords* records, int row, int column);
StatCell getPitcherStat(const PlayerRecords* records, int row, int column);

/// A position rating on the scale of the abilities.
int getAdvAbillityCalc(int rating);

/// Where a player stands on the way to a franchise star. The numbers are the cases of the panel's switch.
struct FranchiseProgress {
    enum class State { NotPlatinum = 0, UnderWay = 1, FreeAgent = 2, ContractFailed = 3, NoGoal = 4 };
    struct Goal {
        int current = 0;
        int goal = 0;
    };

    State state = State::NotPlatinum;
    Goal seasons = {};
    /// Plate appearances, or innings pitched.
    Goal playingTime = {};
};

FranchiseProgress franchiseProgressOf(const TeamPlayer& player, bool ignoreContract);

/// " [3/4]": how far he is through his growth or his golden period; empty afterwards.
std::string growthSeasonsText(const TeamPlayer& player);

}  // namespace pennant
