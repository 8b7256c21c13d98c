/*
 * Collects polygons, lines and dots in one list and replays them to the renderer each time it
 * draws, in the order they were added, so later shapes lie over earlier ones. Bounds are computed
 * from the same list, so whatever changes it also calls `drawnBoundsChanged`.
 */
#include "stage/DrawNode.h"

#include <algorithm>
#include <cmath>

#include "stage/Renderer.h"

namespace pennant {

void DrawNode::addPolygon(std::vector<Vec2> points, Rgba color) {
    shapes_.push_back({Shape::Kind::Polygon, std::move(points), 0, color});
    drawnBoundsChanged();
}

void DrawNode::addRect(const Rect& rect, Rgba color) {
    addPolygon({rect.origin(), {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}}, color);
}

void DrawNode::addLine(Vec2 from, Vec2 to, float width, Rgba color) {
    shapes_.push_back({Shape::Kind::Line, {from, to}, width, color});
    drawnBoundsChanged();
}

void DrawNode::addDot(Vec2 center, float radius, Rgba color) {
    shapes_.push_back({Shape::Kind::Dot, {center}, radius, color});
    drawnBoundsChanged();
}

std::optional<Rect> DrawNode::soleRect() const {
    // Four points can only come from a polygon, as a line keeps two and a dot one.
    if (shapes_.size() != 1 || shapes_[0].points.size() != 4) return std::nullopt;
    const std::vector<Vec2>& points = shapes_[0].points;
    const Vec2 a = points[0], c = points[2];
    const Vec2 b{a.x, c.y}, d{c.x, a.y};
    // Opposite corners a and c fix the other two, which may come in either direction round the
    // edge. For (0,0), (4,0), (4,3), (0,3), the second point is d and the fourth is b.
    if (!(points[1] == b && points[3] == d) && !(points[1] == d && points[3] == b)) return std::nullopt;
    return Rect{std::min(a.x, c.x), std::min(a.y, c.y), std::abs(c.x - a.x), std::abs(c.y - a.y)};
}

void DrawNode::clear() {
    shapes_.clear();
    drawnBoundsChanged();
}

Rect DrawNode::drawnBounds() const {
    Rect bounds;
    for (const Shape& shape : shapes_) {
        if (shape.points.empty()) continue;
        Vec2 low = shape.points.front();
        Vec2 high = low;
        for (const Vec2 point : shape.points) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
        // Zero for a polygon. A line is widened by its full width on every side, which also covers
        // slanted ends: from (0,0) to (10,0) with width 2 gives x from -2 to 12.
        const float reach = std::abs(shape.extent);
        bounds = bounds.united({low.x - reach, low.y - reach, high.x - low.x + 2 * reach, high.y - low.y + 2 * reach});
    }
    return bounds;
}

void DrawNode::draw(Renderer& renderer) {
    for (const auto& [kind, points, extent, color] : shapes_) {
        switch (kind) {
            case Shape::Kind::Polygon: renderer.fillPolygon(points, color); break;
            case Shape::Kind::Line: renderer.drawLine(points[0], points[1], extent, color); break;
            case Shape::Kind::Dot: renderer.fillCircle(points[0], extent, color); break;
        }
    }
}

}  // namespace pennant
