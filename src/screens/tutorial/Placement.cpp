#include "screens/tutorial/Placement.h"

#include <array>

namespace pennant {
namespace {

constexpr float kHandLength = 72;
/// How far the fingertip reaches in from a button's edge, and to the right of its middle, at most.
constexpr Vec2 kHandReach{48, 40};
constexpr float kMargin = 16;
constexpr float kGap = 24;

float within(float centre, float length, float room) {
    const float edge = length / 2 + kMargin;
    return std::max(edge, std::min(centre, room - edge));
}

}  // namespace

HandPlace placeHandBelow(const Rect& button) {
    return {{button.center().x + std::min(button.width / 4, kHandReach.x),
             button.y + std::min(button.height / 4, kHandReach.y)}};
}

HandPlace placeHand(const Rect& button) {
    const HandPlace below = placeHandBelow(button);
    if (below.tip.y >= kHandLength) return below;
    return {{below.tip.x, button.top() - (below.tip.y - button.y)}, true};
}

Vec2 placeCard(const Rect& subject, Size card, Size screen) {
    const Vec2 middle = subject.center();
    const float across = card.width / 2 + kGap;
    const float up = card.height / 2 + (placeHand(subject).fromAbove ? kHandLength : kGap);
    std::array<Vec2, 4> sides{{{middle.x, subject.top() + up},
                               {subject.right() + across, middle.y},
                               {subject.x - across, middle.y},
                               {middle.x, subject.y - card.height / 2 - kHandLength}}};
    for (Vec2& side : sides)
        side = {within(side.x, card.width, screen.width), within(side.y, card.height, screen.height)};
    return std::ranges::min(sides, {}, [&](Vec2 centre) {
        const Rect covered = Rect::of(centre - card.center(), card).intersection(subject);
        return covered.width * covered.height;
    });
}

}  // namespace pennant
