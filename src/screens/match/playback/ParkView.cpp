/*
 * Turns the engine's positions in metres into nodes of the 3-D world, and its state into poses and
 * layers. The nodes must be bound before setUp builds the figures and places bases and fence;
 * dress is needed again whenever the clubs swap, because the same figures serve whichever club is
 * in the field. Each draw first works out who holds or threw the ball, then poses and places
 * fielders, attackers and ball. Only that thrower is remembered from one draw to the next; the
 * rest is read afresh from the engine.
 */
#include "screens/match/playback/ParkView.h"

#include <fmt/format.h>

#include "model/ClubTable.h"
#include "screens/match/playback/MatchProgress.h"
#include "stage/MotionStreak.h"
#include "stage/Sprite.h"
#include "stage/layout/Bindings.h"
#include "widget/Qor3DWorld.h"
#include "widget/QorFrameAnimation.h"

namespace pennant {

using namespace field;

namespace {

/// Metres across and into the park that twice the guide box stands for. The ball's height is drawn larger.
constexpr float kParkMetres = 125;
constexpr float kBallHeightMetres = 30;

/// People are layered between the shadow and the ball, nearer ones on top.
enum Layering { kBehindWall = -2, kWall = -1, kOnTheGround = 0, kAtHomePlate = 500, kInTheAir = 1000 };

constexpr float kTailSeconds = 0.15f;
constexpr float kTailWidth = 8;
/// Steps for which a thrower's arm stays stretched out.
constexpr int kFollowThrough = 36;
/// Metres in front of the plate at which the batter starts his swing.
constexpr float kSwingDistance = 6;

// Half a metre of depth is one layer: z = 0 gives 500, z = 10 gives 480 and z = -1 gives 502, so
// people nearer the viewer cover those behind.
int layerAt(FieldPoint point) {
    return kAtHomePlate - static_cast<int>(point.z * 2);
}

// Runs for many nodes in each draw, so only a changed layer is written. A missing node is passed
// over.
void setLayer(Node* node, int zOrder) {
    if (node && node->zOrder() != zOrder) node->setZOrder(zOrder);
}

Color kitColor(const GameSide& side) {
    constexpr Color kPlainKit{91, 112, 145};
    const Club* club = findClub(side.team.teamCode);
    return club ? club->color : kPlainKit;
}

// Picks the pose by place first and state second. A batter who has set off for first still counts
// as at the plate for his first 2.6 metres, so that his swing can finish before he is drawn as a
// runner.
Stance stanceOfAttacker(const BEngine& engine, const B3DPlayer& attacker, bool swings) {
    const B3DBall& ball = engine.getBall();
    const bool isAtThePlate = !attacker.isRunning || (attacker.srcBase == kNoBase && attacker.dstBase == kFirst &&
                                                      attacker.distanceTo(kBases[kHome]) < 2.6f);
    if (isAtThePlate) {
        // With no pitch on its way, only a batter already running is still swinging. During a
        // pitch the swing waits until the ball is less than 6 metres away.
        const bool isBallNear = !ball.isPitcherFire() ? attacker.isRunning : ball.get3DPosition().z < kSwingDistance;
        return {swings && isBallNear ? Pose::Swinging : Pose::Batting, !attacker.isRightBatter};
    }
    const bool nextBaseIsLeft = attacker.srcBase != kThird;
    switch (attacker.getState()) {
        case PlayerState::Out: return {Pose::Dejected};
        case PlayerState::Safe: return {attacker.homeRunTrot ? Pose::Cheering : Pose::Standing};
        case PlayerState::Idle: return {Pose::Standing};
        default: return {Pose::Leading, nextBaseIsLeft};
    }
}

}  // namespace

// The header only forward-declares the types that the Weak members point to; here they are
// complete.
ParkView::ParkView() = default;
ParkView::~ParkView() = default;

void ParkView::declareBindings(Bindings& bind) {
    // The order must be that of the engine's fielder indices, because draw pairs getDefender(i)
    // with the figure made from node i.
    constexpr std::array kDefenderNames{"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    bind.member("pCcbiWorld3D", world_);
    bind.member("outfieldWall", wall_);
    bind.member("ballCcb", ball_);
    bind.member("ballShadow", shadow_);
    bind.member("streakNode", streakNode_);
    for (int i = 0; i < kFielderCount; ++i)
        bind.member(fmt::format("defender_{}", kDefenderNames[i]), defenderNodes_[i]);
    // The layout counts attackers from 1, the engine from 0.
    for (int i = 0; i < kAttackerCount; ++i) bind.member(fmt::format("attacker_{}", i + 1), attackerNodes_[i]);
}

void ParkView::setUp(const BEngine& engine) {
    for (int i = 0; i < kFielderCount; ++i) defenders_[i] = Figure(defenderNodes_[i], Pose::FielderRunning);
    for (int i = 0; i < kAttackerCount; ++i) attackers_[i] = Figure(attackerNodes_[i], Pose::RunnerRunning);
    // The wall's -1 lies between kBehindWall and the ground, which lets it cover a ball that has
    // left the park.
    setLayer(wall_.node(), kWall);

    if (const Qor3DWorld* world = world_.get()) {
        // The world's list starts at first base, hence the shift by kFirst; home plate gets no bag
        // here.
        for (int base = kFirst; base <= kThird; ++base) {
            Qor3DNode* node = world->baseNodes()[base - kFirst];
            node->addChild(make<Sprite>("server/gameplay/bag.png"));
            place(node, engine.getBase(base), ParkHeight::Ground);
        }
        for (int i = 0; i < kFenceCornerCount; ++i)
            place(world->fenceNodes()[i], engine.getFence(i), ParkHeight::Fence);
    }
    tail_ = make<MotionStreak>(kTailSeconds, 0, kTailWidth, nullptr);
    View(streakNode_).add(tail_).setOpacity(200);
}

void ParkView::dress(const MatchProgress& match) {
    const TeamType fielding = match.fielding();
    for (int i = 0; i < kFielderCount; ++i) {
        defenders_[i].wearKit(fielding, kitColor(match.side(fielding)));
        defenders_[i].setChristMasEvent(match.wearsCostume(match.getPlayerIdForChristMasEvent(i, fielding), fielding));
    }
    for (Figure& attacker : attackers_) attacker.wearKit(match.batting(), kitColor(match.side(match.batting())));
}

// The engine's z is depth and its y is height, while the world's object has depth in y and height
// in z. Half the full measure reaches one grid size: x = 62.5 lands gridWidth from the centre. A
// height of 15 gives a ball the full gridHeight, but a fence corner only 0.24 of it. The
// projection must come last, after the new position is set.
void placeInPark(const Qor3DWorld& world, Qor3DNode& node, FieldPoint point, ParkHeight drawn) {
    const zbvec& origin = world.centerNode()->object;
    const float fullHeight = drawn == ParkHeight::Ball ? kBallHeightMetres : kParkMetres;
    const float height = drawn == ParkHeight::Ground ? 0 : point.y * 2 * world.gridHeight / fullHeight;
    node.set3DObject(origin.x + point.x * 2 * world.gridWidth / kParkMetres,
                     origin.y + point.z * 2 * world.gridDepth / kParkMetres, origin.z + height);
    world.project(node);
}

void ParkView::place(Qor3DNode* node, FieldPoint point, ParkHeight drawn) const {
    if (const Qor3DWorld* world = world_.get(); world && world->centerNode() && node) {
        placeInPark(*world, *node, point, drawn);
    }
}

void ParkView::draw(const BEngine& engine, Cues cues) {
    // Must precede the fielders, whose stances depend on thrower_.
    followThrow(engine);
    for (int i = 0; i < kFielderCount; ++i) {
        const FieldPoint position = engine.getDefender(i).get3DPosition();
        defenders_[i].animate(position, stanceOfFielder(engine, i, cues));
        drawFigure(defenders_[i], position);
    }
    for (int i = 0; i < kAttackerCount; ++i) {
        const B3DPlayer& attacker = engine.getAttacker(i);
        if (attacker.isShown) {
            attackers_[i].animate(attacker.get3DPosition(), stanceOfAttacker(engine, attacker, cues.batterSwings));
            drawFigure(attackers_[i], attacker.get3DPosition());
        } else {
            attackers_[i].vanish();
        }
    }
    drawBall(engine);
}

void ParkView::drawFigure(const Figure& figure, FieldPoint position) const {
    place(figure.node().tryAs<Qor3DNode>(), position, ParkHeight::Ground);
    setLayer(figure.node().node(), layerAt(position));
}

// A loose ball has no thrower, and a held one belongs to whoever caught it, or to the catcher if
// nobody did. While a throw is in the air nothing changes, which keeps the last holder known for
// his follow-through.
void ParkView::followThrow(const BEngine& engine) {
    const B3DBall& ball = engine.getBall();
    if (ball.isLoose()) {
        thrower_ = kNoFielder;
    } else if (!ball.isFire()) {
        thrower_ = ball.catchedDefenderIdx == kNoFielder ? kCatcher : ball.catchedDefenderIdx;
    }
}

// The first match wins, so the order matters: a catcher on his own spot crouches even when he has
// the ball. The second value of a stance turns the figure towards a target with a smaller x than
// his own.
Stance ParkView::stanceOfFielder(const BEngine& engine, int fielder, Cues cues) const {
    const B3DBall& ball = engine.getBall();
    const B3DPlayer& player = engine.getDefender(fielder);
    const float x = player.get3DPosition().x;
    if (fielder == kPitcher && ball.isPitcherFire()) return {Pose::Throwing};
    if (fielder == kPitcher && cues.isPitchNear) return {Pose::WindingUp};
    // At two engine steps per frame the 36 steps last 18 frames, at four only 9.
    if (fielder == thrower_ && ball.isFire() && ball.getParabolaIdx() < kFollowThrough) {
        return {Pose::Throwing, ball.getFinalPath().point.x < x};
    }
    if (fielder == kCatcher && player.standsOn(player.getResetPosition())) return {Pose::Crouching};
    if (fielder == thrower_ && !ball.isFire()) return {Pose::Holding, engine.getBase(engine.getThrowBase()).x < x};
    return {fielder == ball.catchedDefenderIdx && ball.flying ? Pose::Reaching : Pose::Ready};
}

void ParkView::drawBall(const BEngine& engine) {
    const B3DBall& ball = engine.getBall();
    const bool isMoving = ball.isFire() || ball.isPitcherFire();
    const FieldPoint position = ball.get3DPosition();
    place(ball_.get(), position, ParkHeight::Ball);
    place(shadow_.get(), position, ParkHeight::Ground);
    View(ball_).setVisible(!ball.homeRun);
    View(shadow_).setVisible(!ball.homeRun);
    const bool isOutOfThePark = engine.isOverTheFence();
    setLayer(shadow_.get(), isOutOfThePark ? kBehindWall : kOnTheGround);
    setLayer(streakNode_.get(), isOutOfThePark ? kBehindWall : kInTheAir);
    // The 1 is added only inside the park. A moving ball gets 1001, just above its tail; a held
    // one at z = 10 gets 481, just above the person at 480; one beyond the fence stays at -2.
    setLayer(ball_.get(), isOutOfThePark ? kBehindWall : (isMoving ? kInTheAir : layerAt(position)) + 1);

    if (auto* frames = View(ball_).child(0).as<QorFrameAnimation>()) isMoving ? frames->play() : frames->stop();
    MotionStreak* tail = tail_.get();
    if (!tail || !ball_.get()) return;
    // Between plays the tail is emptied, or it would stretch from the old ball position to the
    // next one. On a home run the head is left where it was, as the ball is hidden.
    if (!engine.isPlayBall()) {
        tail->reset();
    } else if (!ball.homeRun) {
        // The ball and the tail have different parents, so the position goes through world
        // coordinates.
        tail->moveHead(tail->toLocal(View(ball_).child(0).node()->worldPosition()));
    }
}

}  // namespace pennant
