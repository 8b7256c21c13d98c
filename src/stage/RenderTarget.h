#pragma once

#include "stage/Node.h"

namespace pennant {

class Texture;

/// An off-screen picture with alpha, shown centred on the node's origin.
class RenderTarget : public Node {
public:
    explicit RenderTarget(Size canvasSize);

    /// Replaces the picture by what `content` visits, as it lies above and right of the origin of `space`.
    /// Call it from the `visit` of that node, in every frame.
    void capture(Renderer& renderer, const Node& space, const std::function<void()>& content);

    void draw(Renderer& renderer) override;

private:
    std::shared_ptr<Texture> canvas_;
};

}  // namespace pennant
