#pragma once

#include "stage/Geometry.h"

namespace pennant {

class Node;

/// Whether a finger at a world point can mean `node`: it is shown and no ancestor clips the point away.
/// With `checkParent`, the point must lie inside every ancestor, clipping or not.
bool isWithinReach(const Node& node, Vec2 world, bool checkParent = false);

/// The touch priority of lists, pagers and graphs: just ahead of the buttons that they hold.
inline constexpr int kScrollTouchPriority = -129;

}  // namespace pennant
