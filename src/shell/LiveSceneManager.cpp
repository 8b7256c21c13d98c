/*
 * Moves Live mode from screen to screen. A move usually sends the target's request, stores the
 * answer in `keptAnswer`, and then lets `moveScene` build the screen from it, update the back
 * stack and hand the scene to the director. Targets without a request go straight to `moveScene`
 * and get the answer kept last. The main answer is also held apart, so that a return to Main can
 * do without a request.
 */
#include "shell/LiveSceneManager.h"

#include "api/LiveGameApi.h"
#include "platform/Activity.h"
#include "platform/QorUserDefault.h"
#include "services/CCBFileController.h"
#include "services/GameContext.h"
#include "services/LiveGameContext.h"
#include "services/SettingKeys.h"
#include "shell/LiveTutorialController.h"
#include "shell/Openers.h"
#include "shell/Popup.h"
#include "shell/SceneMgr.h"
#include "shell/SceneTable.h"
#include "shell/Screen.h"
#include "shell/TopBar.h"
#include "stage/Director.h"

namespace pennant {

LiveSceneManager& liveSceneMgr() {
    return *LiveSceneManager::GetInstance();
}

LiveSceneManager::LiveSceneManager() = default;
LiveSceneManager::~LiveSceneManager() = default;

void LiveSceneManager::moveSceneByRequestServer(LiveSceneIndex index) {
    // The answer has to be stored first, since `moveScene` hands `keptAnswer` to the new screen.
    const ApiCallback keepAndMove(this, [this, index](const JSONNode& answer) {
        keptAnswer = answer;
        moveScene(index);
    });
    using enum LiveSceneIndex;
    switch (index) {
        case SelectMode:
            // Mode selection asks for the main answer first, just to learn whether a Live roster
            // exists: success sets the roster flag, the one expected refusal clears it, and both
            // ways end on mode selection.
            LiveGameApi::getMain(
                {this, &LiveSceneManager::processSelectModeForMain, &LiveSceneManager::processErrorMain});
            break;
        case Main:
            LiveGameApi::getMain({this, &LiveSceneManager::processMain, &LiveSceneManager::processErrorMain});
            break;
        case Roster: LiveGameApi::getMyRoster(keepAndMove); break;
        case Binder: LiveGameApi::getBinderTeamList(LiveGameContext::GetInstance()->liveYear, keepAndMove); break;
        case Schedule: LiveGameApi::getCurrentSchedule(keepAndMove); break;
        case Shop: LiveGameApi::getShop(keepAndMove); break;
        case LeaderBoard: LiveGameApi::getLeaderBoard(keepAndMove); break;
        // Help shares the request of Standing, but the callback captured `index`, so Help is still
        // what opens.
        case Help:
        case Standing: LiveGameApi::getStanding(keepAndMove); break;
        default: return moveScene(index);
    }
    // The answer takes a while; the screen's pictures are decoded meanwhile.
    CCBFileController::GetInstance()->prefetchScene(index);
}

void LiveSceneManager::processSelectModeForMain() {
    LiveTutorialController::setLiveRosterStatus(true);
    requestSelectMode(false);
}

void LiveSceneManager::requestSelectMode(bool onlyRefreshInBox) {
    // This answer is not put into `keptAnswer`; mode selection is built with whatever was kept
    // before. An answer without the badge field leaves the old count.
    const auto process = [this, onlyRefreshInBox](const JSONNode& answer) {
        if (answer.has("giftBadgeNum")) LiveGameContext::GetInstance()->inBoxBadgeCnt = answer["giftBadgeNum"].asInt();
        if (!onlyRefreshInBox) moveScene(LiveSceneIndex::SelectMode);
    };
    LiveGameApi::getSelectMode({this, process});
    if (!onlyRefreshInBox) CCBFileController::GetInstance()->prefetchScene(LiveSceneIndex::SelectMode);
}

void LiveSceneManager::processMain(const JSONNode& answer) {
    LiveTutorialController::setLiveRosterStatus(true);
    // Both copies are equal from here until another answer replaces `keptAnswer`, which is how
    // `returnToMainScene` tells whether Main can be rebuilt at once.
    keptAnswer = mainAnswer_ = answer;
    LiveGameContext& context = *LiveGameContext::GetInstance();
    context.liveYear = answer["liveYear"].asInt();
    context.liveDateId = answer["liveDateId"].asInt();
    context.liveRecentDateId = answer["liveRecentDateId"].asInt();

    if (answer["dailyPoint"].hasValue()) return moveScene(LiveSceneIndex::Point);
    moveScene(LiveSceneIndex::Main);
    topBar().setMyTeam(answer);
}

void LiveSceneManager::returnToMainScene() {
    if (mainAnswer_.isPresent() && keptAnswer == mainAnswer_) return moveScene(LiveSceneIndex::Main);
    moveMainScene();
}

// This code alone clears the roster flag and leads to mode selection; for others nothing changes
// and the result is false.
bool LiveSceneManager::processErrorMain(const std::string& code) {
    if (code != "NOT_CREATE_LIVE_TEAM_ROSTER") return false;
    LiveTutorialController::setLiveRosterStatus(false);
    moveScene(LiveSceneIndex::SelectMode);
    return true;
}

void LiveSceneManager::moveScene(LiveSceneIndex index) {
    Screen* screen = sceneTable().create(index);
    // Leaving here keeps the mode, the bar, the back stack and `current_` as they were.
    if (!screen) return;
    if (index == LiveSceneIndex::SelectMode) {
        GameContext::getInstance()->modeType = ModeType::None;
        // Only now, as the way here may fail; and on every way here, as linking an account may change the club.
        sceneMgr().destroyTopBar();
    }
    // Has to run before `current_` changes, because it pushes the screen that is being left.
    processForBack(index);
    current_ = index;

    Scene* scene = screen->makeScene(keptAnswer);
    if (index == LiveSceneIndex::SelectMode || index == LiveSceneIndex::Point) {
        topBar_.reset();
    } else {
        // The bar may still hang in the old scene, so it is taken out before it joins the new one.
        topBar().unlinkFromParent();
        scene->addChild(&topBar(), TopBar::kZOrder);
    }
    director().replaceScene(scene);
}

TopBar& LiveSceneManager::topBar() {
    if (!topBar_) topBar_ = make<TopBar>();
    return *topBar_;
}

// Main resets the stack to {Main}. Going on to Roster gives {Main, Main}, then Shop gives {Main,
// Main, Roster}. Back from Shop pops Roster, and back from Roster pops Main, which leaves {Main}
// again.
void LiveSceneManager::processForBack(LiveSceneIndex next) {
    // A back step has already popped its target, so pushing the screen being left would send the
    // next back key forward again. The exchange uses the flag up for this one move.
    if (std::exchange(clickedBack_, false)) return;
    if (next == LiveSceneIndex::SelectMode) {
        backStack_.clear();
    } else if (next == LiveSceneIndex::Main) {
        backStack_ = {LiveSceneIndex::Main};
    } else {
        backStack_.push_back(current_);
    }
}

void LiveSceneManager::popSceneForBack() {
    if (backStack_.empty()) return;
    const LiveSceneIndex previous = backStack_.back();
    backStack_.pop_back();
    moveSceneByRequestServer(previous);
}

void LiveSceneManager::keyBackClicked() {
    if (GameContext::getInstance()->modeType != ModeType::Live) {
        if (current_ == LiveSceneIndex::SelectMode) openers().quitPopup();
        return;
    }
    // Comes before the flag is raised: a popup that takes the key changes no scene, and a raised
    // flag would keep the next forward move off the stack.
    if (Popup* popup = Popup::topmost()) return popup->onBackKey();
    clickedBack_ = true;
    if (current_ == LiveSceneIndex::Main) {
        moveSceneByRequestServer(LiveSceneIndex::SelectMode);
    } else {
        popSceneForBack();
    }
}

void LiveSceneManager::moveCash() {
    if (current_ == LiveSceneIndex::Shop) openers().liveShopCashTab();
}

void LiveSceneManager::saveLastMode(ModeType mode) {
    GameContext::getInstance()->modeType = mode;
    // Stored as a plain number, so renumbering `ModeType` would change what devices have already
    // saved.
    QorUserDefault::setIntegerForKey(SettingKeys::kLastMode, static_cast<int>(mode));
}

void LiveSceneManager::requestDeepLink() {
    if (!DeepLink::getCoupon().empty()) openers().redeemDeepLink();
}

}  // namespace pennant
