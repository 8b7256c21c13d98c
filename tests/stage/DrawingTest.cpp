#include <fmt/format.h>
#include <functional>

#include "stage/ClippingNode.h"
#include "stage/ColorLayer.h"
#include "stage/DrawNode.h"
#include "stage/Fonts.h"
#include "stage/Label.h"
#include "stage/MotionStreak.h"
#include "stage/NineSlice.h"
#include "stage/ParticleSystem.h"
#include "stage/ProgressTimer.h"
#include "stage/RenderTarget.h"
#include "stage/Sprite.h"
#include "stage/Texture.h"
#include "stage/Timeline.h"
#include "tests/support/PictureTest.h"

namespace pennant {
namespace {

constexpr uint32_t kDark = 0x000000, kLight = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;
/// The whole stage, and its pixels.
constexpr Rect kStage{0, 0, 960, 640};
constexpr int64_t kStagePixels = 960 * 640;
/// A backdrop seen through, and the colour it shows over the stage's black.
constexpr uint32_t kBackdrop = 0x406080, kBackdropSeen = 0x324B64;
constexpr uint8_t kBackdropOpacity = 200;

Rgba opaque(uint32_t rgb) {
    return Rgba::of(Color::hex(rgb));
}

class DrawingTest : public PictureTest {
protected:
    DrawingTest() {
        addImage("flag.png", {40, 20}, [](Vec2 p) { return opaque(p.y > 10 ? kBlue : p.x < 20 ? kRed : kGreen); });
        addImage("disc.png", {40, 40}, [](Vec2 p) {
            return Rgba::of(kWhite, (p - Vec2{20, 20}).length() < 20 ? 255 : 0);
        });
    }

    static Sprite* sprite(const char* path, Rect box, Fit fit = Fit::Stretch) {
        auto* node = make<Sprite>(path);
        node->setFitBox(box.size(), fit);
        node->setPosition(box.center());
        return node;
    }
    static ColorLayer* block(uint32_t rgb, Rect frame) { return framed<ColorLayer>(frame, opaque(rgb)); }
    static ClippingNode* clippedTo(Rect rect) {
        auto* stencil = make<DrawNode>();
        stencil->addRect(rect, {});
        return make<ClippingNode>(stencil);
    }

    /// Records that many frames, in none of which a glyph image is made: they are asked of the fonts' loader, which
    /// makes them beside the frames. How many were asked for.
    int glyphsMadeAhead(int frames) {
        const Fonts& fonts = *Fonts::GetInstance();
        const int before = fonts.imagesAsked();
        for (int frame = 0; frame < frames; ++frame) {
            const int made = fonts.imagesMade();
            renderer().record(director());
            EXPECT_EQ(fonts.imagesMade(), made) << "in frame " << frame;
        }
        return fonts.imagesAsked() - before;
    }

    /// Draws a frame, in which no glyph image may be made: what it shows was made ahead.
    void renderMakingNoGlyph() {
        const Fonts& fonts = *Fonts::GetInstance();
        const int ready = fonts.imagesMade();
        render();
        EXPECT_EQ(fonts.imagesMade(), ready) << "the frame it shows in makes no glyph";
    }

    /// A label in a size of its own, so that no glyph of it is made already, right-aligned in a wide box, so that each
    /// text starts elsewhere; in a holder of that scale, in the middle of the screen.
    Label* rightAligned(const std::string& text, float fontSize, float scale = 1) {
        auto* label = make<Label>(text, "Noto Sans", fontSize);
        label->setSize({500, 60});
        label->setAlignment(HAlign::Right);
        auto* holder = show(framed({480, 320, 0, 0}));
        holder->setScale(scale);
        return add(holder, label);
    }

    /// Expects the picture just drawn to be the one that the label's text, drawn afresh in a label that `boxed`
    /// makes in its place, gives.
    void expectShownAsIfDrawnAfresh(Label& label, const std::function<Label*(const std::string&)>& boxed) {
        const Image seen = picture();
        label.parent()->setVisible(false);
        Label* afresh = boxed(label.text());
        render();
        EXPECT_EQ(differingPixels(seen, picture()), 0);
        afresh->parent()->removeFromParent();
        label.parent()->setVisible(true);
    }

    /// How many pixels of the two pictures differ by more than two shades in a channel.
    static int differingPixels(const Image& one, const Image& other) {
        int count = 0;
        for (std::size_t at = 0; at + 3 < one.pixels.size(); at += 4) {
            for (std::size_t channel = at; channel < at + 3; ++channel) {
                if (std::abs(one.pixels[channel] - other.pixels[channel]) > 2) {
                    ++count;
                    break;
                }
            }
        }
        return count;
    }
    /// Where nothing is drawn over it, the stage then shows `kBackdropSeen`.
    void showBackdrop() { show(block(kBackdrop, kStage))->setOpacity(kBackdropOpacity); }
    /// Draws the sprites that `addSprites` puts under a node once with a shader of the game's own, which sees the
    /// whole image at full size and so draws all of each quad, and once as they are; expects the same pixels, and
    /// returns how many fewer the second drawing asks for. Takes them away after.
    int64_t pixelsSpared(const std::function<void(Node* parent)>& addSprites) {
        const auto showSprites = [&](const std::shared_ptr<Shader>& shader) {
            Node* parent = show(make<Node>());
            addSprites(parent);
            for (Node* child : parent->children()) static_cast<Sprite*>(child)->setShader(shader);
            return parent;
        };
        Node* whole = showSprites(std::make_shared<Shader>(
            Shader{"precision highp float; uniform sampler2D u_texture; varying vec4 v_color; varying vec2 v_texCoord;"
                   "void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord); }"}));
        renderSettled();
        const Image expected = picture();
        const int64_t wholePixels = renderer().stats().pixels;
        whole->removeFromParent();

        Node* trimmed = showSprites(nullptr);
        renderSettled();
        EXPECT_EQ(differingPixels(picture(), expected), 0);
        const int64_t spared = wholePixels - renderer().stats().pixels;
        trimmed->removeFromParent();
        return spared;
    }
    /// Draws the stage twice, so that what the loaders decode after the first picture is in the second, which is
    /// drawn in full even if it shows the same.
    void renderSettled() {
        render();
        ImageLoader::shared().waitUntilIdle();
        renderer().forgetPicture();
        render();
    }

