/*
 * Fills the lobby from the server's answer and runs the greetings on arrival. setUp lets the
 * controller paint the panels, settles the ladder's lock, then blocks touches until the greetings
 * begin a moment later. The greetings are a chain of callbacks in which a step that has nothing to
 * give passes on to the next. Panel buttons lead to scenes by their tags, while the remaining
 * buttons open popups, several of them after a request.
 */
#include "screens/club/MainScene.h"

#include "api/GameApi.h"
#include "layouts/club/lobby.h"
#include "platform/Activity.h"
#include "platform/QorUserDefault.h"
#include "shell/FriendsEntry.h"
#include "shell/Openers.h"
#include "shell/SceneMgr.h"
#include "shell/TopScene.h"
#include "shell/TutorialController.h"

namespace pennant {
namespace {

/// Where the panels lead, by their buttons' tags.
constexpr SceneIndex kPanelScenes[] = {SceneIndex::LadderState, SceneIndex::LeagueState, SceneIndex::ScoutLobby,
                                       SceneIndex::TeamLobby,   SceneIndex::ShopLobby,   SceneIndex::Roster};

namespace Lobby = layouts::MainScene;
namespace Panel = layouts::LobbyPanel;

constexpr int kLadderLeagueGrade = 20;
constexpr float kGreetingDelay = 0.1f;

}  // namespace

void MainScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiLeagueNode", league_);
    bind.member("pCcbiLadderNode", ladder_);
    bind.member("pCcbiScoutNode", scout_);
    bind.member("pCcbiShopNode", shop_);
    bind.member("pCcbiLadderTierNewSwitch", tierSwitch_);
    bind.member("pCcbiNoticeLabel", notice_);
    bind.member("pCcbiNoticeTypeSwitch", noticeType_);
    bind.button("onClickedMainBtn", &MainScene::onClickedMainBtn);
    bind.button("onClickedAnotherBtn", &MainScene::onClickedAnotherBtn);
    bind.timeline("ccbEndTeirAniCallback", [this] { tier_.play("play"); });
    // The end of the "open" animation from applyLadderLock arrives here, and only then does the
    // panel become usable.
    bind.timeline("ccbEndOpenAniCallback", &MainScene::unlockLadder);
}

void MainScene::setUp(const JSONNode& answer) {
    controller_.resetMain(answer);
    controller_.applyLeague(league_);
    tier_ = controller_.applyLadder(ladder_, tierSwitch_);
    controller_.applyScout(scout_);
    controller_.applyShop(shop_, *this);
    controller_.applyNotice(notice_, noticeType_);
    // Has to follow applyLadder, which sets up the same status node that the lock hides again.
    applyLadderLock();

    greetingBlock_.block();
    scheduleGreetings();
}

// Locks first and then opens if allowed. A team of league grade 19 returns with the panel locked.
// From 20 on, the "ladderOpen" mark decides between playing the opening, whose last step calls
// unlockLadder, and unlocking at once.
void MainScene::applyLadderLock() {
    ladder_.child(Lobby::kLadderStatus).hide();
    ladder_.child(Panel::kButton).setEnabled(false);
    if (topBar().team().leagueGrade < kLadderLeagueGrade) return;
    if (QorUserDefault::markOnce("ladderOpen")) {
        ladder_.child(Lobby::kLadderLock).play("open");
    } else {
        unlockLadder();
    }
}

void MainScene::unlockLadder() {
    ladder_.child(Lobby::kLadderLock).hide();
    ladder_.child(Lobby::kLadderStatus).show();
    ladder_.child(Panel::kButton).setEnabled(true);
}

void MainScene::onClickedMainBtn(Node* sender) {
    const int tag = sender->tag();
    // The table has six entries, so tags 0 to 5 lead somewhere, 2 for instance to ScoutLobby; any
    // other tag is ignored.
    if (tag >= 0 && tag < std::ssize(kPanelScenes)) leaveTo(kPanelScenes[tag]);
}

void MainScene::onClickedAnotherBtn(Node* sender) {
    switch (sender->tag()) {
        case Lobby::kInbox: GameApi::getGifts({this, openers().inboxPopup}); break;
        case Lobby::kOptions: openers().optionPopup(); break;
        case Lobby::kAchievements: GameApi::getAchievements({this, openers().achievementPopup}); break;
        case Lobby::kMissions: GameApi::getDailyMission({this, openers().dailyMissionPopup}); break;
        case Lobby::kEvents:
            // Only checkAttendanceNewUser lifts this block, so touches return by way of the
            // callback to scheduleGreetings. The whole greeting chain therefore runs again after
            // the event page.
            greetingBlock_.block();
            vnt::showTalvaneForEvent({this, &MainScene::scheduleGreetings}, true);
            break;
        case Lobby::kFriends: openFriends(); break;
        default: break;
    }
}

void MainScene::scheduleGreetings() {
    after(kGreetingDelay, [this] { checkAttendanceNewUser(); });
}

void MainScene::checkAttendanceNewUser() {
    greetingBlock_.lift();
    const bool isNewClub = TutorialController::serverState() == "TEAM_CREATED";
    if (isNewClub) TutorialController::showTutorial(kTutorialLobby, TutorialController::kFirstStep);
    // For a new club the first step is already showing, and checkTutorial is not called on top of
    // it.
    const bool tutorialShown = isNewClub || TutorialController::checkTutorial(kTutorialLobby);

    // A tutorial puts off the newcomer's reward but not the daily one. The flag stays set, so a
    // later pass through the greetings can still offer it.
    if (controller_.summary.attendanceNuAvailable && !tutorialShown) {
        GameApi::receiveAttendanceNuReward(
            {this, [this](const JSONNode& answer) {
                 // Cleared as soon as the answer is in, since the greetings can run again in this
                 // scene and would otherwise request the reward twice.
                 controller_.summary.attendanceNuAvailable = false;
                 openers().newUserAttendancePopup(answer, {this, &MainScene::checkAttendance});
             }});
    } else {
        checkAttendance();
    }
    // Starts the badge without waiting for any reward's answer; ccbEndTeirAniCallback then moves
    // it on to "play".
    tier_.play("in");
}

void MainScene::checkAttendance() {
    // The level-up check has its turn only when no daily reward is due.
    if (!controller_.summary.attendanceAvailable) {
        topBar().checkLevelUp();
        return;
    }
    GameApi::receiveAttendanceReward({this, [this](const JSONNode& answer) {
                                          controller_.summary.attendanceAvailable = false;
                                          openers().attendancePopup(answer);
                                      }});
}

}  // namespace pennant
