/*
 * Reads the offered cards from the whole answer, then files each slot's candidate ids under its
 * tag, in the answer's order.
 */
#include "screens/live/model/StarterPack.h"

#include "base/Json.h"

namespace pennant {

StarterPack::StarterPack(const JSONNode& answer) : cards(answer) {
    for (const LiveSlot& slot : kLiveSlots) {
        for (const JSONNode& id : answer["starterPack"][slot.key]) candidates[slot.tag].push_back(id.asInt64());
    }
}

}  // namespace pennant