    struct Probe {
        float x, y;
        uint32_t rgb;
    };
    void expectPicture(std::initializer_list<Probe> probes) {
        render();
        expectPixels(probes);
    }
    /// In the picture last drawn.
    void expectPixels(std::initializer_list<Probe> probes) const {
        for (const auto& [x, y, rgb] : probes) EXPECT_THAT(pixelAt(x, y), IsColor(rgb)) << "at " << x << ", " << y;
    }
    /// Has the loaders decode what the stage shows, drawing none of it; then draws the frame that makes a texture
    /// still to be made, leaving out what it holds, and the frame after it, which draws that.
    void expectTextureMadeThenDrawn(std::initializer_list<Probe> meanwhile, std::initializer_list<Probe> drawn) {
        ImageLoader::shared().hold(true);
        renderer().record(director());
        ImageLoader::shared().hold(false);
        ImageLoader::shared().waitUntilIdle();
        renderFrame();
        EXPECT_FALSE(renderer().isWhole());
        expectPixels(meanwhile);
        renderFrame();
        EXPECT_TRUE(renderer().isWhole());
        expectPixels(drawn);
    }
};

TEST_F(DrawingTest, SpritesStandUprightAndFitTheirBoxes) {
    show(sprite("flag.png", {0, 0, 100, 100}, Fit::Contain));
    show(sprite("flag.png", {200, 0, 100, 100}, Fit::Cover))->setFlipped(true, false);
    Sprite* part = show(sprite("flag.png", {400, 0, 100, 100}));
    part->setTextureRect({22, 0, 100, 8});
    expectPicture({{10, 65, kRed},
                   {90, 65, kGreen},
                   {50, 35, kBlue},
                   {50, 90, kDark},
                   {201, 99, kGreen},
                   {299, 99, kRed},
                   {250, 1, kBlue},
                   {401, 1, kGreen},
                   {499, 99, kGreen}});
}

TEST_F(DrawingTest, OpacityMultipliesAndBlendModesMix) {
    Node* faded = show(make<Node>());
    faded->setOpacity(128);
    add(faded, block(kLight, {0, 0, 50, 50}))->setOpacity(128);
    show(block(0x804000, {100, 0, 300, 50}));
    float x = 100;
    for (Blend blend : {kBlendAdditive, kBlendScreen, kBlendMultiply}) {
        show(block(0x808080, {x, 0, 100, 50}))->setBlend(blend);
        x += 100;
    }
    show(framed<GradientLayer>({0, 100, 960, 500}, opaque(kRed), opaque(kBlue)));
    expectPicture({{25, 25, 0x404040},
                   {150, 25, 0xFFC080},
                   {250, 25, 0xC0A080},
                   {350, 25, 0x402000},
                   {9, 599, kRed},
                   {9, 100, kBlue}});
}

TEST_F(DrawingTest, NineSlicesKeepCornersAndCleanEdgesBesideAtlasNeighbours) {
    director().setFrameSize({1500, 1000});
    addImage("red.png", {30, 30}, Color::hex(kRed));
    addImage("frame.png", {30, 30}, [](Vec2 p) { return opaque(p.x < 10 && p.y < 10 ? kGreen : kLight); });
    show(sprite("red.png", {900, 0, 30, 30}));
    show(framed<NineSlice>({100, 100, 600, 300}, "frame.png"));
    expectPicture({{101, 399, kGreen},
                   {108, 392, kGreen},
                   {112, 395, kLight},
                   {105, 388, kLight},
                   {100.1f, 200, kLight},
                   {699.7f, 200, kLight},
                   {400, 100.1f, kLight},
                   {701, 200, kDark}});
}

TEST_F(DrawingTest, SpritesAndNineSlicesFitAndCutTheImageTheyWereGivenLast) {
    addImage("red.png", {30, 30}, Color::hex(kRed));
    addImage("dot.png", {9, 9}, Color::hex(kRed));
    addImage("corners.png", {30, 30}, [](Vec2 p) { return opaque(p.x < 10 && p.y < 10 ? kGreen : kLight); });
    show(sprite("red.png", {0, 0, 100, 100}, Fit::Contain))->setImage("flag.png");
    show(framed<NineSlice>({300, 100, 300, 200}, "dot.png"))->setImage("corners.png");
    expectPicture({{10, 65, kRed}, {50, 35, kBlue}, {50, 90, kDark}, {306, 294, kGreen}, {450, 200, kLight}});
}

TEST_F(DrawingTest, NineSlicesTurnedCutOrShrunkKeepEachCornerInPlace) {
    addImage("corners.png", {30, 30}, [](Vec2 p) {
        if (p.x < 10 && p.y < 10) return opaque(kGreen);
        if (p.x >= 20 && p.y < 10) return opaque(kBlue);
        if (p.x < 10 && p.y >= 20) return opaque(kRed);
        return opaque(kLight);
    });
    show(framed<NineSlice>({100, 100, 300, 200}, "corners.png"))->setRotation(180);
    // The clip leaves only its lower half: the top row, drawn first, is not there.
    add(show(clippedTo({500, 100, 300, 100})), framed<NineSlice>({500, 100, 300, 200}, "corners.png"));
    // Less room than its borders take: the corners meet, at 0.6 of their size.
    show(framed<NineSlice>({100, 400, 12, 12}, "corners.png"));
    expectPicture({{395, 105, kGreen},
                   {105, 105, kBlue},
                   {395, 295, kRed},
                   {250, 200, kLight},
                   {505, 105, kRed},
                   {650, 150, kLight},
                   {795, 195, kLight},
                   {505, 250, kDark},
                   {101.5f, 410.5f, kGreen},
                   {110.5f, 410.5f, kBlue},
                   {101.5f, 401.5f, kRed},
                   {110.5f, 401.5f, kLight},
                   {113, 406, kDark}});
}

TEST_F(DrawingTest, ClipsAndStencilsNestAndLeaveNoTrace) {
    Node* window = show(clippedTo({0, 0, 150, 300}));
    ClippingNode* disc = add(window, make<ClippingNode>(sprite("disc.png", {0, 0, 200, 200})));
    disc->setAlphaThreshold(0);
    disc->addChild(block(kRed, {0, 0, 300, 300}));
    add(disc, make<ClippingNode>(sprite("disc.png", {0, 100, 100, 100})))->addChild(block(kGreen, {0, 0, 300, 300}));
    show(make<ClippingNode>(sprite("disc.png", {120, 20, 20, 20})))->addChild(block(kBlue, {0, 0, 300, 300}));
    show(clippedTo({500, 500, 0, 0}))->addChild(block(kLight, kStage));
    expectPicture({{100, 50, kRed},
                   {5, 5, kDark},
                   {160, 100, kDark},
                   {95, 105, kGreen},
                   {5, 195, kDark},
                   {130, 30, kBlue},
                   {500, 500, kDark}});
}

TEST_F(DrawingTest, RenderTargetKeepsAlphaAndOrientation) {
    struct Cutout : Node {
        void visitContent(Renderer& renderer) override {
            target->capture(renderer, [&] {
                mask->visit(renderer);
                content->visit(renderer);
            });
            Node::visitContent(renderer);
        }
        Ref<RenderTarget> target = make<RenderTarget>(Size{100, 100});
        Ref<Sprite> mask = sprite("disc.png", {0, 0, 100, 100});
        Ref<Sprite> content = sprite("flag.png", {0, 0, 100, 100});
    };
    show(block(kLight, {0, 0, 400, 400}));
    Cutout* cutout = show(make<Cutout>());
    cutout->addChild(cutout->target);
    cutout->setPosition(200, 200);
    cutout->content->setBlend(kBlendInsideTarget);
    expectPicture({{180, 220, kRed}, {220, 220, kGreen}, {200, 170, kBlue}, {153, 247, kLight}});
    cutout->mask->setX(0);
    expectPicture({{180, 220, kRed}, {220, 220, kLight}});
}

TEST_F(DrawingTest, AnOrbitedNodeComesNearerOnOneSide) {
    show(sprite("flag.png", {280, 220, 400, 200}))->setCamera({.angleZ = 60});
    expectPicture({{610, 440, kGreen},
                   {410, 405, kDark},
                   {410, 385, kRed},
                   {470, 360, kRed},
                   {490, 360, kGreen},
                   {390, 330, kDark}});
}

TEST_F(DrawingTest, ProgressTimersShowTheirShare) {
    auto* bar = show(make<ProgressTimer>(sprite("flag.png", {0, 0, 200, 100}), ProgressType::Bar));
    bar->setPosition(100, 50);
    bar->setChangeRate({1, 0});
    bar->setMidpoint({1, 0});
    bar->runAction(actions::progressFromTo(0.1f, 0, 25));
    auto* dial = show(make<ProgressTimer>(sprite("flag.png", {0, 0, 100, 100})));
    dial->setPosition(400, 50);
    dial->setPercentage(62.5f);
    runSeconds(0.2f);
    expectPicture({{155, 90, kGreen},
                   {155, 5, kBlue},
                   {145, 90, kDark},
                   {445, 95, kGreen},
                   {390, 10, kBlue},
                   {360, 40, kDark},
                   {380, 80, kDark}});
}

TEST_F(DrawingTest, ShapesAndStreaksAreDrawnAndFade) {
    DrawNode* shapes = show(make<DrawNode>());
    shapes->addDot({50, 50}, 30, opaque(kRed));
    shapes->addLine({100, 0}, {200, 100}, 6, opaque(kGreen));
    shapes->addPolygon({{300, 0}, {350, 100}, {400, 0}}, opaque(kBlue));
    MotionStreak* streak = show(make<MotionStreak>(0.15f, 0.f, 8.f, nullptr));
    for (float x : {500, 550, 600}) streak->moveHead({x, 50});
    expectPicture({{50, 77, kRed},
                   {75, 75, kDark},
                   {150, 50, kGreen},
                   {150, 57, kDark},
                   {350, 90, kBlue},
                   {310, 90, kDark},
                   {580, 52, kLight},
                   {580, 56, kDark}});
    runSeconds(0.2f);
    expectPicture({{580, 52, kDark}});
}

TEST_F(DrawingTest, ACustomShaderSeesTheWholeImageAlone) {
    show(sprite("flag.png", {0, 0, 100, 100}))
        ->setShader(
            std::make_shared<Shader>(Shader{"precision mediump float; uniform sampler2D u_texture; uniform vec2 spot;"
                                            "void main() { gl_FragColor = texture2D(u_texture, spot); }",
                                            {{"spot", {0.9f, 0.1f}}}}));
    show(sprite("flag.png", {200, 0, 100, 100}))->setShader(std::make_shared<Shader>(Shader{"no shader"}));
    expectPicture({{10, 10, kGreen}, {210, 10, kBlue}});
}

TEST_F(DrawingTest, ParticlesStopAndRestart) {
    ParticleSystem* particles = show(make<ParticleSystem>());
    particles->settings().maxParticles = 5;
    runSeconds(0.9f);
    EXPECT_EQ(particles->particleCount(), 5);
    particles->setActive(false);
    runSeconds(1.1f);
    EXPECT_EQ(particles->particleCount(), 0);
    particles->setActive(true);
    runSeconds(0.2f);
    EXPECT_GT(particles->particleCount(), 0);
}

TEST_F(DrawingTest, ParticlesOutOfTheClipCostNoQuadsButOnesWhoseSquaresReachInDraw) {
    Node* clip = show(clippedTo({100, 100, 200, 200}));
    const auto still = [&](Vec2 at) {
        auto* particles = add(clip, make<ParticleSystem>());
        ParticleSystem::Settings& settings = particles->settings();
        settings.maxParticles = 3;
        settings.emissionRate = 100;
        settings.speed = {0, 0};
        settings.life = {10, 0};
        settings.startSize = settings.endSize = {40, 0};
        particles->setPosition(at);
        return particles;
    };
    // Squares of 40 points: the first reaches two points into the clip, though its centres lie outside; the
    // other stops short of it by five.
    ParticleSystem* reaching = still({82, 150});
    ParticleSystem* outside = still({75, 150});
    runSeconds(0.1f);
    ASSERT_EQ(reaching->particleCount(), 3);
    ASSERT_EQ(outside->particleCount(), 3);
    const auto quadsWith = [&](bool reachingShows, bool outsideShows) {
        reaching->setVisible(reachingShows);
        outside->setVisible(outsideShows);
        render();
        return renderer().stats().quads;
    };
    const int none = quadsWith(false, false);
    EXPECT_EQ(quadsWith(false, true), none);
    EXPECT_EQ(quadsWith(true, false), none + 3);
}

TEST_F(DrawingTest, SpritesTextAndColourShareADrawCallAndHiddenRowsCostNothing) {
    for (float x : {0, 300, 600}) {
        Node* list = show(clippedTo({x, 0, 300, 100}));
        for (int row = 0; row < 100; ++row) {
            const float y = row * 50.f + 1;
            list->addChild(block(kBlue, {x, y, 300, 48}));
            add(list, sprite("disc.png", {x, y, 40, 40}))->setBlend(row % 2 ? kBlendAdditive : kBlendNormal);
            add(list, make<Label>("ab", "Noto Sans", 18.f))->setPosition(x + 100, y + 24);
        }
    }
    render();
    EXPECT_LE(renderer().stats().drawCalls, 3);
    EXPECT_EQ(renderer().stats().quads, 3 * 2 * 4);
}

TEST_F(DrawingTest, ANewPageOfTheAtlasIsMadeInAFrameOfItsOwnAndDrawnFromInTheNext) {
    show(block(kGreen, kStage));
    show(block(kRed, {500, 300, 100, 100}));
    show(sprite("flag.png", {0, 0, 400, 300}));
    // Plain shapes draw while the first page waits; the picture waits for it.
    expectTextureMadeThenDrawn({{550, 350, kRed}, {50, 50, kGreen}}, {{550, 350, kRed}, {50, 50, kBlue}});

    // Enough to need a second page, for which the last picture waits while the first page draws; the fresh start
    // that follows hands both pages' textures on, and draws at once.
    constexpr int kPictures = 30;
    for (int index = 0; index < kPictures; ++index) {
        const std::string path = fmt::format("square{}.png", index);
        addImage(path, {200, 200}, Color::hex(index == kPictures - 1 ? kRed : kBlue));
        show(sprite(path.c_str(), {600, 0, 200, 200}));
    }
    expectTextureMadeThenDrawn({{50, 50, kBlue}, {700, 100, kBlue}}, {{50, 50, kBlue}, {700, 100, kRed}});
}

TEST_F(DrawingTest, ALargePictureDrawsFromTheFrameAfterItsTextureIsMadeAndACopyHeldStandsInMeanwhile) {
    addImage("field.png", {1500, 800}, [](Vec2 p) { return opaque(p.x < 750 ? kRed : kBlue); });
    show(block(kGreen, kStage));
    Sprite* field = show(sprite("field.png", kStage));
    field->setScale(0.25f);
    render();
    field->setScale(1);
    expectTextureMadeThenDrawn({{200, 320, kRed}, {760, 320, kBlue}}, {{200, 320, kRed}, {760, 320, kBlue}});
}

TEST_F(DrawingTest, LargeOpaquePicturesAreNotBlendedAndClearQuadsAreLeftOut) {
    show(sprite("flag.png", {0, 0, 400, 300}));
    show(sprite("flag.png", {500, 0, 40, 20}));
    show(sprite("disc.png", {0, 300, 400, 300}));
    show(framed<GradientLayer>({500, 300, 400, 300}, Rgba::of(kWhite, 0), Rgba::of(kWhite, 0)));
    expectPicture({{50, 50, kBlue}, {350, 250, kGreen}, {200, 450, kLight}, {10, 310, kDark}});
    EXPECT_EQ(renderer().stats().unblendedQuads, 1);
    EXPECT_EQ(renderer().stats().quads, 3);
}

TEST_F(DrawingTest, BarsOfColourAmidPicturesJoinTheColourBeneathWhereNothingDrawnBetweenTouchesThem) {
    addImage("lawn.png", {48, 32}, Color::hex(kGreen));
    // Over a backdrop of colour the bars join its call; over an opaque picture, which does not blend either, they
    // take one of their own.
    for (const bool isPicture : {false, true}) {
        SCOPED_TRACE(isPicture ? "over a picture" : "over colour");
        director().runningScene()->removeAllChildren();
        show(isPicture ? static_cast<Node*>(sprite("lawn.png", kStage)) : block(kGreen, kStage));
        show(sprite("disc.png", {100, 100, 200, 200}));
        show(sprite("disc.png", {130, 170, 40, 40}));
        // A crowd far from every bar, drawn before and after what lies in their way, which the search for it passes
        // over.
        const auto showCrowd = [&](int first, int count) {
            for (int disc = first; disc < first + count; ++disc) {
                show(sprite("disc.png",
                            {850 + static_cast<float>(disc % 10) * 10, 10 + static_cast<float>(disc / 10) * 10, 8, 8}));
            }
        };
        showCrowd(0, 20);
        // Each reaches out of a bar, which would otherwise hide it whole and leave it out.
        const std::vector<Node*> smallDiscs{show(sprite("disc.png", {50, 495, 10, 10})),
                                            show(sprite("disc.png", {700, 375, 10, 10}))};
        showCrowd(20, 30);
        // Over nothing drawn since the backdrop but the small discs: drawn with the backdrop's colour, without
        // blending, once those are gone.
        show(block(kRed, {0, 500, 960, 60}));
        show(block(kLight, {600, 380, 300, 80}));
        // Over a disc, and seen through: each stays where it was drawn, and blends as it did.
        show(block(kBlue, {150, 150, 300, 80}));
        show(block(kLight, {500, 100, 300, 100}))->setOpacity(128);
        const auto expectBars = [&](int drawCalls) {
            expectPixels({{50, 530, kRed},
                          {55, 530, kRed},
                          {700, 430, kLight},
                          {705, 415, kLight},
                          {160, 190, kBlue},
                          {200, 190, kBlue},
                          {200, 260, kLight},
                          {140, 200, kLight},
                          {600, 150, 0x80FF80},
                          {600, 300, kGreen},
                          {50, 50, kGreen}});
            EXPECT_EQ(renderer().stats().drawCalls, drawCalls);
        };
        render();
        expectBars(2);
        const int unblendedOverDiscs = renderer().stats().unblendedQuads;

        for (Node* disc : smallDiscs) disc->setVisible(false);
        render();
        expectBars(isPicture ? 3 : 2);
        EXPECT_EQ(renderer().stats().unblendedQuads, unblendedOverDiscs + 2);
    }
}

TEST_F(DrawingTest, BarsOfColourJoinTheColourBeneathPastShadesOfTheirOwnHueButNotPastOthers) {
    // A shade as the tutorial draws one: a wide translucent bar in a call of its own, then narrower ones beside it
    // through the atlas; the second overlaps the first, which moves too if it is large enough. Two layers of one
    // colour can be drawn in either order, two of different colours cannot, even where one of them fades out.
    const struct {
        uint32_t secondBar;
        bool fades;
        Rect firstBar;
        int drawCalls;
        uint32_t overlap;
    } cases[] = {{kDark, false, {0, 100, 400, 100}, 3, 0x004000},
                 {kDark, false, {60, 170, 150, 12}, 4, 0x004000},
                 {kRed, false, {60, 170, 150, 12}, 4, 0x804000},
                 {kRed, true, {60, 170, 150, 12}, 4, 0x406000}};
    for (const auto& [secondBar, fades, firstBar, drawCalls, overlap] : cases) {
        SCOPED_TRACE(fmt::format("{:06X}{} over a bar {} wide", secondBar, fades ? " fading" : "", firstBar.width));
        director().runningScene()->removeAllChildren();
        show(block(kGreen, kStage));
        // Reaching into the dark block, so that the block keeps its own call of plain colour and is not drawn as the
        // colour that it leaves over the green.
        show(sprite("disc.png", {700, 150, 200, 200}));
        show(block(kDark, {0, 300, 960, 300}))->setOpacity(128);
        show(block(kDark, firstBar))->setOpacity(128);
        const Rect second{100, 150, 400, 100};
        // Clear along its bottom edge, where its first corner lies.
        if (fades) {
            show(framed<GradientLayer>(second, opaque(secondBar), Rgba::of(Color::hex(secondBar), 0)));
        } else {
            show(block(secondBar, second))->setOpacity(128);
        }
        render();
        expectPixels({{125, 175, overlap}, {65, 175, 0x008000}, {350, 450, 0x008000}, {50, 50, kGreen}});
        EXPECT_EQ(renderer().stats().drawCalls, drawCalls);
    }
}

TEST_F(DrawingTest, WhatShowsOnlyOneColourOfAPictureDrawsAsThatColourAndJoinsTheColourBeneath) {
    // A tan panel with soft corners and a red line down its right side: tan all along the middle's rows up to that
    // line, and all down the middle's columns. The grained one differs by a shade in every other pixel. A shader
    // draws from a picture of its own, so it has a copy.
    for (const char* path : {"panel.png", "copy.png", "grained.png"}) {
        const bool isGrained = path == std::string_view("grained.png");
        addImage(path, {40, 40}, [isGrained](Vec2 p) {
            const float inX = std::max({6 - p.x, p.x - 34, 0.f}), inY = std::max({6 - p.y, p.y - 34, 0.f});
            const Color tan = Color::hex(0xC08040);
            if (inX > 0 && inY > 0) return Rgba::of(tan, static_cast<uint8_t>(std::max(0.f, 255 - 30 * (inX + inY))));
            const bool isGrain = isGrained && static_cast<int>(p.x * 2 + p.y * 2) % 2;
            return opaque(p.x >= 33 && p.x < 34 ? kRed : isGrain ? 0xC08041 : 0xC08040);
        });
    }
    const auto showParts = [&](const char* path, const std::shared_ptr<Shader>& shader) {
        Node* parts = show(make<Node>());
        const struct {
            Rect box, part;
        } pieces[] = {{{20, 20, 300, 200}, {8, 8, 20, 20}},     // the middle
                      {{340, 20, 400, 60}, {10, 0, 16, 6}},     // the top edge, between the corners
                      {{340, 100, 60, 200}, {0, 10, 6, 20}},    // the left edge
                      {{420, 100, 200, 150}, {24, 10, 8, 10}},  // up to where filtering would reach the line
                      {{640, 100, 200, 150}, {25, 10, 8, 10}},  // and where it does
                      {{20, 300, 200, 150}, {0, 0, 8, 8}},      // a corner
                      {{240, 300, 200, 150}, {8, 8, 20, 20}}};  // the middle, seen through
        for (const auto& [box, part] : pieces) {
            Sprite* piece = add(parts, sprite(path, box));
            piece->setTextureRect(part);
            piece->setColor(Color::hex(0x80C0FF));
            piece->setShader(shader);
        }
        parts->children().back()->setOpacity(128);
        renderSettled();
        parts->removeFromParent();
    };
    // A backdrop under all but the two edges: what an opaque piece hides of it is cut out, into pieces that would
    // be counted too.
    show(block(kGreen, {0, 0, 330, kStage.height}));
    show(block(kGreen, {410, 90, kStage.width - 410, kStage.height - 90}));
    // A shader sees the image itself wherever it draws.
    showParts("copy.png", std::make_shared<Shader>(
                              Shader{"precision highp float; uniform sampler2D u_texture; varying vec4 v_color;"
                                     "varying vec2 v_texCoord;"
                                     "void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord); }"}));
    const Image expected = picture();
    showParts("grained.png", nullptr);
    const FrameStats sampled = renderer().stats();

    showParts("panel.png", nullptr);
    EXPECT_EQ(differingPixels(picture(), expected), 0);
    // The four opaque pieces of one colour join the backdrop's call; the rest sample the picture after it.
    EXPECT_EQ(renderer().stats().unblendedQuads, sampled.unblendedQuads + 4);
    EXPECT_EQ(renderer().stats().drawCalls, sampled.drawCalls);
}

TEST_F(DrawingTest, TheSolidPiecesOfANineSliceSideBySideDrawAsOneQuadAndShowAsTheyDidApart) {
    // A tan box with soft corners: tan all along the middle's rows, and all down the middle's columns. The slice's
    // borders reach past the soft corners.
    constexpr float kImage = 40, kCorner = 6, kBorder = 8;
    addImage("box.png", {kImage, kImage}, [](Vec2 p) {
        const float inX = std::max({kCorner - p.x, p.x - (kImage - kCorner), 0.f});
        const float inY = std::max({kCorner - p.y, p.y - (kImage - kCorner), 0.f});
        const bool isCorner = inX > 0 && inY > 0;
        return Rgba::of(Color::hex(0xC08040),
                        isCorner ? static_cast<uint8_t>(std::max(0.f, 255 - 30 * (inX + inY))) : 255);
    });
    // Whole, at half its opacity, and as tall as its borders, which leaves no middle row.
    const Rect boxes[] = {{40, 40, 400, 200}, {480, 40, 300, 240}, {40, 400, 500, 16}};
    const auto showBoxes = [&](float turn, const std::function<void(Node*, const Rect&)>& addBox) {
        Node* holder = show(make<Node>());
        holder->setRotation(turn);
        for (const Rect& box : boxes) addBox(holder, box);
        holder->children()[1]->setOpacity(128);
        renderSettled();
        holder->removeFromParent();
    };
    showBackdrop();
    // Upright, and turned as a sheet of paper on a popup is, where the rim of each piece falls as it did apart.
    for (const float turn : {0.f, -4.f, 11.f}) {
        // Each piece as a sprite of its own, where the slice puts it and from where it takes it.
        showBoxes(turn, [&](Node* holder, const Rect& box) {
            Node* pieces = add(holder, make<Node>());
            // Where each piece goes along an axis and from where it comes; the middle keeps half a point off the
            // borders.
            const auto slices = [&](float length) {
                return std::array<std::array<float, 4>, 3>{
                    {{0, kBorder, 0, kBorder},
                     {kBorder, length - 2 * kBorder, kBorder + 0.5f, kImage - 2 * kBorder - 1},
                     {length - kBorder, kBorder, kImage - kBorder, kBorder}}};
            };
            for (const auto& [x, width, sourceX, sourceWidth] : slices(box.width)) {
                for (const auto& [down, height, sourceY, sourceHeight] : slices(box.height)) {
                    if (height <= 0) continue;
                    Sprite* piece =
                        add(pieces, sprite("box.png", {box.x + x, box.top() - down - height, width, height}));
                    piece->setTextureRect({sourceX, sourceY, sourceWidth, sourceHeight});
                    piece->setColor(Color::hex(0x80C0FF));
                }
            }
        });
        const Image apart = picture();
        const FrameStats piecesApart = renderer().stats();
        showBoxes(turn, [&](Node* holder, const Rect& box) {
            auto* slice = add(holder, framed<NineSlice>(box, "box.png"));
            slice->setInsets({kBorder, kBorder, kBorder, kBorder});
            slice->setColor(Color::hex(0x80C0FF));
        });
        EXPECT_EQ(differingPixels(picture(), apart), 0) << "turned by " << turn;
        // Down the middle of each whole box, three pieces are one quad, and two of the flat one.
        if (turn == 0) {
            EXPECT_EQ(renderer().stats().quads, piecesApart.quads - 2 - 2 - 1);
        }
    }
}

TEST_F(DrawingTest, PicturesWithClearMarginsDrawTheSamePixelsAndAskForFewer) {
    // Fading colour amid a clear margin, so that filtering blends the edge of it into its clear neighbours.
    addImage("tag.png", {40, 30}, [](Vec2 p) {
        const bool isInside = p.x >= 10 && p.x < 30 && p.y >= 8 && p.y < 22;
        return isInside ? Rgba::of(Color::hex(p.x < 20 ? kRed : kGreen), static_cast<uint8_t>(60 + 8 * p.y))
                        : Rgba::of(kWhite, 0);
    });
    showBackdrop();
    const int64_t spared = pixelsSpared([&](Node* tags) {
        add(tags, sprite("tag.png", {50, 50, 123, 91}));
        add(tags, sprite("tag.png", {250, 50, 130, 70}))->setFlipped(true, true);
        add(tags, sprite("tag.png", {450, 50, 100, 100}))->setTextureRect({5, 3, 20, 20});
        add(tags, sprite("tag.png", {50, 300, 200, 150}))->setRotation(30);
        add(tags, sprite("tag.png", {350, 300, 170, 110}))->setBlend(kBlendAdditive);
    });
    EXPECT_GT(spared, kStagePixels / 20);
}

TEST_F(DrawingTest, FramesDrawTheSamePixelsWithoutTheirClearMiddle) {
    // A border that fades down and changes colour across, round a clear middle.
    addImage("ring.png", {48, 40}, [](Vec2 p) {
        const bool isBorder = p.x < 6 || p.x >= 42 || p.y < 6 || p.y >= 34;
        return isBorder ? Rgba::of(Color::hex(p.x < 24 ? kRed : kGreen), static_cast<uint8_t>(80 + 4 * p.y))
                        : Rgba::of(kWhite, 0);
    });
    showBackdrop();
    const int64_t spared = pixelsSpared([&](Node* rings) {
        add(rings, sprite("ring.png", {40, 40, 240, 200}));
        add(rings, sprite("ring.png", {320, 40, 200, 120}))->setFlipped(true, true);
        // Mostly the top border, and wholly the middle.
        add(rings, sprite("ring.png", {560, 40, 280, 120}))->setTextureRect({10, 0, 28, 12});
        add(rings, sprite("ring.png", {560, 200, 200, 140}))->setTextureRect({12, 12, 20, 14});
        add(rings, sprite("ring.png", {60, 320, 200, 160}))->setRotation(30);
        add(rings, sprite("ring.png", {320, 320, 200, 160}))->setBlend(kBlendAdditive);
    });
    EXPECT_GT(spared, kStagePixels / 20);

    // A stretched frame leaves its middle, and the clear inner part of its long sides, alone.
    show(framed<NineSlice>({100, 100, 600, 400}, "ring.png"));
    renderSettled();
    expectPixels({{400, 300, kBackdropSeen}, {300, 480, kBackdropSeen}, {680, 300, kBackdropSeen}});
    EXPECT_NE(pixelAt(101, 300), kBackdropSeen);
    EXPECT_NE(pixelAt(400, 498), kBackdropSeen);
    EXPECT_LT(renderer().stats().pixels - kStagePixels, 600 * 400 / 6);
}

TEST_F(DrawingTest, WhatOpaqueShapesHideIsNotFilledAndTheRestShowsAsBefore) {
    addImage("field.png", {480, 320}, [](Vec2 p) {
        return opaque((static_cast<int>(p.x / 7) + static_cast<int>(p.y / 5)) % 2 ? 0x336699 : 0x99CC33);
    });
    // Rounded, with a soft rim.
    addImage("panel.png", {30, 30}, [](Vec2 p) {
        return Rgba::of(kWhite, static_cast<uint8_t>(std::clamp((19 - (p - Vec2{15, 15}).length()) * 255, 0.f, 255.f)));
    });
    show(sprite("field.png", kStage))->setFlipped(true, false);
    show(block(kLight, {20, 20, 920, 600}))->setOpacity(100);
    show(framed<GradientLayer>({10, 0, 940, 630}, Rgba::of(Color::hex(kRed), 90), Rgba::of(Color::hex(kGreen), 160)));
    // A badge's size under a button's.
    show(framed<GradientLayer>({300.3f, 400.2f, 80, 60}, opaque(kBlue), opaque(kLight)));
    // Small shapes under the red block, which fills the pixels from 501 to 700: those that it hides whole are left
    // out, the one that reaches into the pixel past it is not. Among them one too small to be worth cutting.
    Node* const smallShapes = show(make<Node>());
    add(smallShapes, sprite("disc.png", {520.2f, 120.3f, 10, 10}));
    add(smallShapes, sprite("flag.png", {560.5f, 160.5f, 60, 50}));
    add(smallShapes, sprite("flag.png", {600, 150, 20, 10}))->setRotation(30);
    add(smallShapes, sprite("flag.png", {689.4f, 200.2f, 11.6f, 10}));
    add(smallShapes, sprite("flag.png", {690, 180, 11.6f, 10}));
    std::vector<Node*> covers{show(block(kGreen, {310.5f, 405.5f, 50, 45})),
                              show(framed<NineSlice>({100.4f, 80.6f, 300, 200}, "panel.png")),
                              show(block(kRed, {500.7f, 100.8f, 200.5f, 150})),
                              show(block(kDark, {0, 560, 960, 80})),
                              show(sprite("flag.png", {520.7f, 330.8f, 150.4f, 90.3f})),
                              show(sprite("panel.png", {720.3f, 100.6f, 200, 180})),
                              add(show(clippedTo({600, 300, 100, 100})), block(kBlue, {550, 250, 300, 300})),
                              add(show(clippedTo({200, 300, 300, 200})), sprite("field.png", kStage))};
    show(sprite("flag.png", {700, 350, 200, 100}))->setRotation(10);

    for (Node* cover : covers) cover->setOpacity(254);
    renderSettled();
    const Image expected = picture();
    const int64_t allPixels = renderer().stats().pixels;

    for (Node* cover : covers) cover->setOpacity(255);
    renderSettled();
    EXPECT_EQ(differingPixels(picture(), expected), 0);
    EXPECT_LT(renderer().stats().pixels, allPixels - kStagePixels / 4);
    const int quads = renderer().stats().quads;
    smallShapes->setVisible(false);
    render();
    EXPECT_EQ(renderer().stats().quads, quads - 1);
}

// A turned glow over the whole stage, as a level-up shows under its panels, is not filled where the panels hide it; a
// turned picture whose edges a panel's reach crosses is drawn whole, and both show as before.
TEST_F(DrawingTest, TurnedPicturesAreNotFilledUnderOpaqueShapesAndShowAsBefore) {
    addImage("squares.png", {64, 64}, [](Vec2 p) {
        const auto channel = [](float at) { return static_cast<uint8_t>(static_cast<int>(at / 4) * 37 % 256); };
        return Rgba{channel(p.x), channel(p.y), channel(p.x + p.y), 255};
    });
    Sprite* const glow = show(sprite("squares.png", {-120, -380, 1200, 1400}));
    glow->setRotation(25);
    glow->setBlend(kBlendAdditive);
    show(sprite("flag.png", {600, 380, 300, 150}))->setRotation(-35);
    const std::vector<Node*> covers{show(block(0x204060, {100.3f, 60.6f, 380.4f, 250})),
                                    show(block(0x602040, {520, 300, 300, 200})), show(block(kDark, {0, 560, 960, 80}))};
    for (Node* cover : covers) cover->setOpacity(254);
    renderSettled();
    const Image expected = picture();
    const FrameStats whole = renderer().stats();

    for (Node* cover : covers) cover->setOpacity(255);
    renderSettled();
    EXPECT_EQ(differingPixels(picture(), expected), 0);
    EXPECT_GT(renderer().stats().quads, whole.quads);
    EXPECT_EQ(renderer().stats().drawCalls, whole.drawCalls);
}

// A large turned picture that one later opaque shape hides whole fills nothing, as an upright one.
TEST_F(DrawingTest, ATurnedPictureThatAnOpaqueShapeHidesWholeIsLeftOut) {
    Node* const turned = show(sprite("flag.png", {300, 200, 200, 150}));
    turned->setRotation(25);
    show(block(kDark, kStage));
    renderSettled();
    const FrameStats hidden = renderer().stats();
    turned->setVisible(false);
    renderSettled();
    EXPECT_EQ(hidden.quads, renderer().stats().quads);
    EXPECT_EQ(hidden.pixels, renderer().stats().pixels);
}

TEST_F(DrawingTest, VeilsOverPlainColourDrawAsTheColourTheyLeaveWhereNothingDrawnBetweenTouchesIt) {
    // A shade over the screen's colours, and a popup's own backdrop over the shade; a picture between the screen and
    // the shade keeps its part of both. Veils that fade, however little, are drawn layer upon layer.
    constexpr uint32_t kNight = 0x030810;
    const auto showVeils = [&](bool fade) {
        director().runningScene()->removeAllChildren();
        show(block(kGreen, kStage));
        show(framed<GradientLayer>({100, 100, 400, 300}, opaque(kRed), opaque(kBlue)));
        show(sprite("flag.png", {600, 100, 200, 100}));
        show(framed<GradientLayer>(kStage, Rgba::of(Color::hex(kNight), 160),
                                   Rgba::of(Color::hex(kNight), fade ? 161 : 160)));
        show(framed<GradientLayer>({50, 50, 860, 540}, Rgba::of(kWhite, 90), Rgba::of(kWhite, fade ? 91 : 90)));
        renderSettled();
    };
    showVeils(true);
    const Image layered = picture();
    const FrameStats layeredStats = renderer().stats();

    showVeils(false);
    EXPECT_EQ(differingPixels(picture(), layered), 0);
    EXPECT_LT(renderer().stats().pixels, layeredStats.pixels - kStagePixels / 2);
    EXPECT_EQ(renderer().stats().drawCalls, layeredStats.drawCalls);
    expectPixels({{300, 250, 0x7A5D7F}, {700, 125, 0x5B5D9D}, {20, 20, 0x02640A}, {300, 500, 0x5B9B60}});
}

// An edge a hair past a pixel's centre is drawn through that centre, as the rasteriser snaps it; the sliver that a cut
// leaves between it and the cut's pixel edge still draws that column.
TEST_F(DrawingTest, AnEdgeAHairPastAPixelCentreKeepsItsColumnWhenTheQuadIsCut) {
    addImage("red.png", {300, 300}, Color::hex(kRed));
    const auto showCut = [&](uint8_t coverOpacity) {
        director().runningScene()->removeAllChildren();
        show(block(kGreen, kStage));
        // A picture of plain colour is drawn where it lies, not snapped to pixel edges as a block is.
        show(sprite("red.png", {416.5005f, 100, 300, 300}));
        show(block(kBlue, {417, 50, 400, 400}))->setOpacity(coverOpacity);
        renderSettled();
    };
    showCut(254);
    const Image uncut = picture();
    showCut(255);
    EXPECT_EQ(differingPixels(picture(), uncut), 0);
}

TEST_F(DrawingTest, AFrameNeverWaitsForAPictureThatIsNotDecodedYet) {
    addImage("park.png", {1080, 570}, [](Vec2 p) { return opaque(p.x < 540 ? kRed : kBlue); });
    show(sprite("park.png", kStage));
    show(make<Label>("Pennant", "Bebas Neue", 40.f))->setPosition(200, 50);
    ImageLoader::shared().hold(true);
    renderer().record(director());
    const int withoutPicture = renderer().stats().quads;
    ImageLoader::shared().hold(false);
    ImageLoader::shared().waitUntilIdle();
    renderer().record(director());
    EXPECT_EQ(renderer().stats().quads, withoutPicture + 1);
    expectPicture({{100, 300, kRed}, {800, 300, kBlue}});
}

TEST_F(DrawingTest, APictureDrawnAtANewSizeShowsAsItWasUntilTheLoadersHaveThatSize) {
    // A large picture is decoded again; a small one keeps its whole, which the loaders halve.
    addImage("park.png", {1080, 570}, [](Vec2 p) { return opaque(p.x < 540 ? kRed : kBlue); });
    addImage("badge.png", {180, 180}, [](Vec2 p) { return opaque(p.x < 90 ? kRed : kBlue); });
    const struct {
        const char* path;
        Rect box;
        float from, to;
    } cases[] = {
        {"park.png", kStage, 0.25f, 1},
        {"badge.png", {0, 0, 180, 180}, 1, 0.25f},
        {"badge.png", {0, 0, 180, 180}, 0.25f, 0.5f},
    };
    for (const auto& [path, box, from, to] : cases) {
        SCOPED_TRACE(fmt::format("{} from {} to {}", path, from, to));
        Sprite* picture = show(sprite(path, box));
        picture->setScale(from);
        render();
        const int quads = renderer().stats().quads;
        ImageLoader::shared().hold(true);
        picture->setScale(to);
        renderer().record(director());
        EXPECT_EQ(renderer().stats().quads, quads) << "the copy at the old size stands in";
        ImageLoader::shared().hold(false);
        EXPECT_TRUE(ImageLoader::shared().waitUntilIdle()) << "the frame left the new size to the loaders";
        const Vec2 center = picture->position();
        const float half = box.width * to / 4;
        expectPicture({{center.x - half, center.y, kRed}, {center.x + half, center.y, kBlue}});
        picture->removeFromParent();
    }
}

TEST_F(DrawingTest, APictureWholeAtHandIsHalvedByTheLoadersForItsFirstShowing) {
    Image whole(360, 360);
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) std::ranges::copy(std::array<uint8_t, 4>{255, 0, 0, 255}, whole.at(x, y));
    }
    TextureCache::GetInstance()->offer("download.png", std::move(whole));
    addImage("badge.png", {180, 180}, [](Vec2) { return opaque(kRed); });
    TextureCache::GetInstance()->load("badge.png")->prefetch(1);
    ImageLoader::shared().waitUntilIdle();
    // Handed over whole, as a download is, and decoded whole ahead of a showing at a smaller size.
    for (const char* path : {"download.png", "badge.png"}) {
        SCOPED_TRACE(path);
        Sprite* picture = show(sprite(path, {0, 0, 45, 45}));
        ImageLoader::shared().hold(true);
        renderer().record(director());
        EXPECT_EQ(renderer().stats().quads, 0) << "the frame left the halving to the loaders";
        ImageLoader::shared().hold(false);
        expectPicture({{22, 22, kRed}});
        picture->removeFromParent();
    }
}

