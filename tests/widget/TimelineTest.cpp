#include "stage/Timeline.h"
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
        return {this, [this, entry] { log_.push_back(entry + ":" + view_.runningTimeline()); }};
    }

    Node* root_ = show(make<Node>());
    Node* card_ = add(root_, make<Node>());
    View view_ = root_;
    Callback<void(Node*)> halfway_;
    std::vector<std::string> log_;
};

TEST_F(Timelines, SpeedDividesTheDelayAndHoldsForTheChainWhichFollowsTheCallback) {
    view_.playWith("in", {.delay = 0.5f, .speed = 2, .done = note("done")});
    EXPECT_THAT(card_->position(), IsAt(-100, 0));
    runSeconds(0.5f);
    EXPECT_THAT(card_->position(), IsAt(-50, 0));
    EXPECT_THAT(effects(), ElementsAre("swish.wav"));
    runFrames(14);
    EXPECT_THAT(log_, testing::IsEmpty());
    runFrames();
    EXPECT_THAT(log_, ElementsAre("last key:in", "done:"));
    EXPECT_EQ(view_.runningTimeline(), "idle");
    runSeconds(1.25f);
    EXPECT_EQ(root_->timelines()->lastCompletedName(), "idle");
}

TEST_F(Timelines, OtherPropertiesReturnToTheirLayoutValuesUnlessKept) {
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
    view_.play("fade");
    runSeconds(2);
    EXPECT_THAT(log_, ElementsAre("new:"));
}

TEST_F(Timelines, WhoWaitsForAMissingTimelineOrLayoutGoesOnAtOnce) {
    view_.play("missing", note("card"));
    View().play("in", note("nothing"));
    EXPECT_THAT(log_, ElementsAre("card:", "nothing:"));
    EXPECT_THAT(takeFaults(), ElementsAre("card.ccbi has no timeline \"missing\""));
}

TEST_F(Timelines, ACallbackKeyMayRestartItsTimelineOrRemoveItsLayout) {
    int calls = 0;
    halfway_ = {this, [&](View sender) {
                    if (++calls < 3) {
                        sender.play("in");
                    } else {
                        sender.remove();
                    }
                }};
    view_.play("in", note("done"));
    runSeconds(3);
    EXPECT_EQ(calls, 3);
    EXPECT_THAT(log_, testing::IsEmpty());
    EXPECT_FALSE(view_);
}

}  // namespace
}  // namespace pennant
