/*
 * Shows the first child's picture through a single progress timer. Playing and setting a value
 * both go through `timer()`, which makes it when first needed and applies the type and start side
 * again, so changes to those fields take effect on the next call.
 */
#include "widget/QorProgress.h"

namespace pennant {

void QorProgress::onEnter() {
    Node::onEnter();
    timer();
}

ProgressTimer* QorProgress::timer() {
    if (!timer_) {
        Node* picture = childAt(0);
        if (!picture) return nullptr;
        picture->setVisible(false);
        timer_ = make<ProgressTimer>(picture, progressType);
        timer_->setPosition(picture->boundingBox().center());
        timer_->setScale(picture->scale());
        addChild(timer_);
    }
    timer_->setType(progressType);
    if (progressType == ProgressType::Bar) {
        timer_->setChangeRate({1, 0});
        // The bar grows from its midpoint, and only x matters at this change rate: 0 fills from
        // the left, 1 from the right.
        timer_->setMidpoint(startPosition == Start::Left ? Vec2{0, 1} : Vec2{1, 0});
    } else {
        timer_->setMidpoint({0.5f, 0.5f});
    }
    return timer_;
}

void QorProgress::playProgress() {
    if (!timer()) return;
    setPercentage(beginValue);
    timer_->runAction(actions::sequence(actions::progressFromTo(progressTime, beginValue, lastValue),
                                        actions::call(Callback<void()>(this, [this] { onEnd_(); }))));
}

void QorProgress::playProgress(float from, float to, float seconds) {
    beginValue = from;
    lastValue = to;
    progressTime = seconds;
    playProgress();
}

void QorProgress::setPercentage(float percentage) {
    if (!timer()) return;
    // Ends a running fill together with the end callback queued behind it.
    timer_->stopAllActions();
    timer_->setPercentage(percentage);
}

}  // namespace pennant
