#include "stage/ColorLayer.h"

#include "stage/Renderer.h"

namespace pennant {

ColorLayer::ColorLayer(Rgba fill) : fillOpacity_(fill.a) {
    setColor({fill.r, fill.g, fill.b});
}

ColorLayer::ColorLayer(Rgba fill, Size size) : ColorLayer(fill) {
    setSize(size);
}

void ColorLayer::draw(Renderer& renderer) {
    renderer.fillRect(localBounds(), Rgba::of(color(), fillOpacity_), blend_);
}

void GradientLayer::draw(Renderer& renderer) {
    const Rect rect = renderer.snapped(localBounds());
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
