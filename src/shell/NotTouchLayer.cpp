/*
 * Blocks input with a layer on top of the scene, either found again through the running scene or
 * held by one owner's `TouchBlock`.
 */
#include "shell/NotTouchLayer.h"

#include "shell/Popup.h"
#include "stage/Director.h"

namespace pennant {
namespace {

constexpr int kZOrder = 1010;
constexpr int kDimOpacity = 178;

std::vector<NotTouchLayer*> blockers() {
    const Scene* scene = director().runningScene();
    return scene ? scene->childrenOfType<NotTouchLayer>() : std::vector<NotTouchLayer*>();
}

}  // namespace

NotTouchLayer* NotTouchLayer::create(Node* scene, bool dim) {
    auto* blocker = make<NotTouchLayer>();
    // One step ahead of the newest popup: with one open at -310 this gives -320, before its
    // buttons at -311.
    blocker->setTouchPriority(Popup::priorityCounter() - Popup::kPriorityStep);
    blocker->setTouchEnabled(true);
    if (dim) blocker->addChild(createDimmedLayer(kDimOpacity));
    if (!scene) scene = director().runningScene();
    if (scene) scene->addChild(blocker, kZOrder);
    return blocker;
}

void NotTouchLayer::closeFirst() {
    if (const auto all = blockers(); !all.empty()) all.front()->closePopup();
}

bool NotTouchLayer::isBlocking() {
    return !blockers().empty();
}

void TouchBlock::block() {
    // Drops the earlier blocker first, so that `layer_` never loses track of one still on stage.
    lift();
    layer_ = NotTouchLayer::create();
}

void TouchBlock::lift() {
    if (layer_) layer_->closePopup();
    layer_.reset();
}

}  // namespace pennant
