#pragma once

#include <span>

#include "stage/Node.h"
#include "widget/Alignment.h"

namespace pennant {

/// Stacks its children from top to bottom, each row as tall as its child, and takes their height.
class QorFlowLayer : public Node {
public:
    QorFlowLayer() = default;
    QorFlowLayer(Vec2 inset, float gapY) : inset(inset), gapY(gapY) {}

    /// Adds the nodes up to the first null and refreshes; an empty list changes nothing.
    void addNodes(std::span<Node* const> nodes);
    /// Resizes the layer and places the children; entering the stage does it too.
    void refresh();
    /// The size that `refresh` would give for these rows.
    Size calculateSize(std::span<Node* const> rows) const;

    void onEnter() override;

    Vec2 inset;
    float gapY = 0;
    Alignment alignment = Alignment::Center;
};

}  // namespace pennant
