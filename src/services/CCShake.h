#pragma once

#include "stage/Actions.h"

namespace pennant {

/// Jolts a node about the place where it stood, and puts it back at the end.
class CCShake : public IntervalAction {
public:
    /// The strengths are the largest offsets, in points.
    static IntervalPtr actionWithDuration(float seconds, float strengthX, float strengthY);

    CCShake(float seconds, Vec2 strength) : IntervalAction(seconds), strength_(strength) {}

private:
    void start(Node& node) override;
    void update(Node& node, float t) override;
    void stop(Node& node) override;

    Vec2 strength_;
    Vec2 rest_;
};

}  // namespace pennant
