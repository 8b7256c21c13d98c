/*
 * Moves the children along the heading in each update, and sends them all back to the entry edge
 * through `startTicker` once one has left. On the way left there is a rest as well: `update`
 * unschedules itself, and after `stopDelay` `restart` clears `stopPending_` and schedules it
 * again. `startTicker` sets the flag anew, so that the next pass has its rest too.
 */
#include "widget/QorTicker.h"

#include <utility>

namespace pennant {

namespace {

constexpr float kRestingX = 30;

}  // namespace

void QorTicker::onEnter() {
    QorClippingNode::onEnter();
    stopPending_ = stopDelay > 0;
    if (moveDir == Direction::Left) {
        // At speed 60 a frame of 0.1 seconds would take a child from 30 to 24, so with a delay the
        // first update begins the rest and leaves the child at 30.
        for (Node* child : children()) child->setX(kRestingX);
    }
    scheduleUpdate();
}

void QorTicker::onChildAdded(Node& child) {
    if (child.width() > width())
        after(
            stopDelay, [this] { startTicker(); }, "start");
}

Vec2 QorTicker::heading() const {
    switch (moveDir) {
        case Direction::Left: return {-1, 0};
        case Direction::Right: return {1, 0};
        case Direction::Up: return {0, 1};
        case Direction::Down: return {0, -1};
    }
    return {};
}

Vec2 QorTicker::entryPoint(const Node& child) const {
    const Vec2 at = child.position();
    switch (moveDir) {
        case Direction::Left: return {width(), at.y};
        case Direction::Right: return {-child.width(), at.y};
        case Direction::Up: return {at.x, -child.height()};
        case Direction::Down: return {at.x, height()};
    }
    return at;
}

bool QorTicker::isMoveEnd(const Node& child, Vec2 position) const {
    switch (moveDir) {
        // A child 50 wide is out once its x is below -50; at -50 it is not yet.
        case Direction::Left: return position.x + child.width() < 0;
        case Direction::Right: return position.x > width();
        case Direction::Up: return position.y > height();
        case Direction::Down: return position.y + child.height() < 0;
    }
    return false;
}

void QorTicker::update(float dt) {
    bool ranOut = false;
    for (Node* child : children()) {
        const Vec2 next = child->position() + heading() * (dt * speed);
        if (moveDir == Direction::Left && next.x <= kRestingX && stopPending_ && stopDelay > 0) {
            unscheduleUpdate();
            after(
                stopDelay, [this] { restart(); }, "rest");
        } else {
            child->setPosition(next);
            ranOut = ranOut || isMoveEnd(*child, next);
        }
    }
    // After the loop, or children later in the list would take a step from the entry edge in this
    // same frame.
    if (ranOut) startTicker();
}

void QorTicker::startTicker() {
    if (std::exchange(firstStart_, false)) return;
    for (Node* child : children()) child->setPosition(entryPoint(*child));
    if (moveDir == Direction::Left) stopPending_ = true;
}

void QorTicker::restart() {
    if (moveDir != Direction::Left) return;
    stopPending_ = false;
    scheduleUpdate();
}

}  // namespace pennant
