#pragma once

#include "stage/Layer.h"

namespace pennant {

/// Swallows every touch and the back key, also those meant for open popups, until it is closed.
class NotTouchLayer : public Layer {
public:
    /// Covers `scene`, or the running scene.
    static NotTouchLayer* create(Node* scene = nullptr, bool dim = false);
    /// Closes the oldest blocker of the running scene, if there is one.
    static void closeFirst();
    static bool isBlocking();

    void closePopup() { removeFromParent(); }
    bool onTouchBegan(const Touch&) override { return true; }
};

/// One owner's blocker: prefer it to `closeFirst`, which may lift somebody else's. It lifts when the owner goes.
class TouchBlock {
public:
    TouchBlock() = default;
    TouchBlock(const TouchBlock&) = delete;
    TouchBlock& operator=(const TouchBlock&) = delete;
    ~TouchBlock() { lift(); }

    /// Blocking twice keeps one blocker.
    void block();
    void lift();
    bool isBlocking() const { return layer_ && layer_->parent(); }

private:
    Weak<NotTouchLayer> layer_;
};

}  // namespace pennant
