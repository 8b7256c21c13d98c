/*
 * Checks how the player list sorts, filters and removes players, and how many pages the player box
 * has. The fixture loads three players into a PlayerListController, and sortedBy presses a sort
 * key and returns the resulting ids. A press has a lasting effect, because pressing the same key
 * again turns the direction, so the order of calls within a test matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Json.h"
#include "screens/roster/PlayerColumns.h"
#include "screens/roster/PlayerListController.h"
#include "screens/roster/PlayerRegisterScene.h"

namespace pennant {
namespace {

using testing::ElementsAre;

JSONNode teamPlayer(int id, int overall, const char* name, const char* position, const char* hand) {
    const JSONNode player = JSONNode::object({{"playerId", id},
                                              {"name", name},
                                              {"playerPos", position},
                                              {"playerCategory", "FIELDER"},
                                              {"battingHand", hand}});
    return JSONNode::object({{"playerId", id}, {"overall", overall}, {"player", player}});
}

class PlayerListTest : public testing::Test {
protected:
    PlayerListTest() {
        JSONNode players = JSONNode::array();
        players.push(teamPlayer(1, 20, "Cole", "SS", "R"));
        players.push(teamPlayer(2, 70, "Abbot", "SS", "L"));
        players.push(teamPlayer(3, 50, "Dunn", "LF", "R"));
        // Player 3 is an LF by his own data but stands in the roster's "c" slot, which the
        // position test relies on.
        list.reset(JSONNode::object({{"teamPlayers", players}, {"roster", JSONNode::object({{"c", 3}})}}));
        list.changePlayerType(false);
    }

    std::vector<int> order() const {
        std::vector<int> ids;
        for (const auto& player : list.listed()) ids.push_back(player->playerId);
        return ids;
    }
    std::vector<int> sortedBy(int key) {
        list.sortPlayer(key);
        return order();
    }

    PlayerListController list;
};

TEST_F(PlayerListTest, EachKeyDescendsFirstAndLadderPagesKeepTheirOwnDirections) {
    EXPECT_THAT(order(), ElementsAre(2, 3, 1));
    EXPECT_THAT(sortedBy(PlayerListController::kByName), ElementsAre(3, 1, 2));
    list.changePlayerInfoType(false);
    ASSERT_EQ(list.infoType(), PlayerInfoType::LadderAdvanced);
    // The name key was pressed once before the page changed. With a direction shared between the
    // pages, this press would turn to ascending and give 2, 1, 3.
    EXPECT_THAT(sortedBy(PlayerListController::kByName), ElementsAre(3, 1, 2));
    EXPECT_THAT(sortedBy(PlayerListController::kByName), ElementsAre(2, 1, 3));
    list.changePlayerType(false);
    EXPECT_THAT(sortedBy(PlayerListController::kByName), ElementsAre(3, 1, 2));
}

TEST(PlayerColumns, TheSortMarkFindsTheKeyInItsGroupOrGoesAway) {
    // The marks fit a count from the first key of a group that starts again after six: 8 is five
    // past 3 and gives 5, and 20 is eleven past 9, which also leaves 5.
    for (const auto& [key, mark] : {std::pair{3, "0"},
                                    {8, "5"},
                                    {9, "0"},
                                    {20, "5"},
                                    {21, "0"},
                                    {24, "3"},
                                    {25, "0"},
                                    {42, "5"},
                                    {43, "0"},
                                    {46, "3"},
                                    {0, ""},
                                    {1, ""},
                                    {2, ""},
                                    {47, ""},
                                    {56, ""}})
        EXPECT_EQ(sortMarkOf(key), mark) << key;
}

TEST_F(PlayerListTest, PositionsGoByTheSlotAndThenByHand) {
    // Descending puts the catcher's slot last; by his own LF, player 3 would not come after the
    // two SS. Those two are parted by hand, R before L, although player 2 has the higher overall.
    EXPECT_THAT(sortedBy(PlayerListController::kByPosition), ElementsAre(1, 2, 3));
    EXPECT_THAT(sortedBy(PlayerListController::kByPosition), ElementsAre(3, 2, 1));
}

TEST_F(PlayerListTest, RatesSortByTheirDecimalsAndAMissingLineIsBlank) {
    // Cut to whole numbers, both rates would be 7 and tie. Player 3 gets no line at all and has to
    // sort behind them.
    list.roster()->leagueStats[1].pitKPerG = 7.9f;
    list.roster()->leagueStats[2].pitKPerG = 7.1f;
    list.changePlayerInfoType(true);
    EXPECT_THAT(sortedBy(firstSortKey(true, ColumnSet::Advanced) + 4), ElementsAre(1, 2, 3));
}

TEST_F(PlayerListTest, OnlyAListedPlayerCanBeRemoved) {
    list.filter.options[PlayerFilter::kOverall].reset(0);
    // The changed filter takes effect when the list is built again, which this call does. Player 2
    // stays in the roster but is no longer listed, so removing him fails.
    list.changePlayerType(false);
    EXPECT_THAT(order(), ElementsAre(1));
    EXPECT_FALSE(list.removePlayer(2));
    EXPECT_TRUE(list.removePlayer(1));
    EXPECT_EQ(list.roster()->playerCount, 2);
}

TEST(BoxPagesTest, FollowTheLimitAndTheCount) {
    // The counts fit ten players to a page plus one page for the extension link: a limit of 30
    // gives 3 + 1, and a 31st player makes it 4 + 1. At 100 there is no link and no extra page,
    // and negative numbers count as 0.
    const struct {
        int limit, players, pages;
        bool link;
    } cases[] = {{30, 30, 4, true}, {30, 31, 5, true}, {100, 0, 10, false}, {-50, -60, 1, true}};
    for (const auto& expected : cases) {
        PlayerRegister box;
        box.playerBoxLimit = expected.limit;
        box.teamPlayerBoxCnt = expected.players;
        EXPECT_EQ(BoxPages(box).count, expected.pages) << expected.limit;
        EXPECT_EQ(BoxPages(box).offersExtension, expected.link) << expected.limit;
    }
}

}  // namespace
}  // namespace pennant