TEST_F(DrawingTest, TextOnTheScreenButNotShownYetIsLaidOutAFewGlyphsAFrameBeforeItShows) {
    const struct {
        const char* name;
        float fontSize;
        /// Hides the label's holder, and shows it again.
        std::function<void(Node&)> hide, reveal;
    } cases[] = {
        {"faded out", 19.7f, [](Node& holder) { holder.setOpacity(0); }, [](Node& holder) { holder.setOpacity(255); }},
        // As a card that turns over: nothing of it covers a pixel until it opens out.
        {"flattened", 18.9f, [](Node& card) { card.setScaleX(0); }, [](Node& card) { card.setScaleX(1); }},
    };
    for (const auto& [name, fontSize, hide, reveal] : cases) {
        SCOPED_TRACE(name);
        // A size of its own, so that no glyph of it is made already.
        auto* label = make<Label>(
            "The quick brown fox jumps over the lazy dog, 0123456789 times; SPHINX OF BLACK QUARTZ, "
            "JUDGE MY VOW!",
            "Noto Sans", fontSize);
        label->setSize({700, 0});
        auto* card = framed({480, 320, 0, 0});
        card->addChild(label);
        hide(*card);
        // Inside a holder of its own, whose extent is that of the card alone; a new layer, which a look ahead visits.
        auto* holder = show(framed({0, 0, 0, 0}));
        holder->addChild(card);
        EXPECT_GT(glyphsMadeAhead(90), 40);
        reveal(*card);
        renderMakingNoGlyph();
        EXPECT_GT(std::ranges::count(picture().pixels, 0xFF), picture().width * picture().height + 1000);
        holder->setVisible(false);
    }
}

