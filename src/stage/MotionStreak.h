#pragma once

#include <deque>

#include "stage/Node.h"

namespace pennant {

class Texture;

/// A ribbon in the node's colour that trails a moving point and fades behind it.
class MotionStreak : public Node {
public:
    /// A point is added once the head has moved further than `minSegment`. The texture may be null.
    MotionStreak(float fadeSeconds, float minSegment, float strokeWidth, std::shared_ptr<Texture> texture);

    /// In this node's space.
    void moveHead(Vec2 position);
    /// Forgets the trail, so that the head can jump.
    void reset();

    void update(float dt) override;
    void draw(Renderer& renderer) override;
    Rect drawnBounds() const override { return kEverywhere; }

private:
    struct Point {
        Vec2 position;
        float age = 0;
    };

    float fadeSeconds_;
    float minSegment_;
    float strokeWidth_;
    std::shared_ptr<Texture> texture_;
    std::deque<Point> trail_;
};

}  // namespace pennant
