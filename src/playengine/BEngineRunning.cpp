// The batter and the runners: forced advances, the first reaction to a hit, and base-by-base decisions.
#include <algorithm>
#include <numeric>

#include "playengine/BEngine.h"
#include "playengine/BEngineUtil.h"

namespace pennant {

using namespace field;
using enum PlayerState;

/// What a runner does when the ball leaves the bat.
enum class BEngine::Reaction {
    Go,     // for the next base, whatever comes
    Skip,   // halfway, to see whether it drops
    Back,   // to his base, ready to tag up
    Judge,  // for the next base if he can make it, else back
};

namespace {

constexpr float kRetreatSpeed = 0.0757576f;

/// A ball that the runners expect to be caught.
bool isCatchable(HitBallType type) {
    return type >= HitBallType::LateCatch && type <= HitBallType::InfieldLiner;
}

}  // namespace

B3DPlayer* BEngine::findRunner(int srcBase) {
    for (B3DPlayer& runner : attackers_) {
        if (runner.isRunning && runner.srcBase == srcBase) return &runner;
    }
    return nullptr;
}

bool BEngine::isBaseRunner(int base) const {
    return std::ranges::any_of(attackers_,
                               [base](const B3DPlayer& runner) { return runner.isRunning && runner.srcBase == base; });
}

void BEngine::setPrevPlayerSort() {
    const int nextBatter = getBatterIdx();
    const auto progress = [&](int slot) {
        return attackers_[slot].isRunning ? attackers_[slot].srcBase : slot == nextBatter ? kHome : kAbsent;
    };
    std::iota(runnerOrder_.begin(), runnerOrder_.end(), 0);
    std::ranges::stable_sort(runnerOrder_, std::greater{}, progress);
}

void BEngine::setBaseInAttackers() {
    for (int base = kFirst; base <= kThird; ++base) runnerOn_[base] = isBaseRunner(base);
}

/// The column of the reaction table for the runner on `base`.
int BEngine::getBaseRunnerKind(int base) const {
    constexpr int kOther = 12;
    // For the runners on first, second and third, by the occupied bases as bits.
    constexpr int kKinds[8][3] = {
        {kOther, kOther, kOther}, {0, kOther, kOther}, {kOther, 1, kOther}, {4, 3, kOther},
        {kOther, kOther, 2},      {6, kOther, 5},      {kOther, 8, 7},      {11, 10, 9},
    };
    if (base < kFirst) return kOther;
    return kKinds[runnerOn_[kFirst] + 2 * runnerOn_[kSecond] + 4 * runnerOn_[kThird]][base - kFirst];
}

void BEngine::setRunnersProc(bool isReplan) {
    using enum Reaction;
    // By `HitBallType` and runner kind; above each column, the runner's base and the occupied bases.
    // clang-format off
    static constexpr Reaction kReactions[7][13] = {
    //   1/1   2/2    3/3    2/12  1/12  3/13   1/13  3/23   2/23   3/123 2/123 1/123 other
        {Go,   Go,    Go,    Go,   Go,   Go,    Go,   Go,    Go,    Go,   Go,   Go,   Go},
        {Skip, Skip,  Back,  Skip, Skip, Back,  Skip, Back,  Skip,  Back, Skip, Skip, Go},
        {Skip, Skip,  Back,  Skip, Skip, Back,  Skip, Back,  Skip,  Back, Skip, Skip, Go},
        {Skip, Back,  Back,  Back, Skip, Back,  Skip, Back,  Back,  Back, Back, Skip, Go},
        {Back, Back,  Back,  Back, Back, Back,  Back, Back,  Back,  Back, Back, Back, Go},
        {Back, Back,  Back,  Back, Back, Back,  Back, Back,  Back,  Back, Back, Back, Go},
        {Go,   Judge, Judge, Go,   Go,   Judge, Go,   Judge, Judge, Go,   Go,   Go,   Go},
    };
    // clang-format on

    for (int order = 0; order < kAttackerCount; ++order) {
        B3DPlayer& runner = attackers_[runnerOrder_[order]];
        if (!runner.isRunning) continue;
        if (pitch_.isAdvanceAll && isCatchable(hitBallType_)) {
            if (runner.srcBase >= kFirst) procAdvance(order, Skip);
        } else if (!isReplan) {
            const Reaction usual = kReactions[static_cast<int>(hitBallType_)][getBaseRunnerKind(runner.srcBase)];
            procAdvance(order, outCount_ == 2 ? Go : usual);
        } else if (runner.getState() == Idle || runner.getState() == Safe) {
            procAttackerRunOrStop(order, Occasion::Error);
        }
    }
}

void BEngine::procAdvance(int order, Reaction reaction) {
    B3DPlayer& runner = attackers_[runnerOrder_[order]];
    const int base = runner.srcBase;
    switch (reaction) {
        case Reaction::Go:
            if (base == kThird && getAdvanceJudge(order, leadPoint(Lead::Second, base)) == base) {
                canOutBase_[kHome] = true;
            }
            sendRunner(runner, nextBase(base));
            break;
        case Reaction::Skip: takeLead(runner, Lead::Skip); break;
        case Reaction::Back:
            sendRunner(runner, base, kRetreatSpeed);
            runner.setState(ToOwnBase);
            break;
        case Reaction::Judge:
            sendRunner(runner,
                       isBase(runner.addDstBase) ? runner.addDstBase : getAdvanceJudge(order, runner.get3DPosition()));
            break;
    }
}

/// The next base when the runner, starting at `from`, beats the ball to it; else his own.
int BEngine::getAdvanceJudge(int order, FieldPoint from) const {
    const int base = attackers_[runnerOrder_[order]].srcBase;
    const int next = nextBase(base);
    const bool makesIt = BEngineUtil::getDistanceXZ(from, kBases[next]) / kRunMetresPerSecond < baseTimes_[next];
    return getPrevAttackerBaseCheck(makesIt ? next : base, order);
}

/// `base`, or the one before it when the runner ahead is in the way.
int BEngine::getPrevAttackerBaseCheck(int base, int order) const {
    if (order == 0) return base;
    const int aheadBase = attackers_[runnerOrder_[order - 1]].dstBase;
    if (aheadBase == kSecond) return kFirst;
    if (aheadBase == kThird && (base == kThird || base == kHome)) return kSecond;
    return base;
}

void BEngine::sendRunner(B3DPlayer& runner, int base, float speed) {
    runner.setSpeed(speed);
    runner.moveStart(kBases[base]);
    runner.dstBase = base;
    runner.isRunning = true;
}

void BEngine::sendRunnerNextStep(B3DPlayer& runner, int base, float speed) {
    sendRunner(runner, base, speed);
    runner.setDelayTime(0, Moving);
}

void BEngine::takeLead(B3DPlayer& runner, Lead lead) {
    constexpr std::array kStates{ToFirstLead, ToSecondLead, ToSkipPoint};
    runner.setSpeed(leadSpeed(lead));
    runner.moveStart(leadPoint(lead, runner.srcBase), kStates[static_cast<int>(lead)]);
    runner.dstBase = runner.srcBase;
}

/// Moves up every runner, or only those whom the batter forces on; the others go back to their bases.
void BEngine::forceAddBase(bool movesEveryone) {
    setBaseInAttackers();
    for (int slot = 0; slot < kAttackerCount; ++slot) {
        B3DPlayer& runner = attackers_[slot];
        if (!runner.isRunning || (slot == attackerId_ && !movesEveryone)) continue;
        const bool advances = movesEveryone || isForced(runner.srcBase);
        sendRunnerNextStep(runner, advances ? nextBase(runner.srcBase) : runner.srcBase);
    }
    setPrevPlayerSort();
    cutOffIdx_ = kNoFielder;
}

/// Whether the batter and the runners behind him push the runner off `base`.
bool BEngine::isForced(int base) const {
    return attackers_[attackerId_].isRunning && std::all_of(&runnerOn_[kFirst], &runnerOn_[base], std::identity{});
}

void BEngine::procAttackers() {
    const bool isRace = pitch_.kind == PitchKind::Batted || pitch_.kind == PitchKind::Bunt || isStealPlay();
    for (int order = 0; order < kAttackerCount; ++order) {
        B3DPlayer& runner = attackers_[runnerOrder_[order]];
        if (!runner.isRunning) continue;
        if (runner.getState() == Moving && ball_.isFoul() && ball_.isHit() && !ball_.homeRun) {
            runner.setState(StoppedByFoul);
            endCountdown_ = kEndSteps;
        } else if (runner.getState() == Idle && isRace) {
            procAttackerRunOrStop(order, Occasion::Arrival);
        } else if (runner.getState() == Idle) {
            runner.srcBase = runner.dstBase;
            if (runner.dstBase == kHome) crossPlate(runnerOrder_[order]);
        }
    }
}

/// The runners who waited to see what became of the ball make up their minds.
void BEngine::procAttackersSkipTagup() {
    for (int order = 0; order < kAttackerCount; ++order) {
        const PlayerState state = attackers_[runnerOrder_[order]].getState();
        if (state >= ToSkipPoint && state <= AtOwnBase) procAttackerRunOrStop(order, Occasion::SkipOrTagUp);
    }
}

void BEngine::procAttackerRunOrStop(int order, Occasion occasion) {
    B3DPlayer& runner = attackers_[runnerOrder_[order]];
    const bool hasWaited = occasion == Occasion::SkipOrTagUp;
    const bool hasGained = runner.dstBase == kHome || runner.dstBase > runner.srcBase;
    const int reached = hasWaited ? runner.srcBase : hasGained ? nextBase(runner.srcBase) : runner.dstBase;
    int target = nextBase(reached);
    const bool wins = isIspPending_ || winsRace(runner, target, occasion == Occasion::Error);
    if (wins) canOutBase_[target] = true;

    if (!hasWaited && runner.dstBase == kHome) {
        runner.srcBase = kNoBase;
        return runner.isTagOut ? putOut(runner, kHome) : crossPlate(runnerOrder_[order]);
    }

    if (hasWaited && isCatchable(hitBallType_)) {
        target = reached;
    } else if (hasWaited && !isForced(reached)) {
        target = wins ? getPrevAttackerBaseCheck(target, order) : reached;
    }
    if (order > 0) {
        const B3DPlayer& ahead = attackers_[runnerOrder_[order - 1]];
        const bool isInTheWay =
            ahead.isRunning && ahead.getState() != Out && ahead.dstBase != kHome && target >= ahead.dstBase;
        if (isInTheWay) target = std::max(target - 1, kHome);
    }

    const bool isWavedOn = isHomeRunPending_ || (isBase(runner.addDstBase) && runner.addDstBase != reached);
    if (isWavedOn) target = nextBase(reached);
    if (!isWavedOn && !hasWaited && !wins) return stopRunner(runner, reached);
    sendRunner(runner, target, order == 0 && target == kFirst && !runner.isRightBatter ? kLeftBatterSpeed : kRunSpeed);
    runner.srcBase = reached;
}

bool BEngine::winsRace(const B3DPlayer& runner, int base, bool isFromMeetTime) const {
    const bool isRelayed = cutOffIdx_ != kNoFielder && !isMainFielderShallow();
    return runner.isRunBase(ball_, mainFindPath_, mainFielder(), isRelayed ? &defenders_[cutOffIdx_] : nullptr,
                            kBases[base], isFromMeetTime);
}

void BEngine::stopRunner(B3DPlayer& runner, int base) {
    if (runner.srcBase == base) runner.stoppedShort = true;
    runner.srcBase = base;
    if (!runner.isTagOut) return runner.setState(Safe);

    putOut(runner, base);
    // After a tag at second on a double steal there is still a play at the plate.
    const bool isLastPlay = !(pitch_.isDoubleSteal && base == kSecond) && doublePlayBase_ == kNoBase;
    if (isLastPlay && endCountdown_ == 0) {
        endCountdown_ = kEndSteps;
        ball_.dstBase = kNoBase;
    }
}

void BEngine::crossPlate(int slot) {
    attackers_[slot].setState(Safe);
    addScore(slot);
    procHomeAddRun(slot);
}

/// A runner who has scored strolls off; the scorers of one play scatter a little.
void BEngine::procHomeAddRun(int slot) {
    B3DPlayer& runner = attackers_[slot];
    if (runner.homeRunTrot) return;
    runner.homeRunTrot = true;
    const int scatter = playSteps_ + slot;
    const FieldPoint here = runner.get3DPosition();
    runner.initMove(
        {here.x + static_cast<float>(2 + scatter % 3), here.y, here.z - static_cast<float>(10 + scatter % 5)});
    runner.setSpeed(runner.getSpeed() / 2);
}

}  // namespace pennant
