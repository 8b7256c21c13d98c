#pragma once

#include <memory>
#include <vector>

#include "player/Roster.h"

namespace pennant {

/// The condition of a candidate who is still in the player box.
inline constexpr const char* kUnregistered = "unregistered";

using Candidates = std::vector<std::shared_ptr<TeamPlayer>>;

/// The replacements made in an open profile, on a copy of the line-up that is saved later.
struct Substitution {
    /// Whether `candidate`, of the club or of the box, may take the place that `shown` has in the saved line-up.
    bool isPossibleChanging(const Roster& saved, const TeamPlayer& shown, const Player& candidate, bool fromBox) const;
    /// Lists those who may, the best first and the box's last.
    void findCandidates(const TeamRoster& saved, const TeamPlayer& shown);
    /// Whether choosing the club's player of this id would put one person into the line-up twice.
    bool checkEqualPlayer(const Roster& saved, const TeamPlayer& shown, int id) const;
    /// Gives the club's candidate of this id the places of `shown`, who becomes a candidate. Returns him, or null.
    std::shared_ptr<TeamPlayer> substitute(const std::shared_ptr<TeamPlayer>& shown, int id);
    /// The server has the working line-up, with `shown` in the place.
    void markSaved(const TeamPlayer& shown);

    Roster working;
    Candidates candidates;
    /// Who has the place in the saved line-up.
    int firstPlayerId = 0;
    /// The place is the empty DH slot, for which the pitcher bats.
    bool fillDh = false;

private:
    void sortByOverall();
    void changeTempRosterAndOrder(std::vector<int>& ids, int leaving, int coming) const;
};

}  // namespace pennant
