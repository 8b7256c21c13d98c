/*
 * Checks the tutorial's shade, the hole in it and the nodes drawn above it. The first test works
 * on the rectangles alone, while the others render a stage and read pixels back. Those compare
 * colours with ones read earlier in the same test, so they fix no exact colour for the shade
 * itself.
 */
#include "screens/tutorial/Spotlight.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "stage/ColorLayer.h"
#include "tests/support/PictureTest.h"

namespace pennant {
namespace {

TEST(SpotlightTest, TheShadeCoversAllButTheHoleAndNothingTwice) {
    constexpr Size kScreen{1136, 640};
    // The holes include an empty one, one cut by the screen's edges, one as wide as the screen and
    // one wholly outside, which has to leave the whole screen covered. Of {-50, 600, 200, 100},
    // 150 by 40 lie on the screen.
    const struct {
        const char* name;
        Rect hole;
    } cases[] = {
        {"no hole", {}},
        {"a light", {100, 200, 150, 100}},
        {"a light past the corner", {-50, 600, 200, 100}},
        {"a light on the edge", {0, 0, 1136, 100}},
        {"a light off the screen", {1200, 100, 50, 50}},
    };
    // The uneven step, about 6.58, and the shifted starts keep the samples off the rectangles'
    // edges, where two neighbours might both claim a point. That makes 97 rows of 173 points.
    const float step = 640 / 97.3f;
    for (const auto& [name, hole] : cases) {
        SCOPED_TRACE(name);
        const std::vector<Rect> cover = coverAround(kScreen, hole);
        for (float y = step / 3; y < kScreen.height; y += step) {
            for (float x = step / 5; x < kScreen.width; x += step) {
                const auto covering = std::ranges::count_if(cover, [&](const Rect& side) {
                    return side.contains({x, y});
                });
                // None would be a gap in the shade, and two would darken the spot twice, since the
                // shade is half clear.
                ASSERT_EQ(covering, hole.contains({x, y}) ? 0 : 1) << x << ", " << y;
            }
        }
    }
}

using LitNodesTest = PictureTest;

TEST_F(LitNodesTest, ALitNodeShowsAboveTheShadeWholeWithItsGlowAndOnce) {
    show(framed<ColorLayer>({0, 0, 960, 640}, Rgba::of(kWhite)));
    auto* screen = show(framed({20, 10, 900, 600}));
    // In world coordinates the card lies at (300, 200) and reaches to (420, 360), because its
    // parent stands at (20, 10). The glow below it covers y from 190 to 200.
    auto* card = add(screen, framed({280, 190, 120, 160}));
    card->addChild(framed<ColorLayer>({0, 0, 120, 100}, Rgba::of(Color::hex(0xFF0000))));
    // Half clear over the screen, so that a second drawing would show.
    card->addChild(framed<ColorLayer>({20, 110, 80, 40}, Rgba::of(Color::hex(0x0000FF), 128)));
    // Its glow reaches out of its rectangle.
    card->addChild(framed<ColorLayer>({0, -10, 120, 10}, Rgba::of(Color::hex(0x00FF00))));
    struct Probe {
        const char* name;
        Vec2 point;
    };
    // The face probe falls on the half-clear blue, the corner on the red just inside the card, and
    // the glow on the green outside the card's rectangle.
    const Probe lit[] = {{"face", {360, 330}}, {"corner", {301, 201}}, {"glow", {360, 195}}};
    const Vec2 away{700, 500};
    // This picture without the overlay gives the colours that the lit card has to keep.
    render();
    std::vector<uint32_t> alone;
    for (const Probe& probe : lit) alone.push_back(pixelAt(probe.point.x, probe.point.y));
    const uint32_t bare = pixelAt(away.x, away.y);

    auto* overlay = show(make<Node>());
    // A light no wider than the card, whose rounded corners reach into the card's.
    add(overlay, make<Spotlight>())->setLight(card->worldBounds(), 160);
    auto* nodes = add(overlay, make<LitNodes>());
    // The offset must not shift the card: it has to appear where it stands in its own parent.
    nodes->setPosition(30, 40);
    nodes->setNodes({card});
    render();
    for (std::size_t i = 0; i < std::size(lit); ++i)
        EXPECT_THAT(pixelAt(lit[i].point.x, lit[i].point.y), IsColor(alone[i])) << lit[i].name;
    // The top byte is the red channel. On white it is 255, so the shade has to bring it below 127.
    EXPECT_LT(pixelAt(away.x, away.y) >> 16, (bare >> 16) / 2) << "the shade";
    // The card is drawn through the overlay but stays a child of its screen.
    EXPECT_EQ(card->parent(), screen);

    // Back in its place, its corner and its glow lie under the shade.
    nodes->setNodes({});
    render();
    // The probes differ in hue, red at the corner and green in the glow, so the strongest channel
    // is compared rather than a fixed one.
    const auto brightest = [](uint32_t rgb) { return std::max({rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF}); };
    // Starts at 1 because the face lies inside the light and stays bright without being lit.
    for (std::size_t i = 1; i < std::size(lit); ++i)
        EXPECT_LT(brightest(pixelAt(lit[i].point.x, lit[i].point.y)), brightest(alone[i]) / 2) << lit[i].name;
}

/// Counts how often the extent of what it holds is reckoned.
class Holder : public Node {
public:
    Rect drawnBounds() const override {
        ++reckonings;
        return {};
    }
    mutable int reckonings = 0;
};

TEST_F(LitNodesTest, ALightSetEveryFrameWhereItIsBuildsTheShadeOnceAndAnyChangeShowsAtOnce) {
    show(framed<ColorLayer>({0, 0, 960, 640}, Rgba::of(kWhite)));
    // As the spotlight's parent, the holder is asked for its extent again when the shade is
    // rebuilt, so a steady count shows that nothing was.
    auto* holder = show(make<Holder>());
    auto* spotlight = add(holder, make<Spotlight>());
    const Rect light{100, 200, 150, 100};
    spotlight->setLight(light, 160);
    render();
    const uint32_t lit = pixelAt(175, 250);
    const uint32_t shaded = pixelAt(600, 400);
    EXPECT_EQ(lit, 0xFFFFFFu);
    // Read after the first picture, so the one necessary build is already counted.
    const int reckonings = holder->reckonings;
    for (int frame = 0; frame < 3; ++frame) {
        spotlight->setLight(light, 160);
        render();
        EXPECT_EQ(pixelAt(175, 250), lit);
        EXPECT_EQ(pixelAt(600, 400), shaded);
    }
    EXPECT_EQ(holder->reckonings, reckonings) << "the shade was built again";

    // The rectangle stays and only the strength changes, which must rebuild the shade too.
    spotlight->setLight(light, 90);
    render();
    EXPECT_GT(pixelAt(600, 400), shaded) << "a lighter shade";
    spotlight->setLight({500, 350, 150, 100}, 90);
    render();
    EXPECT_LT(pixelAt(175, 250), lit) << "the light has moved";
    EXPECT_EQ(pixelAt(575, 400), 0xFFFFFFu);
    // An empty rectangle means no hole, so the point lit a moment ago is shaded as well.
    spotlight->setLight({}, 90);
    render();
    EXPECT_LT(pixelAt(575, 400), 0xFFFFFFu) << "no hole";
}

}  // namespace
}  // namespace pennant
