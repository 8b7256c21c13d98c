/*
 * Gives manager screens their layout, bottom bar and ways out. arrive() must come before loading,
 * since the arrival's scene picks the layout and the bar, and its int supplies the context code.
 * That code is passed on through setVpTest() just before a move.
 */
#include "shell/CommonScene.h"

#include "services/CCBFileController.h"
#include "shell/SceneMgr.h"
#include "shell/TutorialController.h"

namespace pennant {

CommonScene::CommonScene() {
    bindings().button("onClickedBack", [this] { onClickedBack(); });
    bindings().button("onClickedBottomBtn", [this](Node* sender) { onClickedBottomBtn(sender->tag()); });
}

std::optional<int> CommonScene::handedInt() const {
    const int* value = std::get_if<int>(&arrival_.handOver);
    return value ? std::optional(*value) : std::nullopt;
}

void CommonScene::loadLayout() {
    const char* folder = arrival_.scene == SceneIndex::Title ? kPackagingLayouts : kSceneLayouts;
    setRoot(CCBFileController::GetInstance()->createScene(*this, bindings(), arrival_.scene, folder));
}

void CommonScene::fill(const JSONNode& answer) {
    TutorialController::setTarget(this);
    bottomBar_.create(arrival_.scene);
    bottomBar_.setBottomPlag(contextCodeIn(handedInt().value_or(kNoContext)));
    // The flag is set before setUp(), which can therefore read it. The news badge comes after,
    // because setUp() may switch the bar to another variant with its own tabs.
    setUp(answer);
    bottomBar_.applyNewsBadge();
}

void CommonScene::onClickedBack() {
    if (!sceneMgr().canMoveBack()) return;
    if (const int context = bottomBar_.getBottomPlag()) sceneMgr().setVpTest(context);
    sceneMgr().movedBackScene();
}

void CommonScene::onClickedBottomBtn(int tag) {
    // The tapped tab has marked itself, but the move may yet fail.
    bottomBar_.select(bottomBar_.currentTab());
    const SceneIndex next = bottomBar_.changeBottomToSceneIndex(tag);
    if (next == SceneIndex::NoScreen || sceneMgr().isMovePending()) return;
    if (tag == kBarHub) {
        sceneMgr().ServerDataSetAndMoveScene(next);
    } else {
        leaveTo(next);
    }
}

void CommonScene::leaveTo(SceneIndex scene, int code) {
    if (sceneMgr().isMovePending()) return;
    // The sum packs both values into one int: 20000 + 3111 gives 23111, from which contextCodeIn()
    // recovers 3111. A sum of 0 hands nothing over.
    if (const int handed = code + bottomBar_.getBottomPlag()) sceneMgr().setVpTest(handed);
    sceneMgr().ServerDataSetAndMoveScene(scene);
}

void CommonScene::addHelpButton(int topic) {
    bindHelp(topic);
    loadInto(this, "server/ccbi/common_02/ui_help.ccbi");
}

}  // namespace pennant
