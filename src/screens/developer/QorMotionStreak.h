#pragma once

#include <string_view>
#include <vector>

#include "stage/Node.h"
#include "stage/Texture.h"

namespace pennant {

/// A textured trail that never fades: it grows until it is full.
class QorMotionStreak : public Node {
public:
    struct Style {
        /// Decides how many points there is room for: one for each frame of so many seconds.
        float fade = 0;
        /// As for a fading streak; this one takes every point, however near.
        float minSegment = 0;
        float strokeWidth = 0;
        Color color;
    };

    QorMotionStreak(const Style& style, TexturePtr texture);
    QorMotionStreak(const Style& style, std::string_view texturePath);

    /// Extends the trail to the point; the node itself stays where it is.
    void setPosition(Vec2 point);
    void reset();
    /// Recolours the whole trail.
    void tintWithColor(Color color) { setColor(color); }

    void draw(Renderer& renderer) override;
    Rect drawnBounds() const override { return kEverywhere; }

private:
    std::size_t capacity_;
    float strokeWidth_;
    TexturePtr texture_;
    std::vector<Vec2> points_;
};

}  // namespace pennant
