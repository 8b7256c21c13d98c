#pragma once

#include "stage/Node.h"
#include "widget/ZMath.h"

namespace pennant {

/// A flat node that stands at a point of a `Qor3DWorld`: x to the right, y away from the eye, z upwards.
class Qor3DNode : public Node {
public:
    /// The position in the world.
    zbvec object;

    void set3DObject(float x, float y, float z) { object = {x, y, z}; }

    /// Places the node where the line from `object` to the eye meets the plane y = `screen`, and scales it by
    /// depth within its world's limits.
    void calc3DPosition(const zbvec& eye, float screen, float depth);
    /// Where the last projected point fell in the centred 960 x 640 design area.
    Vec2 screenPoint() const { return screenPoint_; }
    /// Shows or hides the node's coordinate label.
    void setGridVisible(bool visible);

private:
    Vec2 screenPoint_;
    Weak<Node> label_;
};

/// The ball; a layout may give it a flight to preview.
class Qor3DBall : public Qor3DNode {
public:
    float tmpPower = 0;
    float tmpAngle = 0;
    float tmpAngleZ = 0;
    float tmpG = 0;
};

/// A player; it takes a copy of its world's camera when it enters the stage.
class Qor3DPlayer : public Qor3DNode {
public:
    zbvec eye;
    float screen = 0;
    float gridDepth = 0;

    void onEnter() override;
};

}  // namespace pennant
