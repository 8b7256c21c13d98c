/*
 * Swaps players in a small made-up roster and checks whom Substitution offers, what a swap writes
 * into its working copy and how it is undone. The fixture builds the roster, open starts a
 * substitution from it, and choose makes one swap after another, keeping in shown the player who
 * now holds the place. Since open copies the roster, a test has to change roster before that call,
 * and can compare it with change.working afterwards.
 */
#include <gmock/gmock.h>

#include "screens/profile/Substitution.h"

namespace pennant {
namespace {

using testing::ElementsAre;

constexpr int kCatcher = 1, kCentreFielder = 7, kHitter = 9, kStarter = 10, kCloser = 19;
constexpr int kBenchCatcher = 21, kBenchOutfielder = 22, kBenchStarter = 23, kBenchReliever = 24;
constexpr int kWeakBoxCatcher = 31, kStrongBoxCatcher = 32;

/// Slot n holds the player n + 1.
class SubstitutionTest : public testing::Test {
protected:
    SubstitutionTest() {
        for (int id = 1; id <= kRosterSlotCount; ++id) {
            // Players 1 to 9 become fielders, 10 to 14 SP, 15 to 18 RP, and from 19 on CP.
            add(id, id < kStarter ? "" : id < 15 ? "SP" : id < kCloser ? "RP" : "CP", 80);
            roster.rosterIds.push_back(id);
        }
        roster.dhOrder = {9, 8, 7, 6, 5, 4, 3, 2, 1};
        roster.noDhOrder = {1, 2, 3, 4, 5, 6, 7, 8, 0};
        add(kBenchCatcher, "", 50).fldC = 400;
        add(kBenchOutfielder, "", 60).fldCf = 400;
        add(kBenchStarter, "SP", 55);
        add(kBenchReliever, "RP", 55);
        for (const int id : {kWeakBoxCatcher, kStrongBoxCatcher}) {
            // Their overall values come to 91 and 92, above everyone on the bench, so a sort by
            // overall alone would not put them last.
            Player& player = *roster.playerRegister.boxPlayers.emplace_back(std::make_shared<Player>());
            player.catalogueId = id;
            player.catalogueOverall = 60 + id;
            player.playerCategory = "FIELDER";
            player.fldC = 1;
        }
    }

    TeamPlayer& add(int id, const std::string& pitcherPos, int overall) {
        TeamPlayer& player = *(roster.playersById[id] = std::make_shared<TeamPlayer>());
        player.playerId = player.personId = id;
        player.overall = overall;
        player.pitcherPos = pitcherPos;
        player.playerCategory = pitcherPos.empty() ? "FIELDER" : "PITCHER";
        return player;
    }

    void open(int id, bool fillDh = false) {
        shown = roster.find(id);
        change.working = roster;
        change.firstPlayerId = id;
        change.fillDh = fillDh;
        change.findCandidates(roster, *shown);
    }

    void choose(int id) {
        shown = change.substitute(shown, id);
        ASSERT_TRUE(shown);
    }

    std::vector<int> candidateIds() const {
        std::vector<int> ids;
        for (const auto& player : change.candidates) ids.push_back(player->playerId);
        return ids;
    }

    TeamRoster roster;
    Substitution change;
    std::shared_ptr<TeamPlayer> shown;
};

TEST_F(SubstitutionTest, OffersWhoCanPlayThePlaceBestFirstAndTheBoxLast) {
    // Centre field takes 22 alone, the one with fldCf, while the hitter's place takes both bench
    // fielders, 60 before 50. Player 21 holds no place in the roster, so nobody is offered for
    // him.
    const std::pair<int, std::vector<int>> cases[] = {
        {kCatcher, {kBenchCatcher, kStrongBoxCatcher, kWeakBoxCatcher}},
        {kCentreFielder, {kBenchOutfielder}},
        {kHitter, {kBenchOutfielder, kBenchCatcher, kStrongBoxCatcher, kWeakBoxCatcher}},
        {kStarter, {kBenchStarter}},
        {kCloser, {kBenchReliever}},
        {kBenchCatcher, {}},
    };
    for (const auto& [id, expected] : cases) {
        open(id);
        EXPECT_EQ(candidateIds(), expected) << "for player " << id;
    }
}

TEST_F(SubstitutionTest, ASubstituteTakesEveryPlaceUntilTheFirstPlayerIsChosenBack) {
    open(kCatcher);
    // A box player is listed but refused here, and the refusal must leave the change fit for the
    // next choice.
    EXPECT_FALSE(change.substitute(shown, kStrongBoxCatcher));
    choose(kBenchCatcher);
    EXPECT_EQ(change.working.rosterIds.front(), kBenchCatcher);
    EXPECT_EQ(change.working.dhOrder.back(), kBenchCatcher);
    EXPECT_EQ(change.working.noDhOrder.front(), kBenchCatcher);
    EXPECT_THAT(candidateIds(), ElementsAre(kCatcher, kStrongBoxCatcher, kWeakBoxCatcher));

    choose(kCatcher);
    EXPECT_EQ(change.working.rosterIds, roster.rosterIds);
    EXPECT_EQ(change.working.dhOrder, roster.dhOrder);
}

TEST_F(SubstitutionTest, FillsAnEmptyDhSlotAndEmptiesItAgain) {
    roster.rosterIds[kSlotDh] = roster.dhOrder[0] = 0;
    open(kStarter, true);
    EXPECT_THAT(candidateIds(), testing::Not(testing::Contains(kBenchStarter)));
    for (const int id : {kBenchCatcher, kBenchOutfielder}) {
        choose(id);
        EXPECT_EQ(change.working.idAt(kSlotDh), id);
        EXPECT_EQ(change.working.dhOrder[0], id);
        EXPECT_EQ(change.working.noDhOrder, roster.noDhOrder);
    }
    // Choosing the first player, who is a pitcher here, means that nobody fills the slot.
    choose(kStarter);
    EXPECT_EQ(change.working.rosterIds, roster.rosterIds);
    EXPECT_EQ(change.working.dhOrder, roster.dhOrder);
}

TEST_F(SubstitutionTest, ASavedHitterWhoIsChosenBackKeepsTheDhSlot) {
    roster.rosterIds[kSlotDh] = roster.dhOrder[0] = 0;
    open(kStarter, true);
    choose(kBenchCatcher);
    change.markSaved(*shown);
    choose(kBenchOutfielder);
    // Choosing the first player back emptied the slot in the test above. Once the catcher is
    // saved, choosing him back has to put him into the slot instead.
    choose(kBenchCatcher);
    EXPECT_EQ(change.working.idAt(kSlotDh), kBenchCatcher);
    EXPECT_EQ(change.working.dhOrder[0], kBenchCatcher);
}

TEST_F(SubstitutionTest, OnePersonPlaysOnlyOnce) {
    roster.find(kBenchCatcher)->personId = kCentreFielder;
    open(kCatcher);
    EXPECT_TRUE(change.checkEqualPlayer(roster, *shown, kBenchCatcher));
    EXPECT_FALSE(change.checkEqualPlayer(roster, *shown, kBenchOutfielder));
    // Players 7 and 21 are now one person. He may not come in for the catcher while he plays
    // centre field, but he may replace himself there.
    open(kCentreFielder);
    EXPECT_FALSE(change.checkEqualPlayer(roster, *shown, kBenchCatcher));
}

}  // namespace
}  // namespace pennant
