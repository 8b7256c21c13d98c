/*
 * Checks the time stamps by which nodes say that their drawing changed. A test advances the
 * drawing time, notes it, makes a change and compares the stamp of the node, or the one shared by
 * all drawings, with the noted time. The first tests go through the setters of single nodes, then
 * particles, streaks and scaled labels that change as frames run. The last three look at the
 * shared stamp: a picture waiting for its size must leave it alone, while an atlas that starts
 * afresh or moves its plain shapes must raise it.
 */
#include <functional>
#include <string>
#include <vector>

#include "stage/Atlas.h"
#include "stage/ClippingNode.h"
#include "stage/ColorLayer.h"
#include "stage/DrawNode.h"
#include "stage/ImageLoader.h"
#include "stage/Label.h"
#include "stage/Menu.h"
#include "stage/MotionStreak.h"
#include "stage/NineSlice.h"
#include "stage/ParticleSystem.h"
#include "stage/ProgressTimer.h"
#include "stage/Sprite.h"
#include "stage/Texture.h"
#include "tests/support/PictureTest.h"

namespace pennant {
namespace {

class DrawingChange : public PictureTest {
protected:
    // The two images differ in size as well as colour, so swapping one for the other changes both
    // the picture and its measurements.
    DrawingChange() {
        addImage("red.png", {40, 40}, Color::hex(0xFF0000));
        addImage("blue.png", {60, 20}, Color::hex(0x0000FF));
    }

