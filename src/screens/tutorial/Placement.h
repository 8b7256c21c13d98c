#pragma once

#include "stage/Geometry.h"

namespace pennant {

/// Where the hand's fingertip goes on a button, and the side from which the hand comes.
struct HandPlace {
    Vec2 tip;
    bool fromAbove = false;
};

HandPlace placeHandBelow(const Rect& button);
/// From below, where the screen has room for it.
HandPlace placeHand(const Rect& button);
/// The centre of a page's card: beside `subject`, clear of the hand and whole on the screen.
/// Where no side has room, it covers as little of the subject as it can.
Vec2 placeCard(const Rect& subject, Size card, Size screen);

}  // namespace pennant
