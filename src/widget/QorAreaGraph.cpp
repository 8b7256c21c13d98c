/*
 * Turns a list of values into points spaced evenly along x, then draws them as a filled area, a
 * line and dots. `SetDefaultData` only stores the values; `Start` calls `Reset`, which computes
 * the points and sets the growth back to zero. From then on `update` advances `revealDistance_`,
 * and `draw` asks `visibleCurve` for the part that it uncovers. Touches are matched to the same
 * points and reported through a callback.
 */
#include "widget/QorAreaGraph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "stage/Renderer.h"
#include "widget/TouchReach.h"
#include "widget/ZMath.h"

namespace pennant {

namespace {

/// A line whose edges fade out.
void drawBand(Renderer& renderer, Vec2 from, Vec2 to, float width, Rgba color) {
    zbvec direction{to.x - from.x, to.y - from.y, 0};
    direction.make_unit();
    const Vec2 side = Vec2{-direction.y, direction.x} * (width / 2);
    const Rgba clear{color.r, color.g, color.b, 0};
    // Three pairs of corners across the line: clear, solid, clear. The colour fades from the
    // middle to both edges, half of `width` away.
    const std::array<Corner, 6> strip{{{to + side, clear, {}},
                                       {from + side, clear, {}},
                                       {to, color, {}},
                                       {from, color, {}},
                                       {to - side, clear, {}},
                                       {from - side, clear, {}}}};
    renderer.drawTriangleStrip(strip);
}

}  // namespace

QorAreaGraph::QorAreaGraph() {
    setAnchor({0.5f, 0.5f});
    setTouchMode(TouchMode::Observing);
    setTouchPriority(kScrollTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void QorAreaGraph::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
}

void QorAreaGraph::SetDefaultData(float maximum, float minimum, std::vector<float> values) {
    maximum_ = maximum;
    minimum_ = minimum;
    values_ = std::move(values);
}

void QorAreaGraph::Start() {
    // A graph without data starts with a single zero, so there is a point to draw.
    if (values_.empty()) values_.push_back(0);
    Reset();
    started_ = true;
}

void QorAreaGraph::Reset() {
    const float range = maximum_ - minimum_;
    // With a height of 200, margins of 20 above and 30 below and values from 0 to 100, the scale
    // is 1.5, and the value 40 lies at 30 + 60 = 90. Equal limits give a scale of 0, which puts
    // the points at the lower margin instead of dividing by zero.
    const float scale = range == 0 ? 0 : static_cast<float>(graphHeight - marginUp - marginDown) / range;
    const int count = std::min(pointLimit, static_cast<int>(values_.size()));
    points_.clear();
    for (int i = 0; i < count; ++i) {
        points_.push_back(
            {static_cast<float>(i * pointDistance), static_cast<float>(marginDown) + (values_[i] - minimum_) * scale});
    }
    revealDistance_ = 0;
    selected_ = count - 1;
    drawingChanged();
}

// Eases the growth with a quarter of a sine wave, fast at first and slow at the end: half the
// distance already shows about 71% of the width. The first test also catches a width of zero
// before the division.
float QorAreaGraph::revealedWidth() const {
    if (revealDistance_ >= fullWidth()) return fullWidth();
    return std::sin(revealDistance_ / fullWidth() * std::numbers::pi_v<float> / 2) * fullWidth();
}

// Counts the points at or left of the revealed width by binary search, which relies on x never
// decreasing. Points at 0, 50 and 100 with a width of 60 give 2.
int QorAreaGraph::revealedCount() const {
    return static_cast<int>(std::ranges::upper_bound(points_, revealedWidth(), {}, &Vec2::x) - points_.begin());
}

void QorAreaGraph::update(float dt) {
    // A graph of one point has no width, so it counts as grown at once and `onDrawing_` is not
    // called for it.
    if (revealDistance_ >= fullWidth()) return;
    const float revealed = std::exchange(revealDistance_, std::clamp(revealDistance_ + speed * dt, 0.f, fullWidth()));
    if (revealDistance_ != revealed) drawingChanged();
    onDrawing_(revealedCount(), revealDistance_, 0);
}

std::vector<Vec2> QorAreaGraph::visibleCurve() const {
    const int count = revealedCount();
    // Past this test the last point is still hidden, so `points_[count]` below exists.
    if (count == 0 || revealedWidth() >= fullWidth()) return points_;
    std::vector<Vec2> curve(points_.begin(), points_.begin() + count);
    const Vec2 last = curve.back();
    // With a width of 60 between points at 50 and 100, the curve ends a fifth of the way along
    // that segment.
    curve.push_back(mix(last, points_[count], (revealedWidth() - last.x) / (points_[count].x - last.x)));
    return curve;
}

void QorAreaGraph::draw(Renderer& renderer) {
    if (!started_) return;
    const std::vector<Vec2> curve = visibleCurve();
    const Rgba fill = Rgba::of(backColor, toChannel(backAlpha * 255));
    std::vector<Corner> area;
    // Pairs of a curve point and its foot on the lower margin form one strip, so the order of the
    // two matters.
    for (const Vec2 point : curve) {
        area.push_back({point, fill, {}});
        area.push_back({{point.x, static_cast<float>(marginDown)}, fill, {}});
    }
    renderer.drawTriangleStrip(area);
    for (std::size_t i = 1; i < curve.size(); ++i) {
        drawBand(renderer, curve[i - 1], curve[i], lineWidth, Rgba::of(lineColor, toChannel(lineAlpha * 255)));
    }
    for (const Vec2 point : curve) {
        renderer.fillCircle(point, pointSize, Rgba::of(pointColor, toChannel(pointAlpha * 255)), pointSegments);
    }
}

bool QorAreaGraph::onTouchBegan(const Touch& touch) {
    // One touch is followed at a time; a second is refused until the first ends or is lost.
    if (touch_) return false;
    touch_ = touch.id;
    // A finger always slips a little, but a mouse click does not.
    onTouchMoved(touch);
    return true;
}

void QorAreaGraph::onTouchMoved(const Touch& touch) {
    if (touch_ != touch.id || pointDistance <= 0 || !isWithinReach(*this, touch.location)) return;
    const Vec2 at = toLocal(touch.location);
    const auto reach = static_cast<float>(pointDistance);
    // Touches up to one `pointDistance` outside the graph still count.
    if (at.x <= -reach || at.x >= fullWidth() + reach) return;
    if (at.y <= -reach || at.y >= static_cast<float>(graphHeight) + reach) return;
    // Adding half a step rounds to the nearest point: with a distance of 50, x = 80 gives 2 and x
    // = 74 gives 1. Left of the graph the sum stays above -0.5 steps and truncates to 0; far
    // enough right it gives one index too many, which the next test drops.
    selected_ = static_cast<int>((at.x + reach / 2) / reach);
    if (std::cmp_less(selected_, points_.size())) onClickPoint_(selected_, points_[selected_].x, points_[selected_].y);
}

void QorAreaGraph::onTouchEnded(const Touch& touch) {
    if (touch_ == touch.id) touch_.reset();
}

}  // namespace pennant
