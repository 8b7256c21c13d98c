/*
 * Keeps a tree of nodes and reckons their transforms and extents only when needed. Setters just
 * mark: `drawingChanged` stamps a node and its ancestors with the drawing clock,
 * `transformChanged` and `extentChanged` set stale flags, and the `reckon` methods clear them. A
 * child is owned through its own `heldByParent_`, while the parent's `children_` lists it in
 * z-order. Entering, arriving and leaving pass from parent to children, and a child added to a
 * running node catches up with it.
 */
#include "stage/Node.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include <fmt/format.h>

#include "stage/Scheduler.h"
#include "stage/Timeline.h"

namespace pennant {
namespace {

// Searches depth first: a child's whole subtree comes before its next sibling, and `node` itself
// is not tested.
template <class Predicate>
Node* findBelow(const Node& node, const Predicate& matches) {
    for (Node* child : node.children()) {
        if (matches(*child)) return child;
        if (Node* found = findBelow(*child, matches)) return found;
    }
    return nullptr;
}

/// Stores `next` and tells whether that changed a bit of what was held. A placement set every frame to what it
/// already is, as a gauge or a timeline's hold does, then leaves the transform and the extents above it as reckoned;
/// -0 and 0 count as different, so that what is read back is always what was set last.
template <class T>
bool replaced(T& held, const T& next) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (std::memcmp(&held, &next, sizeof(T)) == 0) return false;
    held = next;
    return true;
}

/// Calls `visit` for each present child that has not left by the time its turn comes.
template <class Visit>
void forEachRemainingChild(const Node& node, const Visit& visit) {
    // A visit may add or remove children, so the walk goes over a snapshot. A child added
    // meanwhile is not visited here; `addChild` brings it on stage itself.
    for (Node* child : node.childrenSnapshot()) {
        if (child->parent() == &node) visit(*child);
    }
}

/// Moves on twice a record, so that a change made while a copy is recorded counts as made after it.
std::uint64_t drawingClock = 1;
std::uint64_t changedEverywhereAt = 0;

}  // namespace

Node::Node() = default;

Node::~Node() {
    for (const auto& task : tasks_) task->cancel();
    // All are let go before any dies: a dying child may remove a sibling, as a screen does its touch blocker.
    std::vector<Ref<Node>> lastHolds;
    // With the list emptied and `parent_` cleared, a dying child that calls `removeFromParent`
    // does nothing to this node.
    for (Node* child : std::exchange(children_, {})) {
        child->parent_ = nullptr;
        child->hasParent_ = false;
        lastHolds.push_back(std::move(child->heldByParent_));
    }
}

void Node::setPosition(Vec2 position) {
    if (replaced(position_, position)) transformChanged();
}

void Node::setAnchor(Vec2 anchor) {
    if (replaced(anchor_, anchor)) transformChanged();
}

void Node::setIgnoresAnchor(bool ignores) {
    if (replaced(ignoresAnchor_, ignores)) transformChanged();
}

// Both are marked because the pivot is the anchor reckoned in points, and what the node draws may
// follow its size.
void Node::setSize(Size size) {
    size_ = size;
    transformChanged();
    extentChanged();
}

void Node::setCamera(const OrbitCamera& camera) {
    if (!replaced(camera_, camera)) return;
    inPerspective_ = camera_.angleZ != 0 || camera_.radius < 0;
    transformChanged();
}

void Node::drawingChanged() {
    // A node marked at this time has had its ancestors marked with it.
    for (Node* node = this; node && node->drawingChangedAt_ != drawingClock; node = node->parent_) {
        node->drawingChangedAt_ = drawingClock;
        node->keepsCopy_ = false;
    }
}

void Node::drawingChangedEverywhere() {
    // One stamp stands for a change to all nodes, without walking any tree.
    changedEverywhereAt = drawingClock;
}

std::uint64_t Node::drawingTime() {
    return drawingClock;
}

void Node::advanceDrawingTime() {
    ++drawingClock;
}

std::uint64_t Node::drawingChangedEverywhereAt() {
    return changedEverywhereAt;
}

void Node::setVisible(bool visible) {
    if (replaced(visible_, visible)) drawingChanged();
}

void Node::setColor(Color color) {
    if (replaced(color_, color)) drawingChanged();
}

void Node::setDrawnBy(Node* drawer) {
    drawnBy_ = drawer;
    handedOver_ = drawer != nullptr;
    drawingChanged();
    if (drawer) drawer->drawingChanged();
}

