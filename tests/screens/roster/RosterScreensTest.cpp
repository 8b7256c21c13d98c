/*
 * Opens the roster and player list scenes through the scene manager, with a made-up server answer,
 * and reads the result from their nodes. The open helper does the whole trip: it sets the
 * hand-over, asks for the scene, answers the request and lets time pass until the screen is in
 * place.
 */
#include <gmock/gmock.h>

#include "screens/roster/PlayerListScene.h"
#include "screens/roster/RosterScene.h"
#include "tests/shell/ShellTest.h"
#include "widget/ConditionalNodes.h"

namespace pennant {
namespace {

JSONNode fielder(int id, const char* name) {
    const JSONNode player =
        JSONNode::object({{"playerId", id}, {"name", name}, {"playerPos", "SS"}, {"playerCategory", "FIELDER"}});
    return JSONNode::object({{"playerId", id}, {"overall", 50 + id}, {"player", player}});
}

class RosterScreensTest : public ShellTest {
protected:
    RosterScreensTest() {
        sceneTable().add<RosterScene>(SceneIndex::Roster);
        sceneTable().add<PlayerListScene>(SceneIndex::PlayerList);
    }

    template <class T>
    T& open(SceneIndex index, const JSONNode& answer, std::optional<int> handOver = {}) {
        // The hand-over has to be set before the move, as the arriving scene reads it.
        if (handOver) sceneMgr().setVpTest(*handOver);
        sceneMgr().ServerDataSetAndMoveScene(index);
        succeed(answer);
        runSeconds(3);
        T* screen = Screen::current<T>();
        EXPECT_TRUE(screen);
        return *screen;
    }
};

TEST_F(RosterScreensTest, TheRosterTakesItsViewAndEveryContextThatIsHandedOver) {
    struct Case {
        int handed, context;
        const char* view;
    };
    // Up to four digits, 1 picks the view and 1111 or 1234 the context. In a five-digit code the
    // last four digits are the context and the first is the view plus one: 21111 gives context
    // 1111 and view "1", and 15555 gives 5555 and "0".
    for (const auto& [handed, context, view] : {Case{0, 0, "0"},
                                                {1, 0, "1"},
                                                {1000, 0, "0"},
                                                {1111, 1111, "0"},
                                                {1234, 1234, "0"},
                                                {21111, 1111, "1"},
                                                {15555, 5555, "0"}}) {
        RosterScene& roster = open<RosterScene>(SceneIndex::Roster, JSONNode::object(), handed);
        EXPECT_EQ(roster.bottomBar().getBottomPlag(), context) << handed;
        EXPECT_EQ(roster.root().member("ccbiRosterSwitch").as<vt_switch>()->getSelectedValue(), view) << handed;
    }
}

TEST_F(RosterScreensTest, ThePlayerListSlidesInOnceAndCountsTheClubInBothLabels) {
    JSONNode players = JSONNode::array();
    for (int id = 1; id <= 3; ++id) players.push(fielder(id, "A. Player"));
    const View root =
        open<PlayerListScene>(SceneIndex::PlayerList, JSONNode::object({{"teamPlayers", players}})).root();
    for (const char* label : {"pCcbiAllPlayerLabel1", "pCcbiAllPlayerLabel2"})
        EXPECT_EQ(root.member(label).label(0).text(), "3") << label;

    // The pitchers' empty list, and back: the fielders show at once.
    for (int tab : {1, 0}) {
        root.member("ccbiPlayerTypeBtn").child(tab).button().as<MenuItem>()->activate();
        // Frames pass here, not seconds as in open, so rows that came in gradually once more would
        // not all be visible below.
        runFrames();
    }
    const View grid = root.member("ccbiPlayerGrid");
    ASSERT_EQ(grid.childCount(), 3);
    for (const View& row : grid.children()) EXPECT_TRUE(row.isVisible());
}

}  // namespace
}  // namespace pennant
