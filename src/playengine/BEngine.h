#pragma once

#include <array>
#include <optional>
#include <vector>

#include "playengine/B3DPlayer.h"
#include "playengine/Pitch.h"
#include "playengine/PlayFlag.h"

namespace pennant {

/// The last thing that made a noise; the view plays it and sets `None` again.
enum class HitSound {
    None,
    InfieldHit,
    OutfieldHit,
    Bunt,
    WildPitch,
    PassedBall,
    StealCatch,
    Error,
    InfieldBounce,
    OutfieldBounce,
    FoulFly,
};

/// The away club bats in the top half of an inning and the home club in the bottom half.
enum class BattingSide { Away, Home };

inline constexpr int kOutsPerInning = 3;

/// Stages one play at a time in fixed steps and keeps the outs, runs and innings.
///
/// Hit or out follows from the physics, and races are decided by a single step, so the constants, the
/// single precision and the order of the arithmetic are all part of the replay format. An engine is a
/// value: a copy plays on exactly as the original would.
class BEngine {
public:
    BEngine();

    void update(float dt);
    /// Nothing is going on, so the next play may start.
    bool isCanPlay() const;
    bool isPlayBall() const { return isPlayBall_; }
    bool isStealPlay() const { return pitch_.kind == PitchKind::Steal; }
    /// The ball is over the fence and the runners are still circling the bases.
    bool isHomeRun() const { return isHomeRunPending_; }
    /// The ball has cleared the fence, whether or not it has come down.
    bool isOverTheFence() const;

    // Starting a play (BEnginePitch.cpp). A start is ignored while something is going on.
    void setServerRightAttacker(bool isRightBatter) { isRightBatter_ = isRightBatter; }
    /// Stands the batter on his side of the plate.
    void setBatterHomeBaseIn();
    /// Sends the runner from `srcBase` on to `addDstBase` on the next batted ball.
    void setAttackerAddDstBase(int srcBase, int addDstBase);
    /// Marks a base as worth a throw; anything but a base is ignored.
    void setCanOutBase(int base, bool canOut);
    void setPlayFlag(PlayFlag flag) { flag_ = flag; }
    void startPitcherFire(const Pitch& pitch);
    /// The infield takes its places for a bunt, then the pitch follows.
    void startBunt(FieldPoint aim, float ballSpeed);
    /// The outfield shifts away from the ball, then the pitch follows.
    void startISPHomerun(FieldPoint aim, float ballSpeed);

    // The field.
    FieldPoint getBase(int base) const { return field::kBases[base]; }
    FieldPoint getFence(int corner) const { return fenceCorners_[corner]; }
    const B3DPlayer& getDefender(int fielder) const { return defenders_[fielder]; }
    const B3DPlayer& getAttacker(int slot) const { return attackers_[slot]; }
    B3DPlayer& getAttacker(int slot) { return attackers_[slot]; }
    const B3DBall& getBall() const { return ball_; }
    B3DBall& getBall() { return ball_; }
    /// The slot of the batter at the plate: the first that holds no runner.
    int getBatterIdx() const;
    /// Whether a runner counts `base` as his.
    bool isBaseRunner(int base) const;
    /// The fielder who plays the batted ball, and how he gets to it.
    int getMyBallId() const { return myBallId_; }
    /// The base that the fielder with the ball means to throw to.
    int getThrowBase() const { return throwBase_; }

    // Calls and sounds for the view.
    PlayMark getBaseState(int base) const { return baseState_[base]; }
    void setBaseState(int base, PlayMark mark);
    /// Takes the call off one base, or off all four for `kNoBase`.
    void initBaseState(int base = field::kNoBase);
    HitSound getHitSoundType() const { return hitSoundType_; }
    void setHitSoundType(HitSound sound) { hitSoundType_ = sound; }

