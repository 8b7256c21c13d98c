// The ball in the fielders' hands: catches, errors, throws, forces and tags.
#include <algorithm>

#include "playengine/BEngine.h"
#include "playengine/BEngineUtil.h"

namespace pennant {

using namespace field;
using BEngineUtil::getDistanceXZ;
using enum PlayerState;

namespace {

// Throws that are timed against a runner, as shares of the thrower's speed.
constexpr float kTossHomePace = 0.525f;
// throwBall divides the flight time by the pace, so at 0.825 the ball takes about 1.21 times as
// long as at full speed, and at 1.5 only two thirds as long. That is how a steal's recorded result
// decides which of the two the catcher uses.
constexpr float kLateStealPace = 0.825f;
constexpr float kCaughtStealingPace = 1.5f;
constexpr float kReturnHomePace = 0.72f;

bool isLive(const B3DPlayer& runner) {
    return runner.isRunning && runner.getState() != Out;
}

}  // namespace

// Only the fielder named in ball_.catchedDefenderIdx can take the ball, and only while Idle or
// Moving. One who is HoldingBall is asked again on every call until procDefenderCatchBall changes
// his state, which is how a throw waits for its receiver.
void BEngine::procDefenders() {
    for (int i = 0; i < kFielderCount; ++i) {
        const B3DPlayer& fielder = defenders_[i];
        switch (fielder.getState()) {
            case Idle:
            case Moving:
                if (i == ball_.catchedDefenderIdx && fielder.isCollision(ball_.get3DPosition()) && !isOverTheFence()) {
                    procBallCollision(i);
                }
                break;
            case CarryingBall:
                ball_.setCatched(fielder.get3DPosition());
                if (fielder.isArrival()) procDefenderCatchBall(i);
                break;
            case HoldingBall: procDefenderCatchBall(i); break;
            default: break;
        }
    }
}

/// The ball reaches the fielder it is meant for.
void BEngine::procBallCollision(int fielder) {
    B3DPlayer& holder = defenders_[fielder];
    // isError is set in advance, when the throw to this fielder leaves or the play is set up, and
    // is spent here before anything treats the ball as fielded.
    if (holder.isError) return fumble(fielder);

    if (pitch_.kind == PitchKind::Bunt) {
        for (const int charger : {kPitcher, kFirstBaseman}) {
            if (charger != myBallId_) defenders_[charger].setState(Idle);
        }
    }
    // The waiting runners decide before the throw is chosen, because their decisions set
    // canOutBase_ and their destinations, and getGotoBase_outfield reads both.
    procAttackersSkipTagup();
    chooseThrow(fielder);

    const int base = baseCoveredBy(fielder);
    if (base != kNoBase) makePlayAt(base);
    // A fielder who already covers a base stays there and never tries to carry the ball. When
    // carryBallIfFaster succeeds it has set its own delay and state, so the hold must not be
    // applied over them.
    if (base != kNoBase || !carryBallIfFaster(fielder)) {
        const float hold = fielder == cutOffIdx_   ? kCutOffsHold
                           : isOutFielder(fielder) ? kOutfieldersHold
                                                   : kInfieldersHold;
        holder.setDelayTime(hold, HoldingBall);
    }
    ball_.setCatched(holder.get3DPosition());
    if (fielder == myBallId_) ball_.state = BallState::WithFielder;
    if (fielder == cutOffIdx_) ball_.state = BallState::WithCutOff;

    if (pitch_.kind != PitchKind::NotOut) {
        if (backUpIdx_ != kNoFielder && defenders_[backUpIdx_].getState() == Moving) {
            defenders_[backUpIdx_].setState(Idle);
        }
        if (cutOffIdx_ != kNoFielder && defenders_[cutOffIdx_].getState() == ToRelayPoint) {
            defenders_[cutOffIdx_].setState(AtRelayPoint);
        }
    }

    // The batter is put out on the fly only now, after makePlayAt has judged the forces with him
    // still counted as a live runner.
    if (ball_.flying && !ball_.isFenceDowning()) {
        putOut(attackers_[attackerId_], kNoBase);
        mainFielder().defenderState = PlayMark::Out;
    }
    ball_.flying = false;
}

/// The ball glances off the fielder and rolls on behind him.
void BEngine::fumble(int fielder) {
    constexpr float kGlanceDistance = 5;
    constexpr float kGlanceSpeed = 9.7222222f;
    // The error cancels the outs still expected, which frees runs waiting on them. With one out
    // and two to come a run is held, since 2 >= 3 - 1; with none to come it scores.
    outsOnPlay_ = 0;
    addScoreSpoiler();
    B3DPlayer& culprit = defenders_[fielder];
    culprit.defenderState = PlayMark::Other;
    hitSoundType_ = HitSound::Error;

    const BallPath& path = ball_.getParabolaPath();
    // The starting point is copied out before the ball is stopped and fired again. The ball then
    // goes on along the line from that point through the fielder, or from home plate if there is
    // no path.
    const FieldPoint origin = path.empty() ? kBases[kHome] : path.front().point;
    const float bearing = BEngineUtil::getAngleXZ(origin, culprit.get3DPosition());
    FieldPoint aim = BEngineUtil::pointAtBearing(culprit.get3DPosition(), bearing, kGlanceDistance);
    aim.y = 0;
    ball_.stop();
    ball_.fire(aim, getDistanceXZ(ball_.get3DPosition(), aim) / kGlanceSpeed, fences_);
    ball_.firstParabolaRunning = false;
    // With the flag cleared, the same fielder can field the ball normally if it comes to him
    // again.
    culprit.isError = false;
    culprit.delayTime = kRecoveryAfterError;
    ballFirePlayerLogic(true);
    pitch_.isFieldError = false;
}

void BEngine::chooseThrow(int fielder) {
    // On a steal throwBase_ is left as it was set before the catch; batted balls choose theirs
    // here. The overrun test comes last, so a runner whom the record wants thrown out overrides
    // every earlier choice.
    if (!isStealPlay()) {
        throwBase_ = isInFieldBallType() ? getGotoBase_infield_New2() : getGotoBase_outfield();
        if (isIspPending_) throwBase_ = kHome;
        const bool isNearestBase = (myBallId_ == kLeftFielder && throwBase_ == kThird) ||
                                   (myBallId_ == kCentreFielder && throwBase_ == kSecond) ||
                                   (myBallId_ == kRightFielder && throwBase_ == kFirst);
        // A cut-off man who has the ball already is needed to pass it on.
        if (fielder != cutOffIdx_ && (isNearestBase || isMainFielderShallow())) cutOffIdx_ = kNoFielder;
    }
    if (const int base = getOverrunBase(); base != kNoBase) throwBase_ = base;
    if (ball_.dstBase == kHome) ball_.dstBase = throwBase_;
}

/// The base of an infielder's first throw; also notes where a double play goes on.
int BEngine::getGotoBase_infield_New2() {
    using enum PlayFlag;
    // The choice is made afresh at each catch, so doublePlayBase_ can be set to first again when
    // the ball arrives there; playOnFromBase allows for that.
    doublePlayBase_ = kNoBase;
    const auto onToFirstFrom = [this](int base) {
        doublePlayBase_ = kFirst;
        return base;
    };
    switch (flag_) {
        case ForceAtHome: setAttackerAddDstBase(kThird, kHome); return onToFirstFrom(kHome);
        case DoublePlayHomeFirst: return onToFirstFrom(kHome);
        case DoublePlayThirdFirst: return onToFirstFrom(kThird);
        case DoublePlaySecondFirst: return onToFirstFrom(kSecond);
        case SacrificeBuntFailsAtSecond: return kSecond;
        case SacrificeBuntFailsAtThird: return kThird;
        case Grounder:
        case GrounderWithTwoOuts:
        case GrounderToShortstop:
        case GrounderToSecond:
        case GrounderToFirst:
        case GrounderToThird:
        case InfieldFly:
        case InfieldFoulFly:
        case InfieldLineDrive:
        case SacrificeBunt:
        case Bunt: return kFirst;
        default: return getDefaultInfieldBase();
    }
}

/// The force that an infielder goes for when the record does not say.
int BEngine::getDefaultInfieldBase() const {
    const auto isOccupied = [this](int base) {
        return std::ranges::any_of(
            attackers_, [base](const B3DPlayer& runner) { return isLive(runner) && runner.srcBase == base; });
    };
    // With first empty no other base is forced, so the batter is the one to get. With two outs one
    // force is enough, and third baseman and shortstop take second. With fewer, loaded bases send
    // the ball home; runners on first and second send a third baseman's throw to third and anyone
    // else's to second.
    if (!isOccupied(kFirst)) return kFirst;
    if (outCount_ == 2) return myBallId_ == kThirdBaseman || myBallId_ == kShortstop ? kSecond : kFirst;
    if (isOccupied(kSecond) && isOccupied(kThird)) return kHome;
    return isOccupied(kSecond) && myBallId_ == kThirdBaseman ? kThird : kSecond;
}

int BEngine::getGotoBase_outfield() const {
    // Home is tried first, so among several marked bases the one furthest along wins. Without a
    // mark the ball goes where the leading runner is heading, which relies on runnerOrder_ being
    // sorted from the most advanced runner down.
    for (const int base : {kHome, kThird, kSecond, kFirst}) {
        if (canOutBase_[base]) return base;
    }
    for (const int slot : runnerOrder_) {
        const B3DPlayer& runner = attackers_[slot];
        if (runner.srcBase >= kFirst) return runner.dstBase == kNoBase ? kFirst : runner.dstBase;
    }
    return kFirst;
}

/// The base at which the record wants a runner thrown out after he tags up, or none.
int BEngine::getOverrunBase() const {
    const bool isOverrun = flag_ == PlayFlag::Overrun || flag_ == PlayFlag::OverrunWithoutRelay;
    if (!isOverrun || (hitBallType_ != HitBallType::LateCatch && hitBallType_ != HitBallType::EasyCatch))
        return kNoBase;
    // addDstBase is the base the record wants the runner to try for; only third and home count
    // here, and the leading runner is found first.
    for (const int slot : runnerOrder_) {
        const B3DPlayer& runner = attackers_[slot];
        if (runner.isRunning && (runner.addDstBase == kHome || runner.addDstBase == kThird)) return runner.addDstBase;
    }
    return kNoBase;
}

/// An outfielder who is no deeper than his post throws without a relay.
bool BEngine::isMainFielderShallow() const {
    const float homeToDist = getDistanceXZ(kBases[kHome], mainFielder().getResetPosition());
    // The extra 1 is a tolerance: with a post 80 from home, a fielder at 81 still counts as
    // shallow and one at 82 does not. winsRace uses the same test, so the runners reckon with a
    // relay on the same terms as the throw.
    return !isInFieldBallType() && mainFielder().distanceTo(kBases[kHome]) <= homeToDist + 1;
}

int BEngine::baseCoveredBy(int fielder) const {
    const auto cover = std::ranges::find(baseCover_, fielder);
    return cover == baseCover_.end() ? kNoBase : static_cast<int>(cover - baseCover_.begin());
}

bool BEngine::isForceState(int base) const {
    const auto count = [this](auto matches) {
        return std::ranges::count_if(attackers_,
                                     [&](const B3DPlayer& runner) { return isLive(runner) && matches(runner); });
    };
    switch (base) {
        case kHome: return count([](const B3DPlayer& runner) { return !runner.homeRunTrot; }) == kAttackerCount;
        case kFirst: return true;
        case kSecond:
            // The one runner bound for first must be the batter, pushing the man ahead of him. A
            // runner who is himself going back to first makes the count 2, and a batter who is
            // already out makes it 0; either way the force is off.
            return count([](const B3DPlayer& runner) {
                       return runner.srcBase <= kFirst && runner.dstBase == kFirst;
                   }) == 1;
        case kThird:
            return count([](const B3DPlayer& runner) {
                       // Three means that the batter and the runners from first and second are all
                       // live and none of them is heading home.
                       return runner.srcBase <= kSecond && runner.dstBase != kHome;
                   }) == 3;
        default: return false;
    }
}

bool BEngine::isHeadingTo(int slot, int base) const {
    const B3DPlayer& runner = attackers_[slot];
    // A runner who has crossed the plate may keep home as his destination, but his srcBase is
    // kNoBase, so he is passed over. The batter is exempt from that test.
    return isLive(runner) && runner.dstBase == base && (slot == attackerId_ || runner.srcBase != kNoBase);
}

bool BEngine::hasArrived(const B3DPlayer& runner) const {
    // dstBase is used as an index, so it must be a real base unless the runner is Safe; callers
    // test isHeadingTo first.
    return runner.getState() == Safe || runner.standsOn(kBases[runner.dstBase]);
}

/// The ball arrives at `base`: a force, a tag to come, or too late.
void BEngine::makePlayAt(int base) {
    // The force is judged once before the loop, since each putOut lowers the count of live runners
    // and would change the answer for the next one.
    const bool isForce = isForceState(base);
    for (int slot = 0; slot < kAttackerCount; ++slot) {
        if (!isHeadingTo(slot, base)) continue;
        B3DPlayer& runner = attackers_[slot];
        if (hasArrived(runner)) {
            if (!runner.stoppedShort) baseState_[base] = PlayMark::Safe;
        } else if (isForce) {
            putOut(runner, base);
        } else {
            // The tag is only noted. The out itself falls when the runner reaches the base, in
            // stopRunner or, at home, in procAttackerRunOrStop.
            runner.isTagOut = true;
            ball_.flying = false;
        }
    }
    if (isForce && endCountdown_ <= 1 && doublePlayBase_ == kNoBase) endCountdown_ = kEndSteps;
}

/// A fielder who is at the base sooner than its cover takes the ball there himself.
bool BEngine::carryBallIfFaster(int fielder) {
    const FieldPoint base = kBases[throwBase_];
    const auto runTime = [base](const B3DPlayer& player) { return player.distanceTo(base) / (player.getSpeed() * 60); };
    B3DPlayer& holder = defenders_[fielder];
    B3DPlayer& cover = defenders_[baseCover_[throwBase_]];
    // The hold is added to the holder's time alone, and a tie goes to the cover. On success the
    // holder replaces him in baseCover_; since only a fielder without a base gets here, nobody
    // ends up covering two.
    if (runTime(holder) + kInfieldersHold >= runTime(cover)) return false;
    cover.setState(Idle);
    holder.initMove(base);
    holder.setDelayTime(kInfieldersHold, CarryingBall);
    baseCover_[throwBase_] = fielder;
    return true;
}

/// The fielder has the ball and is ready to act.
void BEngine::procDefenderCatchBall(int fielder) {
    if (baseCover_[throwBase_] == fielder) ball_.dstBase = kNoBase;
    if (pitch_.kind == PitchKind::Walk || pitch_.kind == PitchKind::HitByPitch) return;

    // This test has to come before baseCoveredBy, or a catcher who covers a base would be sent to
    // playOnFromBase instead of throwing.
    if (fielder == kCatcher && (isStealPlay() || pitch_.kind == PitchKind::NotOut)) {
        throwFromCatcher();
    } else if (const int base = baseCoveredBy(fielder); base != kNoBase) {
        playOnFromBase(fielder, base);
    } else if (fielder == cutOffIdx_ || fielder == myBallId_) {
        throwFromField(fielder);
    }
}

void BEngine::throwFromCatcher() {
    if (!isStealPlay()) {
        const bool isPlayAtPlate = std::ranges::any_of(
            attackers_, [](const B3DPlayer& runner) { return runner.dstBase == kHome && runner.getState() == Moving; });
        throwIfIdle(kCatcher, baseCover_[isPlayAtPlate ? kHome : kFirst], isPlayAtPlate ? kTossHomePace : 1);
        return;
    }
    B3DPlayer* onThird = throwBase_ == kSecond && pitch_.isDoubleSteal ? findRunner(kThird) : nullptr;
    // The runner on third breaks for home as the catcher turns to second. Once sent, his dstBase
    // is kHome, so repeated calls while the receiver is not ready do not start him again.
    if (onThird && onThird->dstBase == kThird) sendRunner(*onThird, kHome);
    throwIfIdle(kCatcher, baseCover_[throwBase_], pitch_.isStealSuccess ? kLateStealPace : kCaughtStealingPace);
}

void BEngine::playOnFromBase(int fielder, int base) {
    bool isTagPending = false;
    bool isAnotherRunning = false;
    for (int slot = 0; slot < kAttackerCount; ++slot) {
        B3DPlayer& runner = attackers_[slot];
        if (isHeadingTo(slot, base) && !hasArrived(runner)) {
            isTagPending = isTagPending || runner.isTagOut;
            // makePlayAt does not run for a fielder who carried the ball here, so a runner still
            // short of the base is put out now. One already marked for a tag is left to run into
            // it.
            if (!runner.isTagOut) putOut(runner, base);
            continue;
        }
        const bool isOffBase = runner.getState() == ToSecondLead || runner.getState() == AtSecondLead;
        if (isStealPlay() && isOffBase) sendRunner(runner, runner.srcBase);
        isAnotherRunning = isAnotherRunning || runner.getState() == Moving;
    }

    const bool isMiddleInfielder = fielder == kSecondBaseman || fielder == kShortstop;
    // If the throw cannot leave yet, doublePlayBase_ stays set and a later call may try again as
    // long as someone is still running. The comparison with base keeps the fielder at the last
    // base from throwing to himself.
    if (pitch_.isDoubleSteal && isMiddleInfielder && (isTagPending || isAnotherRunning)) {
        throwIfIdle(fielder, kCatcher, kReturnHomePace);
    } else if (doublePlayBase_ != kNoBase && doublePlayBase_ != base &&
               throwIfIdle(fielder, baseCover_[doublePlayBase_])) {
        doublePlayBase_ = kNoBase;
    } else if (!isAnotherRunning) {
        defenders_[fielder].setState(Idle);
        ball_.dstBase = kNoBase;
        // A countdown that is already running is not restarted.
        if (endCountdown_ == 0) endCountdown_ = kEndSteps;
    }
}

/// The main fielder or the cut-off man gets the ball on its way to `throwBase_`.
void BEngine::throwFromField(int fielder) {
    const int cover = baseCover_[throwBase_];
    // An overrun throw skips the cut-off man and does not wait for the cover to be Idle, unlike
    // the other two branches, which return and leave the fielder holding the ball for another
    // attempt.
    if (fielder != cutOffIdx_ && getOverrunBase() != kNoBase) {
        throwBall(fielder, cover, BallState::Relayed);
        walkBack(backUpIdx_);
    } else if (fielder == cutOffIdx_ || cutOffIdx_ == kNoFielder) {
        if (!throwIfIdle(fielder, cover)) return;
        // A recorded error is passed to the receiver once the throw is on its way, so that
        // procBallCollision makes him fumble it.
        defenders_[cover].isError = pitch_.isFieldError;
    } else {
        if (defenders_[cutOffIdx_].getState() != AtRelayPoint) return;
        throwBall(fielder, cutOffIdx_, BallState::Relayed);
        // procDefenders looks for a catch only by fielders who are Idle or Moving, so a cut-off
        // man left AtRelayPoint would let the ball go by.
        defenders_[cutOffIdx_].setState(Idle);
        walkBack(backUpIdx_);
    }
    walkBack(fielder);
}

/// Throws to a receiver who stands ready; false while he does not.
bool BEngine::throwIfIdle(int thrower, int receiver, float pace) {
    if (defenders_[receiver].getState() != Idle) return false;
    throwBall(thrower, receiver, BallState::ThrownToBase, pace);
    return true;
}

void BEngine::throwBall(int thrower, int receiver, BallState state, float pace) {
    B3DPlayer& from = defenders_[thrower];
    const FieldPoint to = defenders_[receiver].get3DPosition();
    // Between two fielders on one spot nothing flies: the ball is within the receiver's reach as it is.
    ball_.fire(to, from.distanceTo(to) / (from.throwingSpeed * pace), fences_);
    // Naming the receiver here hands over the right to catch; the thrower's own contact with the
    // ball no longer counts.
    ball_.catchedDefenderIdx = receiver;
    ball_.firstParabolaRunning = false;
    ball_.state = state;
    from.setState(Idle);
}

void BEngine::walkBack(int fielder) {
    // Callers may pass backUpIdx_ even when nobody backs up the play.
    if (fielder != kNoFielder) defenders_[fielder].setDelayTime(getMoveDelayTime(fielder), WalkingBack);
}

}  // namespace pennant
