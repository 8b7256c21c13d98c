#pragma once

#include <array>

#include "playengine/B3DNode.h"

namespace pennant {

/// One straight stretch of the outfield fence.
class B3DFence {
public:
    /// The corners as seen from home plate.
    void setFence(FieldPoint groundLeft, FieldPoint groundRight, FieldPoint topRight, FieldPoint topLeft);

    /// Whether `point`, seen from `origin`, lies behind this stretch.
    bool hides(FieldPoint point, FieldPoint origin) const;
    /// Whether it lies behind this stretch and low enough to hit it.
    bool blocks(FieldPoint point, FieldPoint origin) const;
    /// The same test; with `marksHomeRun` a point that passes over also sets `homeRun`.
    bool isCollision(FieldPoint point, FieldPoint origin, bool marksHomeRun);

    /// The ball has cleared this stretch in the current play.
    bool homeRun = false;

private:
    /// The point is too high to hit this stretch.
    bool passesOver(FieldPoint point) const;

    enum Corner { kGroundLeft, kGroundRight, kTopRight, kTopLeft };
    std::array<FieldPoint, 4> corners_;
};

/// The whole fence, from the left foul pole to the right one.
using Fences = std::array<B3DFence, 4>;

}  // namespace pennant
