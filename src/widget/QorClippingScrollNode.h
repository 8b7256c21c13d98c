#pragma once

#include <optional>
#include <utility>

#include "base/Callback.h"
#include "stage/Layer.h"
#include "widget/SizeLimit.h"

namespace pennant {

class QorScrollBar;

/// The viewport of a list: it clips its first child and lets the finger or the wheel move it along one axis.
/// Call `reset` after refilling the child.
class QorClippingScrollNode : public Layer {
public:
    QorClippingScrollNode();

    bool horizontal = false;
    float minimumDragLength = 10;
    float animationTime = 0.3f;
    /// Whether a drag takes the touch from the buttons under the finger.
    bool stealTouches = true;
    /// Whether a horizontal list stops hard at its ends.
    bool checkScrollLimit = false;
    SizeLimit sizeLimit;

    Node* getScrollChild() const;
    /// Puts the child back to its start; a list that fits takes no touches.
    void reset();
    /// Makes a new scroll bar for the child's present length.
    void resetScrollBar();
    /// Brings back a list that lies past its bottom end, as it does after rows were removed.
    void setScrollChildBottom();
    /// Moves the child; past an end it springs back.
    void setScrollChildPos(Vec2 position);

    /// With the lock, `reset` puts a horizontal list at its left edge; without, the list keeps its x.
    void setResetPositionLock(bool lock) { resetPositionLock_ = lock; }
    void setScrollBarVisible(bool allowed);
    void setPriority(int priority) { setTouchPriority(priority); }
    /// The id of the touch that drives the list; `std::nullopt` takes it away.
    void setScrollTouch(std::optional<int> id) { touch_ = id; }
    /// Called when the list has been pulled past its bottom end.
    void setEndScrollCallback(Callback<void()> callback) { onEndOfScroll_ = std::move(callback); }

    void onEnter() override;
    void update(float dt) override;
    void visitContent(Renderer& renderer) override;
    bool clipsChildren() const override { return true; }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onTouchesLost() override;
    bool onWheel(const Wheel& wheel) override;

private:
    float along(Vec2 vector) const { return horizontal ? vector.x : vector.y; }
    float along(Size size) const { return horizontal ? size.width : size.height; }
    Vec2 onAxis(float length) const { return horizontal ? Vec2{length, 0} : Vec2{0, length}; }
    bool canScrollAt(Vec2 world) const;
    /// The nearest position at which the child is not past an end.
    Vec2 withinEnds(const Node& child, Vec2 position) const;
    float resistance(const Node& child) const;
    bool stopsAtEnd(Node& child, float step) const;
    void coast(Node& child);
    void finishScroll();
    /// Narrows a list of cards that scrolls to the whole cells of its grid, so that no card is sliced at rest.
    void fitWholeCells(Node& child);
    /// The room that `fitWholeCells` left beside each end of a sideways list, or below a list that grows downwards.
    float endMargin() const;
    /// Whether more of the list lies behind its left or top end, and behind its right or bottom end.
    std::pair<bool, bool> hiddenEnds() const;
    /// Fades the ends behind which more of the list lies, where its cells may stand cut.
    void drawEdgeFades(Renderer& renderer) const;
    /// Points with a chevron to each end behind which more lies, in the margin beside it where there is one; a list
    /// that grows downwards does so only when its cells stand whole.
    void drawEdgeArrows(Renderer& renderer) const;
    void removeScrollBar();
    void showScrollBar();
    void placeScrollBar();

    Weak<QorScrollBar> bar_;
    /// The length along the list that the layout gave, before `fitWholeCells`.
    std::optional<float> laidOutLength_;
    /// Whether `fitWholeCells` narrowed the list, so that its cells stand whole at rest.
    bool wholeCells_ = false;
    Callback<void()> onEndOfScroll_;
    std::optional<int> touch_;
    Vec2 lastPoint_;
    /// Points a frame along the axis.
    float velocity_ = 0;
    float secondsStill_ = 0;
    bool dragging_ = false;
    bool coasting_ = false;
    bool resetPositionLock_ = false;
    bool barAllowed_ = true;
};

}  // namespace pennant