    // Outs, runs and innings (BEngineScoring.cpp).
    int getOut_count() const { return outCount_; }
    void setOut_count(int outs) { outCount_ = outs; }
    /// 0 in the first inning.
    int getInningCount() const { return inning_; }
    BattingSide getBattingSide() const { return batting_; }
    int getSumScore(BattingSide club) const;
    /// The home club leads in the bottom of the ninth or later.
    bool isFinished() const;
    void resetInning();
    void changeInning();
    /// Clears the field of whoever has no base, and sends the others to their lead-offs and posts.
    void playBallEnd();
    /// Breaks off whatever is going on and clears the bases.
    void recordPlayBallEnd();
    /// All that follows a third out: the next half inning on an empty field.
    void changeSides();

private:
    /// Steps from the decision of a play to its end.
    static constexpr int kEndSteps = 60;

    /// Where the cut-off man would stand, and who.
    struct RelayPlan {
        FieldPoint point;
        int candidate = field::kNoFielder;
        bool isDirect = false;
    };

    /// Why a runner thinks again about the next base.
    enum class Occasion { Arrival, SkipOrTagUp, Error };
    enum class Reaction;

    // BEngine.cpp
    bool isBusy() const;
    void stepLeadOffs(float dt);
    bool stepFieldersUntil(int firstFielder, PlayerState inPlace, float dt);
    void stepPlay(float dt);
    void stepEndCountdown();
    void procFenceCollision();
    bool isPlayEndState() const;
    bool isInFieldBallType() const { return !field::isOutFielder(myBallId_); }
    B3DPlayer& mainFielder() { return defenders_[myBallId_]; }
    const B3DPlayer& mainFielder() const { return defenders_[myBallId_]; }

    // BEnginePitch.cpp
    int getStealBase() const;
    void startSteal();
    void procPitcherFire(float dt);
    void catchPitch(float holdTime);
    void letPitchGetAway(float dx, float dz, float speed);
    void startBatterToFirst(float speed);
    void startWalk();
    void startNotOut();
    void startBattedBall();

    // BEngineDefence.cpp
    bool fire(FieldPoint aim, float ballSpeed);
    void checkFoul();
    void ballFirePlayerLogic(bool isReplan);
    void setFindBallDefenders(bool isReplan);
    void setMyBallDefender();
    void setDefendersMyBallId(int fielder);
    void setMyBallDefenderMove(bool isReplan);
    void setBackUpDefender();
    FieldPoint findNextParabola(const B3DPlayer& fielder) const;
    int chooseRelayBase() const;
    void setMoveDefenders();
    void setBuntDefenders();
    RelayPlan planRelay() const;
    void setRelayDefender();
    void setBaseTimes(bool isReplan);
    float getOutfieldBaseTime(FieldPoint target, const RelayPlan& relay, bool isReplan) const;
    void fielderMove(int fielder, int base, bool waits);
    void moveAfterDelay(int fielder, FieldPoint point, PlayerState state = PlayerState::Moving);
    float getMoveDelayTime(int fielder) const;
    float getValueByDelta(float seconds) const;

    // BEngineRunning.cpp
    B3DPlayer* findRunner(int srcBase);
    void setPrevPlayerSort();
    void setBaseInAttackers();
    int getBaseRunnerKind(int base) const;
    void setRunnersProc(bool isReplan);
    void procAdvance(int order, Reaction reaction);
    int getAdvanceJudge(int order, FieldPoint from) const;
    int getPrevAttackerBaseCheck(int base, int order) const;
    static void sendRunner(B3DPlayer& runner, int base, float speed = kRunSpeed);
    static void sendRunnerNextStep(B3DPlayer& runner, int base, float speed = kRunSpeed);
    static void takeLead(B3DPlayer& runner, field::Lead lead);
    void forceAddBase(bool movesEveryone);
    void procAttackers();
    void procAttackersSkipTagup();
    void procAttackerRunOrStop(int order, Occasion occasion);
    bool winsRace(const B3DPlayer& runner, int base, bool isFromMeetTime) const;
    bool isForced(int base) const;
    void stopRunner(B3DPlayer& runner, int base);
    void crossPlate(int slot);
    void procHomeAddRun(int slot);

