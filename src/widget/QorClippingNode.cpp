/*
 * Two clipping nodes that supply their own stencil: one keeps a rectangle as large as itself, the
 * other adopts its first child.
 */
#include "widget/QorClippingNode.h"

#include "stage/ColorLayer.h"
#include "stage/DrawNode.h"
#include "stage/Sprite.h"

namespace pennant {

namespace {

constexpr float kCutByAlpha = 0;
constexpr float kCutByShape = 1;

}  // namespace

QorClippingNode::QorClippingNode() : rectangle_(make<DrawNode>()) {
    setStencil(rectangle_);
}

void QorClippingNode::setSize(Size size) {
    ClippingNode::setSize(size);
    // Without the clear, the rectangle of an earlier, larger size would still let children show.
    rectangle_->clear();
    rectangle_->addRect(localBounds(), Rgba::of(kBlack));
}

QorStencilNode::QorStencilNode() : ClippingNode(make<Sprite>()) {}

void QorStencilNode::makeStencil() {
    Node* first = childAt(0);
    // Nothing is done while the first child is already the stencil.
    if (!first || first == stencil()) return;
    setAlphaThreshold(dynamic_cast<ColorLayer*>(first) ? kCutByShape : kCutByAlpha);
    setStencil(first);
}

void QorStencilNode::onEnter() {
    ClippingNode::onEnter();
    makeStencil();
}

void QorStencilNode::visitContent(Renderer& renderer) {
    // Repeated here because the first child may have changed since the node entered.
    makeStencil();
    ClippingNode::visitContent(renderer);
}

}  // namespace pennant
