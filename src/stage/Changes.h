#pragma once

#include <utility>

namespace pennant {

/// Stores `next` and tells whether that changed what was held: a setter that a gauge or a timeline calls every frame
/// with the same value then leaves the node's drawing as it was.
template <class T, class U>
bool assignIfChanged(T& held, U&& next) {
    if (held == next) return false;
    held = std::forward<U>(next);
    return true;
}

}  // namespace pennant
