/*
 * Checks that signing a drafted player sends the number of the slot that was meant, both by
 * tapping and by the direct call. The fixture goes to the draft without a request, by leaving the
 * answer in keptAnswer before moveScene, and the tests then read the path of the last request.
 */
#include <gtest/gtest.h>

#include "screens/scout/Feature.h"
#include "screens/scout/draft/DraftScene.h"
#include "stage/Menu.h"
#include "tests/shell/ShellTest.h"

namespace pennant {
namespace {

/// On the draft, with a player in each of its four slots.
class DraftSigningTest : public ShellTest {
protected:
    DraftSigningTest() {
        registerScoutFeature(sceneTable(), openers());
        JSONNode answer = withClub("{}");
        JSONNode players = JSONNode::array();
        for (int slot = 1; slot <= 4; ++slot) {
            // The same player fills all four slots, so nothing but the slot number and the price
            // tells them apart.
            players.push(JSONNode::object(
                {{"slotNo", slot}, {"contractAp", 10 * slot}, {"player", json(R"({"playerId":7,"name":"Lee"})")}}));
        }
        answer.set("report", JSONNode::object({{"playerCnt", 20}, {"maxPlayerCnt", 40}, {"players", players}}));
        sceneMgr().keptAnswer = answer;
        sceneMgr().moveScene(SceneIndex::Draft);
        runSeconds(3);
    }

    static Node* slotButton(Node& node, int slot) {
        const auto* item = dynamic_cast<MenuItem*>(&node);
        // The slots' buttons share one callback name, so the tag decides, and an item that is not
        // shown is passed over.
        if (item && item->callbackName() == "onClickedDraftPlayer" && node.tag() == slot && item->isShown())
            return &node;
        for (Node* child : node.children()) {
            if (Node* found = slotButton(*child, slot)) return found;
        }
        return nullptr;
    }
};

TEST_F(DraftSigningTest, TheTappedSlotIsSignedWhateverNumberTheHandOverHolds) {
    ASSERT_TRUE(Screen::current<DraftScene>());
    // The hand-over is for the next screen, such as a view's code that a refused move keeps for its retry.
    sceneMgr().setVpTest(2);
    Node* button = slotButton(*Screen::current<DraftScene>(), 4);
    ASSERT_TRUE(button);
    tap(button);
    tapButton("onClickedOkBtn");

    EXPECT_EQ(lastPath(), "/draft/4/contract");
}

TEST_F(DraftSigningTest, TheFirstRunSignsItsSlotWithoutAsking) {
    Screen::current<DraftScene>()->signSlot(3);
    EXPECT_EQ(lastPath(), "/draft/3/contract");
    EXPECT_FALSE(Popup::topmost());
}

}  // namespace
}  // namespace pennant
