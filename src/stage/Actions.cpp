/*
 * Runs changes of a node over time, and combines them into sequences, repeats and changes of
 * speed. The parts share one contract: rewind() makes an action ready to play from its start, and
 * advance() spends the time in `dt` and returns true once the action has ended, leaving in `dt`
 * what it did not need. The containers pass that rest on, so a chain of short actions keeps its
 * total length whatever the frame rate. After false, the frame's time counts as spent and `dt` has
 * no meaning for the caller.
 */
#include "stage/Actions.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "stage/Scheduler.h"

namespace pennant {

void IntervalAction::setEase(Ease ease, float rate) {
    ease_ = ease;
    rate_ = rate;
}

void IntervalAction::rewind() {
    elapsed_ = 0;
    // Makes the next advance call start() again, so a repeated moveBy sets out from where the last
    // round ended.
    started_ = false;
}

bool IntervalAction::advance(const Task& task, float& dt) {
    // The task must still have its node; Sequence and Repeat check this before they pass a call
    // on.
    Node& node = *task.node();
    if (!std::exchange(started_, true)) start(node);
    elapsed_ += dt;
    if (elapsed_ < duration_ - kTimeTolerance) {
        update(node, applyEase(ease_, elapsed_ / duration_, rate_));
        return false;
    }
    // Hands back the unused time: with a duration of 1, 0.9 elapsed and a `dt` of 0.25, 0.15 is
    // left. The lower bound covers an end reached slightly early within the tolerance, and the
    // upper one keeps rounding from returning more than came in.
    dt = std::min(dt, std::max(0.f, elapsed_ - duration_));
    // Passes exactly 1 without easing, so the final value does not depend on the curve.
    update(node, 1);
    stop(node);
    return true;
}

namespace actions {
namespace {

/// Reads a value of the node when it starts, and hands it to every update.
template <class Read, class Update>
class Change final : public IntervalAction {
public:
    Change(float seconds, Read read, Update update)
        : IntervalAction(seconds), read_(read), update_(std::move(update)) {}

private:
    void start(Node& node) override { from_ = std::invoke(read_, node); }
    void update(Node& node, float t) override { update_(node, from_, t); }

    Read read_;
    Update update_;
    std::invoke_result_t<Read, Node&> from_{};
};

template <class Read, class Update>
IntervalPtr change(float seconds, Read read, Update update) {
    return std::make_shared<Change<Read, Update>>(seconds, read, std::move(update));
}

class Tween final : public IntervalAction {
public:
    Tween(float seconds, std::function<void(Node&, float)> update)
        : IntervalAction(seconds), update_(std::move(update)) {}

private:
    void update(Node& node, float t) override { update_(node, t); }

    std::function<void(Node&, float)> update_;
};

template <class Effect>
ActionPtr instant(Effect effect) {
    // A duration of 0 ends on the first advance, so the effect runs once and the whole `dt` is
    // left for the next step in the same frame.
    return tween(0, [effect = std::move(effect)](Node& node, float) { effect(node); });
}

// Plays its steps in order, several in one frame if time allows: with steps of 0.1 and 0.5 seconds
// and a `dt` of 0.25, the first ends and the second gets 0.15. Null steps are dropped, and an
// empty sequence ends at once. A step is rewound when its turn comes, so one action may stand in
// the list twice.
class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) { std::erase(steps_, nullptr); }

    void rewind() override { goTo(0); }

    bool advance(const Task& task, float& dt) override {
        while (current_ < steps_.size()) {
            // A step may have stopped the whole action.
            if (!task.node() || !steps_[current_]->advance(task, dt)) return false;
            goTo(current_ + 1);
        }
        return true;
    }

private:
    void goTo(std::size_t step) {
        current_ = step;
        if (step < steps_.size()) steps_[step]->rewind();
    }

    std::vector<ActionPtr> steps_;
    std::size_t current_ = 0;
};

class Repeat final : public Action {
public:
    /// Without a count it never ends.
    Repeat(std::optional<int> times, ActionPtr action) : times_(times), action_(std::move(action)) {}

    void rewind() override {
        done_ = 0;
        action_->rewind();
    }

