/*
 * Stacks the children downwards from the top inset; the height is set before any row is placed,
 * because positions are measured from it.
 */
#include "widget/QorFlowLayer.h"

namespace pennant {

void QorFlowLayer::addNodes(std::span<Node* const> nodes) {
    if (nodes.empty()) return;
    for (Node* node : nodes) {
        if (!node) break;
        addChild(node);
    }
    refresh();
}

Size QorFlowLayer::calculateSize(std::span<Node* const> rows) const {
    // Starts one gap short, because each row adds one: heights 10 and 20, gap 5 and inset 3 give 1
    // + 15 + 25 = 41.
    float total = 2 * inset.y - gapY;
    for (const Node* row : rows) total += row->height() + gapY;
    return {width(), total};
}

void QorFlowLayer::refresh() {
    setSize(calculateSize(children()));
    float top = height() - inset.y;
    for (Node* row : children()) {
        row->setIgnoresAnchor(false);
        row->setAnchor({0, 1});
        row->setPosition(inset.x + alignedX(alignment, row->width(), width() - 2 * inset.x), top);
        top -= row->height() + gapY;
    }
}

void QorFlowLayer::onEnter() {
    Node::onEnter();
    refresh();
}

}  // namespace pennant
