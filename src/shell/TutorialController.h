#pragma once

#include <string>
#include <vector>

#include "widget/View.h"

namespace pennant {

class JSONNode;
class LayoutOwner;

/// A tutorial is named by the scene index of its screen, or by a number above 1000 inside a popup.
enum TutorialId : int {
    kTutorialLobby = 0,
    kTutorialRoster = 1,
    kTutorialDualRoster = 5,
    kTutorialPlayerRegister = 7,
    kTutorialScout = 8,
    kTutorialSeasonPreview = 10,
    kTutorialLeague = 11,
    kTutorialNews = 14,
    kTutorialSkill = 18,
    kTutorialLadder = 24,
    kTutorialGameLoading = 31,
    kTutorialGameResult = 32,
    kTutorialPlayerLevelUp = 34,
    kTutorialLadderUnlocked = 36,
    kTutorialOffSeason = 48,
    kTutorialTrade = 51,
    kTutorialProfile = 1006,
    kTutorialLevelUp = 1018,
    kTutorialAchievement = 1021,
};

/// The steps of the tutorials that screens help along, by what the player does at each. They count from 1.
enum LobbyStep : int { kLobbyLeagueStep = 1, kLobbyScoutStep };
enum RosterStep : int {
    kRosterRegisterStep = 1,
    kRosterLeftFielderStep,
    kRosterChangeModeStep,
    kRosterFirstCardStep,
    kRosterSecondCardStep,
    kRosterSaveStep,
};
enum DualRosterStep : int {
    kDualRosterIntroStep = 1,
    kDualRosterHitterStep,
    kDualRosterOrderTabStep,
    kDualRosterOtherOrderStep,
    kDualRosterLastStep,
};
enum PlayerRegisterStep : int { kRegisterPickStep = 1, kRegisterProfileStep, kRegisterLineUpStep };
enum ProfileStep : int {
    kProfileChangeTabStep = 1,
    kProfileSubstituteStep,
    kProfileSkillTabStep,
    kProfileSkillStep,
    kProfileMountStep,
    kProfileDoneStep,
};
enum NewsStep : int { kNewsGoalStep = 1, kNewsFirstInterviewStep = 4 };
enum LadderStep : int { kLadderJoinStep = 1, kLadderGradeStep };
enum GameLoadingStep : int { kGameLoadingBoostStep = 1 };
enum OffSeasonTutorialStep : int {
    kOffSeasonTutorialIntroStep = 1,
    kOffSeasonTutorialOwnerStep,
    kOffSeasonTutorialManagerStep
};

/// The progress of the general-manager tutorials, kept in the settings store. Steps count from 1.
namespace TutorialController {

/// As a result, "none is left"; as an argument, "the next one".
constexpr int kNoStep = -1;
constexpr int kFirstStep = 1;

/// kNoStep for an id without steps.
int getTutorialMaxStep(int id);
/// Whether the server reports the club's first-run tutorial as completed.
bool getInitTutorialStatus();
bool getTutorialStepStatus(int id, int step);
/// The first step that is not done.
int getTutorialStep(int id);
void setTutorialStepStatus(int id, int step, bool done);
inline void markNextStep(int id) {
    setTutorialStepStatus(id, kNoStep, true);
}
/// Writes the steps from 1 to `steps`.
void setCompleteTutorial(int id, bool done, int steps);
/// Clears every step of the first-run chain.
void setAllInitTutorial();

/// Whether the id belongs to the first-run chain and that chain is over.
bool checkInitOrUnitTutorial(int id);
/// Shows the id's next step if it is due, and says whether it did.
bool checkTutorial(int id);
void showTutorial(int id, int step);
/// Unless `step` is done, marks the next step and shows the one after it.
void checkTutorialNextStep(int id, int step);
/// Whether the registration tutorial waits for the player's profile.
bool checkTutorialPlayerRegister();
/// The profile popup calls it whenever it has opened or changed.
void checkTutorialProfile();

enum class IndicateHandTag { AtPoint = 0, BottomLeft = 2, BottomRight = 3 };
/// Adds the pointing hand to `addTo`, or else to `parent`.
View createIndicateHand(LayoutOwner& parent, IndicateHandTag place, View addTo = {}, Vec2 point = {});
/// A boost has been pressed on the match loading screen: during its first step, keeps it on and goes on.
void setGameLoadingToggleButtonStatus(View boostToggle);

// The open overlay, and what it lights.

/// The screen or popup that the open overlay drives; each new screen starts as it.
void setTarget(Node* target);
Node* target();
/// Names the nodes that the next pages light where they stand, in the order that the pages expect, leaving out empty
/// views; an empty list forgets them. The overlay only watches them: they stay on their screen.
void lightUp(std::vector<View> nodes);
/// The named node at a place of the list; empty when there is none, or it has gone.
View lit(int place);
int litCount();

// At their step, these name the nodes of their screen that the overlay lights.

void setRosterLeftFielderNode(Node* screen, View card);
void setRosterChangePosition(View first, View second);
void setLadderGradeNode(View grade);
void profileSelectedSkill(View skill);
void setProfileSubstitutionPlayerNode(Node* popup, View card);
/// Ends the step.
void profileCompletedSubstitution();

// What the server tells of the first run.

/// The player whom the first run registers and the skill that it mounts, as the start-up answer names them.
void setFirstRunPicks(int playerId, std::string skillCode);
int firstRunPlayerId();
const std::string& firstRunSkillCode();

/// True once after each sign-in: the first lobby answer since then imports the server's tutorial state.
bool beginsImport();
/// The next lobby answer imports the state again.
void awaitImport();
/// The club's "tutorialState" as last imported.
const std::string& serverState();
/// Forgets the imported state, with the account that it came from.
void forgetServerState();

/// Imports the tutorial state of an answer's club; an answer without one changes nothing.
void setServerTutorialStatus(const JSONNode& answer);
/// Marks on the device what the imported state says is done.
void setTutorialStatusByServer();
/// Moves to the screen where the first-run chain goes on; false when that is the lobby.
bool moveTutorialScene();
void setLeagueInitTutorial(const std::string& leagueStatus);

}  // namespace TutorialController

}  // namespace pennant
