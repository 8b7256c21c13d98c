/*
 * Turns drags and wheel notches into moves of the first child. Both go through scrollBy, which
 * limits each axis by itself with allowedStep, and drawing is clipped to the view's own bounds.
 */
#include "stage/ScrollView.h"

#include "stage/Renderer.h"

namespace pennant {
namespace {

/// As much of `step` as keeps content that starts at `start` covering the window; none if it fits in it.
float allowedStep(float step, float start, float length, float window) {
    // In a window of 100, content of length 300 may start from -200 to 0: at -190, a step of -30
    // is cut to -10. The length check also keeps the clamp's lower bound below its upper one.
    return length > window ? std::clamp(start + step, window - length, 0.f) - start : 0;
}

}  // namespace

ScrollView::ScrollView() {
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void ScrollView::onTouchMoved(const Touch& touch) {
    scrollBy(toLocal(touch.location) - toLocal(touch.previous));
}

bool ScrollView::onWheel(const Wheel& wheel) {
    constexpr float kPointsPerNotch = 60;
    if (!isUnder(wheel.location)) return false;
    scrollBy(wheel.notches * -kPointsPerNotch);
    return true;
}

void ScrollView::scrollBy(Vec2 offset) {
    Node* content = childAt(0);
    if (!content) return;
    const Rect box = content->boundingBox();
    const Vec2 step{direction_ == Direction::Vertical ? 0 : allowedStep(offset.x, box.x, box.width, width()),
                    direction_ == Direction::Horizontal ? 0 : allowedStep(offset.y, box.y, box.height, height())};
    content->setPosition(content->position() + step);
}

void ScrollView::visitContent(Renderer& renderer) {
    const Renderer::Scope clip(renderer);
    renderer.clipTo(localBounds());
    Layer::visitContent(renderer);
}

}  // namespace pennant
