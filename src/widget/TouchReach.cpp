/*
 * Climbs through the ancestors and turns the point down at the first that clips it away.
 */
#include "widget/TouchReach.h"

#include "stage/Node.h"

namespace pennant {

bool isWithinReach(const Node& node, Vec2 world, bool checkParent) {
    if (!node.isShown()) return false;
    if (checkParent) return node.ancestorsContain(world);
    // Starts at the parent: the node's own rectangle is not tested.
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above->clipsChildren() && !above->containsWorldPoint(world)) return false;
    }
    return true;
}

}  // namespace pennant
