/*
 * Runs the shared work of a frame and decides what the back key does. Each update delivers delayed
 * messages, then finished server answers, then moves the game clock on, and last handles the other
 * finished requests. The back key goes through a chain of checks in which the first match wins,
 * from waiting and blocking layers down to leaving the screen.
 */
#include "shell/CommonController.h"

#include "api/ApiServer.h"
#include "base/Clock.h"
#include "base/Msg.h"
#include "platform/KeshApiServer.h"
#include "services/GameContext.h"
#include "shell/CommonScene.h"
#include "shell/Indicator.h"
#include "shell/LiveSceneManager.h"
#include "shell/MessageBox.h"
#include "shell/NotTouchLayer.h"
#include "shell/Openers.h"
#include "shell/Popup.h"
#include "shell/SceneMgr.h"
#include "shell/TopScene.h"
#include "shell/TutorialController.h"
#include "widget/ResourceController.h"

namespace pennant {
namespace {

/// Before every screen's own update, so that screens see this frame's answers and time.
constexpr int kUpdatePriority = -100;

// The match result and level-up screens ignore the back key. A CommonScene is left through its
// virtual onClickedBack(), so a screen's own override applies here too.
void leaveScreen(SceneIndex scene) {
    if (scene == SceneIndex::CommonGameResult || scene == SceneIndex::PlayerLevelUp) return;
    if (scene == SceneIndex::Main) return sceneMgr().leaveManagerMode();
    // The roster hides the bar while the line-up is being changed.
    if (scene == SceneIndex::Roster) topBar().setVisible(true);
    if (auto* screen = Screen::current<CommonScene>()) {
        screen->onClickedBack();
    } else {
        sceneMgr().movedBackScene();
    }
}

}  // namespace

// Starting from the present keeps the first update from adding a huge step to the game clock.
CommonController::CommonController() : previousFrameMs_(Clock::nowMs()) {
    setBackKeyEnabled(true);
    scheduleUpdate(kUpdatePriority);
}

void CommonController::update(float) {
    MsgManager::getInstance()->processDelayMsgs();
    const std::int64_t serverTime = ApiServer::getInstance()->processFinishedRequests();
    const std::int64_t now = Clock::nowMs();
    std::int64_t& gameTime = GameContext::getInstance()->time;
    // A positive server time replaces the clock; otherwise the time since the last frame is added.
    // At 5000, with frames at 100 and 116 ms, the clock becomes 5016.
    gameTime = serverTime > 0 ? serverTime : gameTime + now - previousFrameMs_;
    previousFrameMs_ = now;
    KeshApiServer::GetInstance()->processFinishedRequest();
    if (ResourceController* photos = ResourceController::existing()) photos->processFinishedRequests();
}

void CommonController::onBackKey() {
    if (Indicator::isWaiting() || NotTouchLayer::isBlocking()) return;
    if (!isManagerMode()) return LiveSceneManager::GetInstance()->keyBackClicked();

    const SceneIndex scene = sceneMgr().currentScene();
    if (scene == SceneIndex::GamePlay) {
        openers().togglePausePopup();
    } else if (Popup* popup = Popup::topmost()) {
        popup->onBackKey();
    } else if (TutorialController::getInitTutorialStatus()) {
        leaveScreen(scene);
    }
}

}  // namespace pennant
