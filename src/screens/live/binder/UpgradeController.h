#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "screens/live/model/LivePlayerSet.h"

namespace pennant {

/// What it takes to upgrade a card of one grade.
struct UpgradeInfo {
    explicit UpgradeInfo(const JSONNode& json);

    int cnt;
    int lp;
    std::string playerType;
};

/// The rules of upgrading, over the table that comes with the binder.
class UpgradeController {
public:
    UpgradeController() = default;
    /// From an answer with "upgradeInfos".
    explicit UpgradeController(const JSONNode& answer);

    /// Empty for a grade that has no next one.
    static std::string getGradeByUpgrade(const std::string& grade);
    static bool checkGradeForUpgrade(const std::string& grade) { return !getGradeByUpgrade(grade).empty(); }
    /// -1 for a grade that the table lacks.
    int getUpgradeRequiredCardCntByGrade(const std::string& grade) const;
    /// More than anyone has for a grade that the table lacks.
    int getUpgradeRequiredLPByGrade(const std::string& grade) const;
    /// Whether the grade and the copies allow it; the price is not looked at.
    bool checkPossibleUpgrade(int copies, const std::string& grade) const;

private:
    std::map<std::string, UpgradeInfo> table_;
};

/// One of the user's cards, as the server counts it.
struct LiveTeamPlayer {
    explicit LiveTeamPlayer(const JSONNode& json);

    std::int64_t playerId;
    int cnt;
    /// Null when the answer leaves it out.
    std::shared_ptr<LivePlayer> player;
};

/// By card id.
using LiveTeamPlayers = std::map<std::int64_t, LiveTeamPlayer>;

/// Adds or replaces the entries of the node's "teamPlayers".
void setMyTeamPlayers(LiveTeamPlayers& players, const JSONNode& json);

/// The cards of one player, and how many of each the user has.
struct PlayerCards {
    /// Takes over the answer to the upgrade of `card` and returns the id of the card that came of it.
    /// Nothing changes when the answer lacks either card.
    std::optional<std::int64_t> applyUpgrade(const LivePlayer& card, const JSONNode& answer);

    std::int64_t kdxPlayerId = 0;
    LivePlayerListSet cards;
    /// By card id.
    std::map<std::int64_t, int> copies;
};

}  // namespace pennant
