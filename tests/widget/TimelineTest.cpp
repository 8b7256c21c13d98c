/*
 * Plays named timelines on a layout and checks the values they set, the order of their callbacks
 * and what happens when one run replaces another. The tests go through View, which finds the
 * player attached to the root; the last one uses the player directly and compares it frame by
 * frame with a sequence of actions. Callbacks made by note log which timeline was running when
 * they were called, so the log shows order and state together.
 */
#include "stage/Timeline.h"

#include "stage/Actions.h"
#include "tests/support/StageTest.h"
#include "widget/View.h"

namespace pennant {
namespace {

using testing::ElementsAre;

/// A layout whose "in" slides a card for a second and chains to "idle", and whose "fade" fades the card.
class Timelines : public StageTest {
protected:
    Timelines() {
        root_->attachTimelines("card.ccbi");
        // The place that the layout gives the card. "fade" has no track for the position, so a run
        // of it shows whether this value is restored.
        card_->setPosition(7, 7);
        root_->timelines()->add({
            .name = "in",
            .duration = 1,
            .next = "idle",
            .tracks = {{card_, AnimatedProperty::Position, {{0, Vec2{-100, 0}}, {1, Vec2{0, 0}}}}},
            .callbacks = {{0.5f, {this, [this](Node* sender) { halfway_(sender); }}}, {1, note<Node*>("last key")}},
            .sounds = {{0, "swish.wav"}},
        });
        addFade("fade");
        addFade("idle");
    }

    void addFade(std::string name) {
        const Track fade{card_, AnimatedProperty::Opacity, {{0, 255.f}, {2, 0.f}}};
        root_->timelines()->add({std::move(name), 2, "", {fade}, {}, {}});
    }
    template <class... Args>
    Callback<void(Args...)> note(std::string entry) {
        // The name is read when the callback runs, not when it is made: "done:" with nothing after
        // the colon means that no timeline was running at that moment.
        return {this, [this, entry] { log_.push_back(entry + ":" + view_.runningTimeline()); }};
    }

