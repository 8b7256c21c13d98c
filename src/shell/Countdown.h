#pragma once

#include <cstdint>

#include "base/Callback.h"

namespace pennant {

class Node;

/// Counts down to a time on the game clock, for as long as `node` lives; a node has one countdown at a time.
/// `onTick` gets the milliseconds left: at once, whenever the second changes, and 0 at the end. `onEnd` then
/// comes once, in the first frame with no request open and no move pending, so that its own request goes out.
void startCountdown(Node* node, std::int64_t endTime, Callback<void(std::int64_t)> onTick, Callback<> onEnd = {});
void stopCountdown(Node* node);

}  // namespace pennant
