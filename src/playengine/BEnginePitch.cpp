// From the order for a play to the moment the pitch reaches the plate.
#include <algorithm>
#include <cmath>

#include "playengine/BEngine.h"
#include "playengine/BEngineUtil.h"

namespace pennant {

using namespace field;
using BEngineUtil::getDistanceXZ;
using enum PlayerState;

namespace {

// Metres per second: 100, 20 and 40 km/h.
constexpr float kPitchSpeed = 27.777779f;
constexpr float kTrickleSpeed = 5.5555553f;
constexpr float kSkidSpeed = 11.111111f;

// Seconds that the catcher keeps a pitch in a steal; the strikeout and the walk use
// kInfieldersHold.
constexpr float kCatchersHoldOnSteal = 1.4f;

}  // namespace

// A right-handed batter stands at negative x, a left-handed one at positive x. Taking the absolute
// value first makes repeated calls harmless: a box at 1 gives -1 for a right-hander however often
// this runs.
void BEngine::setBatterHomeBaseIn() {
    B3DPlayer& batter = attackers_[getBatterIdx()];
    batter.isRightBatter = isRightBatter_;
    const FieldPoint box = batter.getDst3DPosition();
    batter.set3DPosition({isRightBatter_ ? -std::abs(box.x) : std::abs(box.x), box.y, box.z});
}

// Marks each runner who started from `srcBase`. ballFirePlayerLogic later looks for this mark to
// decide where an out can be made.
void BEngine::setAttackerAddDstBase(int srcBase, int addDstBase) {
    for (B3DPlayer& runner : attackers_) {
        if (runner.srcBase == srcBase) runner.addDstBase = addDstBase;
    }
}

// Values that are not a base are ignored, so a record's number can be passed on unchecked.
void BEngine::setCanOutBase(int base, bool canOut) {
    if (isBase(base)) canOutBase_[base] = canOut;
}

// Throws nothing yet: the pitch is kept in deferredPitch_ and isPosChange_ is raised while the
// fielders take their posts. Only a sacrifice moves them to the shifted posts; for other bunts
// they are marked AtPost where they stand.
void BEngine::startBunt(FieldPoint aim, float ballSpeed) {
    if (!isCanPlay()) return;
    deferredPitch_ = Pitch{.kind = PitchKind::Bunt, .aim = aim, .ballSpeed = ballSpeed};
    isPosChange_ = true;
    for (int i = 0; i < kFielderCount; ++i) {
        if (isSacrificeBunt(flag_)) {
            defenders_[i].moveStart(postsOf(i).shifted[0], ToPost);
        } else {
            defenders_[i].setState(AtPost);
        }
    }
}

// Holds the pitch back like startBunt, but moves only the outfielders, to posts that depend on the
// batter's side. isIspPending_ later keeps their chase speed and makes second the relay base.
void BEngine::startISPHomerun(FieldPoint aim, float ballSpeed) {
    if (!isCanPlay()) return;
    deferredPitch_ = Pitch{.aim = aim, .ballSpeed = ballSpeed};
    isIspPending_ = isIspPosChange_ = true;
    const int side = flag_ == PlayFlag::InsideTheParkRightBatter ? 0 : 1;
    for (int i = kLeftFielder; i <= kRightFielder; ++i) {
        defenders_[i].setSpeed(kInsideTheParkChaseSpeed);
        defenders_[i].moveStart(postsOf(i).insideThePark[side], ToInsideTheParkPost);
    }
}

// Does nothing while the engine is busy. pitch_ has to be stored first, because the steal, the
// runners and the bunt charge below all read it.
void BEngine::startPitcherFire(const Pitch& pitch) {
    if (isBusy()) return;
    pitch_ = pitch;
    outsOnPlay_ = std::max(0, pitch.outsOnPlay);
    attackerId_ = getBatterIdx();
    setBatterHomeBaseIn();
    isPitchPending_ = true;
    playSteps_ = 0;

    // Comes before the runners' loop because startSteal may replace pitch_ with an empty one, and
    // the loop must see the result.
    if (isStealPlay()) startSteal();
    for (B3DPlayer& runner : attackers_) {
        if (!runner.isRunning) continue;
        if (pitch_.isAdvanceAll) {
            sendRunner(runner, nextBase(runner.srcBase));
        } else if (runner.getState() != Moving) {
            // A runner already under way, such as one stealing, is not called back to take a lead.
            takeLead(runner, Lead::Second);
        }
    }

    // The ball goes to the pitcher first, because the flight time is measured from where the ball
    // lies: 18 m takes about 0.65 s.
    ball_.setRestPosition(defenders_[kPitcher].get3DPosition());
    ball_.startPitcherFire(kBases[kHome], getDistanceXZ(ball_.get3DPosition(), kBases[kHome]) / kPitchSpeed);
    if (pitch_.kind == PitchKind::Bunt && isSacrificeBunt(flag_)) defenders_[kFirstBaseman].moveStart(kBases[kHome]);
}

/// The base that can be stolen, or none.
int BEngine::getStealBase() const {
    if (isBaseRunner(kFirst) && !isBaseRunner(kSecond)) return kSecond;
    if (isBaseRunner(kSecond) && !isBaseRunner(kThird)) return kThird;
    return kNoBase;
}

void BEngine::startSteal() {
    const int target = getStealBase();
    if (target == kNoBase) {
        pitch_ = Pitch{};  // with nothing to hit, it is a plain pitch
        return;
    }
    throwBase_ = target;
    setDefendersMyBallId(target);
    // The runner on first goes along only in a double steal of third; with first empty, nobody
    // follows.
    B3DPlayer* trailing = target == kThird && pitch_.isDoubleSteal ? findRunner(kFirst) : nullptr;
    if (trailing) sendRunner(*trailing, kSecond);
    // getStealBase offers a base only when the one before it has a runner, which is why the result
    // is used without a test.
    sendRunner(*findRunner(target - 1), target);
    setPrevPlayerSort();

    cutOffIdx_ = kNoFielder;
    baseCover_[kHome] = kCatcher;
    fielderMove(kFirstBaseman, kFirst, false);
    fielderMove(kSecondBaseman, kSecond, false);
    fielderMove(kThirdBaseman, kThird, false);
    constexpr float kBackUpDistance = 10;
    const float bearing = BEngineUtil::getAngleXZ(kBases[kHome], kBases[target]);
    // The shortstop covers no base here. He stands 10 m beyond the target on the line from home,
    // behind the catcher's throw.
    defenders_[kShortstop].moveStart(BEngineUtil::pointAtBearing(kBases[target], bearing, kBackUpDistance));
}

// Runs once per step and returns early while the pitch is in flight. On arrival, the pending mark
// gives way to a ball in play, and the kind of pitch decides the rest.
void BEngine::procPitcherFire(float dt) {
    for (B3DPlayer& attacker : attackers_) attacker.update(dt);
    for (B3DPlayer& fielder : defenders_) fielder.update(dt);
    ball_.update(dt);
    if (ball_.isPitcherFire()) return;

    isPitchPending_ = false;
    isPlayBall_ = true;
    switch (pitch_.kind) {
        case PitchKind::NotOut: startNotOut(); break;
        case PitchKind::WildPitch:
        case PitchKind::PassedBall:
            forceAddBase(true);
            letPitchGetAway(1.5f, -2, kTrickleSpeed);
            break;
        case PitchKind::Steal:
            catchPitch(kCatchersHoldOnSteal);
            hitSoundType_ = HitSound::StealCatch;
            break;
        case PitchKind::Strikeout:
            catchPitch(kInfieldersHold);
            baseState_[kHome] = PlayMark::Strikeout;
            procOut();
            playBallEnd();
            break;
        case PitchKind::Walk:
        case PitchKind::HitByPitch: startWalk(); break;
        case PitchKind::Bunt:
        case PitchKind::Batted: startBattedBall(); break;
    }
}

void BEngine::catchPitch(float holdTime) {
    B3DPlayer& catcher = defenders_[kCatcher];
    catcher.setDelayTime(holdTime, HoldingBall);
    ball_.setCatched(catcher.get3DPosition());
}

/// The pitch bounces away from the plate, first to the point (`dx`, `dz`) beside it.
void BEngine::letPitchGetAway(float dx, float dz, float speed) {
    const FieldPoint plate = kBases[kHome];
    const FieldPoint aim{plate.x + dx, plate.y, plate.z + dz};
    ball_.reset();
    ball_.fire(aim, getDistanceXZ(plate, aim) / speed, fences_);
    baseState_[kHome] = PlayMark::Other;
    hitSoundType_ = pitch_.kind == PitchKind::WildPitch ? HitSound::WildPitch : HitSound::PassedBall;
}

// Uses attackerId_, fixed when the pitch began, so the runner is the man who was at bat then.
void BEngine::startBatterToFirst(float speed) {
    sendRunnerNextStep(attackers_[attackerId_], kFirst, speed);
}

void BEngine::startWalk() {
    catchPitch(kInfieldersHold);
    ball_.dstBase = kNoBase;
    startBatterToFirst(kRunSpeed);
    baseState_[kHome] = pitch_.kind == PitchKind::Walk ? PlayMark::BaseOnBalls : PlayMark::HitByPitch;
    forceAddBase(false);
}

void BEngine::startNotOut() {
    startBatterToFirst(kRunSpeed);
    forceAddBase(false);
    // When the batter is to reach first, the ball skids about 5.7 m to its first point; otherwise
    // it trickles about 1.8 m. This must come before the catcher is sent off, since he runs to the
    // end of the new path.
    if (pitch_.notOutReaches) {
        letPitchGetAway(-5.5f, -1.5f, kSkidSpeed);
    } else {
        letPitchGetAway(-1.5f, -1, kTrickleSpeed);
    }

    myBallId_ = ball_.catchedDefenderIdx = kCatcher;
    setDefendersMyBallId(kCatcher);
    moveAfterDelay(kCatcher, ball_.getFinalPath().point);
    // Refreshed because fielderMove waits for the stored delay. The pitcher covers home while the
    // catcher is away after the ball.
    defenders_[kPitcher].delayTime = getMoveDelayTime(kPitcher);
    fielderMove(kPitcher, kHome, true);
    fielderMove(kFirstBaseman, kFirst, false);
    fielderMove(kShortstop, kSecond, false);
    fielderMove(kThirdBaseman, kThird, false);
    // The second baseman goes out beyond first, and the shortstop has taken second in his place.
    defenders_[kSecondBaseman].moveStart({kBases[kFirst].x + 18, 0, kBases[kFirst].z + 15});
}

void BEngine::startBattedBall() {
    // One absent coordinate is enough to mean there is no aim, and fire() is then not tried. A
    // missing aim and an impossible flight both end the play at once.
    const bool hasAim = pitch_.aim.x != kAbsent && pitch_.aim.y != kAbsent && pitch_.aim.z != kAbsent;
    if (!hasAim || !fire(pitch_.aim, pitch_.ballSpeed)) {
        playBallEnd();
    } else if (pitch_.kind == PitchKind::Bunt) {
        hitSoundType_ = HitSound::Bunt;
    } else if (flag_ == PlayFlag::InfieldFoulFly || flag_ == PlayFlag::OutfieldFoulFly) {
        hitSoundType_ = HitSound::FoulFly;
    } else {
        // isInFieldBallType is asked only after fire() has planned the defence and set the hit
        // type.
        hitSoundType_ = isInFieldBallType() ? HitSound::InfieldHit : HitSound::OutfieldHit;
    }
}

}  // namespace pennant
