// The defence's plan for a batted ball: who plays it, who covers, backs up and relays, and how soon
// the ball can be at each base.
#include <algorithm>
#include <cmath>

#include "playengine/BEngine.h"
#include "playengine/BEngineUtil.h"

namespace pennant {

using namespace field;
using BEngineUtil::getDistanceXZ;
using BEngineUtil::pointToward;
using enum PlayerState;

namespace {

/// Who covers home, first, second and third, by the infielder who plays the ball.
constexpr std::array<std::array<int, kBaseCount>, kShortstop + 1> kCovers{{
    {kCatcher, kFirstBaseman, kShortstop, kThirdBaseman},
    {kPitcher, kFirstBaseman, kShortstop, kThirdBaseman},
    {kCatcher, kPitcher, kShortstop, kThirdBaseman},
    {kCatcher, kFirstBaseman, kShortstop, kThirdBaseman},
    {kCatcher, kFirstBaseman, kSecondBaseman, kPitcher},
    {kCatcher, kFirstBaseman, kSecondBaseman, kThirdBaseman},
}};

/// How far from each base the cut-off man likes to stand.
constexpr std::array<float, kBaseCount> kRelayBalanceDistance{50, 0, 30, 60};

}  // namespace

/// Puts a batted ball in play; false when no ball can fly like that.
bool BEngine::fire(FieldPoint aim, float ballSpeed) {
    // The flight time comes from the ground distance and the speed: an aim 30 m off at 20 m/s
    // gives 1.5 s. The ball is marked as flying before ballFirePlayerLogic plans the defence,
    // because the plan reads the finished path. When the method returns false, the base state and
    // the ball have already been reset.
    isGroundSoundDone_ = false;
    initBaseState();
    ball_.reset();
    if (!ball_.fire(aim, getDistanceXZ(ball_.get3DPosition(), aim) / ballSpeed, fences_)) return false;
    ball_.flying = ball_.firstParabolaRunning = true;
    ball_.state = BallState::Batted;
    ball_.dstBase = kHome;
    ballFirePlayerLogic(false);
    checkFoul();
    return true;
}

// Judges by where the path ends, as an angle at home from the z axis. An end 10 m across and 10 m
// out is 45 degrees and still fair, while 20 m across and 10 m out is about 63 degrees and foul.
// The factor turns radians into degrees.
void BEngine::checkFoul() {
    const FieldPoint end = ball_.getFinalPath().point;
    const float degreesOffCentre = std::atan2(end.x - kBases[kHome].x, end.z - kBases[kHome].z) * 57.29578f;
    ball_.foul = std::abs(degreesOffCentre) > 45;
}

/// Plans the defence at the hit, and again (`isReplan`) after an error.
void BEngine::ballFirePlayerLogic(bool isReplan) {
    doublePlayBase_ = kNoBase;
    // The order matters from here on: every fielder first finds where he can meet the ball, then
    // one is chosen, and the hit type, the moves and the base times are read from that choice.
    setFindBallDefenders(isReplan);
    setMyBallDefender();
    hitBallType_ = mainFielder().catchKind;
    // A replan leaves the error mark alone, so the record's error is given out once, at the hit.
    if (!isReplan && hitBallType_ != HitBallType::Grounded) mainFielder().isError = pitch_.isFieldError;
    // Sets the flag for an infield ball with at least one out, or for any other ball taken on a
    // short hop. Nothing here clears it.
    if (isInFieldBallType() ? outCount_ > 0 : hitBallType_ == HitBallType::ShortHop) holdRuns_ = true;
    ball_.catchedDefenderIdx = myBallId_;
    setMyBallDefenderMove(isReplan);
    backUpIdx_ = kNoFielder;
    if (!isReplan) setBackUpDefender();

    canOutBase_.fill(false);
    // Only the first runner found with an extra base to take marks that base as one where an out
    // can be made.
    const auto sentOn = std::ranges::find_if(attackers_, isBase, &B3DPlayer::addDstBase);
    if (sentOn != attackers_.end()) canOutBase_[sentOn->addDstBase] = true;
    if (!isReplan) setPrevPlayerSort();
    // Must precede setBaseTimes and setRelayDefender, since planRelay measures everything from
    // relayBase_.
    relayBase_ = chooseRelayBase();
    setBaseInAttackers();
    setMoveDefenders();
    setBaseTimes(isReplan);

    if (isInFieldBallType()) {
        constexpr float kLowestFly = 2;
        // A ball met at or after its bottom time is a grounder. One met sooner is a fly if the
        // path rises to 2 or more, otherwise a liner. The 999 that setMyBallDefender gives the
        // catcher lands in the first case.
        hitBallType_ = mainFindPath_.time >= ball_.getBottomTime()  ? HitBallType::InfieldGrounder
                       : ball_.getMaxParabolaHeight() >= kLowestFly ? HitBallType::InfieldFly
                                                                    : HitBallType::InfieldLiner;
    }
    setRunnersProc(isReplan);
    if (!isReplan) startBatterToFirst(attackers_[attackerId_].isRightBatter ? kRunSpeed : kLeftBatterSpeed);
    setRelayDefender();
    setMoveDefenders();  // second base changes hands when its cover has become the cut-off man
}

// A replan keeps the delays and the back-up mark from the first plan and only searches for the
// ball again.
void BEngine::setFindBallDefenders(bool isReplan) {
    for (int i = 0; i < kFielderCount; ++i) {
        B3DPlayer& fielder = defenders_[i];
        if (!isReplan) {
            fielder.delayTime = getMoveDelayTime(i);
            fielder.isBackUp = false;
            fielder.reset();
            // startISPHomerun has set this speed already. It is set again after reset(), so that
            // the chase speed holds whatever reset() does.
            if (isIspPending_ && isOutFielder(i)) fielder.setSpeed(kInsideTheParkChaseSpeed);
        }
        fielder.findBall(ball_.getParabolaPath(), ball_.getParabolaIdx(), isReplan, ball_.getBottomTime());
    }
}

/// The ball goes to the fielder with the shortest run, though another may meet it earlier.
void BEngine::setMyBallDefender() {
    // Each time is the run to the fielder's own meeting point plus his reaction. A centre fielder
    // with 3.0 s to run and 0.5 s of delay (3.5) loses to a shortstop with 3.2 and 0.1 (3.3). On a
    // tie the lower index wins. The pitcher's and catcher's delays are worked out afresh, the
    // others' are the stored ones.
    std::array<float, kFielderCount> times{};
    for (int i = 0; i < kFielderCount; ++i) {
        const B3DPlayer& fielder = defenders_[i];
        times[i] = fielder.timeTo(fielder.findPath.point) + (i <= kCatcher ? getMoveDelayTime(i) : fielder.delayTime);
    }
    myBallId_ = static_cast<int>(std::ranges::min_element(times) - times.begin());
    setDefendersMyBallId(myBallId_);
    mainFindPath_ = mainFielder().findPath;
    // Runners take a ball left to the catcher for one that will not be played in time.
    if (myBallId_ == kCatcher) mainFindPath_.time = 999;
}

void BEngine::setDefendersMyBallId(int fielder) {
    for (B3DPlayer& defender : defenders_) defender.myBallId = fielder;
}

// At the first plan nobody is marked as back-up yet, so the fielder waits out his reaction. After
// an error he waits kRecoveryAfterError instead, but a back-up man who takes over gets no new
// delay.
void BEngine::setMyBallDefenderMove(bool isReplan) {
    B3DPlayer& fielder = mainFielder();
    fielder.moveStart(mainFindPath_.point);
    if (!fielder.isBackUp) fielder.setDelayTime(isReplan ? kRecoveryAfterError : fielder.delayTime, Moving);
}

// The centre fielder backs up everyone else. When he plays the ball himself, the corner man with
// the shorter chase does it, the left fielder on a tie. The chase times only rank the two; the
// chosen man runs to his own meeting point.
void BEngine::setBackUpDefender() {
    if (isInFieldBallType()) return;
    backUpIdx_ = kCentreFielder;
    if (myBallId_ == kCentreFielder) {
        const auto chaseTime = [this](int i) { return defenders_[i].timeTo(findNextParabola(defenders_[i])); };
        backUpIdx_ = chaseTime(kLeftFielder) <= chaseTime(kRightFielder) ? kLeftFielder : kRightFielder;
    }
    moveAfterDelay(backUpIdx_, defenders_[backUpIdx_].findPath.point);
    defenders_[backUpIdx_].isBackUp = true;
}

/// Where the ball is ten seconds after it has passed `fielder`.
FieldPoint BEngine::findNextParabola(const B3DPlayer& fielder) const {
    // A fielder who meets the ball at 2.5 s gets the first later point at 12.5 s or after. If the
    // path ends before that, he gets its final point.
    const BallPath& path = ball_.getParabolaPath();
    for (size_t i = fielder.findParabolaIdx + 1; i < path.size(); ++i) {
        if (path[i].time >= path[fielder.findParabolaIdx].time + 10) return path[i].point;
    }
    return ball_.getFinalPath().point;
}

// Guesses the base the lead runner will try for: one base on, or two when the fielder has to go
// back beyond where he now stands. With the runner on first that is second or third; from second,
// a deep ball gives 4, past third, which becomes home. With nobody on, or in an inside-the-park
// play, it is second.
int BEngine::chooseRelayBase() const {
    const int leadBase = attackers_[runnerOrder_[0]].srcBase;
    if (leadBase == kNoBase || isIspPending_) return kSecond;
    const bool isDeep = mainFindPath_.point.z > mainFielder().get3DPosition().z;
    const int base = leadBase + (isDeep ? 2 : 1);
    return base > kThird ? kHome : base;
}

void BEngine::setMoveDefenders() {
    // A bunt that gets through to the shortstop or beyond is covered like any other ball.
    if (pitch_.kind == PitchKind::Bunt && myBallId_ < kShortstop) return setBuntDefenders();

    // A man who goes out for the relay cannot also hold second. If it is the second baseman, the
    // shortstop takes the base, otherwise the second baseman does. relayChoice_ counts too, since
    // that man leaves his place even when the throw is direct.
    const int relay = cutOffIdx_ != kNoFielder ? cutOffIdx_ : relayChoice_;
    const std::array<int, kBaseCount> covers =
        isInFieldBallType()
            ? kCovers[myBallId_]
            : std::array{kCatcher, kFirstBaseman, relay == kSecondBaseman ? kShortstop : kSecondBaseman, kThirdBaseman};
    // No row of kCovers names the fielder it is chosen by, so on an infield ball the man playing
    // it is not pulled away to a base. The table ends at the shortstop, so an outfielder's index
    // must not reach it.
    for (int base = kHome; base <= kThird; ++base) fielderMove(covers[base], base, true);
}

/// The pitcher and the first baseman charge the bunt, and the others rotate behind them.
void BEngine::setBuntDefenders() {
    moveAfterDelay(kPitcher, mainFindPath_.point);
    fielderMove(myBallId_ == kSecondBaseman ? kFirstBaseman : kSecondBaseman, kFirst, true);
    if (myBallId_ != kFirstBaseman) defenders_[kFirstBaseman].moveStart(kBases[kHome]);

    if (myBallId_ == kThirdBaseman) {
        // Only the entry changes here: the pitcher keeps running to the ball. With a runner on
        // second, the next step gives third to the shortstop instead.
        baseCover_[kThird] = kPitcher;
    } else {
        fielderMove(kThirdBaseman, kThird, true);
    }
    // With the third baseman on the ball and a runner on second, the shortstop covers third and
    // the pitcher is entered for second. With second empty, the shortstop covers second and the
    // pitcher stays entered for third.
    if (myBallId_ == kThirdBaseman && runnerOn_[kSecond]) {
        fielderMove(kShortstop, kThird, true);
        baseCover_[kSecond] = kPitcher;
    } else {
        fielderMove(kShortstop, kSecond, true);
    }
    if (myBallId_ == kCatcher) {
        baseCover_[kHome] = kPitcher;
    } else {
        // fielderMove waits for the delay the fielder already holds, so the catcher's is refreshed
        // first for this kind of pitch.
        defenders_[kCatcher].delayTime = getMoveDelayTime(kCatcher);
        fielderMove(kCatcher, kHome, true);
    }
}

// Works out where a cut-off man would stand on the line from relayBase_ to the ball, and who he
// would be. It changes nothing, so setBaseTimes can use the plan before setRelayDefender acts on
// it.
BEngine::RelayPlan BEngine::planRelay() const {
    const FieldPoint base = kBases[relayBase_];
    const float range = mainFielder().throwingDistance;
    const float distance = getDistanceXZ(mainFindPath_.point, base);
    const float balance = kRelayBalanceDistance[relayBase_];
    const bool isLongThrow = (myBallId_ == kCentreFielder && relayBase_ == kHome) ||
                             (myBallId_ == kRightFielder && (relayBase_ == kHome || relayBase_ == kThird));
    // A long throw puts him at the preferred distance if the fielder can reach him there: with 100
    // m to home, range 60 and balance 50, he stands 50 m out. Otherwise, over 70 m, a range of 50
    // exceeds 42 and puts him 27.5 m from the ball, 42.5 from the base. A range of 40 does not,
    // and puts him at its limit, 30 m from the base.
    const float fromBase = isLongThrow && distance < balance + range ? balance
                           : range > 0.6f * distance                 ? distance - 0.55f * range
                                                                     : distance - range;

    RelayPlan plan{.point = pointToward(base, mainFindPath_.point, fromBase), .isDirect = range >= distance};
    if (myBallId_ == kCentreFielder) {
        const bool isNearerToSecondBaseman =
            defenders_[kSecondBaseman].timeTo(plan.point) < defenders_[kShortstop].timeTo(plan.point);
        plan.candidate = isNearerToSecondBaseman ? kSecondBaseman : kShortstop;
    } else if (!isInFieldBallType()) {
        plan.candidate = myBallId_ == kRightFielder ? kSecondBaseman : kShortstop;
    }
    return plan;
}

// At most one of the two indexes is set. relayChoice_ is the man who goes out although the throw
// is direct, cutOffIdx_ the man who really relays it. When the flag skips a needed relay, both
// stay empty and nobody moves.
void BEngine::setRelayDefender() {
    const RelayPlan plan = planRelay();
    const bool skipsRelay = flag_ == PlayFlag::OverrunWithoutRelay || flag_ == PlayFlag::WithoutRelay;
    relayChoice_ = plan.isDirect ? plan.candidate : kNoFielder;
    cutOffIdx_ = plan.isDirect || skipsRelay ? kNoFielder : plan.candidate;
    if (cutOffIdx_ != kNoFielder || relayChoice_ != kNoFielder)
        moveAfterDelay(plan.candidate, plan.point, ToRelayPoint);
}

// Times count from the hit. An infielder who meets the ball at 1.5 s and throws 30 m at 30 m/s
// gets it there at 2.5 s plus his hold. Outfield throws home are aimed at where the catcher
// stands, not at the plate.
void BEngine::setBaseTimes(bool isReplan) {
    const RelayPlan relay = planRelay();
    for (int base = kHome; base <= kThird; ++base) {
        if (isInFieldBallType()) {
            const float throwTime = getDistanceXZ(mainFindPath_.point, kBases[base]) / mainFielder().throwingSpeed;
            baseTimes_[base] = mainFindPath_.time + throwTime + kInfieldersHold;
        } else {
            const FieldPoint target = base == kHome ? defenders_[kCatcher].get3DPosition() : kBases[base];
            baseTimes_[base] = getOutfieldBaseTime(target, relay, isReplan);
        }
    }
}

float BEngine::getOutfieldBaseTime(FieldPoint target, const RelayPlan& relay, bool isReplan) const {
    const B3DPlayer& fielder = mainFielder();
    // The fielder cannot pick the ball up before it arrives, so the later of his run and its
    // flight counts.
    const float run = std::max(fielder.timeTo(mainFindPath_.point) + (isReplan ? 0 : 0.26f), mainFindPath_.time);
    const float hold = getValueByDelta(kOutfieldersHold);
    if (relay.isDirect) {
        return run + getValueByDelta(getMoveDelayTime(myBallId_)) + hold +
               fielder.distanceTo(target) / fielder.throwingSpeed;
    }

    const B3DPlayer& cutOff = defenders_[relay.candidate];
    const float slack = isReplan ? 0 : 0.44f;
    // A cut-off man who cannot be in place when the ball is picked up takes the throw wherever he
    // has got to. At 7 m/s with 3 s to run, he is 21 m along his way.
    const bool isLate = cutOff.timeTo(relay.point) + slack > run;
    const FieldPoint start = cutOff.get3DPosition();
    const FieldPoint relayPoint = isLate ? pointToward(start, relay.point, cutOff.getSpeed() * run) : relay.point;
    const float firstLeg = getDistanceXZ(mainFindPath_.point, relayPoint) / fielder.throwingSpeed + slack;
    const float secondLeg = getDistanceXZ(isLate ? relayPoint : start, target) / cutOff.throwingSpeed + slack;
    return run + hold + firstLeg + getValueByDelta(kCutOffsHold) + secondLeg;
}

/// Sends `fielder` to cover `base`, at once or after the delay he has.
void BEngine::fielderMove(int fielder, int base, bool waits) {
    B3DPlayer& cover = defenders_[fielder];
    cover.moveStart(kBases[base]);
    if (waits) cover.setDelayTime(cover.delayTime, Moving);
    baseCover_[base] = fielder;
}

// Unlike fielderMove, this works out the delay afresh and leaves baseCover_ untouched, so it suits
// men sent to the ball or to a relay point.
void BEngine::moveAfterDelay(int fielder, FieldPoint point, PlayerState state) {
    defenders_[fielder].initMove(point);
    defenders_[fielder].setDelayTime(getMoveDelayTime(fielder), state);
}

/// Seconds that a fielder takes to react.
float BEngine::getMoveDelayTime(int fielder) const {
    // The first two tests settle the outfielders and infielders, so the rest concerns only the
    // pitcher and the catcher. After a dropped third strike the pitcher leaves at 0.1 s, the
    // catcher at 1.5 s.
    if (isOutFielder(fielder)) return 0.5f;
    if (fielder > kCatcher) return 0.1f;
    if (pitch_.kind == PitchKind::Bunt) return flag_ == PlayFlag::Bunt ? 1.8f : 0.5f;
    if (pitch_.kind == PitchKind::NotOut) return fielder == kPitcher ? 0.1f : 1.5f;
    return 1;
}

/// `seconds`, raised to a whole number of steps.
float BEngine::getValueByDelta(float seconds) const {
    // With steps of 0.25 s, 0.6 becomes 0.75. A step time of zero gives 0, where the loop would
    // otherwise never end.
    float sum = 0;
    while (sum < seconds && stepTime_ > 0) sum += stepTime_;
    return sum;
}

}  // namespace pennant
