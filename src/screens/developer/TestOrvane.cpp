#include "screens/developer/TestOrvane.h"

#include <cmath>
#include <utility>

#include "stage/Changes.h"
#include "stage/Renderer.h"

namespace pennant {

namespace {

constexpr float kCurvature = 3000.f / 4;
/// The parabola lasts a second and is flown at half speed.
constexpr int kFlightFrames = 2 * 60;
constexpr int kGuideSegments = 10;
constexpr const char* kFlight = "flight";
constexpr Rgba kDragColor{255, 0, 0, 255};
constexpr Rgba kGuideColor{255, 255, 0, 255};

zbvec alongParabola(const zbvec& from, const zbvec& to, int step, int steps) {
    const float t = static_cast<float>(step) / static_cast<float>(steps);
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t), from.z + kCurvature * t * (1 - t)};
}

}  // namespace

void TestOrvane::declareBindings(Bindings& bind) {
    bind.member("world3D", world_);
    bind.member("player3D", player_);
    bind.member("player3D_dst", destination_);
    bind.member("player3D_tmp", scratch_);
}

void TestOrvane::place(Qor3DNode& node, const zbvec& point) const {
    node.object = point;
    world_->project(node);
}

void TestOrvane::aimAt(Vec2 point) {
    // The line from the touch and the guide to the aim are drawn over the scene.
    if (assignIfChanged(touchPoint_, point)) drawingChanged();
    const Vec2 onScreen = world_->toLocal(point) - (destination_->position() - destination_->screenPoint());
    const zbvec& eye = world_->getEye();
    // At or above the horizon, the line of sight never meets the ground.
    if (onScreen.y >= eye.z) return;
    const float ground = destination_->object.z;
    const float reach = (eye.z - ground) / (eye.z - onScreen.y);
    place(*destination_, {std::lerp(eye.x, onScreen.x, reach), std::lerp(eye.y, world_->getScreen(), reach), ground});
}

bool TestOrvane::onTouchBegan(const Touch& touch) {
    // A second flight would take the height it started at for the ground.
    if (!isComplete() || hasTimer(kFlight)) return false;
    touchStart_ = touch.location;
    drawingChanged();
    aimAt(touch.location);
    return true;
}

void TestOrvane::onTouchMoved(const Touch& touch) {
    aimAt(touch.location);
}

void TestOrvane::onTouchEnded(const Touch& /*touch*/) {
    everyFrame(
        [this, from = player_->object, to = destination_->object, frame = 0](float) mutable {
            place(*player_, alongParabola(from, to, ++frame, kFlightFrames));
            if (frame == kFlightFrames) {
                cancelTimer(kFlight);
                drawingChanged();
            }
        },
        kFlight);
    // The guide is left out while the ball flies.
    drawingChanged();
}

void TestOrvane::visitContent(Renderer& renderer) {
    DeveloperScene::visitContent(renderer);
    if (!isComplete() || hasTimer(kFlight)) return;
    renderer.drawLine(touchStart_, touchPoint_, 1, kDragColor);
    Vec2 previous = touchStart_;
    for (int step = 0; step <= kGuideSegments; ++step) {
        place(*scratch_, alongParabola(player_->object, destination_->object, step, kGuideSegments));
        const Vec2 point = scratch_->worldPosition();
        renderer.drawLine(std::exchange(previous, point), point, 1, kGuideColor);
    }
}

}  // namespace pennant
