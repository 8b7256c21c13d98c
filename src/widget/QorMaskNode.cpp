/*
 * Draws the mask and then the content into a render target as large as the mask, and shows that
 * target in place of both. `onEnter` finds the sprites, hides them and makes the target;
 * `visitContent` redraws it before the children are drawn, so that it shows the current frame.
 */
#include "widget/QorMaskNode.h"

#include "stage/RenderTarget.h"
#include "stage/Sprite.h"
#include "stage/Texture.h"

namespace pennant {

namespace {

/// Draws a hidden sprite once, somewhere else than where it lies.
void stamp(Renderer& renderer, Sprite& sprite, Vec2 at, Blend blend) {
    const Vec2 home = sprite.position();
    sprite.setBlend(blend);
    sprite.setPosition(at);
    sprite.setVisible(true);
    sprite.visit(renderer);
    sprite.setVisible(false);
    sprite.setPosition(home);
}

}  // namespace

void QorMaskNode::onEnter() {
    Node::onEnter();
    mask_ = dynamic_cast<Sprite*>(childAt(0));
    content_ = dynamic_cast<Sprite*>(childAt(1));
    if (!mask_ || !content_) return;

    mask_->setVisible(false);
    content_->setVisible(false);
    if (mask_->texture()) mask_->texture()->setSmooth(false);
    // The target is kept when the node enters again, so its size stays that of the first mask.
    if (!target_) target_ = make<RenderTarget>(mask_->size());
    if (!target_->parent()) addChild(target_);
}

void QorMaskNode::visitContent(Renderer& renderer) {
    if (!mask_ || !content_) return;
    maskedSpriteWithSprite(renderer, *content_, *mask_);
    Node::visitContent(renderer);
}

void QorMaskNode::maskedSpriteWithSprite(Renderer& renderer, Sprite& content, Sprite& mask) {
    const Vec2 center = mask.size().center();
    target_->capture(renderer, [&] {
        stamp(renderer, mask, center, kBlendReplace);
        // The content's position counts from the node's origin, which lies at the middle of the
        // target.
        stamp(renderer, content, content.position() + center, kBlendInsideTarget);
    });
}

}  // namespace pennant
