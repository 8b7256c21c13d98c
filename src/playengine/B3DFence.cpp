/*
 * Tests a point against one stretch of fence: the line to it from the origin must cross the
 * stretch's ground edge, and its height then tells a hit from a clearance.
 */
#include "playengine/B3DFence.h"

#include "playengine/BEngineUtil.h"

namespace pennant {

void B3DFence::setFence(FieldPoint groundLeft, FieldPoint groundRight, FieldPoint topRight, FieldPoint topLeft) {
    corners_ = {groundLeft, groundRight, topRight, topLeft};
}

bool B3DFence::blocks(FieldPoint point, FieldPoint origin) const {
    return !passesOver(point) && hides(point, origin);
}

bool B3DFence::isCollision(FieldPoint point, FieldPoint origin, bool marksHomeRun) {
    // The flag stays up after the point drops, so a low point behind the fence can return true
    // with homeRun already set.
    if (marksHomeRun && passesOver(point) && hides(point, origin)) homeRun = true;
    return blocks(point, origin);
}

bool B3DFence::hides(FieldPoint point, FieldPoint origin) const {
    return BEngineUtil::getIntersectPoint(corners_[kGroundLeft], corners_[kGroundRight], origin, point) != kNowhere;
}

bool B3DFence::passesOver(FieldPoint point) const {
    // Only the lowest fifth stops a ball: the view draws the ball's height that much larger.
    return static_cast<double>(point.y) > 0.2 * static_cast<double>(corners_[kTopLeft].y);
}

}  // namespace pennant
