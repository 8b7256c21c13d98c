#pragma once

#include "stage/Node.h"
#include "stage/Touch.h"

namespace pennant {

enum class TouchMode {
    /// Offered each new touch in priority order; follows the touches it claims.
    Claiming,
    /// Follows every touch that no claiming layer swallows.
    Observing,
};

/// A node that can take touches and the back key while it is on stage, visible or not.
/// It starts as large as the screen and is placed by its bottom left corner.
class Layer : public Node {
public:
    Layer();

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled);
    /// Lower priorities are asked first; among equals, the layer that registered last.
    int touchPriority() const { return touchPriority_; }
    virtual void setTouchPriority(int priority);
    /// Whether a claimed touch is kept from the layers after this one; on at first.
    bool swallowsTouches() const { return swallowsTouches_; }
    void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }
    TouchMode touchMode() const { return touchMode_; }
    void setTouchMode(TouchMode mode);
    void setBackKeyEnabled(bool enabled);

    /// Returns true to claim the touch and receive the rest of it.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    /// The layer stopped taking touches (disabled, or off stage) and will not hear the end of those it had claimed.
    virtual void onTouchesLost() {}
    /// Returns true to keep the wheel from later layers, as a shown layer that swallows touches does.
    virtual bool onWheel(const Wheel&) { return swallowsTouches_ && isShown(); }
    virtual void onBackKey() {}

    void onEnter() override;
    void onExit() override;

protected:
    /// Cancels the touch for every other layer and goes on receiving it.
    void stealTouch(const Touch& touch);

private:
    void registerTouches();

    int touchPriority_ = 0;
    TouchMode touchMode_ = TouchMode::Claiming;
    bool touchEnabled_ = false;
    bool swallowsTouches_ = true;
    bool backKeyEnabled_ = false;
};

}  // namespace pennant
