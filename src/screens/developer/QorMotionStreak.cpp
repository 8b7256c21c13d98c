/*
 * Collects points up to a fixed capacity and draws them as one textured ribbon in the node's
 * current colour; once it is full, further points are dropped until a reset empties it.
 */
#include "screens/developer/QorMotionStreak.h"

#include <algorithm>

#include "stage/Renderer.h"

namespace pennant {

namespace {

constexpr float kPointsPerSecond = 60;

}  // namespace

// The room is worked out once, here: a fade of 2 gives 2 * 60 + 2 = 122 points, and a negative
// fade counts as 0, which leaves 2.
QorMotionStreak::QorMotionStreak(const Style& style, TexturePtr texture)
    : capacity_(static_cast<std::size_t>(std::max(style.fade, 0.f) * kPointsPerSecond) + 2),
      strokeWidth_(style.strokeWidth),
      texture_(std::move(texture)) {
    setColor(style.color);
}

QorMotionStreak::QorMotionStreak(const Style& style, std::string_view texturePath)
    : QorMotionStreak(style, TextureCache::GetInstance()->load(texturePath)) {}

void QorMotionStreak::setPosition(Vec2 point) {
    if (points_.size() == capacity_) return;
    points_.push_back(point);
    drawingChanged();
}

void QorMotionStreak::reset() {
    if (points_.empty()) return;
    points_.clear();
    drawingChanged();
}

void QorMotionStreak::draw(Renderer& renderer) {
    std::vector<Corner> spine;
    for (const Vec2 point : points_) spine.push_back({point, Rgba::of(color())});
    renderer.drawRibbon(spine, strokeWidth_, {texture_.get()});
}

}  // namespace pennant
