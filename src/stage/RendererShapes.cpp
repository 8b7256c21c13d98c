// The shapes that the renderer builds out of quads.

#include <cmath>
#include <map>
#include <span>
#include <vector>

#include "stage/Renderer.h"

namespace pennant {
namespace {

Vec2 unitNormal(Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length = along.length();
    return length > 0 ? Vec2{along.y, -along.x} / length : Vec2{};
}

/// Positive when the points run anticlockwise.
float signedArea(std::span<const Vec2> points) {
    float area = 0;
    for (size_t i = 0, previous = points.size() - 1; i < points.size(); previous = i++) {
        area += points[previous].x * points[i].y - points[i].x * points[previous].y;
    }
    return area / 2;
}

/// How far a corner moves when its two edges, given by their normals, move out by one, held back where the corner is
/// sharp.
Vec2 mitre(Vec2 normalBefore, Vec2 normalAfter) {
    const Vec2 middle = (normalBefore + normalAfter) / 2;
    return middle / std::max(middle.x * middle.x + middle.y * middle.y, 0.25f);
}

/// The corners of a circle of radius 1 in so many segments, reckoned once for each count. Shapes are recorded on one
/// thread, which keeps its own.
std::span<const Vec2> unitCircle(int count) {
    thread_local std::map<int, std::vector<Vec2>> circles;
    std::vector<Vec2>& corners = circles[count];
    if (corners.empty()) {
        for (int i = 0; i < count; ++i) {
            const float angle = toRadians(360.f * i / count);
            corners.push_back({std::cos(angle), std::sin(angle)});
        }
    }
    return corners;
}

}  // namespace

void Renderer::drawTriangleStrip(std::span<const Corner> corners, const Paint& paint) {
    // In this order the diagonal of the quad is the edge that the strip's two triangles share.
    for (size_t i = 0; i + 2 < corners.size(); i += 2) {
        drawQuad({corners[i + 1], corners[i], corners[i + 2], corners[std::min(i + 3, corners.size() - 1)]}, paint);
    }
}

void Renderer::drawRibbon(std::span<const Corner> path, float width, const Paint& paint) {
    std::vector<Corner> strip;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec2 before = path[i > 0 ? i - 1 : i].position;
        const Vec2 after = path[std::min(i + 1, path.size() - 1)].position;
        const Vec2 side = unitNormal(before, after) * (width / 2);
        const float along = static_cast<float>(i) / static_cast<float>(path.size());
        strip.push_back({path[i].position - side, path[i].color, {0, along}});
        strip.push_back({path[i].position + side, path[i].color, {1, along}});
    }
    drawTriangleStrip(strip, paint);
}

void Renderer::fillPolygon(std::span<const Vec2> points, Rgba color) {
    const size_t count = points.size();
    if (count < 3 || pixelsPerPoint() <= 0) return;

    // The edge fades over one pixel. A mask has no half measures, so there it stays hard.
    const float fringe = isMasking() ? 0 : std::copysign(0.5f, signedArea(points)) / pixelsPerPoint();
    const Rgba clear{color.r, color.g, color.b, 0};
    // Each edge's normal is reckoned once, for the two corners that it meets. The lists are kept from shape to shape.
    thread_local std::vector<Vec2> normals;
    thread_local std::vector<Corner> rim;
    normals.clear();
    for (size_t i = 0; i < count; ++i) normals.push_back(unitNormal(points[i], points[(i + 1) % count]));
    rim.clear();
    for (size_t i = 0; i <= count; ++i) {
        const Vec2 point = points[i % count];
        const Vec2 outwards = mitre(normals[(i + count - 1) % count], normals[i % count]) * fringe;
        rim.push_back({point - outwards, color});
        rim.push_back({point + outwards, clear});
    }
    const auto inner = [&](size_t i) { return rim[std::min(i, count - 1) * 2]; };
    for (size_t i = 1; i + 1 < count; i += 2) drawQuad({inner(0), inner(i), inner(i + 1), inner(i + 2)});
    if (fringe != 0) drawTriangleStrip(rim);
}

void Renderer::fillCircle(Vec2 center, float radius, Rgba color, int segments) {
    if (radius <= 0) return;
    constexpr int kMaxSegments = 256;
    const int count = std::clamp(segments, 0, kMaxSegments);
    thread_local std::vector<Vec2> points;
    points.clear();
    for (const Vec2 corner : unitCircle(count)) points.push_back(center + corner * radius);
    fillPolygon(points, color);
}

void Renderer::drawLine(Vec2 from, Vec2 to, float width, Rgba color) {
    if (from == to || width <= 0) return;
    const Vec2 side = unitNormal(from, to) * (width / 2);
    const Vec2 points[] = {from + side, to + side, to - side, from - side};
    fillPolygon(points, color);
}

}  // namespace pennant
