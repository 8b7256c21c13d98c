#pragma once

#include <set>
#include <vector>

#include "screens/live/roster/LiveRoster.h"

namespace pennant {

/// A card that is offered for a slot: the best one of its player.
struct SubstitutionPlayerInfo {
    std::shared_ptr<LivePlayer> card;
    std::shared_ptr<KDXPlayer> player;
    bool showsFront = true;
};

/// A copy of the roster that is being edited, and the cards on offer for one of its slots.
class RosterDraft {
public:
    RosterDraft(const LiveRoster& saved, LivePlayerListSet substitutes, int firstSlot);

    /// Lists the cards that may come into the current slot; with `costs`, only those of these costs.
    void listCandidates(const std::set<int>& costs);
    /// Whether the current slot and `other` take the same cards in the same order.
    bool sharesCandidatesWith(int other) const;
    /// Null when the card is not on offer.
    SubstitutionPlayerInfo* findCandidate(std::int64_t cardId);
    /// Brings a candidate into the current slot; the player who leaves takes his place on the list.
    void substitute(std::int64_t cardId);
    /// Puts a card of the collection into the current slot and leaves the list alone.
    void place(std::int64_t cardId);
    /// Whether any slot differs from the saved roster; a missing slot is an empty one.
    bool isChanged() const;

    LiveRoster roster;
    /// All the user's cards.
    LivePlayerListSet collection;
    int slot;
    std::vector<SubstitutionPlayerInfo> candidates;

private:
    bool checkPossibleSubstitutionPlayerCard(const KDXPlayer& player) const;
    void sortSubstitutionPlayers();

    LiveRoster saved_;
};

}  // namespace pennant
