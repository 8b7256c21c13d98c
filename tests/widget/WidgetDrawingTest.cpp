/*
 * Draws clipping, stencil, mask, progress, card-flip and graph widgets at fixed points and checks
 * single pixels against flat colours. The fixture registers one-colour images, so the colour at a
 * pixel tells which sprite, if any, reaches it. Each test sets up its widgets, runs time where
 * something animates, renders, and reads pixels last.
 */
#include "stage/ColorLayer.h"
#include "tests/support/PictureTest.h"
#include "widget/QorAreaGraph.h"
#include "widget/QorBarGraph.h"
#include "widget/QorClippingNode.h"
#include "widget/QorFlipActionNode.h"
#include "widget/QorMaskNode.h"
#include "widget/QorProgress.h"
#include "widget/QorSprite.h"

namespace pennant {
namespace {

constexpr uint32_t kNothing = 0x000000;
constexpr uint32_t kClay = 0xF0662E;
constexpr uint32_t kSky = 0x4DA8F0;

class WidgetDrawingTest : public PictureTest {
protected:
    WidgetDrawingTest() {
        addImage("clay.png", {160, 160}, Color::hex(kClay));
        addImage("sky.png", {160, 160}, Color::hex(kSky));
        addImage("disc.png", {120, 120}, [](Vec2 at) {
            return Rgba::of(kWhite, (at - Vec2{60, 60}).length() < 60 ? 255 : 0);
        });
    }

    /// A node at a point that holds sprites of the images, centred on its origin.
    template <class T>
    static T* holding(Vec2 at, std::initializer_list<const char*> images) {
        T* node = framed<T>(Rect::of(at, {}));
        for (const char* image : images) add(node, make<Sprite>(image));
        return node;
    }
};

TEST_F(WidgetDrawingTest, ClipsStencilsMasksAndGauges) {
    show(holding<QorClippingNode>({100, 500}, {"clay.png"}))->setSize({60, 40});
    // No size is set here, so the clip box stays empty and even the node's own origin must come
    // out blank.
    show(holding<QorClippingNode>({100, 200}, {"clay.png"}));
    show(holding<QorStencilNode>({300, 500}, {"disc.png", "clay.png"}));
    show(holding<QorMaskNode>({500, 500}, {"disc.png", "sky.png"}));
    show(holding<QorMaskNode>({700, 500}, {"disc.png"}));
    show(holding<QorProgress>({300, 200}, {"clay.png"}))->setPercentage(25);
    auto* fromRight = show(holding<QorProgress>({500, 200}, {"clay.png"}));
    fromRight->startPosition = QorProgress::Start::Right;
    fromRight->setPercentage(25);
    auto* radial = show(holding<QorProgress>({700, 200}, {"sky.png"}));
    radial->progressType = ProgressType::Radial;
    radial->setPercentage(30);
    render();

    // Many points sit just either side of an edge. The images are 160 wide, so 25 percent is 40:
    // the gauge centred on x 300 runs from 220 to 260, and the one from the right covers 540 to
    // 580. (352, 552) is about 74 from the disc's centre, past its radius of 60, though the
    // squares of both images reach it.
    const std::vector<std::pair<Vec2, uint32_t>> expected{
        {{155, 535}, kClay},    {{165, 535}, kNothing}, {{100, 200}, kNothing}, {{350, 500}, kClay},
        {{352, 552}, kNothing}, {{550, 500}, kSky},     {{552, 552}, kNothing}, {{700, 500}, kNothing},
        {{255, 200}, kClay},    {{265, 200}, kNothing}, {{545, 200}, kClay},    {{535, 200}, kNothing},
        {{740, 240}, kSky},     {{660, 240}, kNothing}};
    for (const auto& [at, color] : expected) EXPECT_THAT(pixelAt(at.x, at.y), IsColor(color)) << at.x << ' ' << at.y;
}

TEST_F(WidgetDrawingTest, ACardTurnsAboutItsOwnCentreWhereverItStands) {
    const std::vector<std::tuple<Vec2, float, uint32_t>> cards{
        {{120, 500}, 1.5f, kClay}, {{480, 320}, 1.5f, kClay}, {{840, 500}, 1.5f, kClay}, {{120, 140}, 0.75f, kSky}};
    for (const auto& [at, flipTime, face] : cards) {
        auto* card = show(holding<QorFlipActionNode>(at, {"sky.png", "clay.png"}));
        card->childAt(0)->setVisible(false);
        card->flipTime = flipTime;
        card->flip();
    }
    runSeconds(1);
    render();
    for (const auto& [at, flipTime, face] : cards) {
        // A card lying flat reaches 80 to either side. One second into the turn its edge must lie
        // between 30 and 52 on both sides alike, wherever the card stands.
        for (const float side : {-1.f, 1.f}) {
            EXPECT_THAT(pixelAt(at.x + side * 30, at.y), IsColor(face));
            EXPECT_THAT(pixelAt(at.x + side * 52, at.y), IsColor(kNothing));
        }
    }
}

TEST_F(WidgetDrawingTest, Graphs) {
    auto* area = show(framed<QorAreaGraph>({60, 360, 800, 240}));
    area->graphHeight = 240;
    area->pointDistance = 100;
    area->speed = 500;
    area->backColor = Color::hex(kSky);
    area->backAlpha = 1;
    area->lineWidth = 5;
    area->pointSize = 6;
    area->SetDefaultData(100, 0, {20, 60, 45, 90, 30, 70, 55, 80, 10});
    area->Start();

    auto* bars = show(framed<QorBarGraph>({60, 40, 600, 240}));
    bars->graphHeight = 240;
    bars->centerHeight = 80;
    bars->designedWidth = bars->scrollWidth = 600;
    bars->designedBarCount = 6;
    bars->gap = 10;
    bars->scrolls = bars->alignsRight = true;
    bars->barColor = Color::hex(kClay);
    bars->backAlpha = 0.1f;
    bars->centerLineAlpha = 1;
    bars->SetDefaultData(100, -50, {90, 90, 90, 40, -50, 0, 100, -20, 60});
    bars->Start();
    runSeconds(1);
    render();

    // x 360 is 300 along the area graph, on its fourth point: 90 of 100 over a height of 240 puts
    // the curve at 360 + 216 = 576, between the two heights tested.
    EXPECT_THAT(pixelAt(360, 560), IsColor(kSky));
    EXPECT_THAT(pixelAt(360, 590), IsColor(kNothing));
    EXPECT_THAT(pixelAt(780, 400), IsColor(kNothing));
    // Six bars of 100 fill the frame and the row is aligned right, so the third of the nine would
    // cover x 30 if it were not cut off at the frame's left edge, 60.
    EXPECT_THAT(pixelAt(30, 200), IsColor(kNothing));
    EXPECT_THAT(pixelAt(200, 45), IsColor(kClay));
    EXPECT_THAT(pixelAt(620, 200), IsColor(0xFFFFFF));
}

}  // namespace
}  // namespace pennant
