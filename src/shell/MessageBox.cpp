/*
 * Chooses the popup family at the moment a box is opened. Every mode but Manager, `None` included,
 * gets the Live form.
 */
#include "shell/MessageBox.h"

#include "services/GameContext.h"
#include "shell/CommonPopup.h"
#include "shell/LivePopup.h"
#include "shell/SceneMgr.h"

namespace pennant {

bool isManagerMode() {
    return GameContext::getInstance()->modeType == ModeType::Manager;
}

Popup* showMessage(const std::string& message, Callback<> onOk) {
    if (isManagerMode()) return CommonPopup::createPopup(message, {.onOk = std::move(onOk)});
    return LiveOKPopup::create(message, std::move(onOk));
}

Popup* askYesNo(const std::string& question, Callback<> onYes, Callback<> onNo) {
    if (!isManagerMode()) return LiveYesNoPopup::create(question, std::move(onYes), std::move(onNo));
    // A plain message leaves `okOnly` at its default; a question turns it off so that `onNo` can
    // be reached.
    return CommonPopup::createPopup(question, {.onOk = std::move(onYes), .onCancel = std::move(onNo), .okOnly = false});
}

Popup* showFinalMessage(const std::string& message) {
    return showMessage(message, {&sceneMgr(), &SceneMgr::exitGame});
}

}  // namespace pennant
