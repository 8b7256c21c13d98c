#pragma once

namespace pennant {

/// The first run of Live mode, kept on the device apart for a guest and a platform account.
namespace LiveTutorialController {

/// Whether the account has chosen its club.
bool getSelectTeamStatus();
void setSelectTeamStatus(bool done);
/// Whether it has taken its starter roster.
bool getLiveRosterStatus();
void setLiveRosterStatus(bool done);
/// Until both are done.
bool isTutorial();

/// Sign-in found no club: everything starts afresh, on mode selection.
/// The refusal's parameters must be the general-manager scene manager's kept answer.
void startWithoutClub();
/// Where a user goes after signing in.
void checkMoveAfterAuth();
/// Opens the first of the two steps that is not done.
void moveSelectTeamOrStarterPack();

/// Reports a step of the first run to analytics, with the club's level.
void trackStep(const char* label);

}  // namespace LiveTutorialController

/// The one-time tips of Live mode. A screen's tip has the number of its `LiveSceneIndex`.
enum class LiveTip { Main = 1, Roster = 2, Shop = 6, Substitution = 100, RosterLocked = 101 };

namespace LiveUnitTutorialController {

/// Shows the tip if it has not been shown yet; the roster has another while it is `locked`.
void checkUnitTutorial(LiveTip tip, bool locked = false);
/// Has every tip show once more.
void initUnitTutorial();

}  // namespace LiveUnitTutorialController

}  // namespace pennant
