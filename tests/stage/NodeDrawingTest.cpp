/*
 * Renders small scenes and checks the pixels they produce, how often frames are drawn, and how
 * many nodes are visited or quads reused. The scenes are mostly solid squares whose overlaps make
 * the drawing order and opacity readable from a single pixel. The later tests read the renderer's
 * counters or count calls to draw() to show that still parts are reused and hidden parts skipped,
 * and compare pixels to show that a change is never missed. Since copies and loaded images carry
 * over between frames, the tests render a few times before they count.
 */
#include <functional>
#include <vector>

#include "stage/Actions.h"
#include "stage/ClippingNode.h"
#include "stage/ControlButton.h"
#include "stage/DrawNode.h"
#include "stage/ImageLoader.h"
#include "stage/ImageMenuItem.h"
#include "stage/Label.h"
#include "stage/Renderer.h"
#include "stage/ScrollView.h"
#include "stage/Sprite.h"
#include "stage/Timeline.h"
#include "tests/support/PictureTest.h"

namespace pennant {
namespace {

class NodeDrawing : public PictureTest {
protected:
    NodeDrawing() {
        addImage("red.png", {100, 100}, Color::hex(0xFF0000));
        addImage("blue.png", {100, 100}, Color::hex(0x0000FF));
    }

    // Renders first, then reads the pixel. Further points of the same picture can be read with
    // pixelAt() alone, which draws nothing new.
    uint32_t renderedAt(float x, float y) {
        render();
        return pixelAt(x, y);
    }
};

TEST_F(NodeDrawing, NegativeOrdersGoBehindAndOpacityMultipliesDownTheTree) {
    auto* panel = show(framed<Sprite>({0, 0, 100, 100}, "red.png"));
    auto* child = framed<Sprite>({50, 0, 100, 100}, "blue.png");
    panel->addChild(child, -1);
    EXPECT_THAT(renderedAt(75, 50), IsColor(0xFF0000u));
    panel->setOpacity(128);
    child->setOpacity(128);
    // Here only the child shows. Both opacities apply, so 255 * 128/255 * 128/255 is about 64,
    // which is 0x40.
    EXPECT_THAT(renderedAt(125, 50), IsColor(0x000040u));
}

TEST_F(NodeDrawing, ChildrenGoBehindOrInFrontAsTheirOrdersChangeAndTheyComeAndGo) {
    // Where the two overlap, red is the panel in front and blue a child in front.
    auto* panel = show(framed<Sprite>({0, 0, 100, 100}, "red.png"));
    auto* child = add(panel, framed<Sprite>({50, 0, 100, 100}, "blue.png"));
    auto* behind = framed<Sprite>({50, 0, 100, 100}, "blue.png");
    panel->addChild(behind, -1);
    EXPECT_THAT(renderedAt(75, 50), IsColor(0x0000FFu)) << "one child behind, one in front";
    child->setZOrder(-1);
    EXPECT_THAT(renderedAt(75, 50), IsColor(0xFF0000u)) << "both behind";
    behind->setZOrder(2);
    child->setZOrder(-3);
    EXPECT_THAT(renderedAt(75, 50), IsColor(0x0000FFu)) << "one moved to the front";
    behind->setVisible(false);
    EXPECT_THAT(renderedAt(75, 50), IsColor(0xFF0000u)) << "the one in front hidden";
    behind->setVisible(true);
    // The swap exchanges the two children's places across the panel. With the other one hidden,
    // red shows that the visible one now lies behind.
    panel->swapChildren(0, 1);
    child->setVisible(false);
    EXPECT_THAT(renderedAt(75, 50), IsColor(0xFF0000u)) << "swapped behind";
    child->setVisible(true);
    panel->removeChild(behind);
    // Swapping an index with itself, in a panel that has just lost a child, must change nothing.
    panel->swapChildren(0, 0);
    auto* elsewhere = show(framed({0, 0, 10, 10}));
    elsewhere->setVisible(false);
    // Adding the child to a new parent takes it from the panel, with no removal beforehand.
    elsewhere->addChild(child);
    auto* last = add(panel, framed<Sprite>({50, 0, 100, 100}, "blue.png"));
    EXPECT_THAT(renderedAt(75, 50), IsColor(0x0000FFu)) << "those behind gone, a new child in front";
    last->removeFromParent();
    panel->addChild(last, -1);
    EXPECT_THAT(renderedAt(75, 50), IsColor(0xFF0000u)) << "back, behind";
}

/// Draws one node of the stage in its own turn, where that node stands.
struct Drawer : Node {
    void draw(Renderer& renderer) override {
        // Drawing starts in the drawer's own space, so its transform is undone and that of the
        // drawn node's parent put in its place. With the drawer at (300, 200) and the parent at
        // (40, 20), the scope shifts by (-260, -180), and the node appears where it would have
        // stood.
        const Renderer::NodeScope scope(renderer, worldTransform().inverse() * drawn->parent()->worldTransform(), 1);
        drawn->visitElsewhere(renderer);
    }
    // Its output can land far from its own position, so bounds of its own would let it be skipped
    // as out of sight.
    Rect drawnBounds() const override { return kEverywhere; }

