#pragma once

#include <array>
#include <span>

#include "widget/Qor3DNode.h"

namespace pennant {

/// The ballpark's space: an eye, a screen plane, and a guide box in which its `Qor3DNode` children stand.
class Qor3DWorld : public Node {
public:
    float objMaxScale = 1;
    float objMinScale = 0;
    /// The guide box: its centre's x and z, its extent in x and z, and half its extent in y.
    float gridStartX = 0;
    float gridStartY = 0;
    float gridWidth = 0;
    float gridHeight = 0;
    float gridDepth = 0;

    const zbvec& getEye() const { return eye_; }
    void setEye(const zbvec& eye) { eye_ = eye; }
    float getScreen() const { return screen_; }
    void setScreen(float screen) { screen_ = screen; }

    /// Makes the world's own nodes if they are missing, and fits the corners and the centre to the guide box.
    void initGrid();
    /// Projects one node, or all 3-D children, with the world's camera.
    void project(Qor3DNode& node) const { node.calc3DPosition(eye_, screen_, gridDepth); }
    void calc3DChild();
    void setGridVisible(bool visible);

    // The world's own nodes; null until `initGrid` has run, as it does on entering the stage.

    /// The origin of the field: the front bottom centre of the guide box.
    Qor3DNode* centerNode() const { return center_; }
    /// First, second and third base, and the fence posts, for the owner to place.
    const std::array<Ref<Qor3DNode>, 3>& baseNodes() const { return bases_; }
    const std::array<Ref<Qor3DNode>, 10>& fenceNodes() const { return fences_; }

    void onEnter() override;

private:
    void makeMissing(std::span<Ref<Qor3DNode>> nodes);

    zbvec eye_;
    float screen_ = 0;
    std::array<Ref<Qor3DNode>, 8> corners_;
    std::array<Ref<Qor3DNode>, 3> bases_;
    Ref<Qor3DNode> center_;
    std::array<Ref<Qor3DNode>, 10> fences_;
    bool gridVisible_ = false;
};

}  // namespace pennant
