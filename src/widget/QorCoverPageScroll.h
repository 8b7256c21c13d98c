#pragma once

#include <optional>
#include <vector>

#include "base/Callback.h"
#include "stage/Layer.h"
#include "widget/CarouselWheel.h"

namespace pennant {

/// A carousel: its children stand on a circle, the front one largest. Call `Start` after replacing them.
/// The children are re-ordered by depth, so find a page with `pageAt` or by tag, never by position.
class QorCoverPageScroll : public Layer {
public:
    QorCoverPageScroll();

    CarouselSettings& settings() { return wheel_.settings; }
    /// Takes the children as pages and turns the default page to the front.
    void Start();
    /// The same with another default page.
    void Start(int frontPage);
    /// Turns one page to the left (-1) or right (1).
    void requestPage(int direction) { wheel_.requestPage(direction); }
    void setPriority(int priority) { setTouchPriority(priority); }

    int currentIndex() const { return wheel_.current(); }
    /// The page nearest the front, also during a move.
    int FrontCur() const { return wheel_.front(); }
    /// Null when out of range.
    Node* pageAt(int index) const;
    /// Whether the pages are off their resting places.
    bool isMoving() const { return wheel_.isMoving(); }
    /// True from the start of a drag until the move that it caused has been reported over.
    bool isDragging() const { return dragging_; }

    void setStartMoveCallback(Callback<void()> callback) { onMoveStarted_ = std::move(callback); }
    /// Called with the front page when a move has come to rest.
    void setCallback(Callback<void(int page)> callback) { onMoveEnded_ = std::move(callback); }
    /// Called with a page's opacity, 0..255, whenever the page moves. The carousel dims nothing itself.
    void setOpacityCallbackO(Callback<void(Node* page, int opacity)> callback);

    void onEnter() override;
    void update(float dt) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    /// A notch of the wheel turns the carousel by a page, towards the earlier pages when turned away from the user.
    bool onWheel(const Wheel& wheel) override;
    void onTouchesLost() override;

private:
    void placePages();

    CarouselWheel wheel_;
    std::vector<Weak<Node>> pages_;
    Callback<void()> onMoveStarted_;
    Callback<void(int)> onMoveEnded_;
    Callback<void(Node*, int)> onOpacity_;
    std::optional<int> touch_;
    bool dragging_ = false;
    bool placeAll_ = true;
};

}  // namespace pennant