    Node* root_ = show(make<Node>());
    Node* card_ = add(root_, make<Node>());
    View view_ = root_;
    // Called by the key at 0.5 seconds of "in". Most tests leave it empty, so an empty callback
    // has to be callable.
    Callback<void(Node*)> halfway_;
    std::vector<std::string> log_;
};

TEST_F(Timelines, SpeedDividesTheDelayAndHoldsForTheChainWhichFollowsTheCallback) {
    // At speed 2 the delay takes 0.25 seconds and the timeline 0.5. After half a second 0.25 × 2 =
    // 0.5 of it has played, which puts the card at -50. The end comes at 0.75, 15 frames later.
    view_.playWith("in", {.delay = 0.5f, .speed = 2, .done = note("done")});
    // The first key's value applies at once, before the delay is over.
    EXPECT_THAT(card_->position(), IsAt(-100, 0));
    runSeconds(0.5f);
    EXPECT_THAT(card_->position(), IsAt(-50, 0));
    EXPECT_THAT(effects(), ElementsAre("swish.wav"));
    runFrames(14);
    EXPECT_THAT(log_, testing::IsEmpty());
    runFrames();
    // A key at the very end still finds "in" running. The done callback comes after it has stopped
    // and before "idle" starts.
    EXPECT_THAT(log_, ElementsAre("last key:in", "done:"));
    EXPECT_EQ(view_.runningTimeline(), "idle");
    // "idle" lasts two seconds, so 1.25 are enough only because the speed carries over to it.
    runSeconds(1.25f);
    EXPECT_EQ(root_->timelines()->lastCompletedName(), "idle");
}

TEST_F(Timelines, OtherPropertiesReturnToTheirLayoutValuesUnlessKept) {
    // "in" is cut short as soon as it has set the position to -100, and the kept value stays
    // there. The plain play below resets it.
    view_.play("in").playWith("fade", {.keepOtherProperties = true});
    runSeconds(1);
    EXPECT_THAT(card_->position(), IsAt(-100, 0));
    view_.play("fade");
    EXPECT_THAT(card_->position(), IsAt(7, 7));
}

TEST_F(Timelines, ALaterRunReplacesTheCallbackButAnUnknownNameChangesNothing) {
    view_.play("in", note("old")).play("fade", note("new")).play("missing");
    EXPECT_THAT(takeFaults(), ElementsAre("card.ccbi has no timeline \"missing\""));
    runSeconds(2);
    // This run has no callback, and the log stays at one entry: "new" was used up by the first
    // run.
    view_.play("fade");
    runSeconds(2);
    EXPECT_THAT(log_, ElementsAre("new:"));
}

TEST_F(Timelines, WhoWaitsForAMissingTimelineOrLayoutGoesOnAtOnce) {
    view_.play("missing", note("card"));
    View().play("in", note("nothing"));
    // The callbacks have run before any frame passes, so code that waits for an animation cannot
    // get stuck. Only the missing name is a fault; an empty View stays silent.
    EXPECT_THAT(log_, ElementsAre("card:", "nothing:"));
    EXPECT_THAT(takeFaults(), ElementsAre("card.ccbi has no timeline \"missing\""));
}

TEST_F(Timelines, ACallbackKeyMayRestartItsTimelineOrRemoveItsLayout) {
    int calls = 0;
    halfway_ = {this, [&](View sender) {
                    if (++calls < 3) {
                        // Each restart begins at 0, so the calls come about 0.5 seconds apart. The
                        // third removes the node whose timeline is just calling it.
                        sender.play("in");
                    } else {
                        sender.remove();
                    }
                }};
    view_.play("in", note("done"));
    runSeconds(3);
    EXPECT_EQ(calls, 3);
    // The first restart replaced the "done" callback, and no run gets as far as its last key.
    EXPECT_THAT(log_, testing::IsEmpty());
    EXPECT_FALSE(view_);
}

TEST_F(Timelines, ATrackTakesEachFrameTheValuesOfASequenceOfEasedTweensAtItsSpeed) {
    // A frame's value must come from the very sums of that sequence: a value rounded otherwise moves a pixel.
    struct Case {
        float speed;
        float delay;
        Ease ease;
        float rate;
    };
    for (const Case& c :
         {Case{1, 0, Ease::Linear, 2}, Case{1.3f, 0.23f, Ease::Out, 3}, Case{0.7f, 0.05f, Ease::InOut, 2},
          Case{2, 0.5f, Ease::BackOut, 2}, Case{1.1f, 0, Ease::Hold, 2}}) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", ease " << static_cast<int>(c.ease));
        Node* root = show(make<Node>());
        Node* card = add(root, make<Node>());
        Node* twin = show(make<Node>());
        // A key's ease and rate shape the stretch from that key to the next, so those of the last
        // key play no part.
        const std::vector<Keyframe> keys{{0.1f, Vec2{-100, 3}, c.ease, c.rate},
                                         {0.37f, Vec2{13.3f, -7}, Ease::ExponentialIn},
                                         {0.9f, Vec2{0.7f, 41}, c.ease, c.rate},
                                         {1.55f, Vec2{-2.9f, 5.5f}}};
        TimelinePlayer& player = root->attachTimelines("card.ccbi");
        int frame = 0;
        std::vector<int> calls;
        player.add({.name = "in",
                    .duration = 1.6f,
                    .tracks = {{card, AnimatedProperty::Position, keys}},
                    .callbacks = {{0.77f, {this, [&] { calls.push_back(frame); }}}}});
        player.setSpeed(c.speed);
        player.setStartDelay(c.delay);

        // The same course as nested actions: one delay up to the first key, then a tween for each
        // pair of neighbouring keys, with the ease of the earlier one.
        std::vector<ActionPtr> steps{actions::delay(c.delay + keys[0].time)};
        for (std::size_t i = 1; i < keys.size(); ++i) {
            const Vec2 from = std::get<Vec2>(keys[i - 1].value);
            const Vec2 to = std::get<Vec2>(keys[i].value);
            steps.push_back(
                actions::eased(keys[i - 1].ease,
                               actions::tween(keys[i].time - keys[i - 1].time,
                                              [=](Node& node, float t) { node.setPosition(mix(from, to, t)); }),
                               keys[i - 1].rate));
        }
        // The sequence does not touch the node during its delay, whereas the player shows the
        // first key at once.
        twin->setPosition(std::get<Vec2>(keys[0].value));
        twin->runAction(actions::speed(c.speed, actions::sequence(std::move(steps))));
        twin->runAction(actions::speed(c.speed, actions::sequence(actions::delay(c.delay + 0.77f),
                                                                  actions::call([&] { calls.push_back(frame); }))));
        player.play("in");
        // The slowest case needs (0.05 + 1.6) / 0.7 = 2.36 seconds, some 142 frames, so 200
        // outlast them all. The values are compared for equality, without a tolerance.
        for (; frame < 200; ++frame) {
            runFrames();
            ASSERT_EQ(card->position().x, twin->position().x) << "frame " << frame;
            ASSERT_EQ(card->position().y, twin->position().y) << "frame " << frame;
        }
        EXPECT_EQ(card->position(), std::get<Vec2>(keys.back().value));
        // The cue is called in the frame of the twin's call.
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0], calls[1]);
    }
}

}  // namespace
}  // namespace pennant
