/*
 * Bounds and inverts affine maps, and blends colours channel by channel.
 */
#include "stage/Geometry.h"

namespace pennant {

// Under a rotation any corner can be the outermost one, so all four are mapped and compared.
Rect Affine::apply(const Rect& rect) const {
    const Vec2 corners[] = {apply(rect.origin()), apply(Vec2{rect.right(), rect.y}), apply(Vec2{rect.x, rect.top()}),
                            apply(Vec2{rect.right(), rect.top()})};
    const auto [left, right] = std::ranges::minmax(corners, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(corners, {}, &Vec2::y);
    return {left.x, bottom.y, right.x - left.x, top.y - bottom.y};
}

Affine Affine::inverse() const {
    constexpr float kFarAway = -1e9f;
    const float determinant = a * d - b * c;
    if (!std::isnormal(determinant)) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

std::uint8_t toChannel(float value) {
    // NaN fails the comparison and gives 0. A value of 300 is cut to 255 before the cast, which
    // would otherwise wrap it to 44.
    return value > 0 ? static_cast<std::uint8_t>(std::lround(std::min(value, 255.f))) : 0;
}

Color mix(Color from, Color to, float t) {
    const auto channel = [t](float first, float last) { return toChannel(mix(first, last, t)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

}  // namespace pennant