TEST_F(DrawingTest, TextThatAScaleTrackTakesToOtherSizesHasTheirGlyphsMadeAhead) {
    const Fonts& fonts = *Fonts::GetInstance();
    const struct {
        const char* name;
        std::vector<Keyframe> scales;
        float fontSize;
    } cases[] = {
        {"a stamp", {{1, Vec2{2.4f, 2.4f}}, {1.25f, Vec2{1, 1}, Ease::Out}}, 23.3f},
        {"a pop", {{1, Vec2{0.5f, 0.5f}}, {1.2f, Vec2{1.1f, 1.1f}, Ease::Out}, {1.4f, Vec2{1, 1}, Ease::In}}, 21.7f},
        // It turns short of where it rests, where two frames see about the same size.
        {"an overshoot", {{1, Vec2{0.8f, 0.8f}, Ease::BackOut}, {1.25f, Vec2{1, 1}}}, 22.9f},
    };
    float y = 160;
    for (const auto& [name, scales, fontSize] : cases) {
        // A new screen's look ahead finds it.
        auto* holder = show(framed({480, y += 160, 0, 0}));
        // A size of its own, so that no glyph of it is made already.
        add(holder, make<Label>("SPHINX 0123456789", "Bebas Neue", fontSize));
        const Track scaling{holder, AnimatedProperty::Scale, scales};
        const Track shown{holder, AnimatedProperty::Opacity, {{0, 0.f}, {1, 0.f}, {1.02f, 255.f}}};
        TimelinePlayer& player = holder->attachTimelines("stamp.ccbi");
        player.add({"in", 1.5f, "", {scaling, shown}, {}, {}});
        player.playAt(0);
        const int before = fonts.imagesMade() + fonts.imagesAsked();
        std::vector<int> madeInFrame;
        for (int frame = 0; frame < 100; ++frame) {
            const int made = fonts.imagesMade();
            runFrames();
            renderer().record(director());
            madeInFrame.push_back(fonts.imagesMade() - made);
        }
        EXPECT_GT(fonts.imagesMade() + fonts.imagesAsked() - before, 20) << name << ": its rungs and its rest";
        EXPECT_THAT(madeInFrame, ::testing::Each(0)) << name << ": made ahead, beside the frames, and none in them";
        render();
        EXPECT_GT(std::ranges::count(picture().pixels, 0xFF), picture().width * picture().height + 300) << name;
    }
}

