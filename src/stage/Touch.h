#pragma once

#include "stage/Geometry.h"

namespace pennant {

/// One finger on the screen, in world points.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

/// A turn of the mouse wheel at a world point. Notches are positive away from the user (y) and to the right (x).
struct Wheel {
    Vec2 location;
    Vec2 notches;
};

}  // namespace pennant
