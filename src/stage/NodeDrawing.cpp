// How a node takes its turn in a frame's drawing.

#include <cstddef>
#include <utility>
#include <vector>

#include "base/Prefetch.h"
#include "stage/Node.h"
#include "stage/Renderer.h"

namespace pennant {
namespace {

/// Asks for the line after those a visit reads, and the first lines of a type's own fields, which follow the node's:
/// what a node that draws reads.
void fetchDrawn(const Node* node) {
    constexpr std::size_t kOwnLines = 4;
    constexpr std::size_t kOwnFirstLine = (sizeof(Node) - sizeof(Trackable)) / kCacheLine;
    fetchLines(node, 2, 1);
    fetchLines(node, kOwnFirstLine, kOwnLines);
}

/// Past this many nodes, the rest of a tree is left to be asked for as its visit reaches it.
constexpr std::size_t kMostFetchedAhead = 4096;

}  // namespace

void Node::fetchTreeAhead() const {
    // Kept from frame to frame, so that a frame allocates nothing for it.
    thread_local std::vector<const Node*> level;
    thread_local std::vector<const Node*> below;
    level.assign(1, this);
    std::size_t fetched = 0;
    // Those that are shown and have fewer children than a long list, whose visit asks for each child ahead of its
    // turn, and that have no copy that may draw in place of their visit.
    const auto opens = [](const Node* node) {
        return node->visible_ && !node->children_.empty() && node->children_.size() < kManyChildren &&
               !node->keepsCopy_;
    };
    while (!level.empty() && fetched < kMostFetchedAhead) {
        // The level's nodes have arrived together by now, and so do their lists of children and what those that draw
        // read.
        for (const Node* node : level) {
            if (node->visible_ && node->drawsItself_) fetchDrawn(node);
            if (!opens(node)) continue;
            const std::size_t bytes = node->children_.size() * sizeof(Node*);
            fetchLines(node->children_.data(), 0, (bytes + kCacheLine - 1) / kCacheLine);
        }
        below.clear();
        for (const Node* node : level) {
            if (!opens(node)) continue;
            for (const Node* child : node->children_) {
                fetchNodeAhead(child);
                below.push_back(child);
            }
        }
        fetched += below.size();
        std::swap(level, below);
    }
}

void Node::visitElsewhere(Renderer& renderer) {
    renderer.drawsOnlyNow();
    visitHere(renderer);
}

void Node::visitHandedOver(Renderer& renderer) {
    // Whether it draws here follows its drawer, whose changes do not reach this node's ancestors.
    renderer.drawsOnlyNow();
    const Node* drawer = drawnBy_.get();
    if (!drawer || !drawer->isRunning()) visitHere(renderer);
}

void Node::visitHere(Renderer& renderer) {
    // What can draw nothing, neither itself nor anything below it, is passed over; but a look ahead goes on into what
    // is flattened to nothing for now, as a card that turns over is, so that what it holds is ready when it opens out.
    if (!visible_ || (extent().isEmpty() && !renderer.isLookingAhead())) return;
    // What lies wholly within the clip holds nothing that needs a test of its own: its extent holds theirs.
    const Renderer::Sight sight = renderer.sight(extentInParent());
    if (sight == Renderer::Sight::None) return;
    const bool showsWhole = sight == Renderer::Sight::Whole;
    // A leaf is cheaper to visit than to copy.
    if (children_.empty() || renderer.isLookingAhead()) return visitInSight(renderer, showsWhole);
    const Renderer::Keeping keeping = renderer.startKeeping(*this);
    if (keeping.isDrawn) return;
    // A tree's root has its tree asked for at once.
    if (!hasParent_) fetchTreeAhead();
    visitInSight(renderer, showsWhole);
    renderer.endKeeping(*this, keeping);
}

void Node::visitInSight(Renderer& renderer, bool showsWhole) {
    const Renderer::NodeScope scope(renderer, localTransform(), static_cast<float>(opacity_) / 255, showsWhole);
    if (renderer.isBlank()) return;
    if (inPerspective_) {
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
        for (const Node* child : children_) fetchNodeAhead(child);
    } else {
        fetchNodeAhead(children_.front());
    }
    const Rect shown = keepsChildExtents ? renderer.shownArea() : kEverywhere;
    const auto visitChild = [&](std::size_t index) {
        // A change of the children while they draw leaves the rest to their own test. The kept extents lie side by
        // side, so that a long list's children out of sight are not read at all.
        const bool isKnown = !extentStale_ && index < childExtents_.size();
        if (isKnown && !childExtents_[index].intersects(shown)) return;
        Node* const child = children_[index];
        // The next child whole, and the one after it as far as its visit reads, while this one draws. The next child
        // may not have arrived yet, so it is not read to tell whether it draws.
        if (index + 1 < children_.size()) {
            fetchNodeAhead(children_[index + 1]);
            fetchDrawn(children_[index + 1]);
        }
        if (keepsChildExtents && index + 2 < children_.size()) fetchNodeAhead(children_[index + 2]);
        // A hidden child draws nothing, whoever draws it; so many are hidden that the call is worth saving.
        if (child->visible_) child->visit(renderer);
    };
    // By index: a node may add children while it draws, and those behind it are counted, so that it draws before
    // any child is read.
    std::size_t next = 0;
    for (; next < childrenBehind_ && next < children_.size(); ++next) visitChild(next);
    draw(renderer);
    // The children have arrived while the node drew: their own children's lists are asked for before the first of
    // them visits.
    if (!keepsChildExtents) {
        for (const Node* child : children_) {
            if (!child->children_.empty()) fetchLines(child->children_.data(), 0, 1);
        }
    }
    for (; next < children_.size(); ++next) visitChild(next);
}

}  // namespace pennant
