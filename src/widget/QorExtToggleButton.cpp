/*
 * Keeps an on/off flag and shows the child that matches it.
 */
#include "widget/QorExtToggleButton.h"

namespace pennant {

void QorExtToggleButton::onEnter() {
    LayoutButton::onEnter();
    setOffNode(childAt(0));
    setOnNode(childAt(1));
    setOn(initiallyOn_);
}

void QorExtToggleButton::setOffNode(Node* node) {
    offNode_ = node;
    showLook(node, !on_);
}

void QorExtToggleButton::setOnNode(Node* node) {
    onNode_ = node;
    showLook(node, on_);
}

void QorExtToggleButton::setOn(bool on) {
    // Returning early leaves no wrong look, since `setOffNode` and `setOnNode` already fit their
    // nodes to `on_`.
    if (on == on_) return;
    on_ = on;
    showLook(offNode_, !on);
    showLook(onNode_, on);
}

void QorExtToggleButton::activate() {
    setOn(!on_);
    playClick();
    LayoutButton::activate();
}

}  // namespace pennant
