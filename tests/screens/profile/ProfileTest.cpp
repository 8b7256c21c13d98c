/*
 * Checks the player and manager profiles from their figures up to the popups that show them. Plain
 * tests cover the calculations, a picture test reads the pixels of the drawn growth graph, and the
 * fixture tests open popups for one shared player and read their labels and child counts. Those
 * tests change the player before opening a popup, since the popup is built from him and from the
 * franchise list in GameContext.
 */
#include <gmock/gmock.h>

#include "model/MyFranchiseList.h"
#include "screens/profile/CommonPlayerProfile.h"
#include "screens/profile/InjuryPopup.h"
#include "screens/profile/ManagerDetailPopup.h"
#include "screens/profile/PlayerProfilePopup.h"
#include "screens/profile/ProfileFigures.h"
#include "screens/profile/RegistFranchisePlayerPopup.h"
#include "screens/profile/StatsGraph.h"
#include "services/GameContext.h"
#include "stage/Label.h"
#include "tests/support/ContentTest.h"
#include "tests/support/PictureTest.h"

namespace pennant {
namespace {

// The values fit a line from 30 at rating 0 to 95 at 830, rounded down: 450 gives 30 + 35.2, shown
// as 65, and 829 gives 94.9, shown as 94. Higher ratings stay at 95.
TEST(ProfileFigures, PositionRatingsAreScaledAndCapped) {
    for (const auto& [rating, shown] : {std::pair{0, 30}, {450, 65}, {829, 94}, {830, 95}, {900, 95}})
        EXPECT_EQ(getAdvAbillityCalc(rating), shown) << rating;
}

TEST(ProfileFigures, StatCellsReadTheRecordOrShowTheirBlank) {
    PlayerRecords records;
    records.batSh = 2;
    records.batSf = 3;
    records.pitWhip = 1.25f;
    // One cell adds two figures: 2 + 3 = 5.
    EXPECT_EQ(getFielderStat(&records, 2, 3).value, "5");
    EXPECT_EQ(getPitcherStat(&records, 1, 6).value, "1.250");
    // Without a record, a cell shows zero with its own number of decimals, three here and two for
    // the pitcher's below.
    EXPECT_EQ(getFielderStat(nullptr, 0, 1).value, "0.000");
    EXPECT_EQ(getPitcherStat(nullptr, 0, 2).value, "0.00");
}

TEST(ProfileFigures, FranchiseProgressNamesTheFirstObstacle) {
    using enum FranchiseProgress::State;
    TeamPlayer player;
    player.playSeason = 1;
    // Free agency is set from the start but is reported only third, after the grade and the
    // contract have been passed. This fixes the order of the checks.
    player.faGetYN = "Y";
    EXPECT_EQ(franchiseProgressOf(player, false).state, NotPlatinum);
    player.playerType = "P";
    EXPECT_EQ(franchiseProgressOf(player, false).state, ContractFailed);
    EXPECT_EQ(franchiseProgressOf(player, true).state, FreeAgent);
    player.faGetYN = "N";
    EXPECT_EQ(franchiseProgressOf(player, true).state, NoGoal);

    // Until this record exists the state is NoGoal, even when nothing else stands in the way.
    player.fchiseStarInfo.emplace().pitIp = 20;
    player.fchiseStarInfo->goalPitIp = 60;
    const FranchiseProgress progress = franchiseProgressOf(player, true);
    EXPECT_EQ(progress.state, UnderWay);
    // Both figures are divided by three and rounded down: 20 gives 6 and the goal of 60 gives 20.
    EXPECT_EQ(progress.playingTime.current, 6);
    EXPECT_EQ(progress.playingTime.goal, 20);
}

TEST(ProfileFigures, AFarewellIsCutBetweenCharacters) {
    EXPECT_EQ(cutAtCharacter("short", 255), "short");
    EXPECT_EQ(cutAtCharacter(std::string(300, 'a'), 255), std::string(255, 'a'));
    // 85 characters of three bytes fill 255; one more would cross the limit.
    std::string korean;
    for (int n = 0; n < 90; ++n) korean += "\uc120";
    EXPECT_EQ(cutAtCharacter(korean, 255).size(), 255u);
    // The leading byte shifts the characters: 1 + 84 * 3 = 253, and one more would make 256.
    EXPECT_EQ(cutAtCharacter("a" + korean, 255).size(), 253u);
}

using StatsGraphTest = PictureTest;

TEST_F(StatsGraphTest, ThePhasesDrawInTheGamesColoursAndThickEnoughToRead) {
    // A plot whose scale is 20 points a season and 2 points an overall, its origin at the bottom left.
    auto* labels = show(framed<Node>({0, 0, 960, 640}));
    // The graph is handed a prepared layout whose parts it finds by tag, so these labels, the
    // three bars and the three scale nodes must be in place before updateData.
    for (int tag = 1; tag <= 10; ++tag) labels->addChild(make<Label>("", TextStyle{}), 0, tag);
    auto* plot = add(labels, framed<Node>({200, 200, 400, 200}));
    for (int tag = 0; tag <= 2; ++tag) plot->addChild(framed<Node>({0, 0, 100, 10}), 0, tag);
    // Tag 3 is the origin. At the scale above, the 20 points up to tag 4 are ten overall, and the
    // 40 points across to tag 5 are two seasons, from 1 to 3.
    for (const auto& [tag, x, y] : {std::tuple{3, 0.f, 0.f}, {4, 0.f, 20.f}, {5, 40.f, 0.f}}) {
        plot->addChild(framed<Node>({x, y, 0, 0}), 0, tag);
    }
    auto* graph = add(plot, make<StatsGraph>());
    graph->updateData({{1, 50, GrowthKind::Grow}, {2, 50, GrowthKind::Golden}, {3, 90, GrowthKind::Decline}},
                      {2, 50, GrowthKind::Golden}, {3, 90, GrowthKind::Decline});
    render();
    // How much of a colour a pixel a point off the middle of a line still has, by its strongest channel.
    const auto beside = [&](float x, float y, uint32_t color) {
        // Takes red or blue, whichever is stronger in the expected colour, so the fraction rests
        // on a channel large enough to measure.
        const int shift = (color >> 16 & 0xFF) >= (color & 0xFF) ? 16 : 0;
        return static_cast<double>(pixelAt(x, y) >> shift & 0xFF) / static_cast<double>(color >> shift & 0xFF);
    };
    // Overall 50 stands 15 overall above the lowest shown: 30 points up. The golden mark stands at x 20, the decline's
    // at x 40.
    for (const auto& [x, y, dx, dy, color] :
         {std::tuple{210.f, 230.f, 0.f, 1.f, 0xF2C14Eu}, {220, 270, 1, 0, 0xE5484Du}, {240, 200, 1, 0, 0x4DA8F0u}}) {
        EXPECT_THAT(pixelAt(x, y), IsColor(color));
        // The offsets run across each line: up and down for the level one halfway between seasons
        // 1 and 2, left and right for the two upright marks. A line too thin would fade on one
        // side.
        EXPECT_GT(beside(x + dx, y + dy, color), 0.3);
        EXPECT_GT(beside(x - dx, y - dy, color), 0.3);
    }
}

TEST(ManagerProfile, OffersAContractOnlyWhenOneCanBeSigned) {
    using enum SubButton;
    MyManager manager;
    manager.manager = std::make_shared<ManagerCandidate>();
    manager.contractServiceTime = 3;
    manager.playSeason = 2;
    // A manager who is not the user's own can be signed whatever his seasons.
    EXPECT_EQ(managerSubButtons(false, manager), std::vector{Contract});
    EXPECT_EQ(managerSubButtons(true, manager), std::vector{Detail});
    // Three of three seasons are served, so the user's own manager can now sign again.
    manager.playSeason = 3;
    EXPECT_EQ(managerSubButtons(true, manager), (std::vector{Detail, Contract}));
    // Id 10, which the appointment rules class as FirstManager, gets no contract button although
    // the seasons are served.
    manager.manager->managerId = 10;
    EXPECT_EQ(managerSubButtons(true, manager), std::vector{Detail});
}

/// A platinum fielder with two stars in the user's list; he has no photo, no skills and no history.
class ProfileTest : public ContentTest {
protected:
    // Each pair of sources differs, so a test can tell which one was shown: 80 and 90 from the
    // catalogue against 85 and 95 of his own, and four stars on the player against two in the
    // user's list.
    ProfileTest() {
        player->playerId = 5;
        player->playerType = "P";
        player->playerCategory = "FIELDER";
        player->catalogueOverall = 80;
        player->cataloguePotential = 90;
        player->overall = 85;
        player->potentialOverall = 95;
        player->fchiseBuff = 4;
        GameContext::getInstance()->myFranchiseList = std::make_shared<MyFranchiseList>();
        GameContext::getInstance()->myFranchiseList->starCounts[5] = 2;
    }

