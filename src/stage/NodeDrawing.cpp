// How a node takes its turn in a frame's drawing.

#include <cstddef>

#include "base/Prefetch.h"
#include "stage/Node.h"
#include "stage/Renderer.h"

namespace pennant {
namespace {

/// Asks for a node's memory ahead of its visit, which reads the node's first lines; a type that draws reads its own
/// fields too, which follow the node's.
void fetchAhead(const Node* node, bool withOwnFields) {
    constexpr std::size_t kVisitedLines = 3;
    constexpr std::size_t kOwnLines = 4;
    fetchLines(node, 0, kVisitedLines);
    if (withOwnFields) fetchLines(node, sizeof(Node) / kCacheLine, kOwnLines);
}

}  // namespace

void Node::visit(Renderer& renderer) {
    const Node* drawer = drawnBy_.get();
    if (!drawer || !drawer->isRunning()) visitElsewhere(renderer);
}

void Node::visitElsewhere(Renderer& renderer) {
    // What can draw nothing, neither itself nor anything below it, is passed over; but a look ahead goes on into what
    // is flattened to nothing for now, as a card that turns over is, so that what it holds is ready when it opens out.
    if (!visible_ || (extent().isEmpty() && !renderer.isLookingAhead())) return;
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
    const bool keepsChildExtents = !childExtents_.empty();
    // A few children are all asked for at once, and the node draws while they arrive; among many, each is asked for
    // ahead of its turn.
    if (!keepsChildExtents) {
        for (const Node* child : children_) fetchAhead(child, false);
    } else {
        fetchAhead(children_.front(), true);
    }
    const Rect shown = keepsChildExtents ? renderer.shownArea() : kEverywhere;
    const auto visitChild = [&](std::size_t index) {
        // A change of the children while they draw leaves the rest to their own test. The kept extents lie side by
        // side, so that a long list's children out of sight are not read at all.
        const bool isKnown = !extentStale_ && index < childExtents_.size();
        if (isKnown && !childExtents_[index].intersects(shown)) return;
        Node* const child = children_[index];
        // The next child whole, and the one after it as far as its visit reads, while this one draws.
        if (index + 1 < children_.size()) fetchAhead(children_[index + 1], true);
        if (keepsChildExtents && index + 2 < children_.size()) fetchAhead(children_[index + 2], false);
        // A hidden child draws nothing, whoever draws it; so many are hidden that the call is worth saving.
        if (child->visible_) child->visit(renderer);
    };
    // By index: a node may add children while it draws, and those behind it are counted, so that it draws before
    // any child is read.
    std::size_t next = 0;
    for (; next < childrenBehind_ && next < children_.size(); ++next) visitChild(next);
    draw(renderer);
    for (; next < children_.size(); ++next) visitChild(next);
}

}  // namespace pennant
