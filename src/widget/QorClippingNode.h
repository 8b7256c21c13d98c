#pragma once

#include "stage/ClippingNode.h"

namespace pennant {

class DrawNode;

/// Shows its children only inside its own rectangle.
class QorClippingNode : public ClippingNode {
public:
    QorClippingNode();

    /// Kept for the types built on this one.
    float widthRatio = 1;

    void setSize(Size size) override;
    bool clipsChildren() const override { return true; }

private:
    Ref<DrawNode> rectangle_;
};

/// Shows its children only where its first child draws.
class QorStencilNode : public ClippingNode {
public:
    QorStencilNode();

    /// Takes the first child as the stencil; it happens by itself before each drawing.
    void makeStencil();

    void onEnter() override;
    void visitContent(Renderer& renderer) override;
};

}  // namespace pennant
