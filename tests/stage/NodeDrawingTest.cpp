#include "stage/Actions.h"
#include "stage/ControlButton.h"
#include "stage/ImageMenuItem.h"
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
    EXPECT_THAT(renderedAt(125, 50), IsColor(0x000040u));
}

TEST_F(NodeDrawing, AnOrbitingCameraTurnsTheNodeAboutItsAnchor) {
    auto* card = show(framed<Sprite>({430, 270, 100, 100}, "red.png"));
    card->runAction(actions::orbit(0, {}, {.radius = 0, .angleZ = 60}));
    runFrames();
    EXPECT_THAT(renderedAt(500, 320), IsColor(0xFF0000u));
    EXPECT_THAT(pixelAt(515, 320), IsColor(0u));
}

TEST_F(NodeDrawing, EveryButtonShowsThatItIsPressed) {
    auto* item = add(show(make<Menu>()), make<ImageMenuItem>());
    item->setNormalImage("red.png");
    item->setPosition(50, 50);
    auto* control = show(framed<ControlButton>({200, 0, 100, 100}));
    control->background().setImage("red.png");

    for (float x : {50.f, 250.f}) {
        press({x, 50});
        EXPECT_THAT(renderedAt(x, 50), IsColor(0xBF0000u));
        release({x, 50});
        EXPECT_THAT(renderedAt(x, 50), IsColor(0xFF0000u));
    }
    item->setSelectedImage("blue.png");
    press({50, 50});
    EXPECT_THAT(renderedAt(50, 50), IsColor(0x0000FFu));
}

TEST_F(NodeDrawing, AnImageChangesAtItsKeyframe) {
    auto* sprite = show(framed<Sprite>({0, 0, 100, 100}, "red.png"));
    const Track track{sprite, AnimatedProperty::Image, {{0, std::string("red.png")}, {1, std::string("blue.png")}}};
    TimelinePlayer& player = sprite->attachTimelines("lamp.ccbi");
    player.add({"change", 1, "", {track}, {}, {}});
    player.playAt(0);
    runFrames(59);
    EXPECT_THAT(renderedAt(50, 50), IsColor(0xFF0000u));
    runFrames();
    EXPECT_THAT(renderedAt(50, 50), IsColor(0x0000FFu));
}

}  // namespace
}  // namespace pennant
