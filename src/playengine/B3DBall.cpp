/*
 * Moves the ball in steps along parabolas, for a pitch or for a hit that bounces until it rolls to
 * rest. For a hit, fire first runs a copy of the arc through precomputePath to record the whole
 * flight, then launches the same arc for update to follow. Both use Arc::advance, which handles
 * landings and fence rebounds, so prediction and motion can agree only while the steps stay as
 * long as the last dt given to update. A pitch follows a single arc without bouncing.
 */
#include "playengine/B3DBall.h"

#include <algorithm>
#include <cmath>

namespace pennant {

namespace {

constexpr float kGravity = 9.8f;
constexpr float kBounceAlong = 498.0f / 502.0f;
constexpr float kBounceUp = 98.0f / 502.0f;
constexpr float kSlowestRoll = 4.25f;

// Far beyond any real ball; a damaged record must not keep the ball moving for ever.
constexpr float kLongestFlight = 15;
constexpr size_t kLongestPath = 1800;

FieldPoint inHandOf(FieldPoint holder) {
    return {holder.x - 1.457046e-8f, 0.33333334f, holder.z};
}

}  // namespace

// The arc is symmetric: vy works out to gravity times half the flight time, so a 2 s flight starts
// at 9.8 and rises 4.9. It comes back to its starting height, not to to.y, which only serves as
// the ground for later bounces.
B3DBall::Arc::Arc(FieldPoint from, FieldPoint to, float flightTime) : start(from), groundLevel(to.y) {
    const float halfTime = flightTime / 2;
    const float apexHeight = kGravity * (halfTime * halfTime) / 2;
    vx = (to.x - from.x) / flightTime;
    vy = std::sqrt(2 * kGravity * apexHeight);
    vz = (to.z - from.z) / flightTime;
}

FieldPoint B3DBall::Arc::point() const {
    return {start.x + vx * time, start.y + (vy * time - kGravity * (time * time) / 2), start.z + vz * time};
}

bool B3DBall::Arc::advance(FieldPoint& position, float dt, bool meetsFence) {
    time += dt;
    if (meetsFence) {
        vx *= -0.3f;
        vz *= -0.15f;
        bounce();
        start = position;
        time = 5 * dt;  // a head start, to get back in front of the fence
        fenceDowning = true;
    }
    position = point();
    // After a rebound the arc starts in mid-air, so it has to fall to 0 instead of back to its
    // start.
    if (position.y > (fenceDowning ? 0 : start.y)) return false;

    position.y = 0;
    start = {position.x, groundLevel, position.z};
    time = 0;
    fenceDowning = false;
    bounce();
    return true;
}

bool B3DBall::Arc::isTooSlowToRoll() const {
    return std::abs(vx) < kSlowestRoll && std::abs(vz) < kSlowestRoll;
}

void B3DBall::Arc::bounce() {
    // After a 2 s flight vy drops from 9.8 to 1.9, 0.37 and 0.07; at 60 steps a second each
    // further step is then a landing, which slows the ball like rolling friction.
    vx *= kBounceAlong;
    vy *= kBounceUp;
    vz *= kBounceAlong;
}

void B3DBall::setRestPosition(FieldPoint pitcher) {
    restPosition_ = inHandOf(pitcher);
    setPitcherPosition();
}

void B3DBall::reset() {
    isLoose_ = true;
    isFire_ = false;
    position_ = field::kBases[field::kHome];
}

void B3DBall::setCatched(FieldPoint holder) {
    isLoose_ = false;
    isFire_ = false;
    fenceCollision = false;
    position_ = inHandOf(holder);
}

void B3DBall::startPitcherFire(FieldPoint target, float flightTime) {
    if (isPitcherFire_) return;
    isPitcherFire_ = true;
    launch(target, Arc(position_, target, flightTime));
}

bool B3DBall::fire(FieldPoint target, float flightTime, const Fences& fences) {
    const bool isPossible = flightTime > 0 && flightTime <= kLongestFlight;  // also false for NaN
    if (isFire_ || !isPossible) return false;
    const Arc arc(position_, target, flightTime);
    // The path is checked before isFire_ is set, so a refused hit leaves the ball where it was.
    if (!precomputePath(arc, fences)) return false;
    isFire_ = true;
    parabolaIdx_ = 0;
    launch(target, arc);
    return true;
}

void B3DBall::launch(FieldPoint target, const Arc& arc) {
    arc_ = arc;
    target_ = target;
    isHit_ = foul = foulShown_ = fenceCollision = false;
    catchedDefenderIdx = field::kNoFielder;
}

bool B3DBall::precomputePath(Arc arc, const Fences& fences) {
    path_.clear();
    maxHeight_ = 0;
    bool isBeforeFirstBounce = true;
    PathPoint next{position_, 0};
    while (path_.size() < kLongestPath) {
        next.time += stepTime_;
        const bool meetsFence = std::ranges::any_of(
            fences, [&](const B3DFence& fence) { return fence.blocks(next.point, field::kBases[field::kHome]); });
        const bool lands = arc.advance(next.point, stepTime_, meetsFence);
        if (isBeforeFirstBounce && (meetsFence || lands)) {
            isBeforeFirstBounce = false;
            bottomTime_ = next.time;
        }
        path_.push_back(next);
        maxHeight_ = std::max(maxHeight_, next.point.y);
        if (lands && arc.isTooSlowToRoll()) return true;
    }
    path_.clear();
    return false;
}

void B3DBall::update(float dt) {
    stepTime_ = dt;
    if (isPitcherFire_) {
        arc_.time += dt;
        position_ = arc_.point();
        // The pitch flies towards smaller z and ends once it reaches or passes the target's.
        isPitcherFire_ = position_.z > target_.z;
        return;
    }
    if (!isFire_) return;

    // A ball picked up in the very step of its landing still counts as caught.
    if (isHit_ || fenceCollision) flying = false;
    if (arc_.advance(position_, dt, fenceCollision)) {
        isHit_ = true;
        firstParabolaRunning = false;
        if (arc_.isTooSlowToRoll()) isFire_ = flying = false;
    }
    fenceCollision = false;
    ++parabolaIdx_;
    // From the first landing on, changes to foul no longer reach foulShown_.
    if (firstParabolaRunning) foulShown_ = foul;
}

}  // namespace pennant
