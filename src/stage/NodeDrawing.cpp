// How a node takes its turn in a frame's drawing.

#include "stage/Node.h"
#include "stage/Renderer.h"

namespace pennant {

void Node::visit(Renderer& renderer) {
    if (!visible_) return;
    const Renderer::NodeScope scope(renderer, localTransform(), static_cast<float>(opacity_) / 255);
    if (renderer.isBlank()) return;
    if (camera_.angleZ != 0 || camera_.radius < 0) {
        // The viewpoint is so close to the node that only its direction counts; a negative radius is the far side.
        renderer.orbit(anchorInPoints(), camera_.angleZ + (camera_.radius < 0 ? 180.f : 0.f), camera_.angleX);
    }
    visitContent(renderer);
}

void Node::visitContent(Renderer& renderer) {
    // By index: a node may add children while it draws.
    std::size_t next = 0;
    for (; next < children_.size() && children_[next]->zOrder_ < 0; ++next) children_[next]->visit(renderer);
    draw(renderer);
    for (; next < children_.size(); ++next) children_[next]->visit(renderer);
}

}  // namespace pennant
