/*
 * Advances the stage frame by frame: timers first, then any scene change that waits, then the
 * release of pooled objects. Drawing is a separate pass over the running scene and the overlay.
 * The mapping between pixels and world points is worked out afresh from the two sizes on each
 * call.
 */
#include "stage/Director.h"

#include <algorithm>
#include <cmath>

namespace pennant {
namespace {

void enterStage(Scene& scene) {
    scene.onEnter();
    scene.onEnterTransitionDidFinish();
}

}  // namespace

Director& director() {
    return *Director::GetInstance();
}

void Director::step(float dt) {
    ++frameCount_;
    if (!paused_) scheduler_.tick(dt);
    if (pending_ || quit_) {
        // Emptied before the scene enters, so a replacement asked for while entering waits for the
        // next step.
        const Ref<Scene> next = std::exchange(pending_, nullptr);
        showScene(quit_ ? nullptr : next.get());
    }
    drainFramePool();
}

void Director::showScene(Scene* next) {
    if (next == running_.get()) return;
    if (running_) {
        running_->onExit();
        running_->cleanup();
    }
    running_ = next;
    if (next) enterStage(*next);
}

void Director::draw(Renderer& renderer) {
    if (running_) running_->visit(renderer);
    if (overlay_) overlay_->visit(renderer);
}

Node& Director::overlay() {
    if (!overlay_) {
        overlay_ = make<Scene>();
        enterStage(*overlay_);
    }
    return *overlay_;
}

Rect Director::viewport() const {
    const float scale = std::min(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
    const Size shown{designSize_.width * scale, designSize_.height * scale};
    return Rect::of(frameSize_.center() - shown.center(), shown);
}

Vec2 Director::toWorld(Vec2 pixel) const {
    const Rect area = viewport();
    if (area.isEmpty()) return {};
    // With a 1920 × 1080 frame and a 960 × 640 design the scale is 1.6875 and the area starts at x
    // = 150, so pixel (960, 0) gives (480, 640).
    return Vec2{pixel.x - area.x, area.top() - pixel.y} * (designSize_.height / area.height);
}

float Director::eyeDistance() const {
    return designSize_.height / 2 / std::tan(toRadians(30));
}

void Director::playEffect(const std::string& path) {
    if (path.empty() || (effectsDisabled_ && effectsDisabled_())) return;
    audio().playEffect(path);
}

}  // namespace pennant
