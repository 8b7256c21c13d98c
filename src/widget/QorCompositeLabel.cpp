/*
 * Sets the children side by side as one block, placed by the alignment.
 */
#include "widget/QorCompositeLabel.h"

namespace pennant {

void QorCompositeLabel::repaint() {
    // Starts one gap short because each piece adds one: widths 20 and 30 with gapX 5 give 55.
    float total = -gapX;
    for (const Node* piece : children()) total += piece->width() + gapX;

    float x = alignedX(alignment, total, width());
    for (Node* piece : children()) {
        piece->setIgnoresAnchor(false);
        piece->setAnchor({0, 0.5f});
        piece->setPosition(x, height() / 2);
        x += piece->width() + gapX;
    }
}

void QorCompositeLabel::onEnter() {
    Node::onEnter();
    repaint();
}

}  // namespace pennant
