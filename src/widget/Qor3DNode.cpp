/*
 * Projects points of the world's space onto a flat stage: the projection sets a node's position
 * and scale, and `screenPoint_` keeps the last point found.
 */
#include "widget/Qor3DNode.h"

#include <algorithm>

#include "base/ContentFault.h"
#include "stage/Director.h"
#include "stage/Label.h"
#include "widget/Qor3DWorld.h"

namespace pennant {

namespace {

constexpr Size kDesignArea{960, 640};
constexpr float kLabelSize = 24;

}  // namespace

void Qor3DNode::calc3DPosition(const zbvec& eye, float screen, float depth) {
    // With the eye at y = -100, `screen` 0 and the object at y = 100, t is 0.5, halfway to the
    // eye. At the eye's own y the division is skipped and the earlier point stays.
    if (const float distance = object.y - eye.y; distance != 0) {
        const float t = (object.y - screen) / distance;
        screenPoint_ = {object.x - (object.x - eye.x) * t, object.z - (object.z - eye.z) * t};
    }
    if (const auto* world = dynamic_cast<Qor3DWorld*>(parent()); world && depth != 0) {
        // Before the clamp, y = -depth gives the full maximum scale, y = 0 half of it and y =
        // depth zero.
        const float scale = (depth - object.y) / (2 * depth) * world->objMaxScale;
        setScale(std::min(std::max(scale, world->objMinScale), world->objMaxScale));
    }
    setPosition(screenPoint_ + director().designSize().center() - kDesignArea.center());
}

void Qor3DNode::setGridVisible(bool visible) {
    if (visible && !label_.get()) {
        auto* label = make<Label>("(0, 0, 0)", "Thonburi", kLabelSize);
        label->setAnchor({0, 1});
        addChild(label);
        label_ = label;
    }
    if (Node* label = label_.get()) label->setVisible(visible);
}

void Qor3DPlayer::onEnter() {
    Qor3DNode::onEnter();
    const auto* world = dynamic_cast<Qor3DWorld*>(parent());
    if (!world) {
        contentFault("{} is a 3-D player outside a 3-D world", describe());
        return;
    }
    eye = world->getEye();
    screen = world->getScreen();
    gridDepth = world->gridDepth;
}

}  // namespace pennant
