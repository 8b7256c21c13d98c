/*
 * Scrolls the first child by moving it inside the node's clipped bounds. `reset` puts the child at
 * its start, trims a list of cards to whole cells and makes a scroll bar only if the child is
 * longer than the view. `canScrollAt` requires that bar, so a child that changes length needs a
 * new `reset`. A drag sets `velocity_`, a quick release lets `update` coast with it, and
 * `finishScroll` eases the child back between the ends that `withinEnds` defines. The edge fades
 * and arrows are derived from the child's position at each drawing.
 */
#include "widget/QorClippingScrollNode.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "stage/Actions.h"
#include "stage/Renderer.h"
#include "widget/QorGridLayer.h"
#include "widget/QorScrollBar.h"
#include "widget/TouchReach.h"

namespace pennant {

namespace {

constexpr double kStiffness = 1.8;
constexpr float kFriction = 0.95f;
constexpr float kSlowestCoast = 1;
constexpr float kBarInset = 2;
constexpr float kPointsPerNotch = 64;
/// A finger that has rested this long before it lifts does not throw the list.
constexpr float kRestSeconds = 0.15f;
constexpr int kBarOrder = 1000;
/// Lists sit on panels, so their ends fade into the panel's colour.
constexpr Color kFadeColor = Color::hex(0x14243B);
constexpr float kFadeLength = 28;
/// The chevron that points to where more lies: dim, 10 by 20 points, of strokes 3 points thick.
constexpr Color kArrowColor = Color::hex(0x93A5BF);
constexpr Size kArrowSize{10, 20};
constexpr float kArrowStroke = 3;
/// A margin narrower than this has no room for the chevron, which then stands inside the end.
constexpr float kArrowRoom = 12;

}  // namespace

QorClippingScrollNode::QorClippingScrollNode() {
    setIgnoresAnchor(false);
    setTouchPriority(kScrollTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void QorClippingScrollNode::onEnter() {
    Layer::onEnter();
    setIgnoresAnchor(false);
    // The limited size must be in place before `reset` measures the view.
    setSize(sizeLimit.applyTo(size()));
    scheduleUpdate();
    reset();
}

Node* QorClippingScrollNode::getScrollChild() const {
    Node* first = childAt(0);
    // The bar is a child too, so in an empty list it could be taken for the content.
    return first == bar_.get() ? nullptr : first;
}

void QorClippingScrollNode::reset() {
    removeScrollBar();
    Node* child = getScrollChild();
    if (!child) return;
    coasting_ = false;
    child->stopAllActions();
    // This may resize the view, so it comes before the child is placed at the view's top and
    // before the bar is measured.
    fitWholeCells(*child);

    // A list with limited width starts at the top left. A horizontal list with
    // `resetPositionLock_` returns to x = 0 and keeps its y. The last case sets only y, so a
    // horizontal list without the lock keeps its place along x.
    if (sizeLimit.limitsWidth) {
        child->setAnchor({0, 1});
        child->setPosition(0, height());
    } else if (horizontal && resetPositionLock_) {
        child->setAnchor({0, child->anchor().y});
        child->setX(0);
    } else {
        child->setAnchor({child->anchor().x, 1});
        child->setY(height());
    }
    resetScrollBar();
    // Without a bar there is nothing to scroll, and the list leaves touches alone.
    setTouchEnabled(bar_.get() != nullptr);
}

void QorClippingScrollNode::fitWholeCells(Node& child) {
    const auto* grid = dynamic_cast<const QorGridLayer*>(&child);
    if (!grid) return;
    // Sideways lists of cards, and lists that grow downwards by rows of several cards.
    const bool ofCards = horizontal ? grid->growsSideways && !grid->sizeLimit.limitsWidth
                                    : !grid->growsSideways && grid->getCol() > 1 && !grid->sizeLimit.limitsHeight;
    if (!ofCards) return;
    const float laidOut = laidOutLength_.value_or(along(size()));
    // The arrows at the ends stand in the margin that the whole cells leave.
    if (!laidOutLength_) drawingChanged();
    // The first length is remembered, because a later `reset` would otherwise start from the
    // trimmed size and could never return to the full one.
    laidOutLength_ = laidOut;
    const float gap = along(grid->getGap());
    const float pitch = along(grid->getItemSize()) + gap;
    const float inset = 2 * along(grid->getPadding());
    // A row of n cells has n - 1 gaps, so one gap is added before dividing. With a length of 470,
    // items of 90, a gap of 10 and a padding of 5, (470 - 10 + 10) / 100 gives 4 cells, and
    // `whole` is 400 - 10 + 10 = 400.
    const auto cells = std::floor((laidOut - inset + gap) / pitch);
    const float whole = cells * pitch - gap + inset;
    // A list that fits, or a view too short for one cell, goes back to the length it was laid out
    // with.
    const bool wholeCells = along(child.size()) > laidOut && cells >= 1;
    if (std::exchange(wholeCells_, wholeCells) != wholeCells) drawingChanged();
    const float shown = wholeCells_ ? whole : laidOut;
    if (shown == along(size())) return;
    if (horizontal) {
        // The list keeps its centre, so the cells stand between equal margins.
        setX(position().x + (width() - shown) * (0.5f - anchor().x));
        // The size changes after the position, since the shift is worked out from the old width:
        // from 470 to 400 with the anchor at 0, x has moved by 35.
        setSize({shown, height()});
    } else {
        // The list keeps its top, under whatever heads it, and the room left over lies below it.
        setY(position().y + (height() - shown) * (1 - anchor().y));
        // As above, the old height is needed first: from 470 to 400, an anchor of 0 moves y up by
        // 70 and an anchor of 1 leaves it.
        setSize({width(), shown});
    }
}

void QorClippingScrollNode::setScrollChildBottom() {
    Node* child = getScrollChild();
    if (!child) return;
    // The child hangs from its top edge, so with a view of 300 and a child of 800, y = 300 shows
    // the top and y = 800 the bottom. After the child has shrunk, y may lie beyond that and is
    // pulled back.
    const float bottom = std::max(height(), child->height());
    if (child->position().y > bottom) setScrollChildPos({child->position().x, bottom});
}

void QorClippingScrollNode::setScrollChildPos(Vec2 position) {
    Node* child = getScrollChild();
    if (!child) return;
    child->setPosition(position);
    // A position outside the ends is accepted, and then eased back from there.
    finishScroll();
}

// Scroll bar

void QorClippingScrollNode::removeScrollBar() {
    if (auto* bar = bar_.get()) bar->removeFromParent();
    bar_ = nullptr;
}

void QorClippingScrollNode::resetScrollBar() {
    removeScrollBar();
    const Node* child = getScrollChild();
    const float view = along(size());
    if (!child || along(child->size()) <= view) return;

    // The bar takes the share of the view that the view takes of the child: 300 of 900 gives a bar
    // of 100.
    auto* bar = make<QorScrollBar>(std::round(view / along(child->size()) * view), horizontal);
    bar->setPosition(horizontal ? Vec2{0, bar->height() + kBarInset}
                                : Vec2{width() - bar->width() - kBarInset, height()});
    addChild(bar, kBarOrder);
    bar_ = bar;
    bar->setVisible(barAllowed_);
    if (bar->isVisible()) bar->hide();
    placeScrollBar();
}

void QorClippingScrollNode::setScrollBarVisible(bool allowed) {
    barAllowed_ = allowed;
    // Forbidding the bar hides it at once; allowing it shows nothing until the next drag or wheel
    // turn.
    if (!allowed && bar_.get()) bar_.get()->setVisible(false);
}

void QorClippingScrollNode::showScrollBar() {
    if (barAllowed_ && bar_.get()) bar_.get()->show();
}

void QorClippingScrollNode::placeScrollBar() {
    QorScrollBar* bar = bar_.get();
    const Node* child = getScrollChild();
    if (!bar || !bar->isVisible() || !child) return;
    const float hidden = along(child->size()) - along(size());
    // Leaving here also keeps the division below from a zero.
    if (hidden <= 0) return;

    // The distance from the start: x runs from 0 down to -`hidden`, while y runs from the view's
    // height upwards.
    const float passed = horizontal ? -child->position().x : child->position().y - height();
    // With a view of 300, a child of 900 and a bar of 100, a passed distance of 300 out of 600
    // puts the bar at 200 * 300 / 600 = 100. The clamp holds the bar in its track while the list
    // is pulled past an end.
    const float travel = std::ceil((along(size()) - along(bar->size())) * std::clamp(passed, 0.f, hidden) / hidden);
    if (horizontal) {
        bar->setX(travel);
    } else {
        bar->setY(height() - travel);
    }
}

// Input

bool QorClippingScrollNode::canScrollAt(Vec2 world) const {
    // The room that `fitWholeCells` left beside the list still moves it, as the whole of the list did.
    const float margin = endMargin();
    const Rect laidOut =
        horizontal ? Rect{-margin, 0, width() + 2 * margin, height()} : Rect{0, -margin, width(), height() + margin};
    // While a finger is down, both a second finger and the wheel are refused. The bar stands for a
    // child longer than the view.
    return !touch_ && bar_.get() && getScrollChild() && laidOut.contains(toLocal(world)) && isWithinReach(*this, world);
}

bool QorClippingScrollNode::onTouchBegan(const Touch& touch) {
    if (!canScrollAt(touch.location)) return false;
    touch_ = touch.id;
    lastPoint_ = touch.location;
    dragging_ = false;
    coasting_ = false;
    // The finger catches a list that is still easing back; if it lifts without a drag,
    // `finishScroll` starts the return again.
    getScrollChild()->stopAllActions();
    return true;
}

void QorClippingScrollNode::onTouchMoved(const Touch& touch) {
    Node* child = getScrollChild();
    if (touch_ != touch.id || !child) return;

    // Until the drag begins, `lastPoint_` stays where the finger landed, so small moves add up to
    // `minimumDragLength`. It then jumps to the finger, which keeps the list from leaping by that
    // length.
    if (!dragging_ && std::abs(along(touch.location - lastPoint_)) >= minimumDragLength) {
        dragging_ = true;
        lastPoint_ = touch.location;
        showScrollBar();
        if (stealTouches) stealTouch(touch);
    }
    if (dragging_) {
        const float step = along(touch.location - lastPoint_);
        lastPoint_ = touch.location;
        // `update` counts this up, so at release it tells how long the finger has rested.
        secondsStill_ = 0;
        if (stopsAtEnd(*child, step)) return;
        // The last step doubles as the speed of the coast, in points for each call of `coast`.
        velocity_ = step * resistance(*child);
        child->setPosition(child->position() + onAxis(velocity_));
    }
}

void QorClippingScrollNode::onTouchEnded(const Touch& touch) {
    if (touch_ != touch.id) return;
    touch_.reset();
    // A tap, or a drag that has come to rest, settles at once instead of coasting.
    coasting_ = dragging_ && secondsStill_ < kRestSeconds;
    if (!coasting_) finishScroll();
}

void QorClippingScrollNode::onTouchCancelled(const Touch& touch) {
    if (touch_ == touch.id) onTouchesLost();
}

void QorClippingScrollNode::onTouchesLost() {
    // Without a touch there is nothing to end, and a coast under way goes on.
    if (!touch_) return;
    touch_.reset();
    finishScroll();
}

bool QorClippingScrollNode::onWheel(const Wheel& wheel) {
    if (!canScrollAt(wheel.location)) return false;
    Node* child = getScrollChild();
    // An ordinary wheel has one axis, so it moves horizontal lists too.
    const float notches = horizontal ? wheel.notches.y - wheel.notches.x : -wheel.notches.y;
    // In a vertical list, two notches of -1 each give +128 points, towards the bottom.
    const Vec2 wanted = child->position() + onAxis(notches * kPointsPerNotch);
    const Vec2 reached = withinEnds(*child, wanted);
    coasting_ = false;
    child->stopAllActions();
    showScrollBar();
    setScrollChildPos(reached);
    // `finishScroll` sees only the clamped position and reports no end, so the wheel reports it
    // here. In a horizontal list the two y values are equal and nothing is reported.
    if (wanted.y > reached.y) onEndOfScroll_();
    return true;
}

// Motion

Vec2 QorClippingScrollNode::withinEnds(const Node& child, Vec2 position) const {
    // A view of 300 and a child of 800 let x run from -500 to 0. The inner minimum holds a short
    // child at 0 and keeps the bounds in order.
    if (horizontal) return {std::clamp(position.x, std::min(width() - child.width(), 0.f), 0.f), position.y};
    return {position.x, std::clamp(position.y, height(), std::max(height(), child.height()))};
}

// Returns the factor applied to a step: 1 between the ends, less beyond them. A horizontal list
// always divides by 1.8 there. A vertical one also loses the share of its height that it
// overshoots: 75 of 300 gives 0.75 / 1.8, about 0.42, and a full height gives 0.
float QorClippingScrollNode::resistance(const Node& child) const {
    const float overshoot = std::abs(along(child.position() - withinEnds(child, child.position())));
    if (overshoot == 0) return 1;
    const double slack = horizontal ? 1 : std::max(0.0, 1 - static_cast<double>(overshoot) / height());
    return static_cast<float>(slack / kStiffness);
}

// Applies only to horizontal lists with `checkScrollLimit`. When the step would cross an end, it
// puts the child exactly there and returns true, so the caller must not add the step again;
// otherwise the child is untouched.
bool QorClippingScrollNode::stopsAtEnd(Node& child, float step) const {
    if (!checkScrollLimit || !horizontal) return false;
    const Vec2 wanted = child.position() + onAxis(step);
    const Vec2 reached = withinEnds(child, wanted);
    if (reached == wanted) return false;
    child.setPosition(reached);
    return true;
}

void QorClippingScrollNode::update(float dt) {
    secondsStill_ += dt;
    if (Node* child = getScrollChild(); child && coasting_) coast(*child);
    // After the coast, so that the bar matches the child's new position in the same frame.
    placeScrollBar();
}

void QorClippingScrollNode::coast(Node& child) {
    velocity_ *= resistance(child);
    // A speed of zero makes the next line harmless and ends the coast through the test below.
    if (stopsAtEnd(child, velocity_)) velocity_ = 0;
    child.setPosition(child.position() + onAxis(velocity_));
    // Between the ends, a speed of 20 falls below 1 after 59 calls.
    velocity_ *= kFriction;
    if (std::abs(velocity_) <= kSlowestCoast) {
        coasting_ = false;
        finishScroll();
    }
}

// Drags, coasts and wheel turns end here. A child beyond an end eases back to it, and one between
// the ends stays.
void QorClippingScrollNode::finishScroll() {
    Node* child = getScrollChild();
    if (!child) return;
    const Vec2 from = child->position();
    const Vec2 rest = withinEnds(*child, from);
    if (rest != from) child->runAction(actions::eased(Ease::ExponentialOut, actions::moveTo(animationTime, rest)));
    // Only a vertical list pulled up past its bottom meets this; pulled down past the top,
    // `from.y` is the smaller.
    if (from.y > rest.y) onEndOfScroll_();
    if (auto* bar = bar_.get(); bar && bar->isVisible()) bar->hide();
}

void QorClippingScrollNode::visitContent(Renderer& renderer) {
    {
        const Renderer::Scope scope(renderer);
        renderer.clipTo(localBounds());
        Layer::visitContent(renderer);
        // Beside whole cells the chevrons say enough, and a fade would only make the end cards look cut.
        if (!wholeCells_) drawEdgeFades(renderer);
    }
    // Outside the clip, because the arrows may stand in the margin beyond the bounds.
    drawEdgeArrows(renderer);
}

float QorClippingScrollNode::endMargin() const {
    // For a list trimmed from 470 to 400 this is 70: 35 at each side of a horizontal list, or 70
    // below a vertical one. A list that was never trimmed has no margin.
    const float leftOver = laidOutLength_.value_or(along(size())) - along(size());
    return horizontal ? leftOver / 2 : leftOver;
}

// Tells whether content lies beyond the left and right ends, or beyond the top and bottom, in that
// order. More than one point must be hidden, so a tiny remainder does not count.
std::pair<bool, bool> QorClippingScrollNode::hiddenEnds() const {
    const Node* child = getScrollChild();
    if (!child || along(child->size()) <= along(size())) return {false, false};
    if (horizontal) {
        // The child's own anchor is used because `reset` does not set it along x in each case.
        const float left = child->position().x - child->anchor().x * child->width();
        const float right = left + child->width();
        const bool moreLeft = left < -1;
        const bool moreRight = right > width() + 1;
        return {moreLeft, moreRight};
    }
    const float bottom = child->position().y - child->anchor().y * child->height();
    const float top = bottom + child->height();
    // A view of 300 with a child of 800 at its start has its top at 300 and its bottom at -500,
    // which gives false and true.
    return {top > height() + 1, bottom < -1};
}

void QorClippingScrollNode::drawEdgeFades(Renderer& renderer) const {
    if (!horizontal) return;
    const auto [moreLeft, moreRight] = hiddenEnds();
    // From `clearAt` to `solidAt` the list fades into the panel.
    const auto fade = [&](float clearAt, float solidAt) {
        const Rgba clear = Rgba::of(kFadeColor, 0);
        const Rgba solid = Rgba::of(kFadeColor);
        // The quad is built from left to right, so the ends are sorted and the colours swapped to
        // match: `fade(28, 0)` is solid at 0 and clear at 28.
        const bool solidLeft = solidAt < clearAt;
        const float from = std::min(clearAt, solidAt);
        const float to = std::max(clearAt, solidAt);
        const Rgba atFrom = solidLeft ? solid : clear;
        const Rgba atTo = solidLeft ? clear : solid;
        renderer.drawQuad({Corner{{from, 0}, atFrom}, Corner{{to, 0}, atTo}, Corner{{to, height()}, atTo},
                           Corner{{from, height()}, atFrom}},
                          {.blend = kBlendNormal});
    };
    if (moreLeft) fade(kFadeLength, 0);
    if (moreRight) fade(width() - kFadeLength, width());
}

void QorClippingScrollNode::drawEdgeArrows(Renderer& renderer) const {
    // A list of rows shows that it scrolls by the row that it cuts; one of whole cards needs the chevrons.
    if (!horizontal && !wholeCells_) return;
    const auto [moreBefore, moreAfter] = hiddenEnds();
    if (!moreBefore && !moreAfter) return;
    const float margin = endMargin();
    const Rgba color = Rgba::of(kArrowColor);
    const auto stroke = [&](Vec2 from, Vec2 to) {
        const Vec2 along = to - from;
        // A vector across the stroke, half its thickness long, whatever the length of the stroke.
        const Vec2 side = Vec2{-along.y, along.x} * (kArrowStroke / 2 / std::hypot(along.x, along.y));
        renderer.drawQuad({Corner{from - side, color}, Corner{to - side, color}, Corner{to + side, color},
                           Corner{from + side, color}},
                          {.blend = kBlendNormal});
    };
    // A chevron about `centre` that points along `direction`, a vector one point long.
    const auto chevron = [&](Vec2 centre, Vec2 direction) {
        // About (50, 50) and pointing right, the tip is (55, 50) and the strokes run to it from
        // (45, 60) and (45, 40).
        const Vec2 tip = centre + direction * (kArrowSize.width / 2);
        const Vec2 back = centre - direction * (kArrowSize.width / 2);
        const Vec2 across = Vec2{-direction.y, direction.x} * (kArrowSize.height / 2);
        stroke(back + across, tip);
        stroke(tip, back - across);
    };
    // In the margin where there is room for it, else just inside the end.
    const float outside = margin >= kArrowRoom ? -margin / 2 : kArrowSize.width;
    // A margin of 35 gives -17.5, the middle of the margin; a margin of 8 gives 10, inside the
    // list.
    if (horizontal) {
        if (moreBefore) chevron({outside, height() / 2}, {-1, 0});
        if (moreAfter) chevron({width() - outside, height() / 2}, {1, 0});
    } else {
        // The top has no margin; the room left over lies below the list, and both stand there, side by side, so
        // that neither covers a row.
        const float apart = moreBefore && moreAfter ? kArrowSize.height : 0;
        // Both heights are measured from the lower edge, so a negative `outside` lies below the
        // list. Two arrows stand 20 points to either side of the middle; a single one stands in
        // it.
        if (moreBefore) chevron({width() / 2 - apart, outside}, {0, 1});
        if (moreAfter) chevron({width() / 2 + apart, outside}, {0, -1});
    }
}

}  // namespace pennant
