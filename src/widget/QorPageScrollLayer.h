#pragma once

#include <optional>
#include <vector>

#include "base/Callback.h"
#include "stage/Layer.h"

namespace pennant {

/// Pages side by side, dragged by the finger and snapped to a page. The layer itself moves, so put it in a
/// `QorClippingNode`: that hides the other pages and bounds the area in which a drag can start.
class QorPageScrollLayer : public Layer {
public:
    QorPageScrollLayer();

    /// Appends a page; its left edge is set, whatever its anchor, and its y is kept.
    void addPage(Node* page);
    void updatePages();
    void removeAll();
    /// Slides to a page and reports it; a page that does not exist is ignored.
    void moveToPage(int page, int direction = 0);
    /// Shows a page at once, without a callback.
    void selectPage(int page);

    int getCurrentScreen() const { return current_; }
    int getTotalScreens() const { return static_cast<int>(pages_.size()); }
    Node* getCurrentChild() const { return childAt(current_); }
    /// False from the start of a slide until its snap ends.
    bool isStateIdle() const { return !sliding_; }
    /// The page nearest to a position of this layer, and the position at which a page shows.
    int pageNumberForPosition(Vec2 position) const;
    Vec2 positionForPageWithNumber(int page) const;

    /// Called when a slide to a page starts. `direction` is +1 or -1 for a swipe towards the next or previous
    /// page, also when there is no such page, and 0 otherwise.
    void setPageChangedCallback(Callback<void(QorPageScrollLayer* pager, int direction)> callback) {
        onPageChanged_ = std::move(callback);
    }
    void setMoveEndedCallback(Callback<void()> callback) { onMoveEnded_ = std::move(callback); }

    /// Refuses touches outside any ancestor.
    void setCheckParent(bool check) { checkParent_ = check; }
    /// Whether a drag past the first or last page does nothing; on at first.
    void setEdgeMoveStop(bool stop) { edgeMoveStop_ = stop; }

    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onTouchesLost() override;

private:
    void takeMeasure();
    void hold(Vec2 position);

    std::vector<Ref<Node>> pages_;
    Callback<void(QorPageScrollLayer*, int)> onPageChanged_;
    Callback<void()> onMoveEnded_;
    std::optional<int> touch_;
    Size pageSize_;
    float baseX_ = 0;
    float startX_ = 0;
    int current_ = 0;
    /// Counts placements, so that a slide that was overtaken stops moving the layer but still reports its end.
    int placement_ = 0;
    bool measured_ = false;
    bool sliding_ = false;
    bool checkParent_ = false;
    bool edgeMoveStop_ = true;
};

}  // namespace pennant
