#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/LiveSlots.h"
#include "screens/live/binder/UpgradeController.h"

namespace pennant {

/// Slots 0 to 29 of the binder are the clubs, division by division; the special categories follow.
constexpr int kBinderOverview = -1;
constexpr int kFirstSpecialSlot = 30;

/// A club or a special category on the binder's first page.
struct BinderEntry {
    BinderEntry(const JSONNode& json, const char* codeKey);

    std::string code;
    /// The cards that the user owns, and all there are.
    int cnt;
    int totalCnt;
};

/// The binder of one season.
struct BinderYear {
    BinderYear() = default;
    explicit BinderYear(const JSONNode& answer);

    int slotCount() const { return static_cast<int>(teams.size() + specials.size()); }
    /// Null for a slot that the season lacks.
    const BinderEntry* entryOf(int slot) const;
    /// The club's code or the special category, which goes by the slot's number; empty if there is none.
    std::string codeOf(int slot) const;

    std::vector<BinderEntry> teams;
    std::vector<BinderEntry> specials;
};

/// The slots that have been fetched, and what the user owns of them.
class BinderMain {
public:
    /// Replaces what is known of the slot. False, and no change, for an answer without its cards.
    bool setSlotPlayers(const JSONNode& answer, int slot);
    bool hasSlot(int slot) const { return slots_.contains(slot); }
    const LivePlayerListSet& listSet(int slot) const { return slots_.at(slot).set; }
    bool checkIsPlayer(std::int64_t cardId) const { return owned_.contains(cardId); }
    int getMyPlayerCardCnt(std::int64_t cardId) const;

    /// The cards on a fetched slot's pages, in order.
    std::vector<std::shared_ptr<LivePlayer>> shownCards(int slot, bool ownedOnly) const;
    /// Whether the card is owned and any card of its player has the copies for an upgrade.
    bool hasUpgrade(int slot, const LivePlayer& card, const UpgradeController& rules) const;
    /// The slot's cards of the player whom the statistics are about.
    PlayerCards cardsWithStats(int slot, const LiveStats& stats) const;

    LiveLineUp roster;

private:
    struct Slot {
        /// In the answer's order.
        std::vector<std::shared_ptr<LivePlayer>> cards;
        LivePlayerListSet set;
    };

    std::map<int, Slot> slots_;
    LiveTeamPlayers owned_;
};

}  // namespace pennant
