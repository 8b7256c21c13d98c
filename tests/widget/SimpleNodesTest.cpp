/*
 * Puts small container widgets on stage with plain children and checks what they make of them:
 * positions, sizes, and which child is visible after some time. Properties are set before show,
 * because several of these widgets arrange their children or start running on entering. Entering a
 * second time must not add helper nodes again.
 */
#include "stage/ColorLayer.h"
#include "stage/layout/NodeLoader.h"
#include "tests/support/PictureTest.h"
#include "widget/ArrangingNodes.h"
#include "widget/NodeTypes.h"
#include "widget/QorFlipActionNode.h"
#include "widget/QorFrameAnimation.h"
#include "widget/QorMaskNode.h"
#include "widget/QorProgress.h"
#include "widget/QorSprite.h"
#include "widget/QorTicker.h"

namespace pennant {
namespace {

class SimpleNodesTest : public PictureTest {
protected:
    /// A node 300 x 100 with some children 60 x 50, not yet on stage.
    template <class T, class Child = Node>
    static T* with(int children) {
        // The children all lie at the same spot, so a difference in position comes from the
        // widget.
        T* node = framed<T>({0, 0, 300, 100});
        for (int i = 0; i < children; ++i) add(node, framed<Child>({0, 0, 60, 50}));
        return node;
    }
    /// One character for each child: # if it is visible.
    static std::string shown(const Node* node) {
        std::string marks;
        for (const Node* child : node->children()) marks += child->isVisible() ? '#' : '.';
        return marks;
    }
    void enterAgain(Node* node) {
        node->removeFromParent();
        show(node);
    }
};

TEST_F(SimpleNodesTest, EveryTypeSurvivesEmptyWithEachOfItsPropertiesAtZero) {
    addImage("packaging/common/image/image.png", {30, 30});
    LoaderLibrary library;
    registerWidgetTypes(library);
    // An assertion that ends the test, since the loop below skips 14 names by position and relies
    // on the other 57 following them.
    ASSERT_EQ(library.classNames().size(), 14u + 57u);

    // Kinds not listed here are left alone by the loop. Check is the one entry that is not a zero:
    // it is switched on.
    const std::map<PropertyKind, PropertyValue> zeros{
        {PropertyKind::Float, Measure{}}, {PropertyKind::Check, true},           {PropertyKind::Integer, 0},
        {PropertyKind::Choice, 0},        {PropertyKind::String, std::string()}, {PropertyKind::Byte, 0},
        {PropertyKind::Color, Color{}}};
    Node* world = show(library.find("Qor3DWorld")->create());
    for (const std::string& name : std::span(library.classNames()).subspan(14)) {
        const NodeLoader* loader = library.find(name);
        Node* node = loader->create();
        for (const auto& [property, setter] : loader->properties) {
            if (zeros.contains(setter.kind)) setter.apply(*node, zeros.at(setter.kind), {});
        }
        world->addChild(node);
        // The loop has no expectations of its own; each type only has to get through a touch, a
        // drawing pass and its removal.
        drag({0, 0}, {200, 200});
        renderer().record(director());
        node->removeFromParent();
    }
}

TEST_F(SimpleNodesTest, ArrangersPlaceTheirChildrenOnEntering) {
    // The middle child of three starts at (300 - 60) / 2 = 120. The next two widgets fill the same
    // 300 x 100 differently: one scales its child by 300 / 60 and 100 / 50, the other resizes it.
    EXPECT_EQ(show(with<QorSameIntervalNode>(3))->childAt(1)->position().x, 120);
    EXPECT_EQ(show(with<QorScaleSpriteNode>(1))->childAt(0)->scale(), (Vec2{5, 2}));
    EXPECT_EQ(show(with<QorScale9SpriteNode>(1))->childAt(0)->size(), (Size{300, 100}));

    auto* multi = with<QorMultiNode>(2);
    multi->sizeLimit = {.limitsWidth = true, .maxWidth = 250};
    EXPECT_EQ(show(multi)->childAt(1)->position().x, 250);
}

TEST_F(SimpleNodesTest, ATickerRestsRunsOutAndComesBack) {
    auto* ticker = with<QorTicker>(1);
    ticker->speed = 60;
    ticker->stopDelay = 2;
    const Node* text = show(ticker)->childAt(0);
    // The text rests at 30 for two seconds, then needs one second at speed 60 to move its own
    // width to -30. It comes back from 330, reads 270 a second later, is at 30 after four more,
    // and rests two seconds again. The waits add up, so the five seconds end in the middle of that
    // rest.
    for (const auto& [seconds, x] : {std::pair{2.f, 30}, {1, -30}, {1, 270}, {5, 30}, {2, -30}}) {
        runSeconds(seconds);
        EXPECT_NEAR(text->position().x, x, 6);
    }
}

TEST_F(SimpleNodesTest, AFrameAnimationPlaysOnceOrLoops) {
    auto* film = with<QorFrameAnimation>(3);
    film->framesPerSecond = 11;
    EXPECT_EQ(shown(show(film)), "#..");
    // Six frames are 0.1 seconds, just past the 1 / 11 that one picture lasts.
    runFrames(6);
    EXPECT_EQ(shown(film), ".#.");
    runFrames(60);
    EXPECT_EQ(shown(film), "..#");

    film->loop = true;
    film->restart();
    // 18 frames are 0.3 seconds, or 3.3 pictures, so the loop is back at the first. Without the
    // stop, eight more would make 4.8 and show the second.
    runFrames(18);
    film->stop();
    runFrames(8);
    EXPECT_EQ(shown(film), "#..");
}

TEST_F(SimpleNodesTest, AGaugeAndAMaskKeepOneHelperHoweverOftenTheyEnter) {
    auto* mask = show(with<QorMaskNode, QorSprite>(2));
    enterAgain(mask);
    // The two sprites are hidden and one helper is shown in their place; a second helper would add
    // a mark.
    EXPECT_EQ(shown(mask), "..#");

    auto* gauge = show(with<QorProgress, ColorLayer>(1));
    enterAgain(gauge);
    EXPECT_EQ(shown(gauge), ".#");
    int ends = 0;
    gauge->setEndCallback({this, [&] { ++ends; }});
    gauge->playProgress(0, 10, 1);
    // Replaces the run from 0 to 10, whose end is never reported. Halfway through, the gauge
    // stands at 20 + 60 / 2 = 50.
    gauge->playProgress(20, 80, 1);
    runSeconds(0.5f);
    EXPECT_NEAR(gauge->percentage(), 50, 1.1);
    runSeconds(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(SimpleNodesTest, ACardTurnsAsOftenAsItIsTold) {
    auto* card = with<QorFlipActionNode>(2);
    card->flipTime = 0.2f;
    card->repeatCount = 3;
    card->childAt(0)->setVisible(false);
    int turns = 0;
    card->setFinishedCallback({this, [&] { ++turns; }});
    show(card)->flip();
    runSeconds(0.5f);
    EXPECT_EQ(shown(card), "#.");
    EXPECT_EQ(turns, 0);
    runSeconds(1.5f);
    // The callback comes once for each turn. Three is odd, so the card ends on the side that was
    // hidden at first.
    EXPECT_EQ(turns, 3);
    EXPECT_EQ(shown(card), "#.");
    EXPECT_FALSE(card->getFlipping() || card->isFrontShowing());

    auto* coin = show(with<QorFlipActionNode>(1));
    coin->flip();
    runFrames(5);
    // With a single child there is no other side to show: the coin makes a full turn and still
    // counts as showing its front.
    EXPECT_EQ(coin->childAt(0)->camera().angleZ, 360);
    EXPECT_TRUE(coin->isFrontShowing() && !coin->getFlipping());
}

}  // namespace
}  // namespace pennant
