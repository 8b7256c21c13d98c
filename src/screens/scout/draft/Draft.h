#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "model/Player.h"

namespace pennant {

/// Slots count from 1; the last has to be opened for cash.
constexpr int kDraftSlotCount = 4;

/// The club's standing in the draft, and its prices.
struct Draft {
    Draft() = default;
    explicit Draft(const JSONNode& json);

    bool canOpenLastSlot() const { return remainExtendCnt == 1; }

    int playerCnt = 0;
    int maxPlayerCnt = 0;
    int remainExtendCnt = 0;
    int refreshTicketCnt = 0;
    int refreshPTicketCnt = 0;
    std::int64_t nextRefreshTime = 0;
    int baseAp = 0;
    int baseCash = 0;
    /// Percent of the cash price for one league only, and for pitchers or batters only.
    int optTeamMultiple = 0;
    int optCategoryMultiple = 0;
    /// What the premium option adds.
    int optCostAddCash = 0;
    int extendCash = 0;
};

struct DraftSlot {
    explicit DraftSlot(const JSONNode& json);

    int slotNo = 0;
    int contractAp = 0;
    Player player;
};

/// The "report" of a draft answer.
struct DraftSlotList : Draft {
    DraftSlotList() = default;
    explicit DraftSlotList(const JSONNode& json);

    /// Null for a slot that is sold out.
    const DraftSlot* find(int slotNo) const;
    /// For each slot on offer, the seconds until its card appears.
    std::map<int, float> appearanceDelays() const;

    std::map<int, DraftSlot> slots;
};

/// The tags of the option buttons.
enum DraftOption { kOptionAL, kOptionNL, kOptionPitcher, kOptionBatter, kOptionPremium, kDraftOptionCount };

/// What narrows a cash refresh. The choice is kept on the device.
class DraftOptions {
public:
    static DraftOptions stored();

    bool isOn(int option) const { return on_[option]; }
    /// Flips and stores an option, unless it is the last of its pair that is on.
    void toggle(int option);
    /// With nothing narrowed, a refresh is paid in AP.
    bool isPlain() const { return on_ == DraftOptions().on_; }
    int applyOptionRequiredCash(const Draft& draft) const;

private:
    std::array<bool, kDraftOptionCount> on_{true, true, true, true, false};
};

}  // namespace pennant
