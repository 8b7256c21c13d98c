#pragma once

#include "stage/Geometry.h"

namespace pennant {

/// Where the hand's fingertip goes, and how far the hand is turned from pointing up.
struct HandPlace {
    Vec2 tip;
    float rotation = 0;
};

/// On a control: from below, where the screen has room for it, or else from above.
HandPlace placeHand(const Rect& control);
/// On the card's own button: from the left, clear of the words.
HandPlace placeHandBeside(const Rect& button);
/// The centre of a page's card: beside `subject`, clear of the hand and whole on the screen.
/// Where no side has room, it covers as little of the subject and of `aside` as it can. Without a subject it goes to
/// the foot.
Vec2 placeCard(const Rect& subject, Size card, Size screen, const Rect& aside = {});

}  // namespace pennant