TEST_F(DrawingTest, TextWhoseScalingHoldsShortOfWhereItWouldRestShowsThereAsTextDrawnAfresh) {
    const auto scaled = [this](float scale) {
        auto* holder = show(framed({480, 320, 0, 0}));
        holder->setScale(scale);
        add(holder, make<Label>("SPHINX 0123456789", "Noto Sans", 24.1f));
        return holder;
    };
    const struct {
        const char* name;
        bool stops;
    } cases[] = {{"stopped halfway, it rests where it is", true}, {"drawn again in a frame, as for a still", false}};
    for (const auto& [name, stops] : cases) {
        SCOPED_TRACE(name);
        Node* holder = scaled(0.5f);
        const Track scaling{holder, AnimatedProperty::Scale, {{0, Vec2{0.5f, 0.5f}}, {1, Vec2{1, 1}}}};
        holder->attachTimelines("grow.ccbi").add({"in", 1, "", {scaling}, {}, {}});
        holder->timelines()->playAt(0);
        for (int frame = 0; frame < 20; ++frame) {
            runFrames();
            renderer().record(director());
        }
        if (stops) holder->stopAllActions();
        for (int frame = 0; frame < (stops ? 10 : 0); ++frame) {
            runFrames();
            renderer().record(director());
        }
        renderer().record(director());
        render();
        const Image seen = picture();
        const float heldAt = holder->scale().x;
        holder->setVisible(false);
        Node* afresh = scaled(heldAt);
        render();
        EXPECT_EQ(differingPixels(seen, picture()), 0);
        holder->removeFromParent();
        afresh->removeFromParent();
    }
}

