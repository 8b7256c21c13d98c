#pragma once

#include "stage/Node.h"

namespace pennant {

/// Shows its children only where its stencil draws. Without a stencil it clips nothing.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Node* stencil = nullptr) : stencil_(stencil) {}

    Node* stencil() const { return stencil_; }
    /// The stencil lies in this node's space. It is not seen unless it is also a child.
    void setStencil(Node* stencil);
    /// Only the stencil's pixels more opaque than this count; at 1, as at first, its whole shapes do.
    float alphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold);

protected:
    void visitContent(Renderer& renderer) override;

private:
    Ref<Node> stencil_;
    float alphaThreshold_ = 1;
};

}  // namespace pennant
