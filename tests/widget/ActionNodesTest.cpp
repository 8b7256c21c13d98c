/*
 * Checks the nodes that describe an action sequence as children of an actZNode. Steps are created
 * and given their parameters through the loader library, as named properties. The sequence starts
 * when its parent target_ is shown, so a test adds its steps first and then runs frames.
 */
#include "stage/Actions.h"
#include "stage/layout/NodeLoader.h"
#include "tests/support/StageTest.h"
#include "widget/ActionNodes.h"

namespace pennant {
namespace {

class ActionNodes : public StageTest {
protected:
    ActionNodes() { registerActionNodes(library_); }

    // The result is null for a class that is no ActionNode, such as the plain Node that one test
    // puts among the steps.
    ActionNode* addStep(std::string_view className, std::map<std::string, float> parameters = {}) {
        const NodeLoader* loader = library_.find(className);
        Node* step = add(sequence_, loader->create());
        for (const auto& [name, value] : parameters) loader->find(name)->apply(*step, Measure{value}, {});
        return dynamic_cast<ActionNode*>(step);
    }

    LoaderLibrary library_;
    Node* target_ = make<Node>();
    Node* sequence_ = add(target_, make<actZNode>());
};

TEST_F(ActionNodes, StepsRunInChildOrderAndAgainOnEachEntry) {
    addStep("actPlace", {{"m_x", 20}});
    // The jumps count as 2, not 2.9: each then lasts half a second, so at 0.25 s the node is at
    // the top of the first, at x = 20 + 80 / 4 = 40 and y = 30.
    addStep("actJumpTo", {{"m_time", 1}, {"m_x", 100}, {"m_height", 30}, {"m_jumps", 2.9f}});
    addStep("Node");
    addStep("actDelayTime", {{"m_time", 1}});
    addStep("actFadeOut");
    // The second entry gives the same values only if actPlace takes the node back from x = 100 to
    // 20.
    for (int entry = 0; entry < 2; ++entry) {
        target_->setOpacity(255);
        show(target_);
        runSeconds(0.25f);
        EXPECT_THAT(target_->position(), IsAt(40, 30));
        runSeconds(1.5f);
        EXPECT_EQ(target_->opacity(), 255);
        runSeconds(0.25f);
        EXPECT_EQ(target_->opacity(), 0);
    }
}

TEST_F(ActionNodes, ASplineTakesThePointsThatCanBeRead) {
    addStep("actCardinalSplineTo")->setPoints("none");
    // Reading ends at the first group that is no point, so (1, 1) is not reached and the curve
    // ends at (40, -8.5).
    addStep("actCatmullRomTo")->setPoints("(0, 0), (40,-8.5) (oops) (1, 1)");
    show(target_);
    runFrames();
    EXPECT_THAT(target_->position(), IsAt(40, -8.5));
}

TEST_F(ActionNodes, ASequenceWithoutStepsOnlyStopsItsParent) {
    // The delay would run for five seconds, so a count of zero means that entering stopped it.
    target_->runAction(actions::delay(5));
    show(target_);
    EXPECT_EQ(target_->runningActionCount(), 0);
}

}  // namespace
}  // namespace pennant
