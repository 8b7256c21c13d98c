#pragma once

#include <map>
#include <vector>

#include "model/LiveSlots.h"
#include "screens/live/model/LivePlayerSet.h"

namespace pennant {

/// The cards offered for a first roster.
struct StarterPack {
    StarterPack() = default;
    explicit StarterPack(const JSONNode& answer);

    /// Card ids by `PositionTag`.
    std::array<std::vector<std::int64_t>, kLiveSlotCount> candidates;
    LivePlayerListSet cards;
};

}  // namespace pennant
