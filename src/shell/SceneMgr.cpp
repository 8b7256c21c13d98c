#include "shell/SceneMgr.h"

#include "api/ApiServer.h"
#include "base/Singleton.h"
#include "services/GameContext.h"
#include "services/LiveGameContext.h"
#include "services/LocalPushManager.h"
#include "services/QorUtils.h"
#include "shell/CommonScene.h"
#include "shell/LiveSceneManager.h"
#include "shell/NotTouchLayer.h"
#include "shell/Openers.h"
#include "shell/Routing.h"
#include "shell/SceneTable.h"
#include "shell/TopScene.h"
#include "shell/TutorialController.h"
#include "stage/Director.h"

namespace pennant {
namespace {

/// The move to the playback leaves the kept answer in place: the match's result is built from it too.
bool keepsAnswer(SceneIndex index) {
    return index == SceneIndex::GamePlay;
}

bool showsOtherClub(SceneIndex fetch) {
    return fetch >= SceneIndex::OtherTeamLobby && fetch <= SceneIndex::OtherTeamLeagueRoster;
}

}  // namespace

SceneMgr& sceneMgr() {
    return *MySingleton<SceneMgr>::GetInstance();
}

SceneMgr::SceneMgr() = default;
SceneMgr::~SceneMgr() = default;

void SceneMgr::ServerDataSetAndMoveScene(SceneIndex index, bool back) {
    const bool replace = std::exchange(replaceRequested_, false);
    if (movePending_) return;
    const bool fetches = hasFetch(index);
    if (fetches && ApiServer::getInstance()->isBusy()) {
        // The request would be dropped, and no answer would ever end the move.
        handOver_ = {};
        return;
    }
    movePending_ = true;
    moveSceneType_ = index;
    backMove_ = back;
    replacing_ = replace;
    if (fetches) {
        sendFetch(index);
    } else if (hasScreen(index)) {
        // Without a fetch of its own, the way back to the screen is its index.
        moveSceneType_ = SceneIndex::None;
        moveScene(index, back);
    } else {
        becomeIdle();
    }
}

void SceneMgr::moveScene(SceneIndex index, bool back) {
    if (!hasScreen(index)) return;
    CommonScene* screen = sceneTable().create(index);
    if (!screen) return becomeIdle();

    // Nothing on the old screen may be touched during its last frame.
    NotTouchLayer::create();
    lastTarget_ = index;
    if (!showsOtherClub(moveSceneType_)) viewedClub_.reset();
    screen->arrive({index, moveSceneType_, handOver_});
    Scene* scene = screen->makeScene(keptAnswer);

    if (index == SceneIndex::Title) {
        // The title signs in afresh, perhaps in another language or as another club.
        destroyTopBar();
        backStack.clear();
        GameContext::getInstance()->modeType = ModeType::None;
    } else {
        if (replacing_ || replaceRequested_) backStack.dropTop();
        if (!back) backStack.recordMove(index, moveSceneType_, viewedClub_);
        TopScene& bar = topScene();
        bar.unlinkFromParent();
        scene->addChild(&bar);
        bar.SetShopButtonMode(index != SceneIndex::GameLoading);
    }
    director().replaceScene(scene);

    if (!keepsAnswer(index)) keptAnswer = {};
    handOver_ = {};
    becomeIdle();
}

void SceneMgr::becomeIdle() {
    moveSceneType_ = SceneIndex::None;
    movePending_ = backMove_ = replacing_ = replaceRequested_ = false;
}

void SceneMgr::movedBackScene() {
    // The stack changes before the fetch, so a fetch that would be dropped must not get that far.
    if (!canMoveBack() || ApiServer::getInstance()->isBusy()) return;
    const SceneIndex fetch = backStack.goBack();
    if (const std::optional<int> club = backStack.top().club) viewedClub_ = club;
    ServerDataSetAndMoveScene(fetch, true);
}

void SceneMgr::visitTeam(int teamId, SceneIndex fetch) {
    // The ids below are the computer's clubs, which have no screens to show.
    constexpr int kFirstVisitableClubId = 10000;
    if (movePending_ || teamId < kFirstVisitableClubId) return;
    viewedClub_ = teamId;
    ServerDataSetAndMoveScene(fetch);
}

MatchStart SceneMgr::takeMatchStart() {
    // A preparation that fails leaves the hand-over to a later move, which must not start a match by it.
    if (!std::holds_alternative<MatchStart>(handOver_)) return {};
    return std::get<MatchStart>(std::exchange(handOver_, {}));
}

void SceneMgr::moveToShop(ShopTab tab) {
    if (movePending_ || ApiServer::getInstance()->isBusy()) return;
    auto* screen = Screen::current<CommonScene>();
    setVpTest(tab * kShopTabUnit + (screen ? screen->bottomBar().getBottomPlag() : kNoContext));
    backStack.prepareForShop();
    ServerDataSetAndMoveScene(SceneIndex::Shop);
}

void SceneMgr::leaveManagerMode() {
    liveSceneMgr().moveSceneByRequestServer(LiveSceneIndex::SelectMode);
}

TopScene& SceneMgr::topScene() {
    if (!topScene_) topScene_ = make<TopScene>(keptAnswer);
    return *topScene_;
}

void SceneMgr::destroyTopBar() {
    if (topScene_) topScene_->removeFromParent();
    topScene_.reset();
}

void SceneMgr::networkErrorCallback() {
    clearPendingMove();
    if (GameContext::getInstance()->lastRequest) {
        ApiServer::getInstance()->retryLastRequest();
    } else {
        openers().logoScene();
    }
}

void SceneMgr::logOut() {
    LocalPushManager::sharedManager()->unregisterAllPushes();
    openers().signOut();
}

void SceneMgr::forgetAccount() {
    LocalPushManager::sharedManager()->unregisterAllPushes();
    GameContext::getInstance()->forgetAccount();
    ApiServer::getInstance()->memberToken.clear();
    LiveGameContext* live = LiveGameContext::GetInstance();
    live->isFirstUser = false;
    live->inBoxBadgeCnt = 0;
    keptAnswer = {};
    TutorialController::forgetServerState();
}

void SceneMgr::exitGame() {
    LocalPushManager::sharedManager()->registerRefillablePushes();
    QorUtils::quit();
}

}  // namespace pennant
