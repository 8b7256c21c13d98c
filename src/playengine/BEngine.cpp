// The engine's construction and its step.
#include "playengine/BEngine.h"

#include <algorithm>

namespace pennant {

using namespace field;
using enum PlayerState;

namespace {

/// Forty seconds. No real play lasts that long, and no record may hold up the match for ever.
constexpr int kLongestPlay = 2400;

}  // namespace

BEngine::BEngine() : fenceCorners_(createFence(100, 120, 125)) {
    for (int i = 0; i < kFielderCount; ++i) defenders_[i] = B3DPlayer(postsOf(i).usual, i);
    attackers_.fill(B3DPlayer(kBatterBox, kNoFielder));
    constexpr size_t kTop = kFenceCornerCount / 2;
    // The ground corners fill the first half of the array and the top corners the second, in the
    // same order, so stretch 1 takes ground corners 1 and 2 and top corners kTop + 2 and kTop + 1.
    for (size_t i = 0; i < fences_.size(); ++i) {
        fences_[i].setFence(fenceCorners_[i], fenceCorners_[i + 1], fenceCorners_[kTop + i + 1],
                            fenceCorners_[kTop + i]);
    }
    ball_.setRestPosition(defenders_[kPitcher].get3DPosition());
    resetInning();
}

bool BEngine::isBusy() const {
    // A deferred pitch is left out here but counted in isCanPlay, so no new play is offered while
    // that pitch waits for the fielders.
    return isPlayBall_ || isPitchPending_ || isLeadState_ || isPosChange_ || isIspPosChange_;
}

bool BEngine::isCanPlay() const {
    return !isBusy() && !deferredPitch_;
}

int BEngine::getBatterIdx() const {
    const auto batter = std::ranges::find(attackers_, false, &B3DPlayer::isRunning);
    // With a runner in every slot there is no batter to find, and slot 0 is returned.
    return batter == attackers_.end() ? 0 : static_cast<int>(batter - attackers_.begin());
}

void BEngine::setBaseState(int base, PlayMark mark) {
    if (isBase(base)) baseState_[base] = mark;
}

void BEngine::initBaseState(int base) {
    if (base == kNoBase) baseState_.fill(PlayMark::None);
    setBaseState(base, PlayMark::None);
}

void BEngine::update(float dt) {
    stepTime_ = dt;
    // At most one phase advances per step. The deferred pitch therefore starts no earlier than the
    // step after the fielders have reached their places.
    if (isPitchPending_) {
        procPitcherFire(dt);
    } else if (isLeadState_) {
        stepLeadOffs(dt);
    } else if (isPosChange_) {
        isPosChange_ = !stepFieldersUntil(kPitcher, AtPost, dt);
    } else if (isIspPosChange_) {
        isIspPosChange_ = !stepFieldersUntil(kLeftFielder, AtInsideTheParkPost, dt);
    } else if (deferredPitch_) {
        // The pitch is passed by reference, so the optional may be emptied only after the call;
        // resetting it first would leave the reference dangling.
        startPitcherFire(*deferredPitch_);
        deferredPitch_.reset();
    } else if (isPlayBall_) {
        stepPlay(dt);
    }
}

void BEngine::stepLeadOffs(float dt) {
    for (B3DPlayer& attacker : attackers_) attacker.update(dt);
    isLeadState_ = std::ranges::any_of(
        attackers_, [](const B3DPlayer& runner) { return runner.isRunning && runner.getState() != AtFirstLead; });
}

/// Steps the fielders from `firstFielder` on; true, and they stand idle, once all are in place.
bool BEngine::stepFieldersUntil(int firstFielder, PlayerState inPlace, float dt) {
    bool areInPlace = true;
    for (int i = firstFielder; i < kFielderCount; ++i) {
        defenders_[i].update(dt);
        areInPlace = areInPlace && defenders_[i].getState() == inPlace;
    }
    for (int i = firstFielder; areInPlace && i < kFielderCount; ++i) {
        defenders_[i].setState(Idle);
        // This lifts any slowdown from running backward, which would otherwise last into the play.
        defenders_[i].setSpeed(defenders_[i].getOriginSpeed());
    }
    return areInPlace;
}

void BEngine::stepPlay(float dt) {
    stepEndCountdown();
    for (B3DPlayer& fielder : defenders_) fielder.update(dt);
    for (B3DPlayer& attacker : attackers_) attacker.update(dt);
    // The countdown above may have ended the play, and then nothing below may touch the ball or
    // the runners.
    if (!isPlayBall_) return;

    // The fence is tested before the ball moves, so a collision found here is already set when
    // ball_.update runs in this step.
    if (endCountdown_ == 0 && ball_.isLoose()) procFenceCollision();
    const auto isHome = [](const B3DPlayer& runner) {
        return !runner.isRunning || (runner.srcBase == kNoBase && runner.dstBase == kHome);
    };
    if (isHomeRunPending_ && std::ranges::all_of(attackers_, isHome)) {
        endCountdown_ = kEndSteps;
        isHomeRunPending_ = false;
    }

    ball_.update(dt);
    if ((ball_.isHit() || ball_.homeRun) && !isInFieldBallType()) {
        holdRuns_ = false;
        addScoreSpoiler();
    }
    if (ball_.isHit() && !ball_.homeRun && !isGroundSoundDone_) {
        isGroundSoundDone_ = true;
        hitSoundType_ = isInFieldBallType() ? HitSound::InfieldBounce : HitSound::OutfieldBounce;
    }

    procDefenders();
    procAttackers();
    if (ball_.isHit()) procAttackersSkipTagup();
    if (endCountdown_ == 0 && !ball_.isFire() && isPlayEndState()) endCountdown_ = kEndSteps;
}

void BEngine::stepEndCountdown() {
    if (++playSteps_ > kLongestPlay) {
        playBallEnd();
    } else if (endCountdown_ > 0 && --endCountdown_ == 0) {
        const auto isOnTheMove = [](const B3DPlayer& runner) {
            return runner.isRunning && runner.getState() == Moving;
        };
        if (std::ranges::any_of(attackers_, isOnTheMove)) {
            // Zero would mean that the play is still undecided, so the count is held at 1 and the
            // test repeats each step until no runner is moving.
            endCountdown_ = 1;
        } else {
            playBallEnd();
        }
    }
}

void BEngine::procFenceCollision() {
    for (B3DFence& fence : fences_) {
        // The call can mark a stretch as cleared and still return false while the ball is high.
        // The home run is declared in a later step, once the ball is low behind that stretch; a
        // low ball with no such mark just bounces off.
        if (!fence.isCollision(ball_.get3DPosition(), kBases[kHome], true)) continue;
        ball_.fenceCollision = true;
        if (!fence.homeRun) return;

        // Marking the ground sound as done keeps the ball silent when it lands beyond the fence.
        isGroundSoundDone_ = isHomeRunPending_ = ball_.homeRun = true;
        ball_.dstBase = kNoBase;
        for (B3DPlayer& fielder : defenders_) fielder.setState(Idle);
        // Whoever pulled up at a base while the ball was in the air trots on.
        for (B3DPlayer& runner : attackers_) {
            if (runner.getState() == Safe && runner.srcBase != kNoBase) runner.setState(Idle);
        }
        return;
    }
}

/// Nobody may play such a ball, though a fielder can stand where it comes down.
bool BEngine::isOverTheFence() const {
    // This also covers the steps between clearing the fence and the declared home run. It uses
    // hides, which leaves the marks alone, where isCollision could set them.
    return ball_.homeRun || std::ranges::any_of(fences_, [this](const B3DFence& fence) {
               return fence.homeRun && fence.hides(ball_.get3DPosition(), kBases[kHome]);
           });
}

bool BEngine::isPlayEndState() const {
    return std::ranges::all_of(attackers_, [](const B3DPlayer& attacker) {
        const PlayerState state = attacker.getState();
        // Empty slots count as finished, while a runner who is moving or waiting to start keeps
        // the play alive.
        return !attacker.isRunning || state == Idle || state == Out || state == Safe;
    });
}

}  // namespace pennant
