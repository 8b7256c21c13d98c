/*
 * Draws the node's content through its stencil in one of two ways. A stencil that is a single
 * upright rectangle becomes a plain clip; otherwise the renderer draws the stencil as a mask for
 * the content.
 */
#include "stage/ClippingNode.h"

#include "stage/Changes.h"
#include "stage/DrawNode.h"
#include "stage/Renderer.h"

namespace pennant {
namespace {

/// The stencil's shape in its parent's space, if that is an upright rectangle.
std::optional<Rect> rectangleOf(const Node& stencil) {
    const auto* shapes = dynamic_cast<const DrawNode*>(&stencil);
    const Affine& transform = stencil.localTransform();
    // A child could draw outside the rectangle, and a turned or skewed one is no longer upright;
    // both leave the stencil to the mask.
    if (!shapes || stencil.childCount() > 0 || transform.b != 0 || transform.c != 0) return std::nullopt;
    const auto rect = shapes->soleRect();
    return rect ? std::optional(transform.apply(*rect)) : std::nullopt;
}

}  // namespace

void ClippingNode::setStencil(Node* stencil) {
    if (stencil_.get() == stencil) return;
    stencil_ = stencil;
    drawingChanged();
}

void ClippingNode::setAlphaThreshold(float threshold) {
    if (assignIfChanged(alphaThreshold_, threshold)) drawingChanged();
}

void ClippingNode::visitContent(Renderer& renderer) {
    if (!stencil_) return Node::visitContent(renderer);
    if (const auto rect = rectangleOf(*stencil_); rect && renderer.isUpright()) {
        // Declared before the clip and kept until the content has been visited, so that the clip
        // applies to this node's content.
        const Renderer::Scope scope(renderer);
        renderer.clipTo(*rect);
        return Node::visitContent(renderer);
    }
    renderer.drawMasked(
        alphaThreshold_, [&] { stencil_->visit(renderer); }, [&] { Node::visitContent(renderer); });
}

}  // namespace pennant
