#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Object.h"
#include "base/Prefetch.h"
#include "stage/Geometry.h"

namespace pennant {

class Action;
struct DrawnCopy;
class Renderer;
/// Frees what the renderer kept of a node's drawing; the renderer, which makes such copies, defines it.
struct DrawnCopyDeleter {
    void operator()(DrawnCopy* copy) const;
};
class Task;
class TimelinePlayer;
using ActionPtr = std::shared_ptr<Action>;

/// Whether a removed node also loses its actions and timers.
enum class Cleanup : bool { No, Yes };

/// A viewpoint that circles a node's anchor point; angles in degrees. At the defaults the node looks as usual.
struct OrbitCamera {
    float radius = 1;
    /// How far the viewpoint has swung away from straight ahead.
    float angleZ = 0;
    /// The direction of that swing: 0 is to the right, 90 upwards.
    float angleX = 0;

    bool operator==(const OrbitCamera&) const = default;
};

/// One element of the scene graph. Make it with `make<Node>()`; its parent keeps it alive.
class alignas(kCacheLine) Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    // Placement

    /// Where the anchor point lies in the parent's space.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    void setX(float x) { setPosition(x, position_.y); }
    void setY(float y) { setPosition(position_.x, y); }
    /// The pivot, as a fraction of the size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    Vec2 anchorInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    /// When set, the position is that of the bottom left corner and the anchor is only the pivot.
    bool ignoresAnchor() const { return ignoresAnchor_; }
    void setIgnoresAnchor(bool ignores);
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    virtual void setSize(Size size);
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale);
    void setScale(float scale) { setScale(Vec2{scale, scale}); }
    void setScaleX(float x) { setScale(Vec2{x, scale_.y}); }
    void setScaleY(float y) { setScale(Vec2{scale_.x, y}); }
    /// Degrees, clockwise. The two axes may turn by different angles.
    float rotation() const { return rotation_.x; }
    Vec2 rotationXY() const { return rotation_; }
    void setRotation(float degrees) { setRotationXY({degrees, degrees}); }
    void setRotationXY(Vec2 degrees);
    Vec2 skew() const { return skew_; }
    void setSkew(Vec2 degrees);
    const OrbitCamera& camera() const { return camera_; }
    void setCamera(const OrbitCamera& camera);

    // Spaces

    /// From this node's space to its parent's; cached.
    const Affine& localTransform() const { return localStale_ ? reckonLocalTransform() : local_; }
    /// From this node's space to the screen's.
    Affine worldTransform() const;
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
    Vec2 worldPosition() const { return parent_ ? parent_->toWorld(position_) : position_; }
    /// The node's rectangle in its own space, in its parent's and on the screen.
    Rect localBounds() const { return Rect::of({}, size_); }
    Rect boundingBox() const { return localTransform().apply(localBounds()); }
    Rect worldBounds() const { return worldTransform().apply(localBounds()); }
    bool containsWorldPoint(Vec2 world) const { return localBounds().contains(toLocal(world)); }
    /// Whether the point lies inside every ancestor's rectangle.
    bool ancestorsContain(Vec2 world) const;

    // Look

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible);
    /// Visible, and so is every ancestor.
    bool isShown() const;
    /// Tints this node alone.
    Color color() const { return color_; }
    virtual void setColor(Color color);
    /// 0..255; it multiplies down the tree.
    int opacity() const { return opacity_; }
    virtual void setOpacity(int opacity);

    // Identity

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// The member name that the layout gave the node, if any.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// For fault reports: the layout that the node came from and the tags that lead to it.
    std::string describe() const;

    // Tree

    Node* parent() const { return parent_; }
    /// Ordered by z, then by arrival. Adding or removing invalidates it: loop over `childrenSnapshot()` for that.
    std::span<Node* const> children() const { return children_; }
    std::vector<Node*> childrenSnapshot() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Null when out of range.
    Node* childAt(int index) const;
    /// The first child with the tag, or null.
    Node* childByTag(int tag) const;
    /// The first match of a depth-first search below this node, or null.
    Node* descendantByTag(int tag) const;
    Node* descendantByName(std::string_view name) const;
    template <class T>
    std::vector<T*> childrenOfType() const {
        std::vector<T*> found;
        for (Node* child : children_) {
            if (auto* match = dynamic_cast<T*>(child)) found.push_back(match);
        }
        return found;
    }
    template <class T>
    T* firstChildOfType() const {
        for (Node* child : children_) {
            if (auto* match = dynamic_cast<T*>(child)) return match;
        }
        return nullptr;
    }

    /// Adds the child, taking it from any parent it has. Under a running node it enters at once. Ignores null.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    /// A removed node lives at least to the end of the frame.
    void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes);
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes);
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);
    /// Leaves the parent but not the stage: actions, timers and touches go on, and the next parent does not re-enter
    /// it.
    void unlinkFromParent();
    int zOrder() const { return zOrder_; }
    /// Also makes the node the newest of that order. Children with a negative order draw behind their parent.
    void setZOrder(int zOrder);
    /// Exchanges the places (and z orders) of two children.
    void swapChildren(int first, int second);

    // Life on the stage. Overrides call the base, which does the same to the children.

    bool isRunning() const { return running_; }
    virtual void onEnter();
    /// Follows `onEnter`, once the whole scene has entered.
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    /// Stops the actions and timers of this node and all below it.
    virtual void cleanup();

    // Timers. They pause while the node is off stage and die with it. A key replaces the timer that has the same key.

    /// Calls once, `seconds` from now.
    void after(float seconds, std::function<void()> call, std::string key = {});
    /// Calls once, on the next frame.
    void atNextFrame(std::function<void()> call, std::string key = {});
    void every(float seconds, std::function<void()> call, std::string key = {});
    /// Calls `times` times: first after `delay`, then every `interval`.
    void repeat(int times, float delay, float interval, std::function<void()> call, std::string key = {});
    void everyFrame(std::function<void(float dt)> call, std::string key = {});
    bool hasTimer(std::string_view key) const;
    void cancelTimer(std::string_view key);
    /// Cancels every timer and the per-frame `update`.
    void cancelAllTimers();
    /// Has `update` called every frame; lower priorities go first.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    // Actions (stage/Actions.h). They pause and die like timers.

    void runAction(ActionPtr action, int tag = kNoTag);
    void stopAction(int tag);
    void stopAllActions();
    int runningActionCount() const;

    /// The player of a layout's or sub-layout's root; null on other nodes.
    TimelinePlayer* timelines() const { return timelines_.get(); }
    /// Makes this node the root of the layout at `layoutPath` and gives it a fresh player.
    TimelinePlayer& attachTimelines(std::string layoutPath);

    // Drawing

    /// If the node is visible and no other node draws it, moves the renderer from the parent's space into the node's
    /// and calls `visitContent`.
    void visit(Renderer& renderer) {
        if (!handedOver_) return visitHere(renderer);
        visitHandedOver(renderer);
    }
    /// Draws the node itself, in its own space.
    virtual void draw(Renderer& /*renderer*/) {}
    /// Whether nothing of the children shows outside the node's rectangle.
    virtual bool clipsChildren() const { return false; }
    /// Hands the node's drawing to `drawer` for as long as that is on the stage: `visit` then passes the node over,
    /// and the drawer draws it with `visitElsewhere`. The node keeps its parent, its touches and its actions. Null
    /// gives the drawing back.
    void setDrawnBy(Node* drawer);
    Node* drawnBy() const { return drawnBy_.get(); }
    /// Visits the node as `visit` would where it stands, from the renderer's current space as though it were the
    /// parent's. What draws it so is drawn afresh each frame: the node's changes do not reach the drawer.
    void visitElsewhere(Renderer& renderer);

    /// What `draw` may touch, in the node's space: nothing for a plain node, `kEverywhere` when it cannot be told.
    /// A type that draws overrides it, and calls `drawnBoundsChanged` when it changes but the size does not.
    virtual Rect drawnBounds() const { return {}; }
    /// All that the node and those below it may draw, shown or not, in the node's space. What lies wholly outside
    /// the screen or the clip is not visited.
    const Rect& extent() const { return extentStale_ ? reckonExtent() : extent_; }

    /// Tells the renderer that what the node draws may differ from what it drew before, so that a copy of its
    /// ancestors' drawing kept from an earlier frame is not drawn again. The placement, look and tree setters above
    /// call it; a type that draws calls it whenever a change of its own changes what `draw` draws, and from `draw`
    /// itself when the same call would draw otherwise next frame.
    void drawingChanged();
    /// Tells the renderer that what any node draws may differ, as when images or glyphs have moved.
    static void drawingChangedEverywhere();
    /// The renderer's clock: it moves on as a record starts and as it ends, so that what changed while a copy was
    /// recorded is told from what changed before.
    static std::uint64_t drawingTime();
    static void advanceDrawingTime();
    /// When `drawingChangedEverywhere` was last called.
    static std::uint64_t drawingChangedEverywhereAt();
    /// When the node or one below it last changed what it draws.
    std::uint64_t drawingChangedAt() const { return drawingChangedAt_; }
    /// A copy of what the node's visit drew, kept by the renderer; null until it keeps one.
    std::unique_ptr<DrawnCopy, DrawnCopyDeleter>& drawnCopy() { return drawnCopy_; }
    /// Called by the renderer when it has kept a copy of the node's visit, or let it go.
    void noteCopyKept(bool kept) { keepsCopy_ = kept; }
    /// Asks ahead for the lines that marking a change reads of the node, as `drawingChanged` and a change of its
    /// extent read them of it and of each ancestor that they climb to.
    void fetchMarkingAhead() const {
        fetchLines(this, 0, 1);
        fetchLines(&parent_, 0, 1);
        fetchLines(&drawingChangedAt_, 0, 1);
    }

