#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "stage/Easing.h"
#include "stage/Node.h"

namespace pennant {

/// A change of a node over time; start it with `Node::runAction`. One action serves one node at a time.
class Action {
public:
    virtual ~Action() = default;

    /// Readies the action to run from its beginning.
    virtual void rewind() = 0;
    /// Spends `dt` on the task's node. Returns true when done, leaving in `dt` the time that was not needed.
    virtual bool advance(const Task& task, float& dt) = 0;
};

/// An action of a fixed length (0 is allowed). Derive from it for an effect that `actions::tween` cannot express.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float seconds) : duration_(seconds) {}

    void setEase(Ease ease, float rate);
    void rewind() final;
    bool advance(const Task& task, float& dt) final;

protected:
    virtual void start(Node&) {}
    /// `t` is the eased progress, exactly 1 in the last call.
    virtual void update(Node& node, float t) = 0;
    /// Called after the last update; not when the action is stopped early.
    virtual void stop(Node&) {}

private:
    float duration_;
    float elapsed_ = 0;
    float rate_ = 2;
    Ease ease_ = Ease::Linear;
    bool started_ = false;
};

using IntervalPtr = std::shared_ptr<IntervalAction>;

/// Times are seconds, angles degrees; "to" actions start from where the node is when their turn comes.
namespace actions {

IntervalPtr delay(float seconds);
/// Calls `update` every frame with the progress 0..1.
IntervalPtr tween(float seconds, std::function<void(Node&, float t)> update);
IntervalPtr eased(Ease ease, IntervalPtr action, float rate = 2);

IntervalPtr moveTo(float seconds, Vec2 position);
IntervalPtr moveBy(float seconds, Vec2 offset);
IntervalPtr jumpTo(float seconds, Vec2 position, float height, int jumps);
IntervalPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
/// Through all the points, from the first; with none it only waits.
IntervalPtr cardinalSplineTo(float seconds, std::vector<Vec2> points, float tension);
IntervalPtr catmullRomTo(float seconds, std::vector<Vec2> points);
IntervalPtr scaleTo(float seconds, Vec2 scale);
IntervalPtr scaleTo(float seconds, float scale);
IntervalPtr skewTo(float seconds, Vec2 degrees);
/// Turns the shorter way round.
IntervalPtr rotateTo(float seconds, Vec2 degrees);
IntervalPtr rotateTo(float seconds, float degrees);
/// Moves the node's camera from `from` by `change`.
IntervalPtr orbit(float seconds, OrbitCamera from, OrbitCamera change);
/// The same way backwards.
IntervalPtr orbitReversed(float seconds, OrbitCamera from, OrbitCamera change);

/// From transparent to opaque and the reverse, whatever the opacity was.
IntervalPtr fadeIn(float seconds);
IntervalPtr fadeOut(float seconds);
IntervalPtr fadeTo(float seconds, int opacity);
IntervalPtr tintTo(float seconds, Color color);
/// Ends with the visibility it began with.
IntervalPtr blink(float seconds, int times);

ActionPtr place(Vec2 position);
ActionPtr show();
ActionPtr hide();
ActionPtr toggleVisibility();
ActionPtr removeSelf();
/// What the function captures must outlive the node; pass a `Callback` where it may not.
ActionPtr call(std::function<void()> function);

ActionPtr sequence(std::vector<ActionPtr> steps);
template <std::convertible_to<ActionPtr>... Steps>
ActionPtr sequence(Steps... steps) {
    return sequence(std::vector<ActionPtr>{std::move(steps)...});
}
ActionPtr repeat(int times, ActionPtr action);
ActionPtr forever(ActionPtr action);
ActionPtr speed(float factor, ActionPtr action);

}  // namespace actions

}  // namespace pennant
