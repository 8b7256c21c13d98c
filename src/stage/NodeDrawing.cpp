// How a node takes its turn in a frame's drawing.

#include "stage/Node.h"
#include "stage/Renderer.h"

namespace pennant {

void Node::visit(Renderer& renderer) {
    const Node* drawer = drawnBy_.get();
    if (!drawer || !drawer->isRunning()) visitElsewhere(renderer);
}

void Node::visitElsewhere(Renderer& renderer) {
    if (!visible_) return;
    // What lies wholly within the clip holds nothing that needs a test of its own: its extent holds theirs.
    const Renderer::Sight sight = renderer.sight(extentInParent());
    if (sight == Renderer::Sight::None) return;
    const Renderer::NodeScope scope(renderer, localTransform(), static_cast<float>(opacity_) / 255,
                                    sight == Renderer::Sight::Whole);
    if (renderer.isBlank()) return;
    if (camera_.angleZ != 0 || camera_.radius < 0) {
        // The viewpoint is so close to the node that only its direction counts; a negative radius is the far side.
        renderer.orbit(anchorInPoints(), camera_.angleZ + (camera_.radius < 0 ? 180.f : 0.f), camera_.angleX);
    }
    visitContent(renderer);
}

void Node::visitContent(Renderer& renderer) {
    // Among many children, those that lie out of sight are passed over without a look at them.
    extent();
    const Rect shown = childExtents_.empty() ? kEverywhere : renderer.shownArea();
    const auto visitChild = [&](std::size_t index) {
        // A change of the children while they draw leaves the rest to their own test. The kept extents lie side by
        // side, so that a long list's children out of sight are not read at all.
        const bool isKnown = !extentStale_ && index < childExtents_.size();
        if (isKnown && !childExtents_[index].intersects(shown)) return;
        Node* const child = children_[index];
        // A hidden child draws nothing, whoever draws it; so many are hidden that the call is worth saving.
        if (child->visible_) child->visit(renderer);
    };
    // By index: a node may add children while it draws.
    std::size_t next = 0;
    for (; next < children_.size() && children_[next]->zOrder_ < 0; ++next) visitChild(next);
    draw(renderer);
    for (; next < children_.size(); ++next) visitChild(next);
}

}  // namespace pennant
