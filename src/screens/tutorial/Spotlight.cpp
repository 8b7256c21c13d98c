#include "screens/tutorial/Spotlight.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "stage/Director.h"

namespace pennant {
namespace {

constexpr Color kNight{3, 8, 16};
constexpr float kRadius = 14;
constexpr int kCornerSteps = 4;

/// The part of a convex polygon on one side of an upright or level line: where `x` (or `y`) is at least `edge`, or at
/// most it.
std::vector<Vec2> clipped(const std::vector<Vec2>& polygon, bool alongX, float edge, bool keepsAbove) {
    const auto inside = [&](Vec2 p) { return ((alongX ? p.x : p.y) >= edge) == keepsAbove; };
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        if (inside(from)) kept.push_back(from);
        if (inside(from) == inside(to)) continue;
        const float a = alongX ? from.x : from.y, b = alongX ? to.x : to.y;
        kept.push_back(from + (to - from) * ((edge - a) / (b - a)));
    }
    return kept;
}

float areaOf(const std::vector<Vec2>& polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

Rect boundsOf(const std::vector<Vec2>& polygon) {
    float left = polygon.front().x, right = left, bottom = polygon.front().y, top = bottom;
    for (const Vec2 point : polygon) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        bottom = std::min(bottom, point.y);
        top = std::max(top, point.y);
    }
    return {left, bottom, right - left, top - bottom};
}

/// The rectangle with each edge moved to the nearest edge between pixels, so that the shade's pieces meet without a
/// seam where two of them would each half cover a row.
Rect onPixels(const Rect& rect) {
    const Rect area = director().viewport();
    if (rect.isEmpty() || area.isEmpty()) return rect;
    const float perPoint = area.height / director().designSize().height;
    const auto alongX = [&](float x) { return (std::round(area.x + x * perPoint) - area.x) / perPoint; };
    const auto alongY = [&](float y) { return (area.top() - std::round(area.top() - y * perPoint)) / perPoint; };
    const float left = alongX(rect.x), bottom = alongY(rect.y);
    return {left, bottom, alongX(rect.right()) - left, alongY(rect.top()) - bottom};
}

}  // namespace

std::vector<Rect> coverAround(const Size& screen, std::span<const Rect> holes) {
    const Rect whole = Rect::of({}, screen);
    std::vector<Rect> inside;
    std::vector<float> edges{0, screen.height};
    for (const Rect& hole : holes) {
        const Rect part = hole.intersection(whole);
        if (part.isEmpty()) continue;
        inside.push_back(part);
        edges.insert(edges.end(), {part.y, part.top()});
    }
    std::ranges::sort(edges);
    edges.erase(std::ranges::unique(edges).begin(), edges.end());

    std::vector<Rect> cover;
    // Those of the band below, which a piece of the same width carries on upwards, so that no seam shows between.
    std::vector<std::size_t> below;
    for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
        const float bottom = edges[band], top = edges[band + 1];
        std::vector<std::pair<float, float>> spans;
        for (const Rect& hole : inside) {
            if (hole.y <= bottom && hole.top() >= top) spans.emplace_back(hole.x, hole.right());
        }
        std::ranges::sort(spans);
        std::vector<std::size_t> here;
        const auto addPiece = [&](float left, float right) {
            const auto same = std::ranges::find_if(
                below, [&](std::size_t piece) { return cover[piece].x == left && cover[piece].right() == right; });
            if (same != below.end()) {
                cover[*same].height = top - cover[*same].y;
                return here.push_back(*same);
            }
            here.push_back(cover.size());
            cover.push_back({left, bottom, right - left, top - bottom});
        };
        float left = 0;
        for (const auto& [from, to] : spans) {
            if (from > left) addPiece(left, from);
            left = std::max(left, to);
        }
        if (left < screen.width) addPiece(left, screen.width);
        below = std::move(here);
    }
    return cover;
}

std::vector<std::vector<Vec2>> cutOut(const std::vector<Vec2>& polygon, const Rect& hole) {
    if (polygon.size() < 3 || boundsOf(polygon).intersection(hole).isEmpty()) return {polygon};
    const std::vector<Vec2> across = clipped(clipped(polygon, true, hole.x, true), true, hole.right(), false);
    std::vector<std::vector<Vec2>> pieces;
    for (auto piece : {clipped(polygon, true, hole.x, false), clipped(polygon, true, hole.right(), true),
                       clipped(across, false, hole.y, false), clipped(across, false, hole.top(), true)}) {
        if (piece.size() >= 3 && areaOf(piece) > 1e-4f) pieces.push_back(std::move(piece));
    }
    return pieces;
}

void Spotlight::setLight(const Rect& light, std::uint8_t darkness) {
    light_ = light;
    darkness_ = darkness;
    reshape();
}

void Spotlight::setShown(std::vector<View> nodes) {
    shown_ = std::move(nodes);
    reshape();
}

// The shown nodes may have moved since the frame began.
void Spotlight::draw(Renderer& renderer) {
    reshape();
    DrawNode::draw(renderer);
}

void Spotlight::reshape() {
    const Rgba shade = Rgba::of(kNight, darkness_);
    const Rect light = onPixels(light_);
    std::vector<Rect> holes{light};
    for (const View& node : shown_) {
        if (node && node.node()->isShown()) holes.push_back(onPixels(node.node()->worldBounds()));
    }
    clear();
    for (const Rect& side : coverAround(director().designSize(), holes)) addRect(side, shade);
    if (light.isEmpty()) return;

    const std::span<const Rect> nodes = std::span(holes).subspan(1);
    for (const Vec2 inwards : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
        const Vec2 corner{inwards.x > 0 ? light.x : light.right(), inwards.y > 0 ? light.y : light.top()};
        const auto onArc = [&](int step) {
            const float angle = toRadians(90.f * static_cast<float>(step) / kCornerSteps);
            return corner + Vec2{inwards.x * (1 - std::cos(angle)), inwards.y * (1 - std::sin(angle))} * kRadius;
        };
        for (int step = 0; step < kCornerSteps; ++step) {
            // What the light is about shows whole, even where it reaches into a rounded corner.
            std::vector<std::vector<Vec2>> pieces{{corner, onArc(step), onArc(step + 1)}};
            for (const Rect& node : nodes) {
                std::vector<std::vector<Vec2>> left;
                for (const auto& piece : pieces) std::ranges::move(cutOut(piece, node), std::back_inserter(left));
                pieces = std::move(left);
            }
            for (auto& piece : pieces) addPolygon(std::move(piece), shade);
        }
    }
}

}  // namespace pennant
