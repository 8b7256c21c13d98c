/*
 * Shows the logo, asks for the user's agreement, checks the recorded resource version against the
 * installed files and moves on to the title. Each step is started by the callback of the one
 * before: the end of the logo's timeline opens the agreement, and the agreement starts the check.
 */
#include "screens/startup/LogoScene.h"

#include "platform/Activity.h"
#include "screens/startup/InstalledFiles.h"
#include "services/LanguageController.h"
#include "services/ResourceVersionController.h"
#include "shell/SceneMgr.h"

namespace pennant {

void LogoScene::declareBindings(Bindings& bind) {
    bind.member("ccbiLogoLayer", logo_);
    bind.timeline("finishedLogoCallback", &LogoScene::finishiedLogoCallback);
}

void LogoScene::loadLayout() {
    loadRoot("packaging/ccbi/LogoScene.ccbi");
}

void LogoScene::setUp(const JSONNode& /*answer*/) {
    logo_.show();
}

void LogoScene::finishiedLogoCallback() {
    // Registered before the dialog is shown, so that an answer cannot arrive without a receiver.
    vnt::registerUserAgreeCallback({this, &LogoScene::onActiveUserAgreed});
    vnt::showUserAgreeUI(false);
}

void LogoScene::onActiveUserAgreed() {
    ResourceVersionController::checkResourceVersion(LanguageController::getCurrentLanguage());
    if (!InstalledFiles::areWhole()) {
        // Asking as a device that has none of this version gets a list that names every archive again.
        for (const std::string& language :
             {LanguageController::getCurrentLanguage(), LanguageController::getChangeLanguage()}) {
            if (!language.empty()) ResourceVersionController::setResourceVersion(language, 0);
        }
    }
    sceneMgr().ServerDataSetAndMoveScene(SceneIndex::Title);
}

}  // namespace pennant
