#pragma once

#include "stage/Blend.h"
#include "stage/Layer.h"

namespace pennant {

/// A layer filled with the node's colour. The node's opacity fades its children too; the fill's own does not.
class ColorLayer : public Layer {
public:
    ColorLayer() = default;
    /// The alpha becomes the fill's opacity.
    explicit ColorLayer(Rgba fill);
    ColorLayer(Rgba fill, Size size);

    int fillOpacity() const { return fillOpacity_; }
    void setFillOpacity(int opacity);
    Blend blend() const { return blend_; }
    void setBlend(Blend blend);

    void draw(Renderer& renderer) override;
    Rect drawnBounds() const override { return localBounds(); }

private:
    std::uint8_t fillOpacity_ = 255;
    Blend blend_;
};

/// A layer that shades from its colour and fill opacity at one side to the end's at the other.
class GradientLayer : public ColorLayer {
public:
    GradientLayer() = default;
    GradientLayer(Rgba start, Rgba end) : ColorLayer(start), end_(end) {}

    void setEndColor(Color color);
    void setEndOpacity(int opacity);
    /// From the start to the end; downwards at first.
    void setDirection(Vec2 direction);

    void draw(Renderer& renderer) override;

private:
    Rgba end_{0, 0, 0, 255};
    Vec2 direction_{0, -1};
};

}  // namespace pennant
