/*
 * Checks the practice world behind the routes: saving and restoring, the make-up of clubs, manager
 * prices, gauges that refill with time, route matching and the merging of patches. The fixture
 * starts a world in the plain season scenario with no routes, and the tests act on it directly or
 * add the routes they need. Time moves just when a test calls advance, so results do not hang on
 * the real clock.
 */
#include <gtest/gtest.h>

#include "practice/frame/Tampering.h"
#include "practice/world/Answers.h"
#include "practice/world/Managers.h"
#include "practice/world/Reward.h"

namespace practice {
namespace {

// A feature state known to this test alone. It shows that a world can save and return state it has
// no built-in knowledge of, filed under kName, with coins as the saved field.
struct Piggy {
    static constexpr auto kName = "piggy";
    std::map<int, std::vector<std::string>> coins;
    PRACTICE_SAVED(coins)

    void start(World&) { coins[1] = {"first"}; }
};

class PracticeWorld : public testing::Test {
protected:
    PracticeWorld() { world.start(); }

    World worldOf(const std::string& scenario) { return World(Scenario::named(scenario, routes), 1, routes); }

    // Members are built in the order they are declared, so routes must stay above world, which is
    // built with them.
    Routes routes;
    World world = worldOf("season");
};

TEST_F(PracticeWorld, SurvivesARestartButNotAChangeOfScenario) {
    grant(world, {.ap = 5, .skills = {"SLUGGER_3"}, .players = drawPlayers(world, 2)});
    // Asking for the state the first time runs start, which fills coins[1]. This adds a second
    // entry that a fresh start would not have.
    world.state<Piggy>().coins[2] = {"second"};
    world.advance(60);
    // Writing and parsing again sends the state through text, as a real restart would.
    const JSONNode saved = *JSONNode::parse(world.saved().write());

    // The middle run never asks for the feature's state, and must not lose it.
    World second = worldOf("season"), third = worldOf("season");
    ASSERT_TRUE(second.restore(saved));
    ASSERT_TRUE(third.restore(second.saved()));
    EXPECT_EQ(third.state<Piggy>().coins, world.state<Piggy>().coins);
    EXPECT_EQ(withTeam(third, rosterJson(third, third.club())), withTeam(world, rosterJson(world, world.club())));
    // A save belongs to its scenario: another one refuses it with false, while a scenario with an
    // unknown word cannot be built at all.
    EXPECT_FALSE(worldOf("season+broke").restore(saved));
    EXPECT_THROW(worldOf("season+nonsense"), std::invalid_argument);
}

TEST_F(PracticeWorld, EveryClubFieldsNineteenPlayersWhoCanPlayTheirSlots) {
    std::vector<Club> clubs = {world.club(), world.createClub("ZC")};
    for (int i = 0; i < 30; ++i) {
        for (const int first : {kFirstLeagueClubId, kFirstOtherUserId}) clubs.push_back(world.clubById(first + i));
    }
    for (const Club& club : clubs) {
        // A set drops repeated ids, so its size reaches the slot count just when no player holds
        // two slots.
        EXPECT_EQ(std::set(club.slots.begin(), club.slots.end()).size(), kSlotCount) << club.id;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            // The DH bats without a place in the field, so there is no position to compare.
            if (slot == kDhSlot) continue;
            EXPECT_EQ(world.catalogue.player(club.slots[slot]).position, slotPosition(slot)) << club.id;
        }
    }
}

TEST_F(PracticeWorld, AManagerIsOfferedOnlyTheThreeTermsAndRefusesOthersInTheProtocolsWords) {
    const ManagerInfo manager = managerInfo(world, kFirstManagerId);
    for (const int seasons : {3, 5, 7}) EXPECT_GT(manager.price(seasons), 0) << seasons;
    for (const int seasons : {0, 4, 8}) {
        try {
            manager.price(seasons);
            // Reached when price gave an answer instead of throwing. It records the failure and
            // lets the loop go on to the next term.
            ADD_FAILURE() << seasons;
        } catch (const Refusal& refusal) {
            EXPECT_EQ(refusal.code, "INVALID_PARAMS") << seasons;
        }
    }
}

TEST_F(PracticeWorld, GaugesRefillByTheClockUpToTheirMaximum) {
    world.club().energy.value = 10;
    // A point takes 300 seconds, so 610 seconds raise 10 to 12 and leave 10 seconds over. They are
    // not lost: the current period began 10 seconds ago.
    world.advance(2 * 300 + 10);
    EXPECT_EQ(world.club().energy.value, 12);
    EXPECT_EQ(world.club().energy.periodStart, world.now() - 10 * kSecond);
    world.advance(100000);
    // The time would be enough for more than 300 points, but the gauge stops at 20.
    EXPECT_EQ(world.club().energy.value, 20);
}

TEST_F(PracticeWorld, TheMostLiteralRouteAnswersAndRefusalsFillTheEnvelope) {
    // The route with the placeholder is added first on purpose. /teams/@me fits both, and the
    // literal one must win whatever the order.
    routes.get("/teams/{id}", [](World& world, const Request& request) {
        return JSONNode(world.clubById(request.number("id")).code);
    });
    routes.get("/teams/@me", [](World&, const Request&) { return "mine"; });
    const auto get = [&](std::string path) { return routes.answer(world, {"GET", std::move(path)}, true); };
    EXPECT_EQ(get("/teams/@me").body, R"({"time":0,"resultCode":"SUCCESS","data":"mine"})");
    EXPECT_EQ(get("/teams/10001").body, R"({"time":0,"resultCode":"SUCCESS","data":"AB"})");
    // The refused request has its own code in the envelope and errorParams in place of data, while
    // a path that no route fits gets status 404.
    EXPECT_EQ(get("/teams/7").body, R"({"time":0,"resultCode":"NOT_EXIST_TEAM","errorParams":{}})");
    EXPECT_EQ(get("/teams/7/more").status, 404);
}

// Objects merge key by key, so c survives and e is added, whereas the array d is replaced as a
// whole and ends up empty.
TEST(PracticeTampering, APatchMergesAndNullRemoves) {
    const JSONNode patched = mergePatch(*JSONNode::parse(R"({"a":{"b":1,"c":2},"d":[1]})"),
                                        *JSONNode::parse(R"({"a":{"b":null,"e":{"f":3}},"d":[]})"));
    EXPECT_EQ(patched.write(), R"({"a":{"c":2,"e":{"f":3}},"d":[]})");
}

}  // namespace
}  // namespace practice
