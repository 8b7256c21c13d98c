#pragma once

#include <array>
#include <bitset>
#include <map>
#include <memory>
#include <vector>

#include "screens/roster/PlayerColumns.h"

namespace pennant {

/// Which players a list shows. In each group, entry 0 lets everyone pass and entry k those of its k-th value.
struct PlayerFilter {
    enum Group { kOverall, kPotential, kClub, kGrade, kGrowth, kGroupCount };

    PlayerFilter();
    bool checkedOptionPlayer(const TeamPlayer& player) const;

    /// The clubs go by league and division.
    std::array<std::bitset<31>, kGroupCount> options;
};

/// The club's fielders or pitchers in the order that the user has chosen.
class PlayerListController {
public:
    using Players = std::vector<std::shared_ptr<TeamPlayer>>;

    /// The sort keys that belong to no column of figures.
    enum SortKey { kByOverall, kByName, kByPosition };

    /// Takes the players of a roster answer.
    void reset(const JSONNode& answer);
    /// Turns to the abilities of the fielders or the pitchers, best first.
    void changePlayerType(bool pitchers);
    /// To the next or the previous page, round and round.
    void changePlayerInfoType(bool next);
    /// Descending the first time, then each way in turn. The ladder's pages keep directions of their own.
    void sortPlayer(int key);
    /// Puts a fresh record of a player in the old one's place.
    void updatePlayerData(const std::shared_ptr<TeamPlayer>& player);
    /// False, changing nothing, for a player who is not listed.
    bool removePlayer(int playerId);

    const std::shared_ptr<TeamRoster>& roster() const { return roster_; }
    const Players& listed() const { return listed_; }
    bool showsPitchers() const { return pitchers_; }
    PlayerInfoType infoType() const { return infoType_; }

    PlayerFilter filter;

private:
    Players& playersOfType() { return pitchers_ ? roster_->pitchers : roster_->fielders; }
    double sortValue(int key, const TeamPlayer& player) const;
    void applyFilter();

    std::shared_ptr<TeamRoster> roster_ = std::make_shared<TeamRoster>();
    Players listed_;
    bool pitchers_ = false;
    PlayerInfoType infoType_ = PlayerInfoType::Abilities;
    /// By whether a ladder page shows, and the key.
    std::map<std::pair<bool, int>, bool> sortAscending_;
};

}  // namespace pennant
