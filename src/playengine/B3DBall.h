#pragma once

#include <vector>

#include "playengine/B3DFence.h"
#include "playengine/Field.h"

namespace pennant {

/// A point of the ball's way and the seconds from the launch until the ball is there.
struct _tagParabolaPath {
    FieldPoint point;
    float time = 0;
};
using PathPoint = _tagParabolaPath;
using BallPath = std::vector<PathPoint>;

/// How far the defence has come with the ball.
enum class BallState { Batted, WithFielder, Relayed, WithCutOff, ThrownToBase, Unplayed };

/// The ball: pitched, batted and thrown along parabolas, bouncing off the ground and the fence.
class B3DBall : public B3DNode {
public:
    /// Puts the ball in the hand of a pitcher who stands at `pitcher`, and remembers the place.
    void setRestPosition(FieldPoint pitcher);
    void setPitcherPosition() { position_ = restPosition_; }
    /// Lays the ball on home plate, free and still.
    void reset();
    /// Puts the ball in the hand of the fielder at `holder`.
    void setCatched(FieldPoint holder);

    /// Starts a pitch, unless one is in flight.
    void startPitcherFire(FieldPoint target, float flightTime);
    /// Bats or throws the ball and works out its whole path; false when it is moving already, or
    /// when no ball could fly like that.
    bool fire(FieldPoint target, float flightTime, const Fences& fences);
    /// Halts a moving ball where it is, so that it can be launched anew.
    void stop() { isFire_ = false; }
    void update(float dt);

    bool isPitcherFire() const { return isPitcherFire_; }
    /// A batted or thrown ball is moving.
    bool isFire() const { return isFire_; }
    /// Nobody has held the ball since it left home plate.
    bool isLoose() const { return isLoose_; }
    /// The ball has touched the ground since its launch.
    bool isHit() const { return isHit_; }
    bool isFenceDowning() const { return arc_.fenceDowning; }
    /// Follows `foul` while the first arc of a batted ball lasts.
    bool isFoul() const { return foulShown_; }

    /// One point per step from the launch to where the ball stops.
    const BallPath& getParabolaPath() const { return path_; }
    PathPoint getFinalPath() const { return path_.empty() ? PathPoint{position_} : path_.back(); }
    /// Steps since the launch: the ball's index in its path.
    int getParabolaIdx() const { return parabolaIdx_; }
    /// Seconds from the launch to the first touch of ground or fence.
    float getBottomTime() const { return bottomTime_; }
    float getMaxParabolaHeight() const { return maxHeight_; }

    BallState state = BallState::Unplayed;
    /// The fielder who holds the ball or for whom it is meant.
    int catchedDefenderIdx = field::kNoFielder;
    /// The base that the ball is headed for.
    int dstBase = field::kNoBase;
    /// A batted ball that can still be caught for an out.
    bool flying = false;
    /// The ball has met the fence; it bounces off in its next step.
    bool fenceCollision = false;
    /// The ball is on the first arc of a batted ball.
    bool firstParabolaRunning = false;
    bool foul = false;
    bool homeRun = false;

private:
    /// The parabola that the ball is on. The live ball and its precomputed path share this one rule.
    struct Arc {
        Arc() = default;
        Arc(FieldPoint from, FieldPoint to, float flightTime);

        FieldPoint point() const;
        /// Moves `position` on by one step; true when the ball lands in it.
        bool advance(FieldPoint& position, float dt, bool meetsFence);
        bool isTooSlowToRoll() const;
        void bounce();

        FieldPoint start;
        float vx = 0, vy = 0, vz = 0;
        float time = 0;
        float groundLevel = 0;
        bool fenceDowning = false;
    };

    void launch(FieldPoint target, const Arc& arc);
    bool precomputePath(Arc arc, const Fences& fences);

    Arc arc_;
    BallPath path_;
    FieldPoint restPosition_;
    FieldPoint target_;
    float stepTime_ = kEngineStep;
    float bottomTime_ = 0;
    float maxHeight_ = 0;
    int parabolaIdx_ = 0;
    bool isLoose_ = true;
    bool isFire_ = false;
    bool isPitcherFire_ = false;
    bool isHit_ = false;
    bool foulShown_ = false;
};

}  // namespace pennant
