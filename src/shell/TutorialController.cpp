/*
 * Keeps tutorial progress as boolean flags in the settings store, one for a step and one for a
 * whole tutorial, while facts that last only as long as the game runs sit in one shared object.
 * Screens call checkTutorial, which finds the first open step and opens its popup. Server progress
 * comes in stages: setServerTutorialStatus stores the state, then setTutorialStatusByServer turns
 * it into step flags and moveTutorialScene into a scene. Both read the stored state, so it has to
 * be set before them.
 */
#include "shell/TutorialController.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/Singleton.h"
#include "platform/QorUserDefault.h"
#include "shell/Openers.h"
#include "shell/SceneMgr.h"

namespace pennant::TutorialController {
namespace {

constexpr const char* kInitTutorialKey = "INIT_TUTORIAL";

/// What the tutorials know besides the step flags of the settings store, for as long as the game runs.
struct Facts {
    int firstRunPlayerId = 0;
    std::string firstRunSkillCode;
    bool imported = false;
    std::string serverState;
    Weak<Node> target;
    std::vector<View> lit;
};

Facts& facts() {
    return *MySingleton<Facts>::GetInstance();
}

// With firstRun set, a tutorial is cleared by setAllInitTutorial and goes silent once the first
// run counts as completed; the others depend on their own flags alone.
struct Tutorial {
    TutorialId id;
    int steps;
    bool firstRun;
};

constexpr Tutorial kTutorials[] = {
    {kTutorialLobby, 2, true},          {kTutorialRoster, 6, true},
    {kTutorialDualRoster, 5, false},    {kTutorialPlayerRegister, 3, true},
    {kTutorialScout, 5, true},          {kTutorialSeasonPreview, 1, true},
    {kTutorialLeague, 1, true},         {kTutorialNews, 6, true},
    {kTutorialSkill, 1, false},         {kTutorialLadder, 5, false},
    {kTutorialGameLoading, 2, true},    {kTutorialGameResult, 1, true},
    {kTutorialPlayerLevelUp, 1, false}, {kTutorialLadderUnlocked, 1, false},
    {kTutorialOffSeason, 3, false},     {kTutorialTrade, 7, false},
    {kTutorialProfile, 6, true},        {kTutorialLevelUp, 1, false},
    {kTutorialAchievement, 2, true},
};

/// A state of the server after the first match: how many steps of the later tutorials it implies, and where they go on.
struct Milestone {
    std::string_view state;
    int scoutSteps, rosterSteps, registerSteps, profileSteps;
    SceneIndex resumeAt;
};

// The counts are totals from step 1, and 0 writes nothing. At "DRAFT_SCOUTED" all 5 scouting steps
// are done and no roster step is, so play resumes at the roster. SceneIndex::None means that there
// is no screen to move to.
constexpr Milestone kMilestones[] = {
    {"LEAGUE_PLAYED", 1, 0, 0, 0, SceneIndex::Draft},     {"ACHV_REWARDED", 1, 0, 0, 0, SceneIndex::Draft},
    {"DRAFT_REFRESHED", 3, 0, 0, 0, SceneIndex::Draft},   {"DRAFT_SCOUTED", 5, 0, 0, 0, SceneIndex::Roster},
    {"PLAYER_BOX_MOVED", 5, 1, 3, 0, SceneIndex::Roster}, {"PLAYER_CHANGED", 5, 1, 3, 0, SceneIndex::Roster},
    {"SKILL_MOUNTED", 5, 2, 3, 6, SceneIndex::Roster},    {"COMPLETED", 5, 6, 3, 6, SceneIndex::None},
};

const Tutorial* findTutorial(int id) {
    const auto* found = std::ranges::find(kTutorials, id, &Tutorial::id);
    return found == std::end(kTutorials) ? nullptr : found;
}

const Milestone* findMilestone() {
    const auto* found = std::ranges::find(kMilestones, serverState(), &Milestone::state);
    return found == std::end(kMilestones) ? nullptr : found;
}

// Step 6 of kTutorialRoster is stored as "TUTORIAL1_6" and the whole tutorial as "TUTORIAL1".
// Progress is found again by these names, so a new format or another number for an id loses what a
// device has saved.
std::string stepKey(int id, int step) {
    return fmt::format("TUTORIAL{}_{}", id, step);
}

std::string wholeKey(int id) {
    return fmt::format("TUTORIAL{}", id);
}

void complete(int id) {
    setCompleteTutorial(id, true, getTutorialMaxStep(id));
}

}  // namespace

int getTutorialMaxStep(int id) {
    const Tutorial* tutorial = findTutorial(id);
    return tutorial ? tutorial->steps : kNoStep;
}

bool getInitTutorialStatus() {
    return QorUserDefault::getBoolForKey(kInitTutorialKey);
}

bool getTutorialStepStatus(int id, int step) {
    return QorUserDefault::getBoolForKey(stepKey(id, step));
}

int getTutorialStep(int id) {
    for (int step = 1; step <= getTutorialMaxStep(id); ++step) {
        if (!getTutorialStepStatus(id, step)) return step;
    }
    return kNoStep;
}

void setTutorialStepStatus(int id, int step, bool done) {
    if (step == kNoStep) step = getTutorialStep(id);
    if (step == kNoStep) return;
    QorUserDefault::setBoolForKey(stepKey(id, step), done);
    // The last step alone decides the whole flag: writing step 5 of 6 leaves it as it was, and
    // clearing step 6 clears it too.
    if (step == getTutorialMaxStep(id)) QorUserDefault::setBoolForKey(wholeKey(id), done);
}

void setCompleteTutorial(int id, bool done, int steps) {
    // Steps after `steps` keep their flags: with 3 for kTutorialNews, steps 4 to 6 and the whole
    // flag stay as they were.
    for (int step = 1; step <= steps; ++step) setTutorialStepStatus(id, step, done);
}

void setAllInitTutorial() {
    for (const Tutorial& tutorial : kTutorials) {
        if (tutorial.firstRun) setCompleteTutorial(tutorial.id, false, tutorial.steps);
    }
}

bool checkInitOrUnitTutorial(int id) {
    const Tutorial* tutorial = findTutorial(id);
    return tutorial && tutorial->firstRun && getInitTutorialStatus();
}

bool checkTutorial(int id) {
    if (checkInitOrUnitTutorial(id) || QorUserDefault::getBoolForKey(wholeKey(id))) return false;
    const int step = getTutorialStep(id);
    if (step == kNoStep) return false;
    showTutorial(id, step);
    return true;
}

void showTutorial(int id, int step) {
    if (findTutorial(id)) openers().tutorialPopup(id, step);
}

void setTarget(Node* target) {
    facts().target = target;
}

Node* target() {
    return facts().target.get();
}

void lightUp(std::vector<View> nodes) {
    // Places count what remains after the empty views are dropped: of {empty, a, b}, `a` is at
    // place 0.
    std::erase(nodes, View());
    facts().lit = std::move(nodes);
}

View lit(int place) {
    const auto& nodes = facts().lit;
    return place >= 0 && place < std::ssize(nodes) ? nodes[place] : View();
}

int litCount() {
    // Counts list entries, so a node that has gone since lightUp still counts, although lit()
    // gives an empty view for it.
    return static_cast<int>(facts().lit.size());
}

void setFirstRunPicks(int playerId, std::string skillCode) {
    facts().firstRunPlayerId = playerId;
    facts().firstRunSkillCode = std::move(skillCode);
}

int firstRunPlayerId() {
    return facts().firstRunPlayerId;
}

const std::string& firstRunSkillCode() {
    return facts().firstRunSkillCode;
}

bool beginsImport() {
    // Sets the flag while reading it, so a second lobby answer gets false until awaitImport clears
    // it.
    return !std::exchange(facts().imported, true);
}

void awaitImport() {
    facts().imported = false;
}

const std::string& serverState() {
    return facts().serverState;
}

void forgetServerState() {
    awaitImport();
    facts().serverState.clear();
}

void setServerTutorialStatus(const JSONNode& answer) {
    const JSONNode team = answer["team"];
    if (team.empty()) return;
    QorUserDefault::setBoolForKey(kInitTutorialKey, team["tutorialCompleted"].asBool());
    facts().serverState = team["tutorialState"].asText();
}

void setTutorialStatusByServer() {
    // First-run flags left on the device are wiped before anything is marked, so that an
    // unfinished first run follows the server and not earlier play.
    if (!getInitTutorialStatus()) setAllInitTutorial();
    const std::string& state = serverState();
    if (state == "TEAM_CREATED" || state == "LEAGUE_CREATED") return;
    complete(kTutorialSeasonPreview);

    const Milestone* milestone = findMilestone();
    if (!milestone) return;
    for (const int id : {kTutorialLobby, kTutorialLeague, kTutorialGameLoading, kTutorialGameResult, kTutorialNews,
                         kTutorialAchievement}) {
        complete(id);
    }
    // With "PLAYER_BOX_MOVED", scouting (5 steps) and registration (3) become whole, the roster
    // gets step 1 and goes on at kRosterLeftFielderStep, and the profile tutorial gets 0 steps and
    // stays at its start.
    setCompleteTutorial(kTutorialScout, true, milestone->scoutSteps);
    setCompleteTutorial(kTutorialRoster, true, milestone->rosterSteps);
    setCompleteTutorial(kTutorialPlayerRegister, true, milestone->registerSteps);
    setCompleteTutorial(kTutorialProfile, true, milestone->profileSteps);
}

bool moveTutorialScene() {
    const Milestone* milestone = findMilestone();
    SceneIndex scene = milestone ? milestone->resumeAt : SceneIndex::None;
    if (serverState() == "LEAGUE_CREATED") scene = SceneIndex::LeagueState;
    if (scene == SceneIndex::None) return false;
    sceneMgr().clearPendingMove();
    sceneMgr().ServerDataSetAndMoveScene(scene);
    return true;
}

// Fills in what setTutorialStatusByServer leaves open at "LEAGUE_CREATED". It has to run after
// that call, which can clear these flags again. With "READY" or "ROUND_END" the news tutorial goes
// on at step 4, kNewsFirstInterviewStep.
void setLeagueInitTutorial(const std::string& leagueStatus) {
    if (serverState() != "LEAGUE_CREATED") return;
    setTutorialStepStatus(kTutorialLobby, 1, true);
    if (leagueStatus != "READY" && leagueStatus != "ROUND_END") return;
    complete(kTutorialSeasonPreview);
    setCompleteTutorial(kTutorialNews, true, 3);
}

}  // namespace pennant::TutorialController
