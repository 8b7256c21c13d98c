/*
 * Fills a layer's bounds with one colour or with a gradient across its four corners. The setters
 * ask for a redraw only when a stored value changes, and the draw methods read those values
 * together with the node's own colour.
 */
#include "stage/ColorLayer.h"

#include "stage/Changes.h"
#include "stage/Renderer.h"

namespace pennant {

ColorLayer::ColorLayer(Rgba fill) : fillOpacity_(fill.a) {
    setColor({fill.r, fill.g, fill.b});
}

ColorLayer::ColorLayer(Rgba fill, Size size) : ColorLayer(fill) {
    setSize(size);
}

void ColorLayer::setFillOpacity(int opacity) {
    if (assignIfChanged(fillOpacity_, toChannel(static_cast<float>(opacity)))) drawingChanged();
}

void ColorLayer::setBlend(Blend blend) {
    if (assignIfChanged(blend_, blend)) drawingChanged();
}

void ColorLayer::draw(Renderer& renderer) {
    renderer.fillRect(localBounds(), Rgba::of(color(), fillOpacity_), blend_);
}

void GradientLayer::setEndColor(Color color) {
    // The stored alpha is carried over, so that colour and opacity can be set in either order.
    if (assignIfChanged(end_, Rgba::of(color, end_.a))) drawingChanged();
}

void GradientLayer::setEndOpacity(int opacity) {
    if (assignIfChanged(end_.a, toChannel(static_cast<float>(opacity)))) drawingChanged();
}

void GradientLayer::setDirection(Vec2 direction) {
    if (assignIfChanged(direction_, direction)) drawingChanged();
}

void GradientLayer::draw(Renderer& renderer) {
    const Rect rect = renderer.snapped(localBounds());
    // Dividing by this makes only the direction's angle count and keeps each corner's share within
    // 0..1. For (0, -1) the corners at y = 1 get 0 and those at y = 0 get 1; a zero direction
    // gives the start colour everywhere.
    const float reach = std::abs(direction_.x) + std::abs(direction_.y);
    const auto corner = [&](float x, float y) {
        const float t = reach > 0 ? 0.5f + ((x - 0.5f) * direction_.x + (y - 0.5f) * direction_.y) / reach : 0;
        const auto opacity = toChannel(mix<float>(static_cast<float>(fillOpacity()), end_.a, t));
        return Corner{{rect.x + rect.width * x, rect.y + rect.height * y},
                      Rgba::of(mix(color(), Color{end_.r, end_.g, end_.b}, t), opacity)};
    };
    renderer.drawQuad({corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, {.blend = blend()});
}

}  // namespace pennant
