/*
 * Works out where a tutorial page puts its pointing hand and its card, from rectangles alone. The
 * card's place depends on the hand's, since a hand that points down takes up room above the
 * control. Heights count upwards from the bottom of the screen.
 */
#include "screens/tutorial/Placement.h"

#include <array>

namespace pennant {
namespace {

constexpr float kHandLength = 72;
/// How far the fingertip reaches in from a button's edge, and to the right of its middle, at most.
constexpr Vec2 kHandReach{48, 40};
constexpr float kPointingRight = 90;
constexpr float kPointingDown = 180;
constexpr float kMargin = 16;
constexpr float kGap = 24;

// Keeps a centre far enough from both ends. A length of 200 in a room of 320 has the edge 116, so
// the centre stays within 116 to 204. If the room is too small, the lower edge wins.
float within(float centre, float length, float room) {
    const float edge = length / 2 + kMargin;
    return std::max(edge, std::min(centre, room - edge));
}

}  // namespace

HandPlace placeHand(const Rect& control) {
    const float x = control.center().x + std::min(control.width / 4, kHandReach.x);
    const float reach = std::min(control.height / 4, kHandReach.y);
    // The hand hangs below its fingertip, so it needs its length free there. A control at y 100
    // with height 80 gets the tip at 120; at y 0 the tip would be at 20, less than 72, so the hand
    // turns round and points down at 60.
    if (control.y + reach >= kHandLength) return {{x, control.y + reach}};
    return {{x, control.top() - reach}, kPointingDown};
}

HandPlace placeHandBeside(const Rect& button) {
    return {{button.x + kMargin, button.center().y}, kPointingRight};
}

Vec2 placeCard(const Rect& subject, Size card, Size screen, const Rect& aside) {
    // With nothing to point at, the card sits in the middle at the bottom; the centre 0 is raised
    // to the lowest allowed.
    if (subject.isEmpty()) return {screen.width / 2, within(0, card.height, screen.height)};
    const Vec2 middle = subject.center();
    const float across = card.width / 2 + kGap;
    const float up = card.height / 2 + (placeHand(subject).rotation == kPointingDown ? kHandLength : kGap);
    // The upper corners are for a subject so large that no side has room: its middle stays in view.
    std::array<Vec2, 6> sides{{{middle.x, subject.top() + up},
                               {subject.right() + across, middle.y},
                               {subject.x - across, middle.y},
                               {middle.x, subject.y - card.height / 2 - kHandLength},
                               {0, screen.height},
                               {screen.width, screen.height}}};
    // Pushing a card back onto the screen can move it over the subject, which is why the covered
    // areas are compared afterwards.
    for (Vec2& side : sides)
        side = {within(side.x, card.width, screen.width), within(side.y, card.height, screen.height)};
    // Takes the place that covers least, with subject and aside weighing the same. A tie goes to
    // the earlier entry, so the array's order is the preference: above, right, left, below, then
    // the corners.
    return std::ranges::min(sides, {}, [&](Vec2 centre) {
        const Rect place = Rect::of(centre - card.center(), card);
        const Rect covered = place.intersection(subject);
        const Rect coveredAside = aside.isEmpty() ? Rect() : place.intersection(aside);
        return covered.width * covered.height + coveredAside.width * coveredAside.height;
    });
}

}  // namespace pennant
