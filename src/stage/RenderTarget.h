#pragma once

#include "stage/Node.h"

namespace pennant {

class Texture;

/// An off-screen picture with alpha, shown centred on the node's origin.
class RenderTarget : public Node {
public:
    explicit RenderTarget(Size canvasSize);

    /// Replaces the picture by what `content` visits, as it lies above and right of the current origin.
    /// Call it in every frame before this node is drawn, usually from its parent's `visitContent`.
    void capture(Renderer& renderer, const std::function<void()>& content);

    void draw(Renderer& renderer) override;
    Rect drawnBounds() const override { return kEverywhere; }

private:
    std::shared_ptr<Texture> canvas_;
};

}  // namespace pennant
