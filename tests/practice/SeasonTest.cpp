/*
 * Drives a practice season through its stages and checks the statuses, the standings and the grade
 * that opens next. playThrough stands in for a user who wins or loses every game: it plays or
 * rests while the season is Ready, notes the status at any other stage, and advances after each
 * step. A second test starts worlds from named scenarios and checks where in the season they
 * stand.
 */
#include <gtest/gtest.h>

#include "practice/world/SeasonAnswers.h"

namespace practice {
namespace {

using Stage = Season::Stage;

struct PracticeSeason : testing::Test {
    World worldOf(const std::string& scenario) { return World(Scenario::named(scenario, routes), 1, routes); }

    /// The statuses on the way to the next season, without the days of play.
    static std::string playThrough(World& world, bool wins) {
        std::string statuses;
        // The reference has to follow the world. A copy would keep its first stage, and the loop
        // would not see the season end.
        for (const Season& season = seasonOf(world); season.stage != Stage::None; advanceSeason(world)) {
            if (season.stage != Stage::Ready) {
                statuses += seasonAnswer(world)["league"]["status"].asText() + " ";
            } else if (season.isRestDay()) {
                takeRestDay(world);
            } else {
                // True when the home side should win. If the user plays away and is to win, false
                // == true gives false, so home scores 1 against 2 and the user's club wins.
                const bool homeWins = (todaysGame(world).homeId == kUserClubId) == wins;
                recordUserGame(world, homeWins ? 3 : 1, 2);
            }
        }
        return statuses;
    }

    Routes routes = allRoutes();
};

TEST_F(PracticeSeason, RunsThroughTheStagesOfItsGradeAndOpensTheNextForAChampion) {
    const std::string bracket = "POST_SEASON POST_SEASON POST_SEASON_END ";
    const std::string finals = "WORLD_SERIES WORLD_SERIES_END ";
    const std::tuple<int, bool, std::string, int> cases[] = {
        {30, true, "", 0}, {40, true, bracket, 0}, {60, true, bracket + finals, 70}, {60, false, bracket + finals, 0}};
    for (const auto& [grade, wins, postSeason, opened] : cases) {
        World world = worldOf("season+no-league");
        world.start();
        beginSeason(world, grade);
        EXPECT_EQ(playThrough(world, wins), "CREATING CREATED PR_RESULT " + postSeason +
                                                "TITLE_HOLDER AWARD RESULT OWNER_VISIT CONTRACT_MANAGER "
                                                "RENEWAL_PLAYER NON_TENDER_FA ");
        // The standing counts the rounds of the regular season. Games won in the bracket and the
        // finals do not add to it.
        EXPECT_EQ(standingOf(world, kUserClubId).wins, wins ? seasonOf(world).rules().rounds : 0);
        // Winning everything makes a champion in grade 30 too, where there is no bracket to win.
        EXPECT_EQ(isUserChampion(world), wins);
        EXPECT_EQ(seasonOf(world).newGrade, opened);
    }
}

// Words joined by plus signs refine a scenario: "losing" leaves the user without a series, and
// "bracket" stops at that stage instead of Ready.
TEST_F(PracticeSeason, StartsWhereTheScenarioSays) {
    const std::tuple<const char*, Stage, const char*, bool> cases[] = {
        {"season", Stage::Ready, "", false},
        {"season+season-result", Stage::RegularResult, "", false},
        {"postseason", Stage::Ready, "DS", true},
        {"postseason+losing", Stage::Bracket, "DS", false},
        {"postseason+league-final+bracket", Stage::Bracket, "CS", true},
        {"postseason+final+match-point", Stage::Ready, "WS", true},
        {"postseason+awards", Stage::TitleHolder, "WS", true},
        {"offseason", Stage::OwnerVisit, "WS", true},
    };
    for (const auto& [scenario, stage, round, takesPart] : cases) {
        World world = worldOf(scenario);
        world.start();
        const Season& season = seasonOf(world);
        EXPECT_EQ(season.stage, stage) << scenario;
        EXPECT_EQ(season.postSeasonRound(), round) << scenario;
        EXPECT_EQ(season.userSeries() != nullptr, takesPart) << scenario;
        int balance = 0;
        // Each game gives one club a win and another a loss, so the sum over the league has to be
        // 0, also for standings that a scenario fills in.
        for (const Standing& club : standings(world)) balance += club.wins - club.losses;
        EXPECT_EQ(balance, 0) << scenario;
    }
}

}  // namespace
}  // namespace practice
