#pragma once

#include "playengine/B3DBall.h"

namespace pennant {

/// A sprint in metres per step, and the same in metres per second.
inline constexpr float kRunSpeed = 0.11904762f;
inline constexpr float kRunMetresPerSecond = 7.142857f;
/// A left-handed batter, who stands nearer to first base, takes as long to it as a right-handed one.
inline constexpr float kLeftBatterSpeed = 0.10995802f;
/// The outfielders are slow enough for the batter to get all the way round.
inline constexpr float kInsideTheParkChaseSpeed = 0.06944444f;

/// Seconds from taking the ball to letting it go.
inline constexpr float kInfieldersHold = 0.7f;
inline constexpr float kCutOffsHold = 0.8f;
inline constexpr float kOutfieldersHold = 1.4f;
/// Seconds before a fielder goes after a ball that got away.
inline constexpr float kRecoveryAfterError = 1.5f;

/// What a player is doing. A state that moves him is followed by the one he rests in on arrival.
enum class PlayerState {
    Idle,
    Waiting,
    Moving,
    HoldingBall,
    CarryingBall,
    WalkingBack,
    ToRelayPoint,
    AtRelayPoint,
    Out,
    Safe,
    StoppedByFoul,
    ToFirstLead,
    AtFirstLead,
    ToSecondLead,
    AtSecondLead,
    ToSkipPoint,
    AtSkipPoint,
    ToOwnBase,
    AtOwnBase,
    ToPost,
    AtPost,
    ToInsideTheParkPost,
    AtInsideTheParkPost,
};

/// The call shown over a base or a fielder.
enum class PlayMark { None, Out, Safe, Strikeout, BaseOnBalls, HitByPitch, Other };

/// How a fielder gets to the ball, measured against its first bounce; the last three are infield balls.
enum class HitBallType { Grounded, ShortHop, LateCatch, EasyCatch, InfieldFly, InfieldLiner, InfieldGrounder };

/// A fielder, or one of the four slots for the batter and the runners.
class B3DPlayer : public B3DNode {
public:
    B3DPlayer() = default;
    /// A player who stands at `post` and returns there; `fielder` is `kNoFielder` for an attacker.
    B3DPlayer(FieldPoint post, int fielder);

    void update(float dt);
    /// One step toward the destination; false once he is there.
    bool moving();

    /// Sets the destination and leaves the state alone.
    void initMove(FieldPoint destination) { dst_ = destination; }
    void moveStart(FieldPoint destination, PlayerState state = PlayerState::Moving);
    /// Waits `seconds`, then enters `next`.
    void setDelayTime(float seconds, PlayerState next);
    /// Makes his post the destination again, at the usual speed.
    void reset();
    /// Puts him on his post at once, idle.
    void returnToPost();

    PlayerState getState() const { return state_; }
    void setState(PlayerState state);
    FieldPoint getDst3DPosition() const { return dst_; }
    FieldPoint getResetPosition() const { return resetPosition_; }
    float getSpeed() const { return speed_; }
    float getOriginSpeed() const { return originSpeed_; }
    void setSpeed(float metresPerStep) { speed_ = originSpeed_ = metresPerStep; }
    /// On a ball to the outfield, running away from the plate is a quarter slower.
    void setBackRun(bool isBackRun);
    /// He has reached the base that he carries the ball to.
    bool isArrival() const { return isArrival_; }

    float distanceTo(FieldPoint point) const;
    /// Seconds he needs to `point`, allowing for the slower run away from the plate.
    float timeTo(FieldPoint point) const;
    bool standsOn(FieldPoint point) const;
    /// Whether the ball is within his reach.
    bool isCollision(FieldPoint ball) const;

    /// Makes for the first point of `path` that he can reach in time and returns true, or for its end.
    /// After an error (`isResearch`) nobody gets to the ball before it stops.
    bool findBall(const BallPath& path, int startIndex, bool isResearch, float bottomTime);
    /// Whether this runner gets to `base` before the ball, which `fielder` meets at `meet`.
    bool isRunBase(const B3DBall& ball, PathPoint meet, const B3DPlayer& fielder, const B3DPlayer* cutOff,
                   FieldPoint base, bool isFromMeetTime) const;

    /// Seconds before he starts, or that are left of his wait.
    float delayTime = 0.1f;

    // Fielders.
    int myBallId = field::kPitcher;  ///< the fielder who plays the ball
    PathPoint findPath;              ///< where and when he would meet the ball
    int findParabolaIdx = 0;
    HitBallType catchKind = HitBallType::Grounded;
    PlayMark defenderState = PlayMark::None;
    float throwingSpeed = 33.333333f;  ///< metres per second
    float throwingDistance = 60;       ///< his longest throw without a relay
    bool isError = false;              ///< he will fumble the ball when it comes
    bool isBackUp = false;

    // Attackers.
    int srcBase = field::kNoBase;  ///< the last base he touched; none for the batter
    int dstBase = field::kNoBase;
    int addDstBase = field::kNoBase;  ///< a base that the record sends him to, whatever the race
    bool isRunning = false;           ///< the slot holds a runner, or the batter once he runs
    bool isShown = false;             ///< the view draws him; set when he comes up to bat
    bool isRightBatter = true;
    bool isTagOut = false;      ///< the ball waits for him at the base
    bool stoppedShort = false;  ///< he stayed where he was, so no call is shown for him
    bool scored = false;
    bool homeRunTrot = false;  ///< he has crossed the plate and walks off

private:
    void moveThen(PlayerState arrived);
    void moveThenRest(PlayerState arrived);

    int defenderIdx_ = field::kNoFielder;
    PlayerState state_ = PlayerState::Idle;
    PlayerState nextState_ = PlayerState::Idle;
    FieldPoint dst_;
    FieldPoint resetPosition_;
    float speed_ = kRunSpeed;
    float originSpeed_ = kRunSpeed;
    bool isArrival_ = false;
};

}  // namespace pennant
