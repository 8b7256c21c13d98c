/*
 * Draws one bar for each value around a centre line and, when it scrolls, snaps to whole bars and
 * reports the bar at the edge. `SetDefaultData` fixes the colours and the total width, and `Start`
 * must follow it, because `Reset` works out the home offset and the labels from them. A scroll
 * moves the node and records the distance in `offset_`, in the graph's own points; `window` turns
 * that into the visible part for clipping and touches. `update` does the snapping while no finger
 * is down.
 */
#include "widget/QorBarGraph.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "stage/Label.h"
#include "stage/Renderer.h"
#include "widget/TouchReach.h"

namespace pennant {

namespace {

constexpr float kLabelSize = 15;
constexpr float kLabelDistance = 20;

}  // namespace

QorBarGraph::QorBarGraph() {
    setAnchor({0.5f, 0.5f});
    setTouchPriority(kScrollTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void QorBarGraph::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
}

void QorBarGraph::SetDefaultData(int maximum, int minimum, std::vector<int> values) {
    maximum_ = maximum;
    minimum_ = minimum;
    values_ = std::move(values);
    // The bar colour is read here, so `barColor` and `barAlpha` take effect only if they are set
    // before this call. The same holds for the designed width and count below: 300 points for 10
    // bars become 450 for 15 values.
    colors_.assign(values_.size(), defaultBarColor());
    totalWidth_ =
        static_cast<float>(designedBarCount > 0 ? designedWidth * barCount() / designedBarCount : designedWidth);
    drawingChanged();
}

void QorBarGraph::Start() {
    Reset();
    if (!std::exchange(started_, true)) drawingChanged();
}

void QorBarGraph::Reset() {
    scrollTo(homeOffset());
    // Forgetting the edge bar lets the next `update` report it anew. An `edge_` of -1 is ignored
    // by `SetBarColor`.
    SetBarColor(std::exchange(edge_, -1), defaultBarColor());
    // Only the plain labels are held in `valueLabels_`; nodes that a label function adds are not
    // removed here.
    for (const Ref<Node>& label : std::exchange(valueLabels_, {})) label->removeFromParent();
    if (labelBars_) {
        labelBars_(this);
    } else {
        addValueLabels();
    }
}

void QorBarGraph::addValueLabels() {
    for (int i = 0; i < barCount(); ++i) {
        auto* label = make<Label>(std::to_string(values_[i]), "Helvetica", kLabelSize);
        // The label stands on the other side of the centre line from its bar: below it for a
        // positive value, above it otherwise.
        label->setPosition(pitch() * static_cast<float>(i) + barWidth() / 2,
                           static_cast<float>(centerHeight) + (values_[i] > 0 ? -kLabelDistance : kLabelDistance));
        addChild(label);
        valueLabels_.emplace_back(label);
    }
}

void QorBarGraph::SetBarColor(int index, Rgba color) {
    // The range is tested before the exchange, which would otherwise index outside `colors_`.
    if (index >= 0 && index < barCount() && std::exchange(colors_[index], color) != color) drawingChanged();
}

float QorBarGraph::barWidth() const {
    if (values_.empty()) return 0;
    // Gaps lie only between bars: 300 points, 10 bars and a gap of 5 leave (300 - 45) / 10 = 25.5
    // for each.
    return (totalWidth_ - static_cast<float>(gap * (barCount() - 1))) / static_cast<float>(barCount());
}

// Each side of the centre line has its own scale. With a height of 200, the centre at 80, a
// maximum of 60 and a minimum of -40, the value 30 gives 30 * 120 / 60 = 60, and -20 gives -20 *
// 80 / 40 = -40. A side whose limit is not beyond zero gives length 0.
float QorBarGraph::barLength(int index) const {
    const int value = values_[index];
    const auto room = static_cast<float>(value > 0 ? graphHeight - centerHeight : centerHeight);
    const float extreme = value > 0 ? static_cast<float>(maximum_) : -static_cast<float>(minimum_);
    return extreme > 0 ? static_cast<float>(value) * room / extreme : 0;
}

Vec2 QorBarGraph::GetBarPosition(int index) const {
    if (index < 0 || index >= barCount()) return {-1, -1};
    const float length = barLength(index);
    // The inset pulls the end back towards the centre line on either side: with an inset of 4, 60
    // becomes 56 and -40 becomes -36.
    const float end = length == 0 ? 0 : length - std::copysign(inset, length);
    return {pitch() * static_cast<float>(index) + inset, static_cast<float>(centerHeight) + end};
}

// Scrolling moves the node itself, labels and all; the window moves the other way within it.
void QorBarGraph::scrollTo(float offset) {
    // The offset is in the graph's own points but the position is in the parent's, hence the
    // scale: 10 points of offset at scale 2 move the node 20 to the left.
    setX(position().x - (offset - offset_) * scale().x);
    // The window that it clips to moves with it.
    if (std::exchange(offset_, offset) != offset) drawingChanged();
}

Rect QorBarGraph::window() const {
    return {offset_, 0, scrolls ? static_cast<float>(scrollWidth) : totalWidth_, static_cast<float>(graphHeight)};
}

bool QorBarGraph::onTouchBegan(const Touch& touch) {
    if (touching_ || !window().contains(toLocal(touch.location)) || !isWithinReach(*this, touch.location)) return false;
    touching_ = true;
    return true;
}

void QorBarGraph::onTouchMoved(const Touch& touch) {
    // A drag may pass either end; the clamp in `update` brings the graph back once the finger is
    // gone.
    if (scrolls && started_) scrollTo(offset_ - (toLocal(touch.location) - toLocal(touch.previous)).x);
}

void QorBarGraph::onTouchesLost() {
    touching_ = false;
}

// Every frame without a finger on it, the graph snaps to the nearest whole bar. The bar at the edge is the one that
// the whole part of the distance counts, so a graph let go past the middle of a bar names the bar it passed first,
// and in the next frame the one it snapped to.
void QorBarGraph::update(float) {
    if (!scrolls || !started_ || touching_ || values_.empty() || pitch() <= 0) return;
    // Counted from home in both alignments, so the steps below need only one direction.
    const float fromHome = alignsRight ? homeOffset() - offset_ : offset_;
    const float bars = (fromHome + static_cast<float>(gap)) / pitch();
    // With a pitch of 30, a gap of 10 and an offset of 40, `bars` is 50 / 30 = 1.67: the graph
    // snaps to bar 2 at offset 60, while `passed` is still 1. In the next frame `bars` is 2.33 and
    // both are 2.
    const int snapped = std::clamp(static_cast<int>(bars + 0.5f), 0, barCount() - 1);
    scrollTo(homeOffset() + pitch() * static_cast<float>(alignsRight ? -snapped : snapped));

    const int passed = static_cast<int>(bars);
    // A right-aligned graph counts back from its last bar: of 10 bars with 2 passed, the edge is
    // bar 7.
    const int edge = alignsRight ? barCount() - 1 - passed : passed;
    if (edge < 0 || edge >= barCount() || edge == edge_) return;
    const int old = std::exchange(edge_, edge);
    if (edgeChange_) {
        edgeChange_(old, edge_, this);
    } else {
        SetBarColor(old, defaultBarColor());
        SetBarColor(edge_, Rgba::of(kWhite));
    }
    onEdgeChanged_(edge_);
}

void QorBarGraph::visitContent(Renderer& renderer) {
    const Renderer::Scope scope(renderer);
    // The clip has to be set before the bars and labels are drawn.
    if (scrolls) renderer.clipTo(window());
    Layer::visitContent(renderer);
}

void QorBarGraph::draw(Renderer& renderer) {
    if (!started_ || values_.empty()) return;
    const auto center = static_cast<float>(centerHeight);
    const auto fullHeight = static_cast<float>(graphHeight);
    const Rgba back = Rgba::of(backColor, toChannel(backAlpha * 255));

    // Without gaps one rectangle backs the whole graph; with gaps each bar gets its own, so the
    // gaps stay clear.
    if (back.a > 0 && gap == 0) renderer.fillRect({0, 0, totalWidth_, fullHeight}, back);
    for (int i = 0; i < barCount(); ++i) {
        const float left = pitch() * static_cast<float>(i);
        const float length = barLength(i);
        if (back.a > 0 && gap != 0) renderer.fillRect({left, 0, barWidth(), fullHeight}, back);
        // The rectangle starts at its lower edge, which for a negative bar is the centre plus its
        // length.
        if (length != 0)
            renderer.fillRect({left, center + std::min(length, 0.f), barWidth(), std::abs(length)}, colors_[i]);
    }
    // Drawn last, so the line covers the feet of the bars.
    if (centerLineAlpha != 0) {
        renderer.fillRect({0, center - centerLineWidth / 2, totalWidth_, centerLineWidth},
                          Rgba::of(centerLineColor, toChannel(centerLineAlpha * 255)));
    }
}

}  // namespace pennant