TEST_F(DrawingTest, TextsThatALabelIsToldItWillShowHaveTheirGlyphsMadeAheadAndShowAsIfMadeThen) {
    const std::vector<std::string> texts{"Mon July 13 2026", "Tue July 14 2026", "- 1,234,567"};
    const struct {
        const char* name;
        const char* first;
        float fontSize;
        float scale;
    } cases[] = {
        {"one that shows a text", "Sun July 5 2026", 27.3f, 1},
        // Neither drawn nor looked at until it has a text; its place makes it larger.
        {"one that shows nothing yet", "", 25.9f, 1.5f},
    };
    for (const auto& [name, first, fontSize, scale] : cases) {
        SCOPED_TRACE(name);
        const auto boxed = [&](const std::string& text) { return rightAligned(text, fontSize, scale); };
        Label* label = boxed(first);
        render();
        label->expectTexts(texts);
        EXPECT_GT(glyphsMadeAhead(40), 15);
        for (const std::string& text : texts) {
            SCOPED_TRACE(text);
            label->setText(text);
            renderMakingNoGlyph();
            expectShownAsIfDrawnAfresh(*label, boxed);
        }
        label->parent()->removeFromParent();
    }
}

TEST_F(DrawingTest, ANewTextOfALabelThatShowsHasItsGlyphsMadeBesideTheFrameAndShowsAsTextDrawnAfresh) {
    const auto boxed = [&](const std::string& text) { return rightAligned(text, 26.7f); };
    const Fonts& fonts = *Fonts::GetInstance();
    Label* clock = boxed("12 : 34 : 56");
    render();
    // As a clock's, with new digits and then old ones.
    const struct {
        std::string text;
        bool hasNewGlyphs;
    } changes[] = {{"78 : 90 : 12", true}, {"12 : 34 : 56", false}};
    for (const auto& [text, hasNewGlyphs] : changes) {
        SCOPED_TRACE(text);
        const int asked = fonts.imagesAsked();
        clock->setText(text);
        if (hasNewGlyphs) {
            EXPECT_GT(fonts.imagesAsked(), asked) << "its new glyphs are asked for at once";
        }
        renderMakingNoGlyph();
        expectShownAsIfDrawnAfresh(*clock, boxed);
    }
}