// The node's extent in its own space stays valid; only its place in the parent, and so the
// parent's extent, must be reckoned again.
void Node::transformChanged() {
    drawingChanged();
    localStale_ = true;
    extentInParentStale_ = true;
    if (parent_) parent_->extentChanged();
}

void Node::extentChanged() {
    drawingChanged();
    // Reckoning a node's extent reckons its children's first, so the ancestors of a stale node are
    // stale already and the walk can stop there. A child in perspective is the exception, but its
    // parent takes it as reaching everywhere and never asks for its extent.
    for (Node* node = this; node && !node->extentStale_; node = node->parent_) {
        node->extentStale_ = true;
        node->extentInParentStale_ = true;
    }
}

const Rect& Node::reckonExtent() const {
    extentStale_ = false;
    // Hidden children count too, so that showing one need not tell its ancestors.
    extent_ = drawnBounds();
    drawsItself_ = !extent_.isEmpty();
    childExtents_.clear();
    // When kept, the extents stand in the order of `children_`, one for each child; below
    // `kManyChildren` the list stays empty.
    const bool keepsChildExtents = children_.size() >= kManyChildren;
    for (const Node* child : children_) {
        const Rect& childExtent = child->extentInParent();
        extent_ = extent_.united(childExtent);
        if (keepsChildExtents) childExtents_.push_back(childExtent);
    }
    return extent_;
}

const Rect& Node::reckonExtentInParent() const {
    extentInParentStale_ = false;
    // A node seen in perspective may reach anywhere.
    extentInParent_ = inPerspective_ ? kEverywhere : localTransform().apply(extent());
    return extentInParent_;
}

void Node::setScale(Vec2 scale) {
    if (replaced(scale_, scale)) transformChanged();
}

void Node::setRotationXY(Vec2 degrees) {
    if (replaced(rotation_, degrees)) transformChanged();
}

void Node::setSkew(Vec2 degrees) {
    if (replaced(skew_, degrees)) transformChanged();
}

const Affine& Node::reckonLocalTransform() const {
    localStale_ = false;

    // The rightmost factor acts first: a point is skewed, then scaled, then rotated. Two equal
    // rotation angles turn the node rigidly; unequal ones shear it.
    local_ = {scale_.x, 0, 0, scale_.y};
    if (rotation_ != Vec2{}) {
        const float aboutX = toRadians(rotation_.x);
        const float aboutY = toRadians(rotation_.y);
        local_ = Affine{std::cos(aboutY), -std::sin(aboutY), std::sin(aboutX), std::cos(aboutX)} * local_;
    }
    if (skew_ != Vec2{}) local_ = local_ * Affine{1, std::tan(toRadians(skew_.y)), std::tan(toRadians(skew_.x)), 1};

    const Vec2 pivot = anchorInPoints();
    // Chooses the translation that lands the pivot on `position_`. With a pivot of (50, 20), a
    // scale of 2 and a position of (300, 200), the origin is (200, 160). If the anchor is ignored
    // it is (250, 180), and at scale 1 it would be the position itself. `local_` must have no
    // translation yet when it is applied here.
    const Vec2 origin = (ignoresAnchor_ ? position_ + pivot : position_) - local_.apply(pivot);
    local_.tx = origin.x;
    local_.ty = origin.y;
    return local_;
}

Affine Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

// The node's own rectangle is not tested; a root answers true.
bool Node::ancestorsContain(Vec2 world) const {
    return !parent_ || (parent_->containsWorldPoint(world) && parent_->ancestorsContain(world));
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity) {
    // Clamped before it is narrowed, or 300 would wrap round to 44 instead of giving 255.
    if (replaced(opacity_, static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)))) drawingChanged();
}

std::string Node::describe() const {
    // A node with timelines answers with its layout's path, which also ends the walk up for the
    // nodes below it.
    if (timelines_) return timelines_->layoutPath();
    const std::string own = name_.empty() ? std::to_string(tag_) : name_;
    return parent_ ? fmt::format("{} > {}", parent_->describe(), own) : own;
}

Node* Node::childAt(int index) const {
    return index >= 0 && index < childCount() ? children_[static_cast<std::size_t>(index)] : nullptr;
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : *found;
}

Node* Node::descendantByTag(int tag) const {
    return findBelow(*this, [tag](const Node& node) { return node.tag_ == tag; });
}

Node* Node::descendantByName(std::string_view name) const {
    return findBelow(*this, [name](const Node& node) { return node.name_ == name; });
}

