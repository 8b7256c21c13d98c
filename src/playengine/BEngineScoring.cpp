// Outs, runs, innings and the end of a play.
#include <algorithm>
#include <numeric>
#include <utility>

#include "playengine/BEngine.h"

namespace pennant {

using namespace field;

void BEngine::procOut() {
    // outsOnPlay_ holds the outs this play has yet to bring, so each out moves one from there to
    // outCount_. With one out and two to come, 1 + 2 becomes 2 + 1 and then 3 + 0, and addScore
    // holds runs back at every stage. The floor of 0 covers an out that was not counted in
    // advance.
    outCount_ = std::min(outCount_ + 1, kOutsPerInning);
    outsOnPlay_ = std::max(outsOnPlay_ - 1, 0);
}

/// A runner is out once, however often the ball finds him.
void BEngine::putOut(B3DPlayer& runner, int base) {
    if (runner.getState() == PlayerState::Out) return;
    runner.setState(PlayerState::Out);
    setBaseState(base, PlayMark::Out);
    procOut();
}

void BEngine::addScore(int slot) {
    B3DPlayer& runner = attackers_[slot];
    if (runner.scored) return;
    // A run waits while the outs still to come would complete the inning, and holdRuns_ counts as
    // one more possible out. With two outs and none to come a run scores at once, but with
    // holdRuns_ set 0 >= 3 - 2 - 1 is true and it waits.
    const bool mayEndInning = outsOnPlay_ >= kOutsPerInning - outCount_ - (holdRuns_ ? 1 : 0);
    if (mayEndInning) {
        if (std::ranges::count(pendingScorers_, slot) == 0) pendingScorers_.push_back(slot);
    } else if (!isFinished()) {
        runner.scored = true;
        ++(batting_ == BattingSide::Away ? awayRuns_ : homeRuns_).back();
    }
}

/// Gives the waiting runs their one more chance.
void BEngine::addScoreSpoiler() {
    // The list is emptied before the loop because addScore may append to it again; runs held back
    // a second time are dropped by the clear below.
    for (const int slot : std::exchange(pendingScorers_, {})) addScore(slot);
    pendingScorers_.clear();
}

int BEngine::getSumScore(BattingSide club) const {
    const std::vector<int>& runs = club == BattingSide::Away ? awayRuns_ : homeRuns_;
    return std::accumulate(runs.begin(), runs.end(), 0);
}

bool BEngine::isFinished() const {
    // Innings count from 0, so 8 is the ninth. Once the home side leads there, addScore refuses
    // further runs, except while isHomeRunPending_ is set.
    constexpr int kNinth = 8;
    const bool isLate = inning_ > kNinth || (inning_ == kNinth && batting_ == BattingSide::Home);
    return isLate && !isHomeRunPending_ && getSumScore(BattingSide::Home) > getSumScore(BattingSide::Away);
}

void BEngine::resetInning() {
    inning_ = 0;
    batting_ = BattingSide::Away;
    awayRuns_ = {0};
    homeRuns_.clear();
}

void BEngine::changeInning() {
    if (batting_ == BattingSide::Home) {
        ++inning_;
        batting_ = BattingSide::Away;
        awayRuns_.push_back(0);
    } else {
        batting_ = BattingSide::Home;
        homeRuns_.push_back(0);
    }
    outCount_ = outsOnPlay_ = 0;
    holdRuns_ = false;
    pendingScorers_.clear();
}

void BEngine::playBallEnd() {
    // Waiting runs are settled first, while the scorers and outsOnPlay_ still stand; clearPlay
    // would discard them.
    holdRuns_ = false;
    addScoreSpoiler();
    for (B3DPlayer& attacker : attackers_) {
        if (attacker.getState() == PlayerState::Out || attacker.srcBase < kFirst) {
            attacker = B3DPlayer(kBatterBox, kNoFielder);
        } else {
            attacker.stoppedShort = attacker.isTagOut = false;
            takeLead(attacker, Lead::First);
            isLeadState_ = true;
        }
    }
    clearPlay();
    for (B3DPlayer& fielder : defenders_) fielder.setState(PlayerState::ToPost);
    isPosChange_ = true;
}

void BEngine::recordPlayBallEnd() {
    attackers_.fill(B3DPlayer(kBatterBox, kNoFielder));
    clearPlay();
    // The view breaks off a third out sooner or later by its speed; no later play may depend on when.
    cutOffIdx_ = relayChoice_ = kNoFielder;
}

void BEngine::changeSides() {
    changeInning();
    initBaseState();
    recordPlayBallEnd();
    playBallEnd();
}

void BEngine::clearPlay() {
    for (B3DPlayer& fielder : defenders_) {
        fielder.returnToPost();
        fielder.isError = false;
        fielder.defenderState = PlayMark::None;
    }
    for (B3DFence& fence : fences_) fence.homeRun = false;
    ball_.reset();
    ball_.homeRun = ball_.flying = false;

    pitch_ = Pitch{};
    deferredPitch_.reset();
    isPlayBall_ = isIspPending_ = isHomeRunPending_ = holdRuns_ = false;
    endCountdown_ = outsOnPlay_ = 0;
    throwBase_ = kHome;
    doublePlayBase_ = kNoBase;
    pendingScorers_.clear();
    hitSoundType_ = HitSound::None;
}

}  // namespace pennant
