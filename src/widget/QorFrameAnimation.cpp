/*
 * Switches frames by time: the next child is shown only while `elapsed_` is exactly zero, which
 * `restart` and the end of each interval bring about.
 */
#include "widget/QorFrameAnimation.h"

namespace pennant {

void QorFrameAnimation::onEnter() {
    Node::onEnter();
    restart();
    scheduleUpdate();
}

void QorFrameAnimation::restart() {
    nextFrame_ = 0;
    elapsed_ = 0;
    playing_ = true;
    update(1 / 60.f);
}

void QorFrameAnimation::childReset() {
    for (Node* frame : children()) frame->setVisible(false);
}

void QorFrameAnimation::update(float dt) {
    if (!playing_) return;
    if (elapsed_ == 0 && nextFrame_ < childCount()) {
        childReset();
        childAt(nextFrame_++)->setVisible(true);
        if (loop) nextFrame_ %= childCount();
    }
    elapsed_ += dt;
    // At a rate of 0 the time never returns to zero, so the first frame stays.
    if (framesPerSecond > 0 && elapsed_ > 1 / framesPerSecond) elapsed_ = 0;
}

}  // namespace pennant
