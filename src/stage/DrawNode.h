#pragma once

#include <optional>

#include "stage/Node.h"

namespace pennant {

/// Keeps plain shapes and draws them every frame.
class DrawNode : public Node {
public:
    /// The polygon must be convex.
    void addPolygon(std::vector<Vec2> points, Rgba color);
    void addRect(const Rect& rect, Rgba color);
    void addLine(Vec2 from, Vec2 to, float width, Rgba color);
    void addDot(Vec2 center, float radius, Rgba color);
    void clear();

    /// The shape, if it is a single upright rectangle: as a stencil, that can be clipped to far more cheaply.
    std::optional<Rect> soleRect() const;

    void draw(Renderer& renderer) override;
    Rect drawnBounds() const override;

private:
    struct Shape {
        enum class Kind { Polygon, Line, Dot };
        Kind kind;
        std::vector<Vec2> points;
        float extent;  ///< A line's width or a dot's radius.
        Rgba color;
    };

    std::vector<Shape> shapes_;
};

}  // namespace pennant