    // Activates the button directly, without a touch, and leaves the popup open for the caller.
    View openDetail(PlayerProfileType type) {
        const View root = openPopup<PlayerProfilePopup>(player, type, "HC")->root();
        root.member("pCcbiDetailSubBtnGrid").child(SubButton::Detail, 0).as<MenuItem>()->activate();
        return root;
    }

    std::shared_ptr<TeamPlayer> player = std::make_shared<TeamPlayer>();
};

TEST_F(ProfileTest, TheTypeDecidesFiguresStarsAndButtons) {
    struct Case {
        PlayerProfileType type;
        const char *overall, *potential;
        int stars, buttons;
    };
    // Another club's league player shows catalogue figures and his own four stars, while the
    // league record mixes his overall of 85 with the catalogue's potential of 90.
    for (const Case& expected : {Case{PROFILE_MY_ROSTER, "85", "95", 2, 3},
                                 {PROFILE_LEAGUE_MY_TEAM, "85", "95", 2, 0},
                                 {PROFILE_RENEWAL, "85", "95", 2, 1},
                                 {PROFILE_OTHER_ROSTER, "85", "95", 0, 0},
                                 {PROFILE_LEAGUE_OTHER_TEAM, "80", "90", 4, 0},
                                 {PROFILE_FA_MARKET, "85", "95", 2, 1},
                                 {PROFILE_PLAYER_REGISTER, "80", "90", 0, 3},
                                 {PROFILE_LEAGUE_RECORD, "85", "90", 0, 1},
                                 {PROFILE_CANDIDATE, "80", "90", 2, 1}}) {
        SCOPED_TRACE(expected.type);
        const View root = openPopup<PlayerProfilePopup>(player, expected.type, "HC")->root();
        const View card = root.member("pCcbiPlayerProfileNode");
        EXPECT_EQ(card.label(7).text(), expected.overall);
        EXPECT_EQ(card.label(5, 0).text(), expected.potential);
        EXPECT_EQ(root.member("pCcbiFranchiseStarGrid").childCount(), expected.stars);
        EXPECT_EQ(root.member("pCcbiDetailSubBtnGrid").childCount(), expected.buttons);
        // Clears the screen so that the next type starts with no popup open.
        Popup::closeAll();
    }
}

TEST_F(ProfileTest, AProfileShowsEveryFranchiseStarWhereACardStopsAtFive) {
    player->fchiseBuff = 7;
    // This type is used because it takes its stars from fchiseBuff and not from the user's list.
    const View root = openPopup<PlayerProfilePopup>(player, PROFILE_LEAGUE_OTHER_TEAM, "HC")->root();
    EXPECT_EQ(root.member("pCcbiFranchiseStarGrid").childCount(), 7);
}

TEST_F(ProfileTest, TheInjuryPopupAsksYesOrNoAndEachAnswerReachesItsCallback) {
    player->injuryType = "HEAVY";
    player->tiredness = 40;
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        std::string answered;
        // The reference keeps the popup alive after it closes, so that isOpen can still be asked
        // below.
        const Ref<Popup> popup(openPopup<InjuryPopup>(*player, 1500, Callback<>(this, [&] { answered = "yes"; }),
                                                      Callback<>(this, [&] { answered = "no"; })));
        const View root = popup->root();
        EXPECT_EQ(root.member("pCcbiApLabel").text(), "1,500");
        EXPECT_EQ(root.member("pCcbiBtnModeSwitch").selectedCase(), root.member("pCcbiYesNoBtn").parent());
        EXPECT_TRUE(root.member("pCcbiPopupContentLabel").parent().isVisible());
        // Item 1 is yes and item 0 is no. Either one runs only its own callback and closes the
        // popup.
        root.member("pCcbiYesNoBtn").at(yes ? 1 : 0).as<MenuItem>()->activate();
        EXPECT_EQ(answered, yes ? "yes" : "no");
        EXPECT_FALSE(popup->isOpen());
    }
}

TEST_F(ProfileTest, OnlyTheMarketCountsTheSeasonsOfAPhase) {
    player->growState = "GOLDEN";
    player->totalPlaySeason = 9;
    player->growthTime = 6;
    player->goldenTime = 4;
    // Nine seasons less six of growth make the third of four golden ones.
    EXPECT_EQ(openDetail(PROFILE_FA_MARKET).member("pCcbiFielderGrowthLabel").text(), "Prime [3/4]");
    EXPECT_EQ(openDetail(PROFILE_MY_ROSTER).member("pCcbiFielderGrowthLabel").text(), "Prime");
    EXPECT_EQ(openDetail(PROFILE_LEAGUE_RECORD).member("pCcbiFielderFlowLayer").childCount(), 3);
}

TEST_F(ProfileTest, TheGraphShowsTheLastSeasonsAndLabelsThoseToCome) {
    struct Case {
        int seasons;
        const char *firstLabel, *lastLabel;
    };
    // The ten labels stand two seasons apart. After 2 seasons they run from 3 to 21; after 25 they
    // end at the last one played, so the first is 25 - 18 = 7.
    for (const auto& [seasons, firstLabel, lastLabel] : {Case{0, "", ""}, {2, "3", "21"}, {25, "7", "25"}}) {
        player->growHistories.clear();
        // Seasons 1 to 9 grow and later ones decline. None is golden, so that bar must have no
        // width.
        for (int season = 1; season <= seasons; ++season)
            player->growHistories.emplace_back(season, 70, season < 10 ? GrowthKind::Grow : GrowthKind::Decline);
        const View graph = openDetail(PROFILE_MY_ROSTER).member("pCcbiFielderFlowLayer").child(12, 0);
        EXPECT_EQ(graph.label(1).text(), firstLabel);
        EXPECT_EQ(graph.label(10).text(), lastLabel);

        const auto bar = [&](GrowthKind kind) { return graph.child(0, kind).node()->boundingBox(); };
        EXPECT_EQ(bar(GrowthKind::Golden).width, 0);
        // Only from ten seasons on are there both phases; the declining bar must then start where
        // the growing one ends, with no gap for the missing golden phase.
        if (seasons >= 10) {
            EXPECT_NEAR(bar(GrowthKind::Grow).right(), bar(GrowthKind::Decline).x, 0.01);
        }
    }
}

TEST_F(ProfileTest, AManagersRecordsAreLoadedOnceAndWidenWhatCountsAsInside) {
    MyManager manager;
    manager.winCnt = 1204;
    const Ref<Popup> popup(openPopup<ManagerDetailPopup>(true, manager, 0));
    const View panel = popup->root().member("pCcbiDetailNode");
    const auto toggle = [&] {
        popup->root().member("pCcbiDetailSubBtnGrid").child(SubButton::Detail, 0).as<MenuItem>()->activate();
        // Lets the panel finish moving before anything is read or tapped.
        runFrames(30);
    };
    // An odd number of toggles leaves the panel open, and a single child shows that reopening it
    // did not add the records again.
    for (int times = 0; times < 3; ++times) toggle();
    EXPECT_EQ(panel.childCount(), 1);
    EXPECT_EQ(panel.member("pCcbiLeagueTotalWinLabel").text(), "1,204");

    const Rect bounds = panel.node()->worldBounds();
    // A point just inside the top right corner, taken while the panel is open and used again once
    // it is shut.
    const Vec2 onPanel{bounds.right() - 1, bounds.top() - 1};
    tap(onPanel);
    EXPECT_TRUE(popup->isOpen());
    // With the panel shut the same point lies outside the popup, and a tap there closes it.
    toggle();
    tap(onPanel);
    EXPECT_FALSE(popup->isOpen());
}

TEST_F(ProfileTest, AFranchisePlayersAbilitiesAreCountedUpToWhatTheyAre) {
    player->fchiseBuff = 2;
    // The bonuses below are already part of these values: the rows must end at 70, not at 72 or
    // 73.
    player->abilities.values.fill(70);
    player->franchiseBonus[Ability::Con] = 2;
    player->franchiseBonus[Ability::Clu] = 3;
    // A player of a lower grade has no stars to wait for.
    for (const char* grade : {"P", "G"}) {
        player->playerType = grade;
        const View root = openPopup<RegistFranchisePlayerPopup>(*player)->root();
        EXPECT_FALSE(root.member("pCcbiBtnOk").isVisible());
        // Runs 900 frames, enough for the count to end and the OK button to appear, with stars or
        // without.
        runFrames(15 * 60);
        EXPECT_TRUE(root.member("pCcbiBtnOk").isVisible());
        for (const View& row : root.member("pCcbiStatBoxEffectNode").at(0).children())
            EXPECT_EQ(row.label(0, 0).text(), "70");
        // The counting is display only and must not change the player's own overall.
        EXPECT_EQ(player->overall, 85);
    }
}

}  // namespace
}  // namespace pennant
