/*
 * Builds the nodes of the guide box on entering the stage, sets their places in the world and
 * projects the 3-D children through the world's camera.
 */
#include "widget/Qor3DWorld.h"

namespace pennant {

namespace {

constexpr std::array<zbvec, 8> kCornerSigns{
    {{-1, 1, 1}, {1, 1, 1}, {-1, 1, -1}, {1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {-1, -1, -1}, {1, -1, -1}}};

}  // namespace

void Qor3DWorld::onEnter() {
    Node::onEnter();
    // The nodes need their `object` before `calc3DChild` can project them.
    initGrid();
    calc3DChild();
    setGridVisible(false);
}

void Qor3DWorld::makeMissing(std::span<Ref<Qor3DNode>> nodes) {
    for (Ref<Qor3DNode>& node : nodes) {
        // Nodes that exist are kept, so entering the stage again adds no duplicates.
        if (node) continue;
        node = make<Qor3DNode>();
        addChild(node);
    }
}

void Qor3DWorld::initGrid() {
    makeMissing(corners_);
    makeMissing(bases_);
    makeMissing({&center_, 1});
    makeMissing(fences_);

    const auto onBox = [this](const zbvec& sign) {
        // A width of 200 about x = 10 gives -90 and 110; `gridDepth` is already a half, so it is
        // not divided.
        return zbvec{sign.x * gridWidth / 2 + gridStartX, sign.y * gridDepth, sign.z * gridHeight / 2 + gridStartY};
    };
    for (std::size_t i = 0; i < corners_.size(); ++i) corners_[i]->object = onBox(kCornerSigns[i]);
    center_->object = onBox({0, -1, -1});
}

void Qor3DWorld::calc3DChild() {
    for (Qor3DNode* child : childrenOfType<Qor3DNode>()) project(*child);
}

void Qor3DWorld::setGridVisible(bool visible) {
    gridVisible_ = visible;
    for (Qor3DNode* child : childrenOfType<Qor3DNode>()) child->setGridVisible(visible);
}

}  // namespace pennant
