/*
 * Moves fielders and runners step by step toward a destination, changes their state on arrival,
 * and works out the times that decide races. A wait from setDelayTime runs down in update, which
 * then enters the stored next state. findBall picks a meeting point from the ball's precomputed
 * path, and isRunBase sets a runner's time against the ball's. Speeds are kept in metres per step
 * and converted before they meet times in seconds.
 */
#include "playengine/B3DPlayer.h"

#include <algorithm>

#include "playengine/BEngineUtil.h"

namespace pennant {

using BEngineUtil::getDistanceXZ;
using enum PlayerState;

namespace {

constexpr double kArrivalDistance = 0.2;
constexpr float kReachRadius = 1;
constexpr float kReachHeight = 1;
/// A fielder touches the ball this long before it is at his feet.
constexpr float kReachTime = 0.035f;

float metresPerSecond(float speed, bool isBackward) {
    return (isBackward ? speed * 0.75f : speed) * 60;
}

// With the first bounce at 2.0 s, a meeting at 1.85 is an easy catch, 1.95 a late one, 2.05 a
// short hop and 2.2 a grounded ball.
HitBallType catchKindAt(float meetTime, float bottomTime) {
    if (meetTime < bottomTime - 0.1f) return HitBallType::EasyCatch;
    if (meetTime <= bottomTime) return HitBallType::LateCatch;
    if (meetTime <= bottomTime + 0.1f) return HitBallType::ShortHop;
    return HitBallType::Grounded;
}

/// Seconds from now until the defence can have the ball at `base`.
float ballTimeTo(FieldPoint base, const B3DBall& ball, PathPoint meet, const B3DPlayer& fielder,
                 const B3DPlayer* cutOff) {
    const BallPath& path = ball.getParabolaPath();
    // A step count beyond the last path point is clamped to it. The path must not be empty, or
    // size() - 1 would wrap; isRunBase returns before that can happen.
    const float now = path[std::min<size_t>(ball.getParabolaIdx(), path.size() - 1)].time;
    const float toFirstBounce = std::max(0.0f, ball.getBottomTime() - now);
    const float lastThrow = cutOff ? cutOff->distanceTo(base) / cutOff->throwingSpeed
                                   : getDistanceXZ(meet.point, base) / fielder.throwingSpeed;
    const auto afterRelease = [&](float release) {
        if (cutOff) release = release + cutOff->distanceTo(meet.point) / fielder.throwingSpeed + kCutOffsHold;
        return release + lastThrow;
    };

    switch (ball.state) {
        // If he meets the ball at 3.0 s and 1.0 s has gone, it leaves his hand in 2.0 + 1.4 = 3.4
        // s, before any throw is added.
        case BallState::Batted: return afterRelease(std::max(0.0f, meet.time - now) + kOutfieldersHold);
        case BallState::WithFielder: return afterRelease(fielder.delayTime);
        case BallState::Relayed: return toFirstBounce + kCutOffsHold + lastThrow;
        case BallState::WithCutOff: return fielder.delayTime + lastThrow;
        case BallState::ThrownToBase: return toFirstBounce;
        case BallState::Unplayed: break;
    }
    return 0;
}

}  // namespace

B3DPlayer::B3DPlayer(FieldPoint post, int fielder)
    : B3DNode(post), defenderIdx_(fielder), dst_(post), resetPosition_(post) {}

void B3DPlayer::update(float dt) {
    if (homeRunTrot && !moving()) {
        isArrival_ = true;
        position_ = dst_;
    }
    switch (state_) {
        case Idle: speed_ = originSpeed_; break;
        case Waiting:
            isArrival_ = false;
            delayTime -= dt;
            if (delayTime < 0) {
                delayTime = 0;
                // The switch has already chosen the waiting branch, so the first move of the next
                // state comes in the following update.
                setState(nextState_);
            }
            break;
        case CarryingBall:
            isArrival_ = !moving();
            if (isArrival_) position_ = dst_;
            break;
        case WalkingBack:
            // Resetting in each step also undoes the slowdown that setState may have applied, so
            // he walks back at the full sprint speed.
            reset();
            moveThen(Idle);
            break;
        case Moving: moveThen(Idle); break;
        case ToRelayPoint: moveThen(AtRelayPoint); break;
        case ToInsideTheParkPost: moveThen(AtInsideTheParkPost); break;
        case ToFirstLead: moveThenRest(AtFirstLead); break;
        case ToSecondLead: moveThenRest(AtSecondLead); break;
        case ToSkipPoint: moveThenRest(AtSkipPoint); break;
        case ToOwnBase: moveThenRest(AtOwnBase); break;
        case ToPost: moveThenRest(AtPost); break;
        default: break;
    }
}

bool B3DPlayer::moving() {
    // Arrival means within 0.2 m, not on the spot; the callers here then snap position_ to dst_.
    position_ = BEngineUtil::pointToward(position_, dst_, speed_);
    return !standsOn(dst_);
}

void B3DPlayer::moveThen(PlayerState arrived) {
    if (moving()) return;
    position_ = dst_;
    state_ = arrived;
}

void B3DPlayer::moveThenRest(PlayerState arrived) {
    moveThen(arrived);
    if (state_ == arrived) setSpeed(kRunSpeed);
}

void B3DPlayer::moveStart(FieldPoint destination, PlayerState state) {
    // The destination has to be set first, because setState compares it with the position to
    // choose the backward speed.
    initMove(destination);
    setState(state);
}

void B3DPlayer::setDelayTime(float seconds, PlayerState next) {
    state_ = Waiting;
    delayTime = seconds;
    nextState_ = next;
}

void B3DPlayer::reset() {
    dst_ = resetPosition_;
    setSpeed(kRunSpeed);
}

void B3DPlayer::returnToPost() {
    reset();
    position_ = resetPosition_;
    state_ = Idle;
}

void B3DPlayer::setState(PlayerState state) {
    state_ = state;
    if (defenderIdx_ != field::kNoFielder && (state == Moving || state == CarryingBall || state == WalkingBack)) {
        setBackRun(dst_.z >= position_.z);
    }
}

void B3DPlayer::setBackRun(bool isBackRun) {
    // The cut is taken from originSpeed_, not speed_, so repeated calls do not slow him further.
    speed_ = isBackRun && field::isOutFielder(myBallId) ? originSpeed_ - originSpeed_ * 25 / 100 : originSpeed_;
}

float B3DPlayer::distanceTo(FieldPoint point) const {
    return getDistanceXZ(position_, point);
}

float B3DPlayer::timeTo(FieldPoint point) const {
    return distanceTo(point) / metresPerSecond(originSpeed_, point.z > position_.z);
}

bool B3DPlayer::standsOn(FieldPoint point) const {
    return static_cast<double>(distanceTo(point)) < kArrivalDistance;
}

bool B3DPlayer::isCollision(FieldPoint ball) const {
    return ball.y <= kReachHeight && distanceTo(ball) <= kReachRadius;
}

bool B3DPlayer::findBall(const BallPath& path, int startIndex, bool isResearch, float bottomTime) {
    catchKind = HitBallType::Grounded;
    if (path.empty()) return false;

    const auto reachTime = [this](FieldPoint point) {
        // The extra metre makes the estimate cautious: 6 m away, not running backward, with a 0.1
        // s delay, he needs 7 / 7.14 + 0.1, about 1.08 s.
        return (distanceTo(point) + kReachRadius) / metresPerSecond(speed_, point.z > position_.z) + delayTime;
    };
    const int count = static_cast<int>(path.size());
    // A search from 0 begins at 1, so a path of one point skips the loop and sends him to its end.
    const int first = startIndex == 0 ? 1 : std::clamp(startIndex, 0, count - 1);
    for (int i = first; i < count && !isResearch; ++i) {
        const auto& [point, time] = path[i];
        if (point.y > kReachHeight || time < reachTime(point)) continue;
        findPath = {point, time - kReachTime};
        findParabolaIdx = i;
        catchKind = catchKindAt(findPath.time, bottomTime);
        initMove(point);
        return true;
    }

    const FieldPoint end = path.back().point;
    findPath = {end, reachTime(end) - kReachTime};
    // One past the last index records that he meets the ball at no point of the path in time.
    findParabolaIdx = count;
    initMove(end);
    return false;
}

bool B3DPlayer::isRunBase(const B3DBall& ball, PathPoint meet, const B3DPlayer& fielder, const B3DPlayer* cutOff,
                          FieldPoint base, bool isFromMeetTime) const {
    if (ball.getParabolaPath().empty()) return false;
    const float ballTime = isFromMeetTime ? meet.time + getDistanceXZ(meet.point, base) / fielder.throwingSpeed
                                          : ballTimeTo(base, ball, meet, fielder, cutOff);
    // A tie goes to the ball. The runner is timed at the fixed sprint, not at his own speed: 25 m
    // takes him 3.5 s.
    return distanceTo(base) / kRunMetresPerSecond < ballTime;
}

}  // namespace pennant
