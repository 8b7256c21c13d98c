#pragma once

#include <array>

#include "playengine/BEngine.h"
#include "screens/match/playback/Figure.h"

namespace pennant {

class Bindings;
class MatchProgress;
class MotionStreak;
class Qor3DNode;
class Qor3DWorld;

/// How an engine height is drawn: people, the shadow and the bases stand on the ground, the ball flies higher than
/// the upper edge of the fence stands.
enum class ParkHeight { Ground, Ball, Fence };
/// Puts a node of the world where an engine position lies. The world must have its own nodes.
void placeInPark(const Qor3DWorld& world, Qor3DNode& node, FieldPoint point, ParkHeight drawn);

/// Draws what the play engine holds: thirteen people and the ball with its tail and shadow, in the 3-D world.
class ParkView {
public:
    /// What the engine does not know but the figures act on.
    struct Cues {
        bool isPitchNear = false;
        bool batterSwings = false;
    };

    ParkView();
    ~ParkView();

    void declareBindings(Bindings& bind);
    /// Places the bases and the fence and gives the ball its tail, once the world is on stage.
    void setUp(const BEngine& engine);
    /// Puts the fielding and the batting club's kits on.
    void dress(const MatchProgress& match);
    void draw(const BEngine& engine, Cues cues);

    Figure& defender(int fielder) { return defenders_[fielder]; }
    Figure& attacker(int slot) { return attackers_[slot]; }

private:
    /// Nothing without the node, or before the world is on stage.
    void place(Qor3DNode* node, FieldPoint point, ParkHeight drawn) const;
    void drawFigure(const Figure& figure, FieldPoint position) const;
    void drawBall(const BEngine& engine);
    void followThrow(const BEngine& engine);
    Stance stanceOfFielder(const BEngine& engine, int fielder, Cues cues) const;

    Weak<Qor3DWorld> world_;
    std::array<View, field::kFielderCount> defenderNodes_;
    std::array<View, field::kAttackerCount> attackerNodes_;
    std::array<Figure, field::kFielderCount> defenders_;
    std::array<Figure, field::kAttackerCount> attackers_;
    View wall_;
    Weak<Qor3DNode> ball_;
    Weak<Qor3DNode> shadow_;
    Weak<Qor3DNode> streakNode_;
    Weak<MotionStreak> tail_;
    /// Who has the ball, or had it last.
    int thrower_ = field::kNoFielder;
};

}  // namespace pennant
