/*
 * Lookups on the Live roster: which card stands in a slot, and which position a slot asks for.
 */
#include "model/LiveSlots.h"

#include "base/Json.h"

namespace pennant {

std::int64_t cardIdOf(const LiveLineUp& lineUp, int slot) {
    const auto found = lineUp.find(slot);
    return found == lineUp.end() ? 0 : found->second;
}

// A key that is present overwrites its slot, even with 0.
void setMyRoster(LiveLineUp& lineUp, const JSONNode& json) {
    const JSONNode roster = json["roster"];
    for (const LiveSlot& slot : kLiveSlots) {
        if (roster.has(slot.key)) lineUp[slot.tag] = roster[slot.key].asInt64();
    }
}

std::string_view getPlayerPositionStrByPositionTag(int tag) {
    // kLiveOF equals kLiveSlotCount, so it has no row in the table and is answered first.
    if (tag == kLiveOF) return "OF";
    return tag >= 0 && tag < kLiveSlotCount ? kLiveSlots[tag].position : "";
}

bool checkPosition(std::string_view position, int tag) {
    return tag != kLiveDH && position != getPlayerPositionStrByPositionTag(tag);
}

}  // namespace pennant
