#pragma once

#include <string>

#include "model/GameResult.h"
#include "playengine/B3DNode.h"
#include "widget/View.h"

namespace pennant {

/// The cells of the figure sheets. A run has six frames toward the camera, then six away from it.
enum class Pose {
    FielderRunning = 0,
    RunnerRunning = 12,
    Ready = 24,
    Crouching,
    WindingUp,
    Throwing,
    Holding,
    Reaching,
    Batting,
    Swinging,
    Standing,
    Leading,
    Cheering,
    Dejected,
};

/// How a player who is not running holds himself.
struct Stance {
    Pose pose = Pose::Ready;
    bool facesLeft = false;
};

/// The little person who stands for a fielder or an attacker: kit, costume, name and movement.
class Figure {
public:
    Figure() = default;
    /// `node` is the 3-D node that holds the figure's layout; `run` is the run of his trade.
    Figure(View node, Pose run);

    View node() const { return node_; }
    /// The figure's layout, which plays "skill".
    View body() const;
    /// The layout of the call over a fielder.
    View mark() const;

    void wearKit(TeamType club, Color color);
    void setChristMasEvent(bool wearsCostume);
    void setName(const std::string& name);

    /// Once a frame: he runs if he has moved since the last one, unless he swings or cheers; else he takes the stance.
    void animate(FieldPoint position, Stance stance);
    /// Once a frame, in place of `animate`: he fades away where he stood.
    void vanish();

private:
    void showCell(int cell, bool facesLeft);
    void setPresence(float presence);

    View node_;
    Pose run_ = Pose::FielderRunning;
    TeamType club_ = TeamType::Home;
    FieldPoint position_;
    float metresRun_ = 0;
    float presence_ = 0;
    int cell_ = -1;
    bool facesLeft_ = false;
};

}  // namespace pennant
