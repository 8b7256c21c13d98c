/*
 * Gives the Live screens their common start around a bottom bar. The bar names its nodes to the
 * bindings in the constructor, before loadLayout reads the layout that fills them. Each opening
 * answer goes to the bar first and then to the screen's setUp; the tip is checked a frame later,
 * with the lock state known by then.
 */
#include "shell/LiveCommonScene.h"

#include "platform/Activity.h"
#include "services/CCBFileController.h"
#include "shell/BackGround.h"
#include "shell/LiveSceneManager.h"
#include "shell/LiveTutorialController.h"
#include "shell/TopBar.h"

namespace pennant {

LiveCommonScene::LiveCommonScene(LiveSceneIndex index) : index_(index), bottomBar_(make<BottomBar>()) {
    addChild(bottomBar_.get());
    bottomBar_->declareBindings(bindings());
}

void LiveCommonScene::loadLayout() {
    setRoot(CCBFileController::GetInstance()->loadScene(*this, bindings(), index_));
    BackGround::regist(root());
}

void LiveCommonScene::updateRosterStatus(const JSONNode& answer) {
    bottomBar_->setJsonData(answer);
    bottomBar_->setRosterStatus();
}

void LiveCommonScene::fill(const JSONNode& answer) {
    updateRosterStatus(answer);
    setUp(answer);
    atNextFrame([this] {
        // The cast relies on LiveTip numbering its tips as LiveSceneIndex numbers the screens.
        LiveUnitTutorialController::checkUnitTutorial(static_cast<LiveTip>(index_), bottomBar_->isLocked());
    });
}

void LiveCommonScene::onOpened() {
    // The block is lifted only by the end of the timeline, so without one it must not be set.
    if (!root().hasTimeline("in")) return;
    openingBlock_.block();
    root().play("in", {this, [this] { openingBlock_.lift(); }});
}

void LiveCommonScene::checkEvent(const std::string& name) {
    ToastCloudWrapper::checkEvent(name, liveSceneMgr().topBar().getLevel());
}

}  // namespace pennant
