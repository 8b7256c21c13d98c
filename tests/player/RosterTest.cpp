/*
 * Checks which exchanges a roster allows, how they change the slots and the batting order, and how
 * a roster is written as text for saving. Every test starts from lineUp, whose ids tell the slot:
 * 100 + n sits in slot n unless the test changes it. A slot is read through a view, Field or
 * Staff, and the same slot number can give another player in the other view.
 */
#include "base/Json.h"
#include "player/RosterController.h"
#include "tests/support/ContentTest.h"

namespace pennant {
namespace {

using namespace CommonRosterController;
using enum RosterView;

/// The player in slot n has the id 100 + n. The first baseman and the DH can both play first base, the shortstop
/// and the second baseman each other's place; the last reliever and the closer are relievers by trade.
class RosterTest : public ContentTest {
protected:
    // The order of the keys fixes the slot numbers: c is 0, dh is 8, sp1 is 9 and cp is 18.
    static constexpr std::array kKeys{"c",   "b1",  "b2",  "b3",  "ss",  "rf",  "cf",  "lf",  "dh", "sp1",
                                      "sp2", "sp3", "sp4", "sp5", "rp1", "rp2", "rp3", "rp4", "cp"};

    // changedSlots maps a slot to another id, with 0 for an empty one. The players are still made
    // for all slots, so the one left out stays known to the roster without having a place.
    static RosterController lineUp(const std::map<int, int>& changedSlots = {}) {
        JSONNode slots = JSONNode::object();
        for (int slot = 0; const char* key : kKeys) {
            slots.set(key, changedSlots.contains(slot) ? changedSlots.at(slot) : 100 + slot);
            ++slot;
        }
        RosterController controller(JSONNode::object({{"useDh", true}, {"nextSpNo", 2}, {"roster", slots}}));
        Roster& roster = *controller.getTeamRoster();
        for (int slot = 0; slot < kRosterSlotCount; ++slot) {
            const auto player = roster.playersById[100 + slot] = std::make_shared<TeamPlayer>();
            player->playerId = 100 + slot;
            // Just slots 17 and 18 are RP. The relievers in 14 to 16 are SP by trade, which is why
            // 14 and 18 cannot change places below.
            player->playerPos = slot >= 17 ? "RP" : "SP";
            player->fldB1 = slot == 1 || slot == kSlotDh;
            player->fldB2 = player->fldSs = slot == 2 || slot == 4;
        }
        // The ninth place holds 0 and no id, and it is saved that way.
        roster.noDhOrder = {100, 101, 102, 103, 104, 105, 106, 107, 0};
        return controller;
    }
};

TEST_F(RosterTest, ExchangesNeedBothPlayersToFit) {
    const struct {
        int a, b;
        RosterView view;
        bool legal;
    } cases[] = {{2, 4, Field, true},   {1, 4, Field, false},  {1, 8, Field, true},    {2, 8, Field, false},
                 {2, 2, Field, false},  {9, 10, Field, false}, {9, 13, Staff, true},   {13, 17, Staff, false},
                 {14, 15, Staff, true}, {17, 18, Staff, true}, {14, 18, Staff, false}, {18, 19, Staff, false},
                 {-1, 2, Field, false}};
    const RosterController controller = lineUp();
    for (const auto& [a, b, view, legal] : cases)
        EXPECT_EQ(controller.canExchange(a, b, view), legal) << a << ", " << b;
}

TEST_F(RosterTest, TheFormerHitterBatsInThePlaceOfTheNewOne) {
    RosterController controller = lineUp();
    controller.changeStartingPlayerInfo(1, kSlotDh);
    EXPECT_TRUE(controller.modified);
    EXPECT_EQ(controller.getTeamRoster()->idAt(kSlotDh), 101);
    // Player 101 moves to dh and leaves the order without a DH. Player 108 takes over first base
    // and also the batting place of 101.
    EXPECT_EQ(controller.getTeamRoster()->noDhOrder[1], 108);
}

TEST_F(RosterTest, TheNextStarterFillsAnEmptySlotAndAMissingPlayerIsNobody) {
    // Without a DH the next starter steps in. nextSpNo is 2 and counts from zero, so it means sp3,
    // slot 9 + 2 = 11, player 111.
    RosterController controller = lineUp({{kSlotDh, 0}});
    EXPECT_TRUE(controller.getPitcherDh());
    EXPECT_EQ(controller.getPlayerInfo(kSlotDh, Staff)->playerId, 111);
    EXPECT_EQ(controller.getPlayerInfo(kSlotFirstStarter, Field)->playerId, 111);
    // Staff shows the real holder of the first starter's slot, whereas Field shows whoever pitches
    // next.
    EXPECT_EQ(controller.getPlayerInfo(kSlotFirstStarter, Staff)->playerId, 109);
    EXPECT_FALSE(controller.canExchange(1, kSlotDh, Field));

    controller.removeRetirePlayerForRoster(102);
    EXPECT_EQ(controller.getPlayerInfo(2, Field), nullptr);
    // The same exchange is legal in the first test; here it fails because slot 2 has no player any
    // more.
    EXPECT_FALSE(controller.canExchange(2, 4, Field));
}

TEST_F(RosterTest, SaveTexts) {
    // The roster is used after the temporary controller is gone, so the pointer from getTeamRoster
    // has to keep it alive.
    const auto roster = lineUp({{kSlotDh, 0}}).getTeamRoster();
    EXPECT_THAT(getRoster(*roster), testing::StartsWith(R"({"c":100,"b1":101,)"));
    EXPECT_THAT(getRoster(*roster), testing::HasSubstr(R"("dh":0,"sp1":109)"));
    EXPECT_EQ(getRoster(*lineUp({{0, 0}, {1, 0}}).getTeamRoster()), "");

    // The place in the list gives the number of the key, counted from one.
    EXPECT_EQ(getResultOrder({100, 112, 113}, *roster), R"({"bat1":100,"bat2":0,"bat3":113})");
    EXPECT_EQ(getResultOrder({}, *roster), "{}");
    EXPECT_EQ(getOrder({100, 112, 113}, *roster), "");
    EXPECT_THAT(getOrder(roster->noDhOrder, *roster), testing::EndsWith(R"("bat8":107,"bat9":0})"));
}

}  // namespace
}  // namespace pennant
