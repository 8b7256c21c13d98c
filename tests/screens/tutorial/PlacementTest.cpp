/*
 * Checks that the tutorial's card and pointing hand find a fitting place for subjects at the
 * edges, in the middle and under a title.
 */
#include "screens/tutorial/Placement.h"

#include <gtest/gtest.h>

namespace pennant {
namespace {

TEST(PlacementTest, CardAndHandSuitAButtonAnywhereOnAnyScreen) {
    constexpr Size kCard{520, 180};
    for (const Size screen : {Size{960, 720}, Size{1136, 640}, Size{1422, 640}}) {
        // Nine places on each screen: both edges and the middle each way. On 960 by 720, x is 0,
        // 392 and 784, and y is 0, 332 and 664.
        for (const float x : {0.f, screen.width / 2 - 88, screen.width - 176}) {
            for (const float y : {0.f, screen.height / 2 - 28, screen.height - 56}) {
                SCOPED_TRACE(testing::Message() << screen.width << ": " << x << ", " << y);
                const Rect button{x, y, 176, 56};
                // placeCard gives the card's centre, and Rect::of wants its corner.
                const Rect card = Rect::of(placeCard(button, kCard, screen) - kCard.center(), kCard);
                // The part on the screen equals the card only when nothing sticks out.
                EXPECT_EQ(card.intersection(Rect::of({}, screen)), card);
                EXPECT_FALSE(card.intersects(button));
                EXPECT_TRUE(button.contains(placeHand(button).tip));
            }
        }
    }
}

TEST(PlacementTest, TheCardKeepsClearOfATitleAboveItsSubject) {
    // The first signing: a card in the middle, the link below it and the ceremony's title across the top.
    constexpr Size kCard{520, 152}, kScreen{1136, 640};
    const Rect subject{458, 20, 220, 485};
    const Rect title{0, 550, 1136, 60};
    const Rect card = Rect::of(placeCard(subject, kCard, kScreen, title) - kCard.center(), kCard);
    EXPECT_FALSE(card.intersects(title));
    // Some overlap can't be avoided: 458 are free on either side of the subject and the card is
    // 520 wide, so at least 62 lie over it.
    EXPECT_LT(card.intersection(subject).width, 100);
}

}  // namespace
}  // namespace pennant
