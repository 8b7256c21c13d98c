/*
 * Checks the top bar: values that count to their targets, energy and tickets that change with
 * time, the level-up sequence, and saving before a button leaves. Two clocks are involved. Running
 * frames or seconds advances animations, while pass moves only the game's time, so frames must
 * follow it before the bar shows the change.
 */
#include "model/LvUpReward.h"
#include "shell/Grobal.h"
#include "tests/shell/ShellTest.h"

namespace pennant {
namespace {

using TopSceneTest = ShellTest;

std::string shown(std::string_view member) {
    return topBar().root().member(member).text();
}

void pass(std::int64_t seconds) {
    GameContext::getInstance()->time += seconds * 1000;
}

TEST_F(TopSceneTest, CountsToNewValuesUnlessALaterAnswerOvertakesThem) {
    // Counting runs from 500 to 2500 in about half a second: near 1500 after 0.25 s, and finished
    // by 0.55 s.
    topBar().UpdateAllData(withClub(R"({"ap":2500})"), true);
    runSeconds(0.25f);
    EXPECT_NEAR(topBar().team().ap, 1500, 100);
    runSeconds(0.3f);
    EXPECT_EQ(shown("pCcbiApLabel"), "2,500");

    topBar().SetTopSceneData(100, TopSceneType::Ap, true);
    // An answer without animation arrives while the count is running. Were the count not stopped,
    // it would overwrite the 1 during the next second.
    topBar().UpdateAllData(withClub(R"({"ap":1})"), false);
    runSeconds(1);
    EXPECT_EQ(GameContext::getInstance()->team->ap, 1);
}

TEST_F(TopSceneTest, TheMatchLoadingShowsTheShopButtonPressedAndLocked) {
    // Looked up once, as the bar and its items stay the same across both moves.
    const auto* item = topBar().root().member("ccbiShopButton").button().as<MenuItem>();
    for (const SceneIndex index : {SceneIndex::GameLoading, SceneIndex::TeamLobby}) {
        sceneMgr().moveScene(index);
        runFrames();
        EXPECT_EQ(item->isSelected(), index == SceneIndex::GameLoading);
        EXPECT_EQ(item->isEnabled(), index != SceneIndex::GameLoading);
    }
}

TEST_F(TopSceneTest, EnergyRefillsFromTheMomentItStopsBeingFull) {
    // Takes 2 from the full 10, which starts the refill period of 300 s. After 299 s one second is
    // left, and the next one brings the 9.
    topBar().SetTopSceneData(-2, TopSceneType::Energy, true, 0);
    pass(299);
    runFrames();
    tapButton("onClickedEnergy");
    EXPECT_EQ(shown("pCcbiEnergyLabel"), "8");
    EXPECT_EQ(topBar().root().member("pCcbiRemainTime").selectedCase().label(0).text(), "Next energy in 00 : 01");
    pass(1);
    runFrames();
    EXPECT_EQ(shown("pCcbiEnergyLabel"), "9");
    // Thirty periods pass at once, yet the energy stops at its maximum of 10.
    pass(9000);
    runFrames(5);
    EXPECT_EQ(shown("pCcbiEnergyLabel"), "10");
}

TEST_F(TopSceneTest, AnExtensionRaisesTheMaximumUntilItExpires) {
    GameContext::getInstance()->ticketExtensionBonus = 5;
    // The maximum is 5 plus the bonus of 5 until 1000 ms from now. One second later the time
    // equals the expiry, which already counts as expired.
    topBar().UpdateAllData(withClub(fmt::format(R"({{"ticketExtendTime":{}}})", kNow + 1000)), false);
    EXPECT_EQ(shown("pCcbiMaxTicketLabel"), "10");
    pass(1);
    runFrames();
    EXPECT_EQ(shown("pCcbiMaxTicketLabel"), "5");
}

TEST_F(TopSceneTest, ALevelUpRunsFromTheCountedExperienceBackToTheMatchResult) {
    int popups = 0;
    bool resumed = false;
    openers().levelUpPopup = [&](const LvUpReward&) { ++popups; };
    // The callback is kept until a level-up has run; without one due it must not be called.
    topBar().checkLevelUp({this, [&] { resumed = true; }});
    runSeconds(0.6f);
    EXPECT_FALSE(resumed) << "the club has no level-up due yet";

    // The 120 experience exceeds the 100 needed, and lvUp makes the call return true. Touches stay
    // blocked from here to the end of the sequence.
    EXPECT_TRUE(topBar().callCheckLevelUp(withClub(R"({"exp":120,"lvUp":true})")));
    EXPECT_TRUE(NotTouchLayer::isBlocking());
    runSeconds(0.6f);
    // The request for the reward goes out after the bar's animation, and its answer opens the
    // popup.
    succeed(json(R"({"lvUpReward":{"bonusCode":"TEAM_SPIRIT"}})"));
    EXPECT_EQ(popups, 1);

    // The new level starts with the 20 left over; once this animation ends, the callback given at
    // the start runs.
    topBar().startLevelUpAni(withClub(R"({"lv":4,"exp":20})"));
    runSeconds(2);
    EXPECT_TRUE(resumed);
    EXPECT_EQ(shown("pCcbiLevelLabel"), "4");
    EXPECT_FALSE(NotTouchLayer::isBlocking());
}

TEST_F(TopSceneTest, UnsavedChangesAreSavedBeforeAButtonLeavesTheScreen) {
    g_Grobal* named = g_Grobal::sharedGrobal();
    int saves = 0;
    named->store(NamedCallback::RosterBottomObj, {this, [&] { ++saves; }});
    screen().bottomBar().setBottomPlag(kLadderContext);
    // With a save callback stored, the button calls it and holds its own move back, so no request
    // is sent yet.
    tapButton("onClickedCashBtn");
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(fake.requests.empty());

    // The held move waits under this name and runs once; the second call finds nothing and returns
    // false.
    EXPECT_TRUE(named->call(NamedCallback::RosterBottomMoveScene));
    EXPECT_FALSE(named->call(NamedCallback::RosterBottomMoveScene));
    succeed();
    EXPECT_EQ(screen().handedInt(), 403111);
}

}  // namespace
}  // namespace pennant
