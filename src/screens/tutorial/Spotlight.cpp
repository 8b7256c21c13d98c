/*
 * Builds the shade around a light and draws chosen nodes out of their usual turn. Spotlight snaps
 * the hole to pixels, covers the rest with rectangles and rounds the hole's corners with thin
 * triangles. LitNodes takes over the drawing of the nodes it is given until it gets another list.
 * The two share no state; their owner decides which layer lies above the other.
 */
#include "screens/tutorial/Spotlight.h"

#include <cmath>
#include <utility>

#include "stage/Director.h"
#include "stage/Renderer.h"

namespace pennant {
namespace {

constexpr Color kNight{3, 8, 16};
constexpr float kRadius = 14;
constexpr int kCornerSteps = 4;

/// The rectangle with each edge moved to the nearest edge between pixels, so that the shade's pieces meet without a
/// seam where two of them would each half cover a row.
Rect onPixels(const Rect& rect) {
    const Rect area = director().viewport();
    if (rect.isEmpty() || area.isEmpty()) return rect;
    const float perPoint = area.height / director().designSize().height;
    // With 1.5 pixels to a point and the viewport at 0, x = 10.2 is pixel 15.3, which rounds to 15
    // and comes back as 10.
    const auto alongX = [&](float x) { return (std::round(area.x + x * perPoint) - area.x) / perPoint; };
    // Rounded as a distance down from the top, so a tie goes the other way than in x: 15.5 pixels
    // up becomes 15, not 16.
    const auto alongY = [&](float y) { return (area.top() - std::round(area.top() - y * perPoint)) / perPoint; };
    const float left = alongX(rect.x), bottom = alongY(rect.y);
    return {left, bottom, alongX(rect.right()) - left, alongY(rect.top()) - bottom};
}

}  // namespace

// The bottom and top strips take the full width, the side strips only the hole's height. On a 100
// by 50 screen, the hole {20, 10, 30, 20} leaves {0, 0, 100, 10}, {0, 10, 20, 20}, {50, 10, 50,
// 20} and {0, 30, 100, 20}.
std::vector<Rect> coverAround(const Size& screen, const Rect& hole) {
    const Rect whole = Rect::of({}, screen);
    const Rect part = hole.intersection(whole);
    if (part.isEmpty()) return {whole};
    std::vector<Rect> cover;
    for (const Rect& side : {Rect{0, 0, screen.width, part.y}, Rect{0, part.y, part.x, part.height},
                             Rect{part.right(), part.y, screen.width - part.right(), part.height},
                             Rect{0, part.top(), screen.width, screen.height - part.top()}}) {
        if (!side.isEmpty()) cover.push_back(side);
    }
    return cover;
}

void Spotlight::setLight(const Rect& light, std::uint8_t darkness) {
    const Rgba shade = Rgba::of(kNight, darkness);
    const Rect hole = onPixels(light);
    const Shown shown{hole, director().designSize(), shade};
    // Compares the snapped hole, so a movement too small to change a pixel edge rebuilds nothing.
    if (shown_ == shown) return;
    shown_ = shown;
    clear();
    for (const Rect& side : coverAround(shown.screen, hole)) addRect(side, shade);
    if (hole.isEmpty()) return;

    // Each direction points from one corner of the hole to its middle, and so also picks the
    // corner.
    for (const Vec2 inwards : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
        const Vec2 corner{inwards.x > 0 ? hole.x : hole.right(), inwards.y > 0 ? hole.y : hole.top()};
        // Runs from 14 points along the upright edge (step 0) to 14 along the level one (step 4).
        // The triangles between this arc and the corner fill what the rounding cuts off.
        const auto onArc = [&](int step) {
            const float angle = toRadians(90.f * static_cast<float>(step) / kCornerSteps);
            return corner + Vec2{inwards.x * (1 - std::cos(angle)), inwards.y * (1 - std::sin(angle))} * kRadius;
        };
        for (int step = 0; step < kCornerSteps; ++step) addPolygon({corner, onArc(step), onArc(step + 1)}, shade);
    }
}

// Old nodes are released before new ones are claimed, so a node in both lists ends up claimed. One
// that another drawer has claimed meanwhile is left to it.
void LitNodes::setNodes(std::vector<View> nodes) {
    for (const View& node : nodes_) {
        if (node && node.node()->drawnBy() == this) node.node()->setDrawnBy(nullptr);
    }
    nodes_ = std::move(nodes);
    for (const View& node : nodes_) {
        if (node) node.node()->setDrawnBy(this);
    }
    drawingChanged();
}

void LitNodes::draw(Renderer& renderer) {
    // Undoes this layer's own transform, so that a node lands where its parent puts it, wherever
    // the layer sits.
    const Affine fromScreen = worldTransform().inverse();
    for (const View& view : nodes_) {
        const Node* home = view ? view.node()->parent() : nullptr;
        // What its screen has hidden stays hidden.
        if (!home || !home->isShown()) continue;
        const Renderer::NodeScope scope(renderer, fromScreen * home->worldTransform(), 1);
        view.node()->visitElsewhere(renderer);
    }
}

}  // namespace pennant
