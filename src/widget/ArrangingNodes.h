#pragma once

#include "stage/Node.h"
#include "widget/SizeLimit.h"

namespace pennant {

/// A plain group.
class QorNode : public Node {};

/// Gives its children, nine-slice sprites, its own size when it enters the stage.
class QorScale9SpriteNode : public Node {
public:
    void onEnter() override;
};

/// Scales its children to its own size.
class QorScaleSpriteNode : public Node {
public:
    /// Call it after changing the node's size or a child's image.
    void resize();

    void onEnter() override;
};

/// Spreads children of equal width evenly over its own width when it enters the stage.
class QorSameIntervalNode : public Node {
public:
    void onEnter() override;
};

/// Limits its size when it enters the stage, and puts every child but the first at its right edge.
class QorMultiNode : public Node {
public:
    SizeLimit sizeLimit;

    void onEnter() override;
};

}  // namespace pennant