    bool advance(const Task& task, float& dt) override {
        // A count of 0 or less ends at once with `dt` untouched. Otherwise rounds share the frame:
        // an endless action of 0.1 seconds with a `dt` of 0.25 ends two rounds and puts the last
        // 0.05 into a third.
        while (!times_ || done_ < *times_) {
            const float available = dt;
            if (!task.node() || !action_->advance(task, dt)) return false;
            action_->rewind();
            if (times_) {
                ++done_;
            } else if (dt >= available) {
                return false;  // A round that takes no time runs once a frame.
            }
        }
        return true;
    }

private:
    std::optional<int> times_;
    int done_ = 0;
    ActionPtr action_;
};

class Speed final : public Action {
public:
    Speed(float factor, ActionPtr action) : factor_(factor), action_(std::move(action)) {}

    void rewind() override { action_->rewind(); }

    bool advance(const Task& task, float& dt) override {
        float scaled = dt * factor_;
        if (!action_->advance(task, scaled)) return false;
        // Turns the rest back into the caller's time: at factor 2, a `dt` of 0.1 becomes 0.2, and
        // 0.06 left over is returned as 0.03. The check avoids a division by 0.
        if (factor_ > 0) dt = scaled / factor_;
        return true;
    }

private:
    float factor_;
    ActionPtr action_;
};

// Cubic Hermite curve through the points, each stretch taking the same time whatever its length.
// With 3 points and t = 0.75, `along` is 1.5: halfway from point 1 to point 2. Clamping the index
// repeats the end points where a neighbour is lacking, and at t = 1 `u` is 0, which gives exactly
// the last point. A tension of 1 makes the slopes 0. The list must not be empty.
Vec2 pointOnSpline(const std::vector<Vec2>& points, float tension, float t) {
    const int last = static_cast<int>(points.size()) - 1;
    const auto at = [&](int index) { return points[static_cast<std::size_t>(std::clamp(index, 0, last))]; };
    const float along = std::clamp(t, 0.f, 1.f) * static_cast<float>(last);
    const int i = static_cast<int>(along);
    const float u = along - static_cast<float>(i);
    const float v = 1 - u;
    const Vec2 slopeOut = (at(i + 1) - at(i - 1)) * ((1 - tension) / 2);
    const Vec2 slopeIn = (at(i + 2) - at(i)) * ((1 - tension) / 2);
    return (at(i) * (1 + 2 * u) + slopeOut * u) * (v * v) + (at(i + 1) * (1 + 2 * v) - slopeIn * v) * (u * u);
}

OrbitCamera cameraAt(OrbitCamera from, OrbitCamera change, float t) {
    return {from.radius + change.radius * t, from.angleZ + change.angleZ * t, from.angleX + change.angleX * t};
}

}  // namespace

IntervalPtr delay(float seconds) {
    return tween(seconds, [](Node&, float) {});
}

IntervalPtr tween(float seconds, std::function<void(Node&, float)> update) {
    return std::make_shared<Tween>(seconds, std::move(update));
}

IntervalPtr eased(Ease ease, IntervalPtr action, float rate) {
    // Changes the given action itself and returns the same pointer, so other holders of it get the
    // ease too.
    action->setEase(ease, rate);
    return action;
}

IntervalPtr moveTo(float seconds, Vec2 position) {
    return change(seconds, &Node::position,
                  [=](Node& node, Vec2 from, float t) { node.setPosition(mix(from, position, t)); });
}

IntervalPtr moveBy(float seconds, Vec2 offset) {
    // Computes from the starting position and adds nothing up, so a position set by others
    // meanwhile is overwritten at the next update.
    return change(seconds, &Node::position,
                  [=](Node& node, Vec2 from, float t) { node.setPosition(from + offset * t); });
}

IntervalPtr jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return change(seconds, &Node::position, [=](Node& node, Vec2 from, float t) {
        // Each jump is a parabola that peaks at `height` when `phase` is 0.5: with 2 jumps, at t =
        // 0.25 and 0.75. At t = 1 the phase is 0, so the node lands exactly on `position`.
        const float phase = std::fmod(t * static_cast<float>(jumps), 1.f);
        node.setPosition(mix(from, position, t) + Vec2{0, 4 * height * phase * (1 - phase)});
    });
}

IntervalPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return change(seconds, &Node::position, [=](Node& node, Vec2 from, float t) {
        const float u = 1 - t;
        node.setPosition(from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                         end * (t * t * t));
    });
}

