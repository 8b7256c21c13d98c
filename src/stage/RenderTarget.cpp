/*
 * Records content into an off-screen texture, then draws that texture centred on the node's origin
 * in its colour.
 */
#include "stage/RenderTarget.h"

#include "stage/Renderer.h"
#include "stage/Texture.h"

namespace pennant {

RenderTarget::RenderTarget(Size canvasSize) : canvas_(std::make_shared<Texture>(canvasSize)) {}

void RenderTarget::capture(Renderer& renderer, const std::function<void()>& content) {
    renderer.drawInto(*canvas_, content);
}

void RenderTarget::draw(Renderer& renderer) {
    const Size size = canvas_->size();
    // Only the corner is snapped to a pixel; the size stays as given.
    renderer.drawImage(Rect::of(renderer.snapped(-size.center()), size), {0, 0, 1, 1}, Rgba::of(color()),
                       {canvas_.get()});
}

}  // namespace pennant