    // BEngineThrowing.cpp
    void procDefenders();
    void procBallCollision(int fielder);
    void fumble(int fielder);
    void chooseThrow(int fielder);
    int getGotoBase_infield_New2();
    int getDefaultInfieldBase() const;
    int getGotoBase_outfield() const;
    int getOverrunBase() const;
    bool isMainFielderShallow() const;
    int baseCoveredBy(int fielder) const;
    bool isForceState(int base) const;
    bool isHeadingTo(int slot, int base) const;
    bool hasArrived(const B3DPlayer& runner) const;
    void makePlayAt(int base);
    bool carryBallIfFaster(int fielder);
    void procDefenderCatchBall(int fielder);
    void throwFromCatcher();
    void playOnFromBase(int fielder, int base);
    void throwFromField(int fielder);
    bool throwIfIdle(int thrower, int receiver, float pace = 1);
    void throwBall(int thrower, int receiver, BallState state, float pace = 1);
    void walkBack(int fielder);

    // BEngineScoring.cpp
    void procOut();
    void putOut(B3DPlayer& runner, int base);
    void addScore(int slot);
    void addScoreSpoiler();
    void clearPlay();

    // The park and the people in it.
    std::array<B3DPlayer, field::kFielderCount> defenders_;
    std::array<B3DPlayer, field::kAttackerCount> attackers_;
    B3DBall ball_;
    std::array<FieldPoint, field::kFenceCornerCount> fenceCorners_;
    Fences fences_;
    float stepTime_ = kEngineStep;

    // The play that was ordered.
    Pitch pitch_;
    std::optional<Pitch> deferredPitch_;  ///< thrown once the fielders are in place
    PlayFlag flag_ = PlayFlag::None;
    bool isRightBatter_ = true;
    bool isIspPending_ = false;

    // Its phase.
    bool isPosChange_ = false;
    bool isIspPosChange_ = false;
    bool isPitchPending_ = false;
    bool isPlayBall_ = false;
    bool isHomeRunPending_ = false;
    bool isLeadState_ = false;
    int playSteps_ = 0;
    int endCountdown_ = 0;

    // The defence's plan.
    int myBallId_ = field::kPitcher;
    PathPoint mainFindPath_;
    HitBallType hitBallType_ = HitBallType::Grounded;
    std::array<int, field::kBaseCount> baseCover_{};
    std::array<float, field::kBaseCount> baseTimes_{};  ///< how soon the ball can be at each base
    std::array<bool, field::kBaseCount> canOutBase_{};
    int cutOffIdx_ = field::kNoFielder;
    int relayChoice_ = field::kNoFielder;  ///< lines up for a relay that a direct throw makes needless
    int backUpIdx_ = field::kNoFielder;
    int relayBase_ = field::kHome;
    int throwBase_ = field::kHome;
    int doublePlayBase_ = field::kNoBase;  ///< where the ball goes after the first force

    // The offence.
    int attackerId_ = 0;                                    ///< the slot of this play's batter
    std::array<int, field::kAttackerCount> runnerOrder_{};  ///< slots, lead runner first
    std::array<bool, field::kBaseCount> runnerOn_{};        ///< the bases occupied at the hit

    // For the view.
    std::array<PlayMark, field::kBaseCount> baseState_{};
    HitSound hitSoundType_ = HitSound::None;
    bool isGroundSoundDone_ = false;

    // The score.
    int inning_ = 0;
    BattingSide batting_ = BattingSide::Away;
    std::vector<int> awayRuns_;
    std::vector<int> homeRuns_;
    int outCount_ = 0;
    int outsOnPlay_ = 0;
    bool holdRuns_ = false;            ///< the ball may yet make one more out than the record says
    std::vector<int> pendingScorers_;  ///< slots whose run waits for the outs of the play
};

}  // namespace pennant