void Node::addChild(Node* child) {
    if (!child) return;
    // Without cleanup the child keeps its tasks as it changes parents, and `drop` keeps it alive
    // until the new parent holds it.
    child->removeFromParent(Cleanup::No);
    child->parent_ = this;
    child->hasParent_ = true;
    child->heldByParent_ = child;
    insertSorted(child);
    extentChanged();
    // A child unlinked while running does not enter twice. The flags are read again after
    // `onEnter`, which may have changed them.
    if (running_ && !child->running_) {
        child->onEnter();
        if (arrived_ && child->running_ && !child->arrived_) child->onEnterTransitionDidFinish();
    }
    onChildAdded(*child);
}

void Node::addChild(Node* child, int zOrder) {
    if (child) child->setZOrder(zOrder);
    addChild(child);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (child) child->setTag(tag);
    addChild(child, zOrder);
}

// The child exits and is cleaned up while it still has its parent, and is let go last.
void Node::removeChild(Node* child, Cleanup cleanup) {
    if (!child || child->parent_ != this) return;
    if (child->running_) child->onExit();
    if (cleanup == Cleanup::Yes) child->cleanup();
    drop(child);
}

void Node::removeAllChildren(Cleanup cleanup) {
    for (Node* child : childrenSnapshot()) removeChild(child, cleanup);
}

void Node::removeFromParent(Cleanup cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// Skips `onExit` and the cleanup, so a running node stays running and can move to another running
// parent without leaving the stage.
void Node::unlinkFromParent() {
    if (parent_) parent_->drop(this);
}

void Node::drop(Node* child) {
    // Its exit may already have moved it elsewhere.
    if (child->parent_ != this) return;
    std::erase(children_, child);
    // `childrenBehind_` counts the children with a negative z-order, which stand first in
    // `children_`; each change of the list or of a z-order must keep it right.
    if (child->zOrder_ < 0) --childrenBehind_;
    child->parent_ = nullptr;
    child->hasParent_ = false;
    extentChanged();
    // Must come before the hold is released, which may be the last one.
    keepUntilFrameEnd(child);
    child->heldByParent_ = nullptr;
}

void Node::insertSorted(Node* child) {
    if (child->zOrder_ < 0) ++childrenBehind_;
    // Goes after its equals: among z-orders 0, 0 and 1, a new 0 lands at index 2. Setting a node's
    // z-order to the value it has thus moves it past its equals.
    children_.insert(std::ranges::upper_bound(children_, child->zOrder_, {}, &Node::zOrder_), child);
}

void Node::setZOrder(int zOrder) {
    // Read before the overwrite, as the parent's count still reflects the old value.
    const bool wasBehind = zOrder_ < 0;
    zOrder_ = zOrder;
    if (!parent_) return;
    std::erase(parent_->children_, this);
    if (wasBehind) --parent_->childrenBehind_;
    parent_->insertSorted(this);
    parent_->extentChanged();
}

void Node::swapChildren(int first, int second) {
    if (!childAt(first) || !childAt(second)) return;
    // The z-orders trade places along with the nodes, so the list stays sorted and the count of
    // those behind stays right.
    std::swap(childAt(first)->zOrder_, childAt(second)->zOrder_);
    std::iter_swap(children_.begin() + first, children_.begin() + second);
    extentChanged();
}

void Node::onEnter() {
    running_ = true;
    drawingChanged();
    forEachRemainingChild(*this, [this](Node& child) {
        // A child's entry may take this node off the stage, and then the remaining children must
        // not enter.
        if (running_ && !child.running_) child.onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    arrived_ = true;
    forEachRemainingChild(*this, [](Node& child) {
        if (child.running_ && !child.arrived_) child.onEnterTransitionDidFinish();
    });
}

void Node::onExit() {
    running_ = false;
    drawingChanged();
    arrived_ = false;
    forEachRemainingChild(*this, [](Node& child) {
        if (child.running_) child.onExit();
    });
}

void Node::cleanup() {
    // Cancels every task of this node; the next line does the same down the tree.
    cancelTasks([](const Task&) { return true; });
    forEachRemainingChild(*this, [](Node& child) { child.cleanup(); });
}

TimelinePlayer& Node::attachTimelines(std::string layoutPath) {
    // A layout's root may itself be a sub-layout, whose player has already started actions that refer to it.
    if (timelines_) stopAllActions();
    timelines_ = std::make_unique<TimelinePlayer>(*this, std::move(layoutPath));
    return *timelines_;
}

}  // namespace pennant
