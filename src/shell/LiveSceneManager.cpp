#include "shell/LiveSceneManager.h"

#include "services/GameContext.h"
#include "shell/Openers.h"
#include "shell/Popup.h"
#include "shell/SceneTable.h"
#include "shell/Screen.h"

namespace pennant {

void LiveSceneManager::moveSceneByRequestServer(LiveSceneIndex index) {
    moveScene(index);
}

void LiveSceneManager::moveScene(LiveSceneIndex index) {
    Screen* screen = sceneTable().create(index);
    if (!screen) return;
    if (index == LiveSceneIndex::SelectMode) GameContext::getInstance()->modeType = ModeType::None;
    current_ = index;
    screen->show();
}

void LiveSceneManager::moveCash() {
    if (current_ == LiveSceneIndex::Shop) openers().liveShopCashTab();
}

void LiveSceneManager::keyBackClicked() {
    if (Popup* popup = Popup::topmost()) {
        popup->onBackKey();
    } else if (current_ == LiveSceneIndex::SelectMode) {
        openers().quitPopup();
    }
}

}  // namespace pennant
