#include <cmath>
#include <functional>
#include <utility>

#include "stage/Actions.h"
#include "tests/support/StageTest.h"

namespace pennant {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

/// Writes down its life on the stage.
template <class Base>
class Witness : public Base {
public:
    Witness(Log& log, std::string name) : log_(log) { this->setName(std::move(name)); }

    void onEnter() override {
        Base::onEnter();
        log_.push_back(this->name() + " enters");
        if (afterEnter) afterEnter();
    }
    void onEnterTransitionDidFinish() override {
        Base::onEnterTransitionDidFinish();
        log_.push_back(this->name() + " arrived");
    }
    void onExit() override {
        Base::onExit();
        log_.push_back(this->name() + " exits");
    }
    void update(float) override { log_.push_back(this->name()); }

    std::function<void()> afterEnter;

private:
    Log& log_;
};

class SceneGraph : public StageTest {
protected:
    Witness<Node>* witness(std::string name) { return make<Witness<Node>>(log_, std::move(name)); }
    std::function<void()> note(std::string entry) {
        return [this, entry] { log_.push_back(entry); };
    }

    Log log_;
};

TEST_F(SceneGraph, ChildrenEnterFirstAndEachNodeEntersOnce) {
    auto* parent = witness("parent");
    add(parent, witness("child"))->afterEnter = [&] { parent->addChild(witness("late")); };
    show(parent);
    EXPECT_THAT(log_, ElementsAre("child enters", "late enters", "parent enters", "child arrived", "late arrived",
                                  "parent arrived"));
}

TEST_F(SceneGraph, TheSceneChangesAtTheEndOfTheFrameAndTheLastRequestWins) {
    const Weak<Scene> old = &scene();
    show(witness("old"));
    log_.clear();
    auto* next = make<Witness<Scene>>(log_, "new");
    next->afterEnter = [&] { EXPECT_EQ(&scene(), next); };
    director().replaceScene(make<Witness<Scene>>(log_, "superseded"));
    director().replaceScene(next);
    EXPECT_EQ(&scene(), old.get());

    runFrames();
    EXPECT_THAT(log_, ElementsAre("old exits", "new enters", "new arrived"));
    EXPECT_FALSE(old);

    director().quit();
    runFrames();
    EXPECT_EQ(log_.back(), "new exits");
    EXPECT_FALSE(director().runningScene());
}

TEST_F(SceneGraph, AReplacedSceneLeavesNoObjectBehind) {
    runFrames();
    const std::size_t before = Object::liveCount();
    auto* busy = make<Scene>();
    Node* card = add(busy, make<Node>());
    Node* badge = add(card, make<Node>());
    card->after(5, [held = Ref<Node>(badge)] { held->setVisible(false); });
    card->every(
        1, [card] { card->setVisible(true); }, "blink");
    badge->runAction(actions::sequence(actions::delay(5), actions::removeSelf()));
    busy->addChild(make<Node>(), 1);
    director().replaceScene(busy);
    runFrames();
    EXPECT_GT(Object::liveCount(), before);

    director().replaceScene(make<Scene>());
    runFrames(2);  // The scene that left lives to the end of the next frame.
    EXPECT_EQ(Object::liveCount(), before) << "only the new empty scene in place of the first";
}

TEST_F(SceneGraph, ANodeRemovedInItsOwnCallbackStopsAtOnceAndLivesToTheFramesEnd) {
    const Weak<Node> node = show(make<Node>());
    runFrames();
    node->after(0, note("timer"));
    node->runAction(actions::sequence(actions::removeSelf(), actions::call(note("next step"))));
    scene().after(0, [&] { log_.push_back(node ? "alive" : "dead"); });
    runFrames();
    EXPECT_THAT(log_, ElementsAre("alive"));
    EXPECT_FALSE(node);
}

TEST_F(SceneGraph, TimersPauseOffStageButNotWhenOnlyUnlinked) {
    const Ref<Node> node = show(witness("bar"));
    int ticks = 0;
    node->everyFrame([&](float) { ++ticks; });
    node->removeFromParent(Cleanup::No);
    runFrames(3);
    EXPECT_EQ(ticks, 0);

    show(node.get());
    log_.clear();
    node->unlinkFromParent();
    auto* next = make<Scene>();
    next->addChild(node);
    director().replaceScene(next);
    runFrames(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_THAT(log_, testing::IsEmpty());
}

TEST_F(SceneGraph, UpdatesRunByPriorityBeforeTimersAndNewWorkWaitsAFrame) {
    scene().after(
        0, [this] { scene().after(0, note("rearmed"), "key"); }, "key");
    scene().after(0, note("replaced"), "other");
    scene().after(0, note("timer"), "other");
    show(witness("screen"))->scheduleUpdate();
    show(witness("pump"))->scheduleUpdate(-100);
    log_.clear();
    runFrames(2);
    EXPECT_THAT(log_, ElementsAre("pump", "screen", "timer", "pump", "screen", "rearmed"));

    director().pause();
    runFrames();
    EXPECT_EQ(log_.size(), 6u);
}

TEST_F(SceneGraph, RepeatingTimersKeepTheirBeat) {
    std::vector<std::uint64_t> frames;
    const auto start = director().frameCount();
    scene().repeat(3, 1, 0.25f, [&] { frames.push_back(director().frameCount() - start); });
    runSeconds(3);
    EXPECT_THAT(frames, ElementsAre(60, 75, 90));
}

TEST_F(SceneGraph, ChildrenAreOrderedByZThenArrival) {
    auto* parent = make<Node>();
    for (const auto& [z, tag] : {std::pair(1, 0), {0, 1}, {0, 2}, {-1, 3}}) parent->addChild(make<Node>(), z, tag);
    parent->childByTag(1)->setZOrder(0);
    parent->swapChildren(0, 3);
    parent->addChild(make<Node>(), 0, 4);
    std::vector<int> tags;
    for (const Node* child : parent->children()) tags.push_back(child->tag());
    EXPECT_THAT(tags, ElementsAre(0, 2, 1, 4, 3));
}

TEST_F(SceneGraph, PointsConvertThroughAnchorScaleAndClockwiseRotation) {
    auto* parent = framed({100, 100, 40, 20});
    auto* child = add(parent, framed({10, 0, 10, 10}));
    parent->setAnchor({0.5f, 0.5f});
    parent->setScale(2);
    parent->setRotation(90);
    EXPECT_THAT(child->toWorld({}), IsAt(80, 120));
    EXPECT_THAT(child->toLocal({100, 100}), IsAt(10, 10));
    parent->setScale(0);
    EXPECT_FALSE(child->containsWorldPoint({100, 100}));
}

/// Counts how often its extent is reckoned.
class Reckoner : public Node {
public:
    Rect drawnBounds() const override {
        ++reckonings;
        return localBounds();
    }
    mutable int reckonings = 0;
};

TEST_F(SceneGraph, APlacementSetToWhatItAlreadyIsLeavesTheExtentsAboveItAsReckoned) {
    const std::pair<const char*, std::function<void(Node&, float)>> setters[] = {
        {"position", [](Node& node, float value) { node.setPosition(value, 2); }},
        {"anchor",
         [](Node& node, float value) {
             node.setAnchor({value, 0.5f});
         }},
        {"ignores anchor", [](Node& node, float value) { node.setIgnoresAnchor(value > 2); }},
        {"scale", [](Node& node, float value) { node.setScaleX(value); }},
        {"rotation", [](Node& node, float value) { node.setRotation(value); }},
        {"skew",
         [](Node& node, float value) {
             node.setSkew({0, value});
         }},
        {"camera", [](Node& node, float value) { node.setCamera({.radius = 1, .angleZ = 0, .angleX = value}); }},
    };
    for (const auto& [name, set] : setters) {
        SCOPED_TRACE(name);
        auto* root = show(framed<Reckoner>({0, 0, 10, 10}));
        auto* child = add(root, framed({1, 1, 4, 4}));
        set(*child, 1);
        const Rect before = root->extent();
        const int reckonings = root->reckonings;
        // As a gauge or a timeline's hold sets it every frame.
        for (int frame = 0; frame < 3; ++frame) {
            set(*child, 1);
            EXPECT_EQ(root->extent(), before);
        }
        EXPECT_EQ(root->reckonings, reckonings);
        set(*child, 3);
        root->extent();
        EXPECT_EQ(root->reckonings, reckonings + 1);
    }

    // A zero of the other sign is another value: it is what reads back.
    auto* node = show(make<Node>());
    node->setPosition(0, 0);
    node->setPosition(-0.f, 0);
    EXPECT_TRUE(std::signbit(node->position().x));
}

TEST_F(SceneGraph, ActionsPassThroughTheirMidpointAndEndOnTheirTarget) {
    const Vec2 end{100, 0};
    const std::pair<ActionPtr, Vec2> cases[] = {
        {actions::moveTo(1, end), {50, 0}},
        {actions::jumpTo(1, end, -30, 1), {50, -30}},
        {actions::bezierTo(1, {0, 40}, {100, 40}, end), {50, 30}},
        {actions::catmullRomTo(1, {{0, 0}, {20, 70}, end}), {20, 70}},
        {actions::eased(Ease::In, actions::moveTo(1, end)), {25, 0}},
        {actions::speed(2, actions::moveBy(2, end)), {50, 0}},
        {actions::repeat(8, actions::moveBy(0.125f, end / 8)), {50, 0}},
    };
    for (const auto& [action, middle] : cases) {
        auto* node = show(make<Node>());
        node->runAction(action);
        runSeconds(0.5f);
        EXPECT_THAT(node->position(), IsAt(middle.x, middle.y));
        runSeconds(0.5f);
        EXPECT_THAT(node->position(), IsAt(end.x, end.y));
        EXPECT_EQ(node->runningActionCount(), 0);
    }
}

TEST_F(SceneGraph, AnEndlessInstantActionRunsOnceAFrameUntilStoppedByTag) {
    scene().runAction(actions::forever(actions::call(note("round"))), 7);
    scene().runAction(actions::delay(10));
    runFrames(2);
    scene().stopAction(7);
    runFrames(2);
    EXPECT_THAT(log_, ElementsAre("round", "round"));
    EXPECT_EQ(scene().runningActionCount(), 1);
}

TEST(Easing, CurvesDoNotJump) {
    for (Ease ease : {Ease::In, Ease::Out, Ease::InOut, Ease::ExponentialIn, Ease::ExponentialOut, Ease::BackIn,
                      Ease::BackOut, Ease::ElasticOut, Ease::BounceOut}) {
        for (float step = 0; step < 1000; ++step) {
            ASSERT_NEAR(applyEase(ease, step / 1000), applyEase(ease, (step + 1) / 1000), 0.02f)
                << static_cast<int>(ease) << " at " << step;
        }
    }
}

}  // namespace
}  // namespace pennant
