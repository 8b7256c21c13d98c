#include "screens/match/PlayerLevelUpScene.h"
#include "screens/profile/PlayerProfilePopup.h"
#include "screens/roster/PlayerRegisterScene.h"
#include "screens/roster/RosterScene.h"
#include "screens/tutorial/TutorialPopup.h"

namespace pennant {

using namespace TutorialController;

namespace {

/// The places of the two cards that the roster names.
enum LitCard { kLeftFielder, kRightFielder };

/// Calls `kPress` with the overlay's target, if that is a `Target`. Over any other screen the page has nothing to
/// drive, so it steps aside and comes back when its screen asks again.
template <class Target, void (*kPress)(TutorialPopup&, Target&)>
void drive(TutorialPopup& popup) {
    if (auto* target = popup.target<Target>()) return kPress(popup, *target);
    popup.closePopup();
}

/// Hands the page's one node over to a handler of its screen, and forgets it.
Node* takeLit(TutorialPopup& popup) {
    Node* node = lit(0).node();
    popup.letGo();
    lightUp({});
    return node;
}

// The roster

void openLeftFielder(TutorialPopup& popup, RosterScene& roster) {
    popup.closePopup();
    roster.onClickedPlayerCard(takeLit(popup));
}

void enterChangeMode(TutorialPopup& popup, RosterScene& roster) {
    markAndClose(popup);
    roster.enterChangeMode();
}

void pickFirstCard(TutorialPopup& popup, RosterScene&) {
    popup.closePopup();
    checkTutorialNextStep(kTutorialRoster, kRosterFirstCardStep);
}

void showFirstCardPicked(TutorialPopup& popup) {
    popup.atNextFrame([] {
        CardMotion::startAnimSelectedPlayer(lit(kRightFielder));
        CardMotion::startAnimSecondSelectedPlayer(lit(kLeftFielder));
    });
}

void pickSecondCard(TutorialPopup& popup, RosterScene& roster) {
    popup.block();
    popup.mark();
    CardMotion::stopAnimSelectedPlayer(lit(kRightFielder));
    CardMotion::startAnimChangePlayer(lit(kLeftFielder), lit(kRightFielder),
                                      {&roster, [&roster] { roster.completed({PlayerChange::Kind::ExchangeShown}); }});
}

// Pressed again after a failure, it repeats only the request that failed.
void saveExchange(TutorialPopup& popup, RosterScene& roster) {
    if (getTutorialStep(kTutorialRoster) == kNoStep) return sceneMgr().moveMainScene();
    if (popup.isFirstPress()) roster.changeStartingPlayerInfo(RosterScene::kRightField, RosterScene::kLeftField);
    roster.requestModifyRoster();
}

// The two line-ups

void openDesignatedHitter(TutorialPopup& popup, RosterScene& roster) {
    markAndClose(popup);
    roster.onClickedPlayerCard(takeLit(popup));
}

void finishLineUps(TutorialPopup& popup) {
    markAndClose(popup);
    markNextStep(kTutorialDualRoster);
}

// The player box

void openBoxPlayer(TutorialPopup& popup, PlayerRegisterScene& box) {
    markAndClose(popup);
    box.onClickedPlayerCard(takeLit(popup));
    box.applyPlayerRegister();
}

/// The page belongs over the player's profile. Over the bare box, the profile opens again and brings its own page.
void findProfileToRegister(TutorialPopup& popup) {
    if (lit(0).tryAs<PlayerProfilePopup>()) return;
    popup.closePopup();
    if (auto* box = popup.target<PlayerRegisterScene>()) box->openTutorialPlayer();
}

void registerPlayer(TutorialPopup&) {
    if (auto* profile = lit(0).tryAs<PlayerProfilePopup>()) profile->onClickedRegist();
}

// The profile, which closes each page and opens the next by itself

void openChangeTab(TutorialPopup& popup, PlayerProfilePopup& profile) {
    popup.mark();
    profile.onClickedChange();
}

void substitute(TutorialPopup& popup, PlayerProfilePopup& profile) {
    const int playerId = lit(0).tag();
    // A card that a damaged answer left without a player cannot take the place: the page steps aside.
    if (playerId < 1) return popup.closePopup();
    profile.checkSubstitution(playerId);
}

void openSkillTab(TutorialPopup& popup, PlayerProfilePopup& profile) {
    popup.mark();
    profile.onClickedSkillTab();
}

// A skill that a damaged answer left without a code cannot be chosen or mounted: these pages step aside, as the
// substitution's does, and come back when the profile changes.

void chooseSkill(TutorialPopup& popup, PlayerProfilePopup& profile) {
    if (!profile.canChooseSkill(lit(0).tag())) {
        takeLit(popup);
        return popup.closePopup();
    }
    popup.mark();
    profile.onClickedSkill(takeLit(popup));
}

void stepAsideWithoutSkill(TutorialPopup& popup) {
    auto* profile = popup.target<PlayerProfilePopup>();
    if (profile && !profile->hasChosenSkill()) popup.closePopup();
}

void mountSkill(TutorialPopup& popup, PlayerProfilePopup& profile) {
    if (!profile.hasChosenSkill()) return popup.closePopup();
    profile.onClickedMountSkill();
}

void finishProfile(TutorialPopup& popup, PlayerProfilePopup& profile) {
    popup.mark();
    setTutorialStepStatus(kTutorialRoster, kRosterLeftFielderStep, true);
    profile.closePopup();
    if (profile.isOpen()) return;
    // With no substitute to save, no answer will carry the tutorial on.
    popup.closePopup();
    setTarget(Screen::current());
    checkTutorial(kTutorialRoster);
}

void leaveLevelUp(TutorialPopup& popup) {
    markAndClose(popup);
    if (auto* screen = popup.target<PlayerLevelUpScene>()) screen->requestTeamInfo();
}

}  // namespace

std::span<const Overlay> squadOverlays() {
    using Profile = PlayerProfilePopup;
    static const Overlay overlays[] = {
        {kTutorialRoster,
         "roster",
         {
             {.button = "onClickedRegisterPlayer",
              .control = {"onClickedBottomBtn", kBarPlayerRegister},
              .press = markAndMove<SceneIndex::PlayerRegister>},
             {.button = "onClickedLeftPlayer", .lights = {kLeftFielder}, .press = drive<RosterScene, openLeftFielder>},
             {.button = "onClickedMode", .control = {"onClickedMode"}, .press = drive<RosterScene, enterChangeMode>},
             {.button = "onClickedChangePosition1",
              .lights = {kRightFielder, kLeftFielder},
              .press = drive<RosterScene, pickFirstCard>},
             {.button = "onClickedChangePosition2",
              .lights = {kLeftFielder, kRightFielder},
              .prepare = showFirstCardPicked,
              .press = drive<RosterScene, pickSecondCard>},
             {.press = drive<RosterScene, saveExchange>},
         }},
        {kTutorialDualRoster,
         "dual_roster",
         {
             {.press = markAndOpenRoster},
             {.button = "onClickedPlayerCard", .lights = {0}, .press = drive<RosterScene, openDesignatedHitter>},
             {.control = {"onClickedBottomBtn", kBarBattingOrder}, .press = markAndClose},
             {.control = {"ccbiBattingOrderTypeBtn"}, .press = finishLineUps},
             {.control = {"ccbiBattingOrderTypeBtn"}, .press = markAndClose},
         }},
        {kTutorialPlayerRegister,
         "player_register",
         {
             {.button = "onClickedPlayer", .lights = {0}, .press = drive<PlayerRegisterScene, openBoxPlayer>},
             {.button = "onClickedRegist",
              .control = {"onClickedRegist"},
              .prepare = findProfileToRegister,
              .press = registerPlayer},
             {.button = "onClickedLineUp",
              .control = {"onClickedBottomBtn", kBarRoster},
              .press = markAndMove<SceneIndex::Roster>},
         }},
        {kTutorialProfile,
         "profile",
         {
             {.button = "onClickedChange", .control = {"onClickedChange"}, .press = drive<Profile, openChangeTab>},
             {.button = "onClickedChangePlayer", .lights = {0}, .press = drive<Profile, substitute>},
             {.button = "onClickedSkillTab", .control = {"onClickedSkillTab"}, .press = drive<Profile, openSkillTab>},
             {.button = "onClickedSkill", .lights = {0}, .press = drive<Profile, chooseSkill>},
             {.button = "onClickedMountSkill",
              .control = {"onClickedMountSkill"},
              .prepare = stepAsideWithoutSkill,
              .press = drive<Profile, mountSkill>},
             {.control = {"pCcbiSkillBoxBtn1"}, .press = drive<Profile, finishProfile>},
         }},
        {kTutorialPlayerLevelUp, "player_levelup", {{.press = leaveLevelUp}}},
        {kTutorialSkill, "skill", {{.control = {"pCcbiCombineBtn"}, .press = markAndClose}}},
    };
    return overlays;
}

}  // namespace pennant
