#include "screens/tutorial/Spotlight.h"

#include "stage/Director.h"

namespace pennant {
namespace {

constexpr Color kNight{3, 8, 16};
constexpr float kRadius = 14;
constexpr int kCornerSteps = 4;

}  // namespace

void Spotlight::setHole(const Rect& hole, std::uint8_t darkness) {
    const Rgba shade = Rgba::of(kNight, darkness);
    const Size screen = director().designSize();
    clear();
    if (hole.isEmpty()) return addRect(Rect::of({}, screen), shade);

    for (const Rect& side : {Rect{0, 0, screen.width, hole.y}, Rect{0, hole.y, hole.x, hole.height},
                             Rect{hole.right(), hole.y, screen.width - hole.right(), hole.height},
                             Rect{0, hole.top(), screen.width, screen.height - hole.top()}}) {
        if (!side.isEmpty()) addRect(side, shade);
    }
    for (const Vec2 inwards : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
        const Vec2 corner{inwards.x > 0 ? hole.x : hole.right(), inwards.y > 0 ? hole.y : hole.top()};
        const auto onArc = [&](int step) {
            const float angle = toRadians(90.f * static_cast<float>(step) / kCornerSteps);
            return corner + Vec2{inwards.x * (1 - std::cos(angle)), inwards.y * (1 - std::sin(angle))} * kRadius;
        };
        for (int step = 0; step < kCornerSteps; ++step) addPolygon({corner, onArc(step), onArc(step + 1)}, shade);
    }
}

}  // namespace pennant