TEST_F(DrawingTest, ALabelYetToBePutOnTheStageHasTheTextsItWillShowMadeAheadAtItsPlaceInItsTree) {
    // A size of its own, so that no glyph of it is made already; scaled within a tree of its own.
    auto* tree = framed({480, 320, 0, 0});
    auto* inner = add(tree, framed({0, 0, 0, 0}));
    inner->setScale(1.5f);
    auto* later = add(inner, make<Label>("", "Noto Sans", 21.3f));
    const std::vector<std::string> texts{"Download 12 MB now?", "Remove the older one?"};
    later->expectShowing(texts);
    EXPECT_GT(glyphsMadeAhead(40), 10);
    show(tree);
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        later->setText(text);
        renderMakingNoGlyph();
    }
}

TEST_F(DrawingTest, TextThatChangesIsDrawnWhereTheSameTextDrawnAfreshIs) {
    const auto boxed = [](const char* text) {
        auto* label = make<Label>(text, "Noto Sans", 30.f);
        label->setSize({400, 60});
        label->setAlignment(HAlign::Right);
        label->setPosition(480, 320);
        return label;
    };
    // Each change moves the first glyph, from which the glyphs are placed.
    const struct {
        const char* name;
        std::function<void(Label&)> change;
    } cases[] = {
        {"longer text", [](Label& label) { label.setText("MMMM"); }},
        {"centred", [](Label& label) { label.setAlignment(HAlign::Center); }},
    };
    for (const auto& [name, change] : cases) {
        Label* changed = show(boxed("MM"));
        render();
        change(*changed);
        render();
        const Image seen = picture();
        changed->removeFromParent();

        Label* afresh = show(boxed("MM"));
        change(*afresh);
        render();
        EXPECT_EQ(differingPixels(seen, picture()), 0) << name;
        afresh->removeFromParent();
    }
}

