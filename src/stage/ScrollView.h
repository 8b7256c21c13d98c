#pragma once

#include "stage/Layer.h"

namespace pennant {

/// A plain window on its first child, which the finger or the wheel moves until its edges meet the window's.
class ScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical, Both };

    ScrollView();

    void setDirection(Direction direction) { direction_ = direction; }

    bool onTouchBegan(const Touch& touch) override { return isUnder(touch.location); }
    void onTouchMoved(const Touch& touch) override;
    bool onWheel(const Wheel& wheel) override;
    bool clipsChildren() const override { return true; }

private:
    void visitContent(Renderer& renderer) override;
    bool isUnder(Vec2 world) const { return isShown() && containsWorldPoint(world); }
    void scrollBy(Vec2 offset);

    Direction direction_ = Direction::Both;
};

}  // namespace pennant