IntervalPtr cardinalSplineTo(float seconds, std::vector<Vec2> points, float tension) {
    // Keeps the duration, so the steps after it in a sequence still start on time.
    if (points.empty()) return delay(seconds);
    return tween(seconds, [points = std::move(points), tension](Node& node, float t) {
        // Does not read where the node stands: the first update puts it at or near the first
        // point.
        node.setPosition(pointOnSpline(points, tension, t));
    });
}

IntervalPtr catmullRomTo(float seconds, std::vector<Vec2> points) {
    return cardinalSplineTo(seconds, std::move(points), 0);
}

IntervalPtr scaleTo(float seconds, Vec2 scale) {
    return change(seconds, &Node::scale, [=](Node& node, Vec2 from, float t) { node.setScale(mix(from, scale, t)); });
}

IntervalPtr scaleTo(float seconds, float scale) {
    return scaleTo(seconds, Vec2{scale, scale});
}

IntervalPtr skewTo(float seconds, Vec2 degrees) {
    return change(seconds, &Node::skew, [=](Node& node, Vec2 from, float t) { node.setSkew(mix(from, degrees, t)); });
}

IntervalPtr rotateTo(float seconds, Vec2 degrees) {
    return change(seconds, &Node::rotationXY, [=](Node& node, Vec2 from, float t) {
        // Takes the shorter way round: from 350 to 10 the difference of -340 becomes a turn of 20,
        // so the node goes from -10 to 10. A turn from 0 to 360 therefore shows no movement.
        const Vec2 turn{std::remainder(degrees.x - from.x, 360.f), std::remainder(degrees.y - from.y, 360.f)};
        node.setRotationXY(mix(degrees - turn, degrees, t));
    });
}

IntervalPtr rotateTo(float seconds, float degrees) {
    return rotateTo(seconds, Vec2{degrees, degrees});
}

IntervalPtr orbit(float seconds, OrbitCamera from, OrbitCamera change) {
    return tween(seconds, [=](Node& node, float t) { node.setCamera(cameraAt(from, change, t)); });
}

IntervalPtr orbitReversed(float seconds, OrbitCamera from, OrbitCamera change) {
    return tween(seconds, [=](Node& node, float t) { node.setCamera(cameraAt(from, change, 1 - t)); });
}

IntervalPtr fadeIn(float seconds) {
    // Starts from 0 whatever the opacity was; fadeTo starts from the present one.
    return tween(seconds, [](Node& node, float t) { node.setOpacity(toChannel(255 * t)); });
}

IntervalPtr fadeOut(float seconds) {
    return tween(seconds, [](Node& node, float t) { node.setOpacity(toChannel(255 * (1 - t))); });
}

IntervalPtr fadeTo(float seconds, int opacity) {
    return change(seconds, &Node::opacity, [=](Node& node, int from, float t) {
        node.setOpacity(toChannel(mix(static_cast<float>(from), static_cast<float>(opacity), t)));
    });
}

IntervalPtr tintTo(float seconds, Color color) {
    return change(seconds, &Node::color, [=](Node& node, Color from, float t) { node.setColor(mix(from, color, t)); });
}

IntervalPtr blink(float seconds, int times) {
    return change(seconds, &Node::isVisible, [=](Node& node, bool wasVisible, float t) {
        // Each blink hides the node for its first half and shows it for the second: with 2 blinks,
        // it is hidden at t = 0.1 and visible at t = 0.3. The end restores the visibility read at
        // the start, so a hidden node ends hidden.
        const bool over = t == 1 || times <= 0;
        node.setVisible(over ? wasVisible : std::fmod(t * static_cast<float>(times), 1.f) > 0.5f);
    });
}

ActionPtr place(Vec2 position) {
    return moveTo(0, position);
}

ActionPtr show() {
    return instant([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

ActionPtr toggleVisibility() {
    return instant([](Node& node) { node.setVisible(!node.isVisible()); });
}

ActionPtr removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

ActionPtr call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) {
        if (function) function();
    });
}

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return std::make_shared<Sequence>(std::move(steps));
}

ActionPtr repeat(int times, ActionPtr action) {
    return std::make_shared<Repeat>(times, std::move(action));
}

ActionPtr forever(ActionPtr action) {
    return std::make_shared<Repeat>(std::nullopt, std::move(action));
}

ActionPtr speed(float factor, ActionPtr action) {
    return std::make_shared<Speed>(factor, std::move(action));
}

}  // namespace actions

}  // namespace pennant
