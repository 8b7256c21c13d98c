/*
 * Turns server error codes and failed connections into popups and scene moves. Installing it
 * registers one delegate with the game API and three plain functions with the platform popups, and
 * the handlers run when those call back. An error code is first compared with the ones treated
 * alike in both modes; the rest go to the manager or the Live handler, depending on the mode at
 * that moment. Codes that no branch knows end in a plain message box.
 */
#include "shell/ServerErrors.h"

#include <algorithm>
#include <string_view>

#include "api/ApiServer.h"
#include "base/Json.h"
#include "platform/PlatformPopups.h"
#include "services/LanguageController.h"
#include "services/Texts.h"
#include "shell/CommonPopup.h"
#include "shell/CommonScene.h"
#include "shell/LivePopup.h"
#include "shell/LiveSceneManager.h"
#include "shell/MessageBox.h"
#include "shell/NetworkErrorPopup.h"
#include "shell/Openers.h"
#include "shell/SceneMgr.h"
#include "shell/TopScene.h"
#include "stage/Director.h"

namespace pennant {
namespace {

constexpr TextId kNoConnection = packagingText(53);
constexpr TextId kAccountFailure{11};
constexpr TextId kLastAccountFailure{12};
constexpr TextId kLiveGoToCashTab = liveText(6, 0);
constexpr TextId kLiveNotEnoughCash = liveText(100, 0);

// Failure counts up to 2 offer another try; a count of 3 is the first to get the final message.
constexpr int kLastAccountRetry = 2;

constexpr std::string_view kLadderErrors[] = {
    "NOT_EXIST_LADDER_TEAM", "CANNOT_JOIN_LADDER_GROUP",     "NOT_EXIST_LADDER_GROUP",      "NOT_EXIST_LADDER_GRADE",
    "CANNOT_PLAY_LADDER",    "NOT_ENOUGH_LADDER_MATCH_TEAM", "NOT_EXIST_LADDER_MATCH_TEAM", "ALREADY_JOINED_LADDER"};

// Languages other than KO, TW and JA fall back to the English description.
const char* descriptionKey(const std::string& language) {
    if (language == "KO") return "descrKo";
    if (language == "TW") return "descrTw";
    return language == "JA" ? "descrJa" : "descrEn";
}

void showNetworkError(int failures, Callback<> retry) {
    NetworkErrorPopup::createPopup(failures, std::move(retry), text(kNoConnection));
}

void showAccountError(int failures, const std::string& message, Callback<> retry) {
    const bool isLast = failures > kLastAccountRetry;
    std::string explanation = text(isLast ? kLastAccountFailure : kAccountFailure, message);
    // Before the first download there is no such text yet.
    if (explanation.empty()) explanation = message;
    // The final message is not given `retry`, so the chain of attempts ends here.
    if (isLast) {
        showFinalMessage(explanation);
    } else {
        // The back key retries too: a sign-in that is simply dropped leaves the title without a way on.
        showMessage(explanation)->setCloseCallback(std::move(retry));
    }
}

void showCouponError(const std::string& message) {
    LiveOKPopup::create(message);
    if (const Scene* scene = director().runningScene())
        View(scene->childByTag(LiveSceneManager::kDeepLinkTag)).remove();
}

// Each shortage offers a way to fix it: yes leads to the AP or cash tab of the shop through the
// top bar. Ladder errors lead home once the message is closed.
void showManagerError(const std::string& code) {
    const std::string message = serverErrorText(code);
    if (code == "NOT_ENOUGH_AP") {
        askYesNo(message, {&topBar(), &TopScene::callApBtn});
    } else if (code == "NOT_ENOUGH_CASH") {
        askYesNo(message, {&topBar(), &TopScene::callCashBtn});
    } else if (std::ranges::count(kLadderErrors, code) > 0) {
        showMessage(message, {&topBar(), &TopScene::callHomeBtn});
    } else {
        showMessage(message);
    }
}

void showLiveError(const std::string& code) {
    LiveSceneManager* live = LiveSceneManager::GetInstance();
    // Moving to the cash tab is offered only inside the Live shop; elsewhere the player just gets
    // the message.
    if (code == "NOT_ENOUGH_CASH" && live->getCurrentSceneIndex() == LiveSceneIndex::Shop) {
        askYesNo(text(kLiveGoToCashTab), {live, &LiveSceneManager::moveCash});
    } else if (code == "NOT_ENOUGH_CASH") {
        showMessage(text(kLiveNotEnoughCash));
    } else if (code == "INVALID_LIVE_STARTER_PACK") {
        showFinalMessage(serverErrorText(code));
    } else {
        showMessage(serverErrorText(code));
    }
}

void recoverFromUnreadableAnswer() {
    // The mode is tested when the message's callback runs, not when the bad answer arrived.
    if (isManagerMode()) return sceneMgr().moveMainScene();
    // The logo, the title and the club choice have no main screen to fall back on.
    const bool isSigningIn = ApiServer::getInstance()->memberToken.empty() || Screen::current<CommonScene>();
    if (isSigningIn) return sceneMgr().networkErrorCallback();
    LiveSceneManager::GetInstance()->moveMainScene();
}

class ErrorPresenter : public ApiDelegate {
public:
    void onHttpFailure(int failuresInARow) override {
        showNetworkError(failuresInARow, {&sceneMgr(), &SceneMgr::networkErrorCallback});
    }

    void onUnreadableAnswer() override {
        // Drops the move that was waiting before the message opens, since the recovery picks its
        // own destination.
        sceneMgr().clearPendingMove();
        showMessage(serverErrorText("UNKNOWN_ERROR"), {&sceneMgr(), recoverFromUnreadableAnswer});
    }

    // The session, version and maintenance codes must be tested before the mode, because they are
    // handled the same way in both. An optional update does not open the update popup but goes
    // back to the title.
    void processError(const std::string& code, const JSONNode& params) override {
        if (code == "INVALID_SESSION") {
            openers().multiDevicePopup();
        } else if (code == "INVALID_CLIENT_VERSION") {
            const UpdateInfo update(params, LanguageController::getCurrentLanguage());
            if (update.mandatory) return openers().updatePopup(update);
            sceneMgr().ServerDataSetAndMoveScene(SceneIndex::Title);
        } else if (code == "SERVER_MAINTENANCE") {
            openers().maintenancePopup(CheckServer(params));
        } else if (isManagerMode()) {
            showManagerError(code);
        } else {
            showLiveError(code);
        }
    }
};

}  // namespace

// A missing "mandatory" counts as true, so an incomplete answer leads to the update popup.
UpdateInfo::UpdateInfo(const JSONNode& params, const std::string& language)
    : descr(params[descriptionKey(language)].asText()),
      updateUrl(params["updateUrl"].asText()),
      mandatory(params["mandatory"].asBool(true)) {}

CheckServer::CheckServer(const JSONNode& params) : descr(params["descr"].asText()), date(params["date"].asText()) {}

void installServerErrorHandling() {
    ApiServer::getInstance()->setDelegate(std::make_unique<ErrorPresenter>());
    PlatformPopups* platform = PlatformPopups::GetInstance();
    platform->networkError = showNetworkError;
    platform->accountError = showAccountError;
    platform->couponError = showCouponError;
}

}  // namespace pennant