protected:
    /// Draws the node and visits its children, in its own space. Override it to wrap them in a clip.
    virtual void visitContent(Renderer& renderer);
    /// Called when a child has been added (and has entered, under a running node).
    virtual void onChildAdded(Node& /*child*/) {}
    void drawnBoundsChanged() { extentChanged(); }

private:
    /// From this many children on, a node keeps their extents at hand, so that a long list is culled without
    /// touching each item.
    static constexpr std::size_t kManyChildren = 16;

    void insertSorted(Node* child);
    void transformChanged();
    /// Marks the extent of this node and its ancestors for reckoning again.
    void extentChanged();
    /// The extent in the parent's space.
    const Rect& extentInParent() const { return extentInParentStale_ ? reckonExtentInParent() : extentInParent_; }
    // What the three above reckon when something has changed since they were last asked.
    const Affine& reckonLocalTransform() const;
    const Rect& reckonExtent() const;
    const Rect& reckonExtentInParent() const;
    void drop(Node* child);
    /// What `visit` does: from a copy of what the visit drew before, where the renderer still has one that holds.
    void visitHere(Renderer& renderer);
    /// The visit itself, once the node is known to show.
    void visitInSight(Renderer& renderer, bool showsWhole);
    void visitHandedOver(Renderer& renderer);
    /// Asks for the memory of the tree below the node ahead of its visit, a level at a time: the nodes of a level are
    /// asked for together, and their lists of children read once they have arrived, so that a visit that starts where
    /// the caches hold none of the tree waits for memory about once a level, not once a node. What is hidden, and the
    /// children of a long list, most of which lie out of sight, are left to the visit.
    void fetchTreeAhead() const;
    void startTask(std::shared_ptr<Task> task);
    void cancelTasks(const std::function<bool(const Task&)>& matches);

    // What a frame's visit reads comes first, side by side in the node's first two lines of memory (a node starts a
    // line), so that a visit touches as few lines as it can; what draws reads the third; the rest is rarely read.
    bool visible_ = true;
    mutable bool localStale_ = true;
    /// Either is set again whenever something changes that it depends on; a stale extent has stale ancestors.
    mutable bool extentStale_ = true;
    mutable bool extentInParentStale_ = true;
    std::uint8_t opacity_ = 255;
    // Seldom changed, so kept as bits to leave the rest room in the first two lines.
    /// Whether the camera has swung the viewpoint, so that the node is seen in perspective.
    bool inPerspective_ : 1 = false;
    /// Whether another node has been given the drawing, so that a visit need not look at the drawer.
    bool handedOver_ : 1 = false;
    /// Whether `parent_`, which lies on a later line, is set; whatever sets or clears the one does the other.
    bool hasParent_ : 1 = false;
    /// Whether the node itself drew anything when the extent was last reckoned, so that the memory its drawing reads is
    /// only asked for ahead where it will be read.
    mutable bool drawsItself_ : 1 = false;
    /// Whether the renderer kept a copy of the node's last visit and nothing below it has changed since, so that the
    /// tree's memory below it is not asked for ahead: the copy draws in place of the visit, if it still holds.
    bool keepsCopy_ : 1 = false;
    /// How many of the children have a negative order, so that a visit can draw the node before it reads any child.
    std::uint32_t childrenBehind_ = 0;
    mutable Affine local_;
    mutable Rect extentInParent_;
    mutable Rect extent_;
    std::vector<Node*> children_;
    /// The children's extents in this node's space, side by side, once there are enough children to be worth it;
    /// fresh with the extent.
    mutable std::vector<Rect> childExtents_;

    Node* parent_ = nullptr;
    Color color_;
    Size size_;

    bool ignoresAnchor_ = false;
    bool running_ = false;
    bool arrived_ = false;
    int zOrder_ = 0;
    OrbitCamera camera_;
    Weak<Node> drawnBy_;
    /// Holds the node for as long as it has a parent.
    Ref<Node> heldByParent_;
    int tag_ = kNoTag;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Vec2 rotation_;
    Vec2 skew_;

    std::string name_;
    std::vector<std::shared_ptr<Task>> tasks_;
    std::unique_ptr<TimelinePlayer> timelines_;
    std::uint64_t drawingChangedAt_ = 0;
    std::unique_ptr<DrawnCopy, DrawnCopyDeleter> drawnCopy_;
};

/// Asks for the lines of a node that a frame reads first, its visit among them, ahead of their use; every node starts a
/// line. A null node asks for nothing that matters.
inline void fetchNodeAhead(const Node* node) {
    constexpr std::size_t kFirstLines = 2;
    fetchLines(node, 0, kFirstLines);
}

}  // namespace pennant
