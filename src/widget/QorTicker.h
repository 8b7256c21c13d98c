#pragma once

#include "widget/QorClippingNode.h"

namespace pennant {

/// Runs its children through its rectangle, over and over. Anchor them at the left (or, going up or down, the bottom).
class QorTicker : public QorClippingNode {
public:
    enum class Direction { Left, Right, Up, Down };

    Direction moveDir = Direction::Left;
    /// Points a second.
    float speed = 0;
    /// How long a text that runs left rests near the left edge.
    float stopDelay = 0;

    /// Sends the children back to the edge where they come in; the first call does nothing.
    void startTicker();
    /// Ends a rest.
    void restart();
    /// Whether a child at that position has left the rectangle.
    bool isMoveEnd(const Node& child, Vec2 position) const;

    void onEnter() override;
    void update(float dt) override;

protected:
    void onChildAdded(Node& child) override;

private:
    Vec2 heading() const;
    Vec2 entryPoint(const Node& child) const;

    bool firstStart_ = true;
    bool stopPending_ = false;
};

}  // namespace pennant