TEST_F(DrawingTest, ThePictureSurvivesTheAtlasFillingUp) {
    show(sprite("flag.png", {0, 0, 80, 40}));
    show(make<Label>("Pennant", "Bebas Neue", 40.f))->setPosition(200, 50);
    render();
    const Image before = picture();

    Node* crowd = show(make<Node>());
    for (int size = 200; size < 256; size += 2) {
        add(crowd, make<Label>("ABCDEFGHM", "Noto Sans", static_cast<float>(size)))->setPosition(480, 400);
    }
    render();
    ASSERT_GT(renderer().stats().drawCalls, 1);
    crowd->removeFromParent();
    render();
    EXPECT_EQ(renderer().stats().drawCalls, 1);
    EXPECT_TRUE(picture().pixels == before.pixels);
}

TEST_F(DrawingTest, ImagesDecodedAheadWhileTransparentShowWhenTheyGrowIntoPlace) {
    addImage("banner.png", {640, 320}, [](Vec2 p) { return opaque(p.x < 320 ? kRed : kBlue); });
    Sprite* banner = show(sprite("banner.png", {0, 0, 320, 160}));
    Sprite* flag = show(sprite("flag.png", {400, 0, 80, 40}));
    for (Sprite* grown : {banner, flag}) {
        grown->setOpacity(0);
        grown->setScale(0.3f);
    }
    expectPicture({{160, 80, kDark}, {440, 20, kDark}});

    for (Sprite* grown : {banner, flag}) {
        grown->setOpacity(255);
        grown->setScale(0.5f);
    }
    expectPicture({{130, 80, kRed}, {190, 80, kBlue}, {425, 16, kBlue}});
    for (Sprite* grown : {banner, flag}) grown->setScale(1);
    expectPicture({{10, 80, kRed}, {310, 80, kBlue}, {410, 30, kRed}, {470, 30, kGreen}, {440, 5, kBlue}});
}

TEST_F(DrawingTest, ThePictureSurvivesANewRenderer) {
    addImage("backdrop.png", {300, 300}, Color::hex(kBlue));
    show(sprite("backdrop.png", {0, 0, 600, 600}));
    show(sprite("flag.png", {0, 0, 80, 40}));
    show(sprite("disc.png", {100, 0, 40, 40}))->texture()->setSmooth(false);
    show(make<Label>("Pennant", "Bebas Neue", 40.f))->setPosition(200, 50);
    render();
    const Image before = picture();

    // As a host does when it has lost its GL context.
    std::destroy_at(&renderer());
    std::construct_at(&renderer());
    render();
    EXPECT_TRUE(picture().pixels == before.pixels);
}

TEST_F(DrawingTest, TextAsAMaskShowsWhatLiesUnderEveryOneOfItsGlyphs) {
    auto* text = make<Label>("MMMMMMMM", "Noto Sans", 40.f);
    text->setPosition(480, 320);
    show(make<ClippingNode>(text))->addChild(block(kGreen, kStage));
    render();
    const Rect box = text->boundingBox();
    // Along the text, a fifth of its length at a time.
    for (int fifth = 0; fifth < 5; ++fifth) {
        int green = 0;
        for (float x = box.x + box.width * fifth / 5; x < box.x + box.width * (fifth + 1) / 5; ++x) {
            for (float y = box.y; y < box.top(); ++y) green += pixelAt(x, y) == kGreen ? 1 : 0;
        }
        EXPECT_GT(green, 100) << "fifth " << fifth;
    }
}

// Glyphs are placed by the node's space whichever way it is turned: a quarter turn stands the line of text on end.
TEST_F(DrawingTest, TurnedTextLiesWhereItsNodeTurnsIt) {
    Label* label = show(make<Label>("WWWWWWWW", "Noto Sans Bold", 40.f));
    label->setPosition(480, 320);
    const auto litIn = [this](Rect area) {
        int lit = 0;
        for (float y = area.y; y < area.top(); ++y) {
            for (float x = area.x; x < area.right(); ++x) lit += pixelAt(x, y) != 0 ? 1 : 0;
        }
        return lit;
    };
    const Rect along{330, 305, 300, 30}, upright{465, 170, 30, 300};
    render();
    ASSERT_GT(litIn(along), 1000);
    ASSERT_LT(litIn(upright), litIn(along) / 4);

    for (const float turn : {90.f, -90.f}) {
        label->setRotation(turn);
        render();
        EXPECT_GT(litIn(upright), 1000) << turn;
        EXPECT_LT(litIn(along), litIn(upright) / 4) << turn;
    }
}

TEST_F(DrawingTest, ScaledTextIsAsCrispAsTextOfThatSize) {
    Label* label = show(make<Label>("Gulls 갈매기 カモメ 海鷗", "Noto Sans Bold", 48.f));
    label->setPosition(480, 320);
    render();
    const Image large = picture();
    ASSERT_GT(std::ranges::count(large.pixels, 0xFF), large.width * large.height + 3000);

    label->setFontSize(16);
    label->setScale(3);
    render();
    render();
    EXPECT_TRUE(std::ranges::equal(picture().pixels, large.pixels, [](int a, int b) { return std::abs(a - b) < 4; }));
}

}  // namespace
}  // namespace pennant
