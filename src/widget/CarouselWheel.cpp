/*
 * Turns a ring of pages by arithmetic on one angle, the offset beyond the current page, where a
 * positive offset leads towards the page before. `start` must come first, as it fixes the page
 * count and the angle between neighbours. Drags and page requests are only noted down; `step`
 * applies them, turns whole slots into page changes and, once no finger holds the wheel, eases it
 * to rest. `poses` then reads the page and the offset without changing them.
 */
#include "widget/CarouselWheel.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pennant {

namespace {

constexpr float kAtRest = 0.01f;
constexpr float kHair = 0.1f;
constexpr float kEasing = 0.3f;
constexpr float kRequestPush = 0.2f;
constexpr float kDragUnit = 500;
constexpr zbvec kParking{-400, 800, 0};
constexpr float kParkingPitch = 100;

}  // namespace

void CarouselWheel::start(int pageCount) {
    pageCount_ = pageCount;
    settings.defaultPage = std::clamp(settings.defaultPage, 0, std::max(pageCount - 1, 0));
    // Makes the count odd and at least 3: 4 becomes 5, and the 2 * 5 - 1 = 9 slots then stand 40
    // degrees apart.
    settings.showCount = std::max(settings.showCount, 3) / 2 * 2 + 1;
    current_ = settings.defaultPage;
    stepAngle_ = 360.0f / static_cast<float>(2 * settings.showCount - 1);
}

void CarouselWheel::grab() {
    held_ = true;
    moving_ = true;
    dragged_ = false;
    velocity_ = 0;
}

void CarouselWheel::drag(float points) {
    const float angle = points * settings.scrollSpeed / kDragUnit;
    const bool right = angle >= 0;
    pendingDrag_ += angle;
    // Adds up the turn since the drag last changed direction, not a speed per second, so swinging
    // back starts the sum afresh.
    velocity_ = right == draggedRight_ ? velocity_ + angle : angle;
    draggedRight_ = right;
    dragged_ = true;
}

void CarouselWheel::release() {
    held_ = false;
    // A drag that ends exactly on a page is still a move, and must be reported as one.
    needsStep_ = needsStep_ || dragged_;
}

CarouselWheel::Events CarouselWheel::step(float dt) {
    Events events;
    if (pageCount_ == 0) return events;

    if (settings.autoScroll) offset_ += dt * settings.autoScrollSpeed;
    const float dragged = std::exchange(pendingDrag_, 0.0f);
    offset_ += dragged;
    if (!std::exchange(needsStep_, false) && dragged == 0 && !isMoving()) return events;
    events.turned = true;

    takeRequest();
    holdAtEnds();
    // With slots 72 degrees apart, an offset of 150 goes back two pages and leaves 6.
    if (std::abs(offset_) > stepAngle_) {
        current_ -= static_cast<int>(offset_ / stepAngle_);
        offset_ = std::fmod(offset_, stepAngle_);
        events.pageChanged = true;
    }
    if (!held_ && !settings.autoScroll) ease(events);
    current_ = settings.loop ? wrapped(current_) : std::clamp(current_, 0, pageCount_ - 1);

    if (moveReported_ && std::abs(offset_) < kAtRest) {
        moveReported_ = false;
        events.moveEnded = true;
    }
    return events;
}

void CarouselWheel::takeRequest() {
    const int request = std::exchange(request_, 0);
    if (held_ || request == 0) return;
    // A request poses as the slowest flick that still counts: it pushes the wheel a fifth of a
    // slot, 14.4 of 72 degrees, and `ease` carries it on.
    const float sign = request < 0 ? 1 : -1;
    offset_ += sign * kRequestPush * stepAngle_;
    velocity_ = sign * settings.angleToMove;
    moving_ = true;
}

void CarouselWheel::holdAtEnds() {
    const float half = stepAngle_ / 2;
    // Stopping just short of half a slot makes `ease` fall back to the end page instead of turning
    // to one that does not exist.
    if (!hasPage(current_ - 1) && offset_ >= half) offset_ = half - kHair;
    if (!hasPage(current_ + 1) && offset_ <= -half) offset_ = kHair - half;
}

void CarouselWheel::ease(Events& events) {
    const float half = stepAngle_ / 2;
    if (std::abs(offset_) > stepAngle_ - kHair) {
        completeTurn(events);
        velocity_ = 0;
    }
    if (moving_ && !moveReported_) {
        moveReported_ = true;
        events.moveStarted = true;
    }

    const float speed = std::abs(velocity_);
    // A pull longer than half a slot is judged by where it stopped, not as a flick.
    const bool flicked = moving_ && speed >= settings.angleToMove && speed <= half;
    float target = 0;
    if (!flicked) {
        moving_ = false;
        velocity_ = 0;
        if (std::abs(offset_) >= half) target = std::copysign(stepAngle_, offset_);
    } else if (velocity_ > 0) {
        if (hasPage(current_ - 1) && offset_ >= 0) target = stepAngle_;
    } else if (hasPage(current_ + 1) && offset_ < 0) {
        target = -stepAngle_;
    }
    // Each step covers 30% of what is left, whatever `dt` was: from 14.4 towards 72 it reaches
    // 31.68.
    offset_ += (target - offset_) * kEasing;

    const bool nearNextPage = std::abs(offset_) > stepAngle_ - 1;
    if (nearNextPage || std::abs(offset_) < kHair) moving_ = false;
    if (nearNextPage && !events.pageChanged) completeTurn(events);
}

void CarouselWheel::completeTurn(Events& events) {
    current_ += offset_ > 0 ? -1 : 1;
    offset_ = 0;
    events.pageChanged = true;
}

int CarouselWheel::wrapped(int page) const {
    // The remainder of a negative number is not positive in C++, so -1 of 5 pages needs the added
    // 5 to become 4.
    return pageCount_ == 0 ? 0 : (page % pageCount_ + pageCount_) % pageCount_;
}

int CarouselWheel::front() const {
    if (std::abs(offset_) < stepAngle_ / 2) return current_;
    return wrapped(current_ + (offset_ < 0 ? 1 : -1));
}

bool CarouselWheel::isMoving() const {
    return moveReported_ || request_ != 0 || std::abs(offset_) >= kAtRest;
}

std::vector<CarouselPose> CarouselWheel::poses() const {
    std::vector<CarouselPose> poses(pageCount_);
    if (poses.empty()) return poses;
    for (int page = 0; page < pageCount_; ++page) {
        poses[page].position = {kParking.x + kParkingPitch * static_cast<float>(page), kParking.y, 0};
    }
    for (int slot = 1 - settings.showCount; slot < settings.showCount; ++slot) {
        const int page = settings.loop ? wrapped(current_ + slot) : current_ + slot;
        if (page < 0 || page >= pageCount_) continue;

        zmat4 turn;
        turn.rotate(settings.tilt, 1, 0, 0);
        turn.rotate(static_cast<float>(slot) * stepAngle_ + offset_, 0, 1, 0);
        const zbvec on = turn * zbvec{0, 0, 1};
        // With no tilt and slots 72 degrees apart, a neighbour has z = 0.31, so the default sizes
        // give it a scale of about 0.65.
        const float scale = std::lerp(settings.minSize, settings.maxSize, on.z);
        // Out of sight the page stays parked, but it keeps its slot's depth.
        if (on.z < 0 || scale <= 0) {
            poses[page].depth = on.z;
            continue;
        }
        const float radius = settings.radius;
        poses[page] = {
            {on.x * radius, on.y * radius, on.z * radius}, scale, std::lerp(settings.minAlpha, 1.0f, on.z), on.z};
    }
    return poses;
}

}  // namespace pennant
