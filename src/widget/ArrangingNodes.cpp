/*
 * Lets nodes stretch, space out or shift their direct children on entering the stage, once
 * Node::onEnter() has run.
 */
#include "widget/ArrangingNodes.h"

namespace pennant {

void QorScale9SpriteNode::onEnter() {
    Node::onEnter();
    for (Node* child : children()) child->setSize(size());
}

void QorScaleSpriteNode::onEnter() {
    Node::onEnter();
    resize();
}

void QorScaleSpriteNode::resize() {
    for (Node* child : children()) {
        if (child->width() > 0) child->setScaleX(width() / child->width());
        if (child->height() > 0) child->setScaleY(height() / child->height());
    }
}

void QorSameIntervalNode::onEnter() {
    Node::onEnter();
    if (childCount() < 2) return;
    // With a width of 300 and four children 60 wide, the pitch is (300 - 60) / 3 = 80, giving x 0,
    // 80, 160 and 240. The check above keeps the divisor from being zero.
    const float pitch = (width() - childAt(0)->width()) / static_cast<float>(childCount() - 1);
    for (int index = 0; index < childCount(); ++index) childAt(index)->setX(pitch * static_cast<float>(index));
}

void QorMultiNode::onEnter() {
    Node::onEnter();
    setSize(sizeLimit.applyTo(size()));
    for (int index = 1; index < childCount(); ++index) childAt(index)->setX(width());
}

}  // namespace pennant
