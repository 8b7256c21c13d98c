/*
 * Brings rows in one by one, using their visibility as the only record of progress: the first
 * hidden child is next, and the chain ends when none is left.
 */
#include "screens/live/lists/SlotChain.h"

#include <ranges>

namespace pennant {
namespace {

void showFirstHidden(View list) {
    for (const View& slot : list.children()) {
        if (slot.isVisible()) continue;
        slot.show().play("in");
        return;
    }
}

}  // namespace

void revealSlots(View list, int limit) {
    const std::vector<View> slots = list.children();
    // Children beyond the limit are not hidden, so the chain passes over them while they are
    // visible.
    for (const View& slot : slots | std::views::take(limit)) slot.hide();
    showFirstHidden(list);
}

void showNextSlot(Node* slot) {
    showFirstHidden(View(slot).parent());
}

}  // namespace pennant
