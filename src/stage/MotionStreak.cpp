/*
 * Keeps a trail of points, oldest first: `moveHead` appends at the back, `update` ages them and
 * drops the spent ones from the front, and `draw` strings the rest into a ribbon.
 */
#include "stage/MotionStreak.h"

#include "stage/Renderer.h"

namespace pennant {

MotionStreak::MotionStreak(float fadeSeconds, float minSegment, float strokeWidth, std::shared_ptr<Texture> texture)
    : fadeSeconds_(fadeSeconds), minSegment_(minSegment), strokeWidth_(strokeWidth), texture_(std::move(texture)) {
    scheduleUpdate();
}

void MotionStreak::moveHead(Vec2 position) {
    if (!trail_.empty() && (position - trail_.back().position).length() <= minSegment_) return;
    trail_.push_back({position});
    drawingChanged();
}

void MotionStreak::reset() {
    if (trail_.empty()) return;
    trail_.clear();
    drawingChanged();
}

void MotionStreak::update(float dt) {
    // Every point fades as it ages.
    if (!trail_.empty() && dt != 0) drawingChanged();
    // Points join at age 0 and age alike, so the removal can stop at the first young one.
    for (Point& point : trail_) point.age += dt;
    while (!trail_.empty() && trail_.front().age >= fadeSeconds_) trail_.pop_front();
}

void MotionStreak::draw(Renderer& renderer) {
    if (fadeSeconds_ <= 0) return;
    std::vector<Corner> spine;
    for (const auto& [position, age] : trail_) {
        // With a fade of 2 seconds, a point aged 0.5 gets 255 * 0.75, about 191.
        spine.push_back({position, Rgba::of(color(), toChannel(255 * (1 - age / fadeSeconds_)))});
    }
    renderer.drawRibbon(spine, strokeWidth_, {texture_.get()});
}

}  // namespace pennant
