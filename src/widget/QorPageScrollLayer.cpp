/*
 * Slides a row of pages by moving the layer itself: page n shows when x is `baseX_` minus n page
 * widths. A touch must first travel a threshold; from then on the layer follows the finger, and
 * the release starts a snap through `moveToPage`. `current_` changes when the snap starts, while
 * `sliding_` lasts until it ends. `takeMeasure` has to come before the first resize, because it
 * takes the page size from the layer.
 */
#include "widget/QorPageScrollLayer.h"

#include <algorithm>
#include <cmath>

#include "stage/Actions.h"
#include "widget/TouchReach.h"

namespace pennant {

namespace {

constexpr float kSnapSeconds = 0.3f;
/// How far a drag goes before the layer slides, and before a slide changes the page.
constexpr float kLengthToSlide = 30;
constexpr float kLengthToChangePage = 100;

}  // namespace

QorPageScrollLayer::QorPageScrollLayer() {
    setTouchPriority(kScrollTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void QorPageScrollLayer::onEnter() {
    Layer::onEnter();
    takeMeasure();
    // Adds back the current page's offset, in case the layer was moved meanwhile: at x -500 on
    // page 2 with pages 300 wide, the base is 100.
    baseX_ = position().x + pageSize_.width * static_cast<float>(current_);
    for (Node* child : childrenSnapshot()) addPage(child);
}

// Screens fill a pager before it enters, and the first page replaces the size that the layout gave it.
void QorPageScrollLayer::takeMeasure() {
    if (measured_) return;
    measured_ = true;
    if (pageSize_ == Size{}) pageSize_ = size();
    // Read before the anchor changes, so that the layer stays where it was laid out.
    const Vec2 corner = boundingBox().origin();
    setAnchor({0, 0});
    setPosition(corner);
    baseX_ = corner.x;
}

void QorPageScrollLayer::addPage(Node* page) {
    if (!page) return;
    if (std::ranges::none_of(pages_, [&](const Ref<Node>& listed) { return listed.get() == page; })) {
        pages_.emplace_back(page);
    }
    updatePages();
}

void QorPageScrollLayer::updatePages() {
    takeMeasure();
    for (int index = 0; index < getTotalScreens(); ++index) {
        Node* page = pages_[index].get();
        // Adds the distance from the page's left edge to its position: a centred page 300 wide
        // gets x 450 at index 1, and its edge lies at 300.
        page->setX(pageSize_.width * static_cast<float>(index) + page->position().x - page->boundingBox().x);
        if (!page->parent()) addChild(page);
    }
    setSize({pageSize_.width * static_cast<float>(getTotalScreens()), height()});
    setTouchEnabled(!edgeMoveStop_ || childCount() > 1);
}

void QorPageScrollLayer::removeAll() {
    takeMeasure();
    pages_.clear();
    removeAllChildren();
    current_ = 0;
    touch_.reset();
    sliding_ = false;
    hold(positionForPageWithNumber(0));
}

int QorPageScrollLayer::pageNumberForPosition(Vec2 position) const {
    if (pages_.empty() || pageSize_.width <= 0) return 0;
    // Rounds to the nearest page, and an exact half to the lower one: with base 0 and width 300, x
    // -350 gives page 1 and x -150 gives page 0.
    const float nearest = std::ceil((baseX_ - position.x) / pageSize_.width - 0.5f);
    return static_cast<int>(std::clamp(nearest, 0.f, static_cast<float>(getTotalScreens() - 1)));
}

Vec2 QorPageScrollLayer::positionForPageWithNumber(int page) const {
    return {baseX_ - pageSize_.width * static_cast<float>(page), position().y};
}

void QorPageScrollLayer::hold(Vec2 position) {
    ++placement_;
    setPosition(position);
}

void QorPageScrollLayer::selectPage(int page) {
    if (page < 0 || page >= getTotalScreens()) return;
    current_ = page;
    hold(positionForPageWithNumber(page));
}

void QorPageScrollLayer::moveToPage(int page, int direction) {
    if (page < 0 || page >= getTotalScreens()) return;
    const auto slide = [this, placement = ++placement_, from = position().x, to = positionForPageWithNumber(page).x](
                           Node&, float t) {
        if (placement == placement_) setX(mix(from, to, t));
    };
    runAction(actions::sequence(actions::tween(kSnapSeconds, slide), actions::call([this] {
                                    // A finger that came down during the snap now owns `sliding_`,
                                    // so its drag must not be ended here.
                                    if (!touch_) sliding_ = false;
                                    onMoveEnded_();
                                })));
    // Set before the callback, which can then read the new page from the pager.
    current_ = page;
    onPageChanged_(this, direction);
}

bool QorPageScrollLayer::onTouchBegan(const Touch& touch) {
    if (touch_ || pages_.empty() || !isWithinReach(*this, touch.location, checkParent_)) return false;
    touch_ = touch.id;
    startX_ = touch.location.x;
    sliding_ = false;
    return true;
}

void QorPageScrollLayer::onTouchMoved(const Touch& touch) {
    if (touch_ != touch.id) return;
    const float dragged = touch.location.x - startX_;
    const Vec2 target = positionForPageWithNumber(current_) + Vec2{dragged, 0};
    // The nearest page comes from where the layer is now, the target from the finger. On page 0, a
    // drag of 50 to the right puts the target 50 past the edge, so the layer is held there.
    const int nearest = pageNumberForPosition(position());
    const float over = target.x - positionForPageWithNumber(nearest).x;
    const bool pastEdge = (nearest == 0 && over > 0) || (nearest == getTotalScreens() - 1 && over < 0);

    if (edgeMoveStop_ && pastEdge) {
        if (nearest == current_ || sliding_) hold(positionForPageWithNumber(nearest));
    } else if (sliding_) {
        hold(target);
    } else if (std::abs(dragged) >= kLengthToSlide) {
        sliding_ = true;
        // Counts the drag anew from here, so that the layer does not jump by the distance already
        // travelled.
        startX_ = touch.location.x;
        hold(positionForPageWithNumber(current_));
        stealTouch(touch);
    }
}

void QorPageScrollLayer::onTouchEnded(const Touch& touch) {
    if (touch_ != touch.id) return;
    touch_.reset();
    if (!sliding_) return;

    const float dragged = touch.location.x - startX_;
    // With pages 300 wide, a drag of 80 returns to the current page. One of 120 leaves that page
    // nearest and steps one on by its direction; one of 200 already has the neighbour nearest and
    // goes there.
    if (std::abs(dragged) < kLengthToChangePage) {
        moveToPage(current_);
    } else if (const int nearest = pageNumberForPosition(position()); nearest != current_) {
        moveToPage(nearest);
    } else {
        const int direction = dragged < 0 ? 1 : -1;
        moveToPage(std::max(0, std::min(current_ + direction, getTotalScreens() - 1)), direction);
    }
}

void QorPageScrollLayer::onTouchCancelled(const Touch& touch) {
    if (touch_ == touch.id) onTouchesLost();
}

void QorPageScrollLayer::onTouchesLost() {
    if (!touch_) return;
    touch_.reset();
    selectPage(current_);
}

}  // namespace pennant
