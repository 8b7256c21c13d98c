#pragma once

#include "stage/Node.h"

namespace pennant {

class RenderTarget;
class Sprite;

/// Shows its second child, a sprite, cut to the alpha of its first, which is centred on the node's origin.
/// It draws nothing without both.
class QorMaskNode : public Node {
public:
    void onEnter() override;
    void visitContent(Renderer& renderer) override;
    Rect drawnBounds() const override { return kEverywhere; }

private:
    void maskedSpriteWithSprite(Renderer& renderer, Sprite& content, Sprite& mask);

    Ref<Sprite> mask_;
    Ref<Sprite> content_;
    Ref<RenderTarget> target_;
};

}  // namespace pennant
