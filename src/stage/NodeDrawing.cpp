// How a node takes its turn in a frame's drawing.

#include <glm/gtc/matrix_transform.hpp>

#include "stage/Node.h"
#include "stage/Renderer.h"

namespace pennant {
namespace {

/// The node's plane as the camera sees it, turned about `pivot`. The camera stays upright.
glm::mat4 viewFrom(const OrbitCamera& camera, Vec2 pivot) {
    // The viewpoint is so close to the plane that only its direction matters.
    const float swing = toRadians(camera.angleZ);
    const float heading = toRadians(camera.angleX);
    const glm::vec3 eye = glm::vec3(std::sin(swing) * std::cos(heading), std::sin(swing) * std::sin(heading),
                                    std::cos(swing)) *
                          std::copysign(1.f, camera.radius);
    const glm::mat4 turn(glm::mat3(glm::lookAt(eye, glm::vec3(0), glm::vec3(0, 1, 0))));
    const glm::vec3 offset(pivot.x, pivot.y, 0);
    return glm::translate(glm::translate(glm::mat4(1), offset) * turn, -offset);
}

}  // namespace

void Node::visit(Renderer& renderer) {
    if (!visible_ || opacity_ == 0) return;
    const Renderer::NodeScope scope(renderer, localTransform(), static_cast<float>(opacity_) / 255);
    if (camera_.angleZ != 0 || camera_.radius < 0) renderer.applyCamera(viewFrom(camera_, anchorInPoints()));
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