    // Must be set before the first render, since draw() follows it to the parent without asking.
    Node* drawn = nullptr;
};

TEST_F(NodeDrawing, ANodeDrawnByAnotherShowsOnceInItsTurnWhereItStandsUntilTheDrawerLeaves) {
    auto* screen = show(framed({40, 20, 400, 300}));
    auto* card = add(screen, framed<Sprite>({10, 30, 100, 100}, "red.png"));
    card->setOpacity(128);
    // The cover hides the left half of the card.
    show(framed<Sprite>({0, 0, 100, 200}, "blue.png"));
    auto* drawer = show(make<Drawer>());
    drawer->setPosition(300, 200);
    drawer->drawn = card;
    card->setDrawnBy(drawer);

    // The card covers 50 to 150 on both axes. At half opacity over the blue cover it leaves red
    // 128 and blue 127.
    EXPECT_THAT(renderedAt(75, 100), IsColor(0x80007Fu)) << "above the cover";
    // Drawn twice, half-opaque red over black would come to about 192 instead of 128.
    EXPECT_THAT(pixelAt(125, 100), IsColor(0x800000u)) << "once";
    EXPECT_EQ(card->parent(), screen);
    drawer->setVisible(false);
    // The card is still handed over, so it does not fall back to its own place while its drawer is
    // hidden.
    EXPECT_THAT(renderedAt(125, 100), IsColor(0u)) << "its drawer hidden";
    card->setDrawnBy(nullptr);
    EXPECT_THAT(renderedAt(125, 100), IsColor(0x800000u)) << "given back";
    EXPECT_THAT(pixelAt(75, 100), IsColor(0x0000FFu)) << "given back, under the cover";
    card->setDrawnBy(drawer);
    drawer->setVisible(true);
    EXPECT_THAT(renderedAt(75, 100), IsColor(0x80007Fu)) << "handed over again";
    // Removing the drawer ends the arrangement without a call to setDrawnBy(nullptr).
    drawer->removeFromParent();
    EXPECT_THAT(renderedAt(75, 100), IsColor(0x0000FFu)) << "back in its place, under the cover";
    EXPECT_THAT(pixelAt(125, 100), IsColor(0x800000u));
}

TEST_F(NodeDrawing, AnOrbitingCameraTurnsTheNodeAboutItsAnchor) {
    auto* card = show(framed<Sprite>({430, 270, 100, 100}, "red.png"));
    card->runAction(actions::orbit(0, {}, {.radius = 0, .angleZ = 60}));
    runFrames();
    // The card spans 430 to 530 with its middle at 480. Turned by 60 degrees, its half width of 50
    // shrinks to about 25, so 500 is still inside and 515 is not.
    EXPECT_THAT(renderedAt(500, 320), IsColor(0xFF0000u));
    EXPECT_THAT(pixelAt(515, 320), IsColor(0u));
    card->stopAllActions();
    card->setCamera({});
    EXPECT_THAT(renderedAt(515, 320), IsColor(0xFF0000u)) << "straight ahead again";
    EXPECT_THAT(pixelAt(425, 320), IsColor(0u));
}

TEST_F(NodeDrawing, EveryButtonShowsThatItIsPressed) {
    auto* item = add(show(make<Menu>()), make<ImageMenuItem>());
    item->setNormalImage("red.png");
    item->setPosition(50, 50);
    auto* control = show(framed<ControlButton>({200, 0, 100, 100}));
    control->background().setImage("red.png");

    for (float x : {50.f, 250.f}) {
        press({x, 50});
        // With no image of its own for the pressed state, a button shows the normal one at three
        // quarters brightness: 255 * 0.75 is 191, or 0xBF.
        EXPECT_THAT(renderedAt(x, 50), IsColor(0xBF0000u));
        release({x, 50});
        EXPECT_THAT(renderedAt(x, 50), IsColor(0xFF0000u));
    }
    item->setSelectedImage("blue.png");
    press({50, 50});
    // A selected image replaces the normal one and is shown at full brightness, not darkened as
    // well.
    EXPECT_THAT(renderedAt(50, 50), IsColor(0x0000FFu));
}

TEST_F(NodeDrawing, AnImageChangesAtItsKeyframe) {
    auto* sprite = show(framed<Sprite>({0, 0, 100, 100}, "red.png"));
    const Track track{sprite, AnimatedProperty::Image, {{0, std::string("red.png")}, {1, std::string("blue.png")}}};
    TimelinePlayer& player = sprite->attachTimelines("lamp.ccbi");
    player.add({"change", 1, "", {track}, {}, {}});
    player.playAt(0);
    // After 59 frames the time is just short of the keyframe at one second, and one more frame
    // reaches it. The image switches there with no blend before it.
    runFrames(59);
    EXPECT_THAT(renderedAt(50, 50), IsColor(0xFF0000u));
    runFrames();
    EXPECT_THAT(renderedAt(50, 50), IsColor(0x0000FFu));
}

TEST_F(NodeDrawing, NothingIsDrawnAgainUntilSomethingChangesThePicture) {
    auto* sprite = show(framed<Sprite>({0, 0, 100, 100}, "red.png"));
    // Runs one frame and tells whether submitting it really drew a picture.
    const auto draws = [&] {
        runFrames();
        renderer().record(director());
        return renderer().submit();
    };
    render();
    EXPECT_FALSE(draws());
    sprite->setX(10);
    EXPECT_TRUE(draws());
    EXPECT_FALSE(draws());

    sprite->runAction(actions::fadeTo(0.1f, 128));
    // The fade lasts 0.1 seconds, about six frames, so each of the first five changes the opacity.
    for (int frame = 0; frame < 5; ++frame) EXPECT_TRUE(draws()) << "frame " << frame;
    // Lets the fade run out, so that the next picture is due to the new image alone.
    runFrames(10);
    sprite->setImage("blue.png");
    EXPECT_TRUE(draws());
    // A picture that was left out for the loaders is drawn once more when they have it.
    ImageLoader::shared().waitUntilIdle();
    // This may be the catching-up picture, so its result is left unchecked; the frame after it
    // must draw nothing.
    draws();
    EXPECT_FALSE(draws());
    // Forgetting the picture forces a new one although nothing on the stage has changed.
    renderer().forgetPicture();
    EXPECT_TRUE(draws());

    // What was not drawn again is still there to be read.
    render();
    // The sprite ended at half opacity, and the image set later keeps that: blue 0x80.
    EXPECT_THAT(pixelAt(30, 50), IsColor(0x000080u));
}

TEST_F(NodeDrawing, DriftTooSmallToSeeIsDrawnOnceItHasAddedUp) {
    auto* sprite = show(framed<Sprite>({0, 0, 100, 100}, "red.png"));
    render();
    const auto drawsWhileMoving = [&](float perFrame, int frames) {
        int drawn = 0;
        for (int frame = 0; frame < frames; ++frame) {
            // Sixty steps of 0.001 add up to 0.06. Between 2 and 6 pictures means one for every
            // 0.01 to 0.03 moved, so each step has to be weighed against the last picture drawn,
            // not against the frame before.
            sprite->setX(sprite->position().x + perFrame);
            runFrames();
            renderer().record(director());
            drawn += renderer().submit() ? 1 : 0;
        }
        return drawn;
    };
    // A gauge that takes minutes to fill moves a thousandth of a pixel a frame: a few pictures a second show it.
    EXPECT_THAT(drawsWhileMoving(0.001f, 60), testing::AllOf(testing::Ge(2), testing::Le(6)));
    // A slow pan is drawn as it moves.
    EXPECT_EQ(drawsWhileMoving(0.05f, 30), 30);
}

TEST_F(NodeDrawing, AStillTreeIsDrawnFromCopiesAndEachChangeBelowShowsAsAFreshVisitDrawsIt) {
    // Plain pointers into the nodes on the stage, filled in afresh for every change.
    struct Tree {
        Node* root;
        Sprite* before;
        Node* group;
        Sprite* square;
        Label* label;
    };
    struct Change {
        const char* what;
        std::function<void(Tree&)> apply;
    };
    // Each change starts from a new, settled tree. Some touch the group's content, others only
    // what lies above or before it, where a copy of the group might wrongly be kept as it was.
    const std::vector<Change> changes = {
        {"nothing", [](Tree&) {}},
        {"a square moved", [](Tree& tree) { tree.square->setX(tree.square->position().x + 7); }},
        {"a square tinted", [](Tree& tree) { tree.square->setColor(Color::hex(0x00FF00)); }},
        {"a square hidden", [](Tree& tree) { tree.square->setVisible(false); }},
        {"a square sent behind", [](Tree& tree) { tree.square->setZOrder(-1); }},
        {"a square taken away", [](Tree& tree) { tree.square->removeFromParent(); }},
        {"a square added",
         [this](Tree& tree) {
             tree.group->addChild(framed<Sprite>({5, 60, 30, 30}, "red.png"));
         }},
        {"a text changed", [](Tree& tree) { tree.label->setText("Pennant!"); }},
        {"the group faded", [](Tree& tree) { tree.group->setOpacity(100); }},
        {"the group moved", [](Tree& tree) { tree.group->setPosition(33.5f, 40); }},
        {"the whole scaled", [](Tree& tree) { tree.root->setScale(0.75f); }},
        {"what draws before the group shows another image", [](Tree& tree) { tree.before->setImage("blue.png"); }},
        {"what draws before the group hidden", [](Tree& tree) { tree.before->setVisible(false); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Tree tree{};
        tree.root = show(framed({0, 0, 400, 300}));
        tree.before = add(tree.root, framed<Sprite>({0, 0, 100, 100}, "red.png"));
        tree.group = add(tree.root, framed({20, 20, 200, 200}));
        add(tree.group, framed<Sprite>({0, 0, 50, 50}, "blue.png"));
        tree.square = add(tree.group, framed<Sprite>({40, 10, 50, 50}, "red.png"));
        tree.label = add(tree.group, make<Label>("Pennant", "Noto Sans", 20.f));
        tree.label->setPosition(100, 120);
        // What has just changed keeps no copy; once it has stood still for a frame, it does.
        render();
        render();
        render();
        if constexpr (!Renderer::kChecksCopies) {
            // Every quad of the picture came from a copy, so the change below really meets copies
            // that are in use.
            EXPECT_EQ(renderer().stats().copiedQuads, renderer().stats().quads) << "still, it is all drawn from copies";
        }

        change.apply(tree);
        render();
        const Image withCopies = picture();
        // Draws the same tree again with copies switched off and the old picture forgotten, so
        // nothing from the first drawing can reach the second.
        renderer().setKeepsCopies(false);
        renderer().forgetPicture();
        render();
        renderer().setKeepsCopies(true);
        // Comparing inside EXPECT_TRUE keeps a failure from printing both pixel lists.
        EXPECT_TRUE(picture().pixels == withCopies.pixels);
        // The next tree must not be drawn over this one.
        tree.root->removeFromParent();
    }
}

TEST_F(NodeDrawing, WhatStandsStillBesideWhatCannotBeCopiedDrawsFromACopyOfItsOwnEachFrame) {
    // Beside the still group stands a square that moves every frame, or one that another node draws, which no copy
    // can hold.
    for (const bool handsOver : {false, true}) {
        SCOPED_TRACE(handsOver ? "drawn by another" : "moving");
        auto* root = show(framed({0, 0, 400, 300}));
        auto* still = add(root, framed({0, 0, 200, 100}));
        add(still, framed<Sprite>({0, 0, 50, 50}, "red.png"));
        add(still, framed<Sprite>({60, 0, 50, 50}, "blue.png"));
        auto* other = add(root, framed({0, 150, 200, 100}));
        add(other, framed<Sprite>({0, 0, 50, 50}, "blue.png"));
        auto* square = add(other, framed<Sprite>({60, 0, 50, 50}, "red.png"));
        Drawer* drawer = nullptr;
        if (handsOver) {
            drawer = show(make<Drawer>());
            drawer->drawn = square;
            square->setDrawnBy(drawer);
        }
        for (int frame = 0; frame < 60; ++frame) {
            SCOPED_TRACE(frame);
            // The square runs from 60 to 99 and jumps back, so its place differs from the last
            // frame's every time, at the jump too.
            if (!handsOver) square->setX(60 + static_cast<float>(frame % 40));
            render();
            if constexpr (!Renderer::kChecksCopies) {
                // The first frames bring in the pictures and keep the copies.
                if (frame < 4) continue;
                // The two quads are the still group's squares. The blue square beside the changing
                // one is not among them.
                EXPECT_EQ(renderer().stats().copiedQuads, 2) << "the still group";
                EXPECT_EQ(renderer().stats().keptQuads, 0) << "nothing is copied again";
            }
        }
        root->removeFromParent();
        if (drawer) drawer->removeFromParent();
    }
}

TEST_F(NodeDrawing, WhatMovesWithAnAncestorKeepsNoCopyUntilItStandsStill) {
    // Groups within groups, none of which changes itself while their ancestor moves them every frame.
    auto* root = show(framed({0, 0, 400, 300}));
    auto* mover = add(root, framed({0, 0, 300, 200}));
    auto* outer = add(mover, framed({0, 0, 200, 100}));
    add(outer, framed<Sprite>({0, 0, 50, 50}, "red.png"));
    auto* inner = add(outer, framed({60, 0, 100, 50}));
    add(inner, framed<Sprite>({0, 0, 50, 50}, "blue.png"));
    add(inner, framed<Sprite>({50, 0, 50, 50}, "red.png"));
    constexpr int kMovingFrames = 60;
    // The three extra frames stand still: the first of them keeps the copies and the other two
    // draw from them.
    for (int frame = 0; frame < kMovingFrames + 3; ++frame) {
        SCOPED_TRACE(frame);
        if (frame < kMovingFrames) mover->setX(static_cast<float>(frame % 40));
        render();
        if constexpr (!Renderer::kChecksCopies) {
            // The first frames bring in the pictures.
            if (frame < 4) continue;
            const FrameStats stats = renderer().stats();
            if (frame < kMovingFrames) {
                EXPECT_EQ(stats.keptQuads, 0) << "a copy kept as it moves would miss the next frame";
                EXPECT_EQ(stats.copiedQuads, 0);
            } else {
                // All three squares are kept in frame 60 and drawn from copies in frames 61 and
                // 62.
                EXPECT_EQ(frame == kMovingFrames ? stats.keptQuads : stats.copiedQuads, 3) << "once it stands still";
            }
        }
    }
}

/// A square that counts how often it is drawn.
struct Tally : Node {
    Tally() { setSize({10, 10}); }
    // True bounds are what allow the renderer to skip a square that is out of sight.
    Rect drawnBounds() const override { return localBounds(); }
    void draw(Renderer& renderer) override {
        // Visits in which the renderer only looks ahead are left out, so the tally holds real
        // draws.
        if (!renderer.isLookingAhead()) ++*draws;
        renderer.fillRect(localBounds(), Rgba::of(Color::hex(0x00FF00)));
    }
    // Points at a counter owned by the test and must be set before the first render. Several
    // squares share one.
    int* draws = nullptr;
};

TEST_F(NodeDrawing, WhatLiesOutOfSightIsNotVisitedUntilSomethingBringsItIntoView) {
    // It counts visits, so nothing is drawn from a copy of an earlier frame's.
    renderer().setKeepsCopies(false);
    int draws = 0;
    auto* window = show(framed<ScrollView>({0, 0, 100, 100}));
    auto* list = add(window, make<Node>());
    std::vector<Tally*> rows;
    for (int row = 0; row < 1000; ++row) {
        // Each row an item with a square inside, as a list's are.
        auto* item = add(list, make<Node>());
        // Rows start at 5, 25, 45, 65 and 85 and are 10 high, so five fit in the window of 100 and
        // the sixth, at 105, lies outside.
        item->setPosition(0, static_cast<float>(row) * 20 + 5);
        rows.push_back(add(item, make<Tally>()));
        rows.back()->draws = &draws;
    }
    const auto drawsOfAFrame = [&] {
        draws = 0;
        render();
        return draws;
    };
    EXPECT_EQ(drawsOfAFrame(), 5);

    // The list scrolls; a square deep in a row that was out of sight moves into it; a row grows into it.
    list->setY(-500);
    // Row 25 now starts at 25 * 20 + 5 - 500 = 5, so rows 25 to 29 are in view.
    EXPECT_EQ(drawsOfAFrame(), 5);
    // Row 900's item stands at 17505 after scrolling. Taking that away puts the square at (50, 50)
    // in the window while its item stays far off.
    rows[900]->setPosition(50, 50 - (900 * 20 + 5 - 500));
    // Row 24 starts at -15 and ended at -5, just out of view. With a height of 30 it reaches up to
    // 15.
    rows[24]->setSize({10, 30});
    EXPECT_EQ(drawsOfAFrame(), 7);
    EXPECT_THAT(pixelAt(55, 55), IsColor(0x00FF00u));

    // A shape drawn out of sight is found when it changes.
    rows[700]->removeFromParent();
    auto* shape = add(list->childAt(10), make<DrawNode>());
    // Row 10 stands at 205 - 500 = -295, so a dot at 300 within it appears at 5.
    shape->addDot({95, 300}, 2, Rgba::of(Color::hex(0x0000FF)));
    EXPECT_THAT(renderedAt(95, 5), IsColor(0x0000FFu));
    shape->clear();
    shape->addDot({80, 5000}, 2, Rgba::of(Color::hex(0x0000FF)));
    // The new dot lands at 4705, far out of view, and the old one must be gone from the picture.
    EXPECT_THAT(renderedAt(95, 5), IsColor(0x000000u));
}

TEST_F(NodeDrawing, WhatAClipOrAMaskHidesIsNotVisitedThoughAllAroundItIsInSight) {
    int draws = 0;
    // Each holds five rows, of which three lie within its window; all of it lies on the screen.
    const auto rowsIn = [&](Node* window) {
        for (int row = 0; row < 5; ++row) {
            auto* tally = add(window, make<Tally>());
            tally->setPosition(5, static_cast<float>(row) * 40 + 5);
            tally->draws = &draws;
        }
    };
    auto* screen = show(framed({0, 0, 400, 300}));
    rowsIn(add(screen, framed<ScrollView>({0, 0, 100, 100})));
    auto* stencil = make<DrawNode>();
    // A dot of radius 50 about (50, 50) spans 0 to 100, the same extent as the scroll view's
    // window.
    stencil->addDot({50, 50}, 50, Rgba::of(Color::hex(0xFFFFFF)));
    auto* masked = add(screen, make<ClippingNode>(stencil));
    masked->setX(200);
    rowsIn(masked);
    render();
    // Rows start at 5, 45, 85, 125 and 165. The first three lie within each window, which makes
    // six draws for the two.
    EXPECT_EQ(draws, 6);
    EXPECT_THAT(pixelAt(10, 10), IsColor(0x00FF00u));
    // This is the fourth row of the masked group, on the screen but beyond the mask.
    EXPECT_THAT(pixelAt(210, 130), IsColor(0x000000u));
}

TEST_F(NodeDrawing, WhatCanDrawNothingIsPassedOverUntilItCan) {
    int draws = 0;
    auto* screen = show(framed({0, 0, 400, 300}));
    auto* group = add(screen, make<Node>());
    std::vector<Tally*> squares;
    for (int square = 0; square < 3; ++square) {
        squares.push_back(add(group, make<Tally>()));
        // A square of no size has nothing to fill, so the whole group can be passed over.
        squares.back()->setSize({});
        squares.back()->setPosition(static_cast<float>(square) * 20 + 10, 10);
        squares.back()->draws = &draws;
    }
    render();
    EXPECT_EQ(draws, 0) << "squares of no size, on the screen";

    // One grows; another is added below a node that held nothing.
    squares[1]->setSize({10, 10});
    auto* holder = add(group, make<Node>());
    auto* late = add(holder, make<Tally>());
    late->setPosition(100, 100);
    late->draws = &draws;
    render();
    // Growth and a new node under an empty one must both reach the ancestors that had been passed
    // over, while the two squares still without size stay uncounted.
    EXPECT_EQ(draws, 2);
    EXPECT_THAT(pixelAt(35, 15), IsColor(0x00FF00u));
    EXPECT_THAT(pixelAt(105, 105), IsColor(0x00FF00u));
}

}  // namespace
}  // namespace pennant