    /// Whether `change` marks the node as drawing otherwise: a change made now counts, one made before does not.
    static bool marks(Node& node, const std::function<void()>& change) {
        // Without this step, a stamp left by creating or showing the node could equal the noted
        // time and pass for the change under test. After it, earlier stamps are lower, and one set
        // by `change` is at least `before`, hence the `>=`.
        Node::advanceDrawingTime();
        const std::uint64_t before = Node::drawingTime();
        change();
        return node.drawingChangedAt() >= before;
    }
    // The same measurement on the stamp that belongs to no single node, so it takes none.
    static bool marksEverywhere(const std::function<void()>& change) {
        Node::advanceDrawingTime();
        const std::uint64_t before = Node::drawingTime();
        change();
        return Node::drawingChangedEverywhereAt() >= before;
    }
};

/// A change of its own to what a node draws; made a second time, it changes nothing.
struct Change {
    std::string what;
    // Called once per case; both applications of `change` then go to that same node.
    std::function<Node*()> make;
    // Has to set a fixed value that differs from what `make` leaves. A toggle would mark the node
    // the second time too, and a value already in place would not mark it the first time.
    std::function<void(Node&)> change;
};

// Lets setters of different node types share one list. The cast is unchecked, so T must be the
// type, or a base of it, that the case's `make` creates.
template <class T>
std::function<void(Node&)> on(std::function<void(T&)> change) {
    return [change](Node& node) { change(static_cast<T&>(node)); };
}

TEST_F(DrawingChange, EachChangeToWhatANodeDrawsMarksItOnceAndTheSameValueAgainDoesNot) {
    const auto sprite = [] { return make<Sprite>("red.png"); };
    const auto slice = [] { return make<NineSlice>("red.png"); };
    const auto fill = [] { return make<ColorLayer>(Rgba{10, 20, 30, 255}, Size{50, 50}); };
    const auto gradient = [] { return make<GradientLayer>(Rgba{10, 20, 30, 255}, Rgba{200, 100, 0, 255}); };
    const auto label = [] { return make<Label>("Run", "Noto Sans", 20.f); };
    const auto timer = [] { return make<ProgressTimer>(make<Sprite>("red.png")); };
    const auto clip = [] { return make<ClippingNode>(); };
    const auto streak = [] { return make<MotionStreak>(1.f, 2.f, 4.f, nullptr); };
    const auto item = [] { return make<MenuItem>(); };
    // Loaded once, outside the lambda, so that both applications hand over the same texture.
    const auto blue = TextureCache::GetInstance()->load("blue.png");
    // One stencil for both applications: a new one made inside the lambda would be a different
    // node each time, and so a real change. The lambda holds it by reference, which is fine as the
    // list is used up within this test.
    auto stencil = make<DrawNode>();
    const std::vector<Change> changes{
        {"sprite image", sprite, on<Sprite>([&](Sprite& s) { s.setTexture(blue); })},
        {"sprite part", sprite, on<Sprite>([](Sprite& s) {
             s.setTextureRect({0, 0, 10, 10});
         })},
        {"sprite fit", sprite, on<Sprite>([](Sprite& s) {
             s.setFitBox({40, 40}, Fit::Cover);
         })},
        {"sprite flip", sprite, on<Sprite>([](Sprite& s) { s.setFlipped(true, false); })},
        {"sprite blend", sprite, on<Sprite>([](Sprite& s) { s.setBlend(kBlendAdditive); })},
        {"nine-slice image", slice, on<NineSlice>([](NineSlice& s) { s.setImage("blue.png"); })},
        {"nine-slice insets", slice, on<NineSlice>([](NineSlice& s) {
             s.setInsets({2, 2, 2, 2});
         })},
        {"nine-slice hollow", slice, on<NineSlice>([](NineSlice& s) { s.setHollow(true); })},
        {"fill opacity", fill, on<ColorLayer>([](ColorLayer& l) { l.setFillOpacity(100); })},
        {"fill blend", fill, on<ColorLayer>([](ColorLayer& l) { l.setBlend(kBlendMultiply); })},
        {"gradient end colour", gradient, on<GradientLayer>([](GradientLayer& l) {
             l.setEndColor({1, 2, 3});
         })},
        {"gradient end opacity", gradient, on<GradientLayer>([](GradientLayer& l) { l.setEndOpacity(10); })},
        {"gradient direction", gradient, on<GradientLayer>([](GradientLayer& l) {
             l.setDirection({1, 0});
         })},
        {"label text", label, on<Label>([](Label& l) { l.setText("Walk"); })},
        {"label font", label, on<Label>([](Label& l) { l.setFont("Noto Sans Bold"); })},
        {"label font size", label, on<Label>([](Label& l) { l.setFontSize(30); })},
        {"label box", label, on<Label>([](Label& l) {
             l.setSize({100, 40});
         })},
        {"label alignment", label, on<Label>([](Label& l) { l.setAlignment(HAlign::Right, VAlign::Top); })},
        {"label overflow", label, on<Label>([](Label& l) { l.setOverflow(Overflow::Ellipsis); })},
        {"progress", timer, on<ProgressTimer>([](ProgressTimer& t) { t.setPercentage(40); })},
        {"progress beyond the end", timer, on<ProgressTimer>([](ProgressTimer& t) { t.setPercentage(140); })},
        {"progress type", timer, on<ProgressTimer>([](ProgressTimer& t) { t.setType(ProgressType::Bar); })},
        {"progress midpoint", timer, on<ProgressTimer>([](ProgressTimer& t) {
             t.setMidpoint({0, 1});
         })},
        {"progress rate", timer, on<ProgressTimer>([](ProgressTimer& t) {
             t.setChangeRate({1, 0});
         })},
        {"stencil", clip, on<ClippingNode>([&](ClippingNode& c) { c.setStencil(stencil); })},
        {"alpha threshold", clip, on<ClippingNode>([](ClippingNode& c) { c.setAlphaThreshold(0.5f); })},
        {"streak head", streak, on<MotionStreak>([](MotionStreak& s) {
             s.moveHead({10, 0});
         })},
        {"item pressed", item, on<MenuItem>([](MenuItem& i) { i.selected(); })},
    };
    for (const auto& [what, makeNode, change] : changes) {
        Node* node = show(makeNode());
        EXPECT_TRUE(marks(*node, [&] { change(*node); })) << what;
        EXPECT_FALSE(marks(*node, [&] { change(*node); })) << what << ", again";
    }

    // Undone, each marks the node again.
    auto* timerNode = show(timer());
    // Puts a value in place before measuring, so that going back to 0 is a change: 40 to 0.
    timerNode->setPercentage(40);
    EXPECT_TRUE(marks(*timerNode, [&] { timerNode->setPercentage(0); }));
    auto* itemNode = show(item());
    itemNode->selected();
    EXPECT_TRUE(marks(*itemNode, [&] { itemNode->unselected(); }));
    EXPECT_FALSE(marks(*itemNode, [&] { itemNode->unselected(); }));
    auto* streakNode = show(streak());
    // Gives the streak a point to forget; the second reset below finds none and must not mark.
    streakNode->moveHead({0, 0});
    EXPECT_TRUE(marks(*streakNode, [&] { streakNode->reset(); }));
    EXPECT_FALSE(marks(*streakNode, [&] { streakNode->reset(); })) << "nothing left to forget";
}

TEST_F(DrawingChange, ParticlesMarkTheSystemEveryFrameThatTheyLiveAndNotOnceTheyAreGone) {
    auto* system = show(make<ParticleSystem>());
    system->settings().life = {0.1f};
    system->settings().emissionRate = 60;
    // Each frame is measured by itself, since `marks` advances the time anew on every pass; one
    // mark early on could not cover for a later frame.
    for (int frame = 0; frame < 5; ++frame) EXPECT_TRUE(marks(*system, [] { runFrames(); })) << "frame " << frame;
    system->setActive(false);
    // Five times the particles' life of 0.1 s, so the last one emitted has died before the count
    // is taken.
    runSeconds(0.5f);
    ASSERT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(marks(*system, [] { runFrames(3); })) << "idle and empty";

    auto* streak = show(make<MotionStreak>(0.1f, 1.f, 4.f, nullptr));
    streak->moveHead({0, 0});
    EXPECT_TRUE(marks(*streak, [] { runFrames(); })) << "the trail fades";
    runSeconds(0.5f);
    EXPECT_FALSE(marks(*streak, [] { runFrames(3); })) << "the trail has gone";
}

TEST_F(DrawingChange, ALabelDrawnAtASizeForAScalingMarksItselfUntilTheScaleHolds) {
    auto* label = show(framed<Label>({100, 100, 0, 0}, "Run", "Noto Sans", 20.f));
    renderFrame();
    EXPECT_FALSE(marks(*label, [&] { renderFrame(); })) << "drawn as before";
    // Two different scales in successive frames, 1.3 and then 1.6, make the label look as if it
    // were being scaled. The frame at 1.6 has to mark it, or a kept copy of that drawing would go
    // on being shown instead of the exact size.
    label->setScale(1.3f);
    renderFrame();
    label->setScale(1.6f);
    EXPECT_TRUE(marks(*label, [&] { renderFrame(); })) << "the next frame may draw it at its exact size";
    // The scale now stays at 1.6 for a second frame, in which the label may still settle; only the
    // frame after it is expected to be quiet.
    renderFrame();
    EXPECT_FALSE(marks(*label, [&] { renderFrame(); })) << "held at its size";
}

TEST_F(DrawingChange, APictureDrawnFromACopyOfAnotherSizeWhileItsOwnIsMadeIsDrawnAfreshUntilItShows) {
    auto* group = show(framed({0, 0, 200, 200}));
    auto* sprite = add(group, framed<Sprite>({0, 0, 40, 40}, "red.png"));
    add(group, framed<Sprite>({100, 0, 60, 20}, "blue.png"));
    render();
    // Keeps the loaders from making the smaller size, so the three frames below have to draw from
    // the copy at the old size.
    ImageLoader::shared().hold(true);
    sprite->setScale(0.25f);
    EXPECT_FALSE(marksEverywhere([&] {
        for (int frame = 0; frame < 3; ++frame) renderFrame();
    })) << "what else is drawn keeps its copies";
    if constexpr (!Renderer::kChecksCopies) {
        EXPECT_EQ(renderer().stats().copiedQuads, 0) << "what the copy held stands in for is not kept";
    }
    // The order matters: the loaders must be let go before they are waited for. The two frames
    // that follow leave room for a texture to be made in one and drawn in the next.
    ImageLoader::shared().hold(false);
    ImageLoader::shared().waitUntilIdle();
    renderFrame();
    renderFrame();
    ASSERT_TRUE(renderer().isWhole());
    // At a quarter of its 40 points the sprite is 10 wide, and its middle still lies at 20, 20.
    EXPECT_THAT(pixelAt(20, 20), IsColor(0xFF0000u));
}

TEST(DrawingChangeEverywhere, TheAtlasStartingAfreshMarksEveryDrawing) {
    Atlas atlas;
    const Image square(400, 400);
    Node::advanceDrawingTime();
    // Both expectations use this one time: the first shows that nothing was marked up to then, so
    // the second can only be met by what follows it.
    const std::uint64_t before = Node::drawingTime();
    atlas.add(square);
    atlas.collect();
    EXPECT_LT(Node::drawingChangedEverywhereAt(), before) << "the page it keeps";
    // With the first square that makes 31 of 400 by 400, or 4,960,000 pixels, enough for `collect`
    // to clear the atlas instead of keeping its page.
    for (int index = 0; index < 30; ++index) atlas.add(square);
    atlas.collect();
    EXPECT_GE(Node::drawingChangedEverywhereAt(), before) << "cleared";
}

TEST(DrawingChangeEverywhere, PlainShapesMovingOntoThePageOnceItHasItsTextureMarkEveryDrawing) {
    Atlas atlas;
    const Region placed = atlas.add(Image(4, 4));
    ASSERT_TRUE(placed.surface->awaitsTexture);
    EXPECT_NE(atlas.white(nullptr).surface, placed.surface) << "drawn untextured meanwhile";
    // Set by hand, as no renderer runs here to make the texture.
    placed.surface->awaitsTexture = false;
    Node::advanceDrawingTime();
    const std::uint64_t before = Node::drawingTime();
    // Between frames, before any copy of the untextured drawing could be drawn again.
    atlas.collect();
    EXPECT_GE(Node::drawingChangedEverywhereAt(), before);
    EXPECT_EQ(atlas.white(nullptr).surface, placed.surface);
    // Leaves the mark that `collect` just made behind, so that only one made by `white` itself
    // would count.
    Node::advanceDrawingTime();
    const std::uint64_t after = Node::drawingTime();
    atlas.white(nullptr);
    EXPECT_LT(Node::drawingChangedEverywhereAt(), after) << "on the page already";
}

}  // namespace
}  // namespace pennant
