/*
 * Feeds touches and wheel notches to a `CarouselWheel` and copies the poses it computes onto the
 * child nodes. `update` steps the wheel, places the pages when it turned or a full placement is
 * due, and reports the start and end of a move. Poses and `pages_` are paired by index, so the
 * list keeps its own order while the children are re-sorted by depth.
 */
#include "widget/QorCoverPageScroll.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "widget/TouchReach.h"

namespace pennant {

namespace {

constexpr float kMinimumDrag = 10;
constexpr float kOrdersPerDepth = 100;

}  // namespace

QorCoverPageScroll::QorCoverPageScroll() {
    setTouchPriority(kScrollTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void QorCoverPageScroll::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
    Start();
}

void QorCoverPageScroll::Start(int frontPage) {
    settings().defaultPage = frontPage;
    Start();
}

void QorCoverPageScroll::Start() {
    // Pages from an earlier start keep their order: as children they have been sorted by depth since.
    std::erase_if(pages_, [this](const Weak<Node>& page) { return !page.get() || page.get()->parent() != this; });
    // Appends only the children not listed yet, so new pages come after the older ones.
    for (Node* child : children()) {
        if (std::ranges::none_of(pages_, [&](const Weak<Node>& page) { return page.get() == child; })) {
            pages_.emplace_back(child);
        }
    }
    wheel_.start(static_cast<int>(pages_.size()));
    placeAll_ = true;
    placePages();
}

Node* QorCoverPageScroll::pageAt(int index) const {
    return index >= 0 && std::cmp_less(index, pages_.size()) ? pages_[index].get() : nullptr;
}

void QorCoverPageScroll::setOpacityCallbackO(Callback<void(Node*, int)> callback) {
    onOpacity_ = std::move(callback);
    placeAll_ = true;
}

void QorCoverPageScroll::update(float dt) {
    const CarouselWheel::Events events = wheel_.step(dt);
    // Placing comes before the callbacks, so that they find the pages where the wheel now stands.
    if (events.turned || placeAll_) placePages();
    if (events.moveStarted) onMoveStarted_();
    if (events.moveEnded) {
        // Cleared before the callback unless a finger is still down.
        dragging_ = dragging_ && touch_;
        onMoveEnded_(FrontCur());
    }
}

void QorCoverPageScroll::placePages() {
    // Cleared before the loop, so a full placement requested by the opacity callback waits for the
    // next update instead of being lost.
    const bool all = std::exchange(placeAll_, false);
    const Vec2 center = size().center() + Vec2{0, settings().moveY};
    int index = 0;
    for (const CarouselPose& pose : wheel_.poses()) {
        Node* page = pageAt(index++);
        const Vec2 place = center + Vec2{pose.position.x, pose.position.y};
        // A page already in place keeps its scale, order and opacity too, unless all are placed.
        // The index has moved on by now, so a page that is gone does not shift the others.
        if (!page || (!all && page->position() == place)) continue;
        page->setPosition(place);
        page->setScale(pose.scale);
        // Scaled before the cut to a whole number: depths 0.25 and 0.75 give orders 25 and 75, not
        // 0 twice.
        page->setZOrder(static_cast<int>(pose.depth * kOrdersPerDepth));
        onOpacity_(page, static_cast<int>(pose.opacity * 255));
    }
}

bool QorCoverPageScroll::onTouchBegan(const Touch& touch) {
    if (touch_ || !containsWorldPoint(touch.location) || !isWithinReach(*this, touch.location)) return false;
    touch_ = touch.id;
    dragging_ = false;
    wheel_.grab();
    return true;
}

bool QorCoverPageScroll::onWheel(const Wheel& wheel) {
    const float notches = wheel.notches.y - wheel.notches.x;
    if (notches == 0 || !containsWorldPoint(wheel.location) || !isWithinReach(*this, wheel.location)) return false;
    // One event requests one page however many notches it carries: y 3 and x 0 request -1.
    requestPage(notches > 0 ? -1 : 1);
    return true;
}

void QorCoverPageScroll::onTouchMoved(const Touch& touch) {
    // Only sideways distance from the start counts, and once reached, moving back does not end the
    // drag.
    if (!dragging_ && std::abs(touch.location.x - touch.start.x) >= kMinimumDrag) {
        dragging_ = true;
        stealTouch(touch);
    }
    if (dragging_) wheel_.drag(touch.delta().x);
}

void QorCoverPageScroll::onTouchEnded(const Touch&) {
    onTouchesLost();
}

void QorCoverPageScroll::onTouchCancelled(const Touch&) {
    onTouchesLost();
}

void QorCoverPageScroll::onTouchesLost() {
    // `dragging_` stays set here, as the move may still run; `update` clears it when the move
    // ends.
    touch_.reset();
    wheel_.release();
}

}  // namespace pennant
