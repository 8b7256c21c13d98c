#pragma once

#include <limits>

#include "widget/View.h"

// Rows that come in one after another. Unlike a `StagedReveal`, several lists may do so at once, and touches go on.

namespace pennant {

/// Hides the first `limit` children of a list and brings in the first of them.
void revealSlots(View list, int limit = std::numeric_limits<int>::max());
/// The handler of "ccbNextSlotAni", which each row's timeline "in" calls: brings in the next hidden row of its list.
void showNextSlot(Node* slot);

}  // namespace pennant
