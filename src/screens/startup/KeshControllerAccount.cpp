// The sign-in controller's other duties: linking a guest, the platform's dialogs, and reporting failures.

#include "api/GameApi.h"
#include "base/Msg.h"
#include "platform/KeshApi.h"
#include "platform/PlatformPopups.h"
#include "platform/QorUserDefault.h"
#include "screens/startup/KeshController.h"
#include "screens/startup/PlatformCodes.h"
#include "screens/startup/VoskAccountTransitionPopup.h"
#include "services/GameContext.h"
#include "services/SettingKeys.h"
#include "services/Texts.h"
#include "shell/MessageBox.h"
#include "shell/SceneMgr.h"
#include "stage/Director.h"

namespace pennant {
namespace {

using enum PlatformCode;

/// Which club a link keeps; the first request leaves it to the server, which may ask.
enum TeamNo { kNoChoice, kGuestClub, kAccountClub };

}  // namespace

// The two ids are kept in members because the link may need a second request: requestTransit first
// sends kNoChoice, and the popup's answer sends the same ids again with a choice.
void KeshController::acquireKeshUid() {
    begin({});
    const auto onAnswer = [this](const JSONNode& answer) {
        linkUid_ = answer["uid"].asText();
        linkDid_ = answer["did"].asText();
        requestTransit(kNoChoice);
    };
    const auto onError = [this](const std::string& code) {
        // Cancelling or closing the platform's dialog ends the link silently, and nothing has been
        // stored yet. The null retry means that no step is offered again.
        if (!isOneOf(code, {Cancelled, DialogClosed})) showVoskErrorPopup(code, nullptr);
        return true;
    };
    expectAnswer(KeshApi::acquireKeshUid({this, onAnswer}, {this, onError}));
}

// Runs once or twice for a link. If the first call, with 0, is answered by "KESH_TRANSITION", the
// popup calls it again with 1 to keep the guest's club or 2 to keep the account's.
void KeshController::requestTransit(int teamNo) {
    const auto onMoved = [this] {
        // Kept until the platform has bound the two, so that the guest button can finish an interrupted link.
        QorUserDefault::setStringForKey(SettingKeys::kKeshUid, linkUid_);
        bindGuest(linkUid_);
    };
    GameApi::transitAuth(GameContext::getInstance()->guestUdid, linkDid_, linkUid_, teamNo,
                         {this, onMoved, &KeshController::processAuthTransitError});
}

bool KeshController::processAuthTransitError(const std::string& code, const JSONNode& params) {
    // False tells the caller that the code was not dealt with here.
    if (code != "KESH_TRANSITION") return false;
    openPopup<VoskAccountTransitionPopup>(Account(params), Callback<>(this, [this] { requestTransit(kGuestClub); }),
                                          Callback<>(this, [this] { requestTransit(kAccountClub); }));
    return true;
}

void KeshController::bindGuest(const std::string& keshUid) {
    const auto onBound = [this](const JSONNode& answer) {
        // Both settings are cleared here, after the binding has succeeded. Clearing kKeshUid any
        // earlier would lose the uid that an interrupted link needs to be finished.
        QorUserDefault::setStringForKey(SettingKeys::kGuestUid, "");
        QorUserDefault::setStringForKey(SettingKeys::kKeshUid, "");
        processKeshAuth(answer);
    };
    expectAnswer(KeshApi::bindGuest(GameContext::getInstance()->guestUdid, keshUid, {this, onBound}));
}

void KeshController::showChangeLoginPopup(const std::string& question, void (KeshController::*onYes)()) {
    askYesNo(question, {this, onYes});
}

void KeshController::logout() {
    begin({});
    const auto toTitle = [] {
        sceneMgr().forgetAccount();
        sceneMgr().ServerDataSetAndMoveScene(SceneIndex::Title);
    };
    expectAnswer(KeshApi::logout({this, toTitle}, retrying(nullptr)));
}

// Dialogs

void KeshController::showDialog(const std::string& name, Callback<> handBack) {
    // This comes before the platform call, since a refusal makes expectAnswer run the hand-back,
    // which must be this caller's.
    begin(std::move(handBack));
    const auto onError = [this](const std::string& code) {
        // The platform reports a dialog's ordinary closing as an error code, so this branch is the
        // normal way on: it reads the profile again, and processDialog then hands control back.
        if (isOneOf(code, {DialogClosed})) {
            keshMeDialog();
        } else if (!isOneOf(code, {NotSignedIn, Cancelled})) {
            showVoskErrorPopup(code, nullptr);
        }
        return true;
    };
    expectAnswer(KeshApi::showDialog(name, {}, {this, onError}));
}

// The user may have changed the profile in the dialog.
void KeshController::keshMeDialog() {
    const auto onError = [this](const std::string& code) {
        // Unlike the dialog itself, reading the profile can be repeated without the user noticing,
        // so this step is passed as the retry.
        if (!isOneOf(code, {Cancelled, NotSignedIn})) showVoskErrorPopup(code, &KeshController::keshMeDialog);
        return true;
    };
    expectAnswer(KeshApi::getMe({this, &KeshController::processDialog}, {this, onError}));
}

void KeshController::processDialog(const JSONNode& answer) {
    const GameContext* context = GameContext::getInstance();
    // A copy, because storeProfile overwrites the country in the same context object; a reference
    // would make the comparison below equal every time.
    const std::string formerCountry = context->country;
    storeProfile(answer);
    if (context->country == formerCountry) return handControlBack();
    // Control goes back after the game server has answered, so the caller does not go on with the
    // old country there.
    GameApi::changeCountry(context->country, {this, &KeshController::handControlBack});
}

void KeshController::storeProfile(const JSONNode& answer) {
    GameContext* context = GameContext::getInstance();
    const std::string fbId = answer["fbid"].asText();
    // The platform may send the word "null" for a missing id; it is stored as empty so that it
    // does not pass for a real one.
    context->fbId = fbId == "null" ? "" : fbId;
    context->country = answer["country"].asText();
}

// Waits and failures

void KeshController::openFlowWait() {
    flowWaitScene_ = director().runningScene();
    beginWait();
}

void KeshController::closeFlowWait() {
    // Emptying the field first makes a second close harmless. The scene is compared because a wait
    // begun on a scene that has since been left must not be taken off the indicator of the one now
    // running.
    const Node* scene = std::exchange(flowWaitScene_, {}).get();
    if (scene && scene == director().runningScene()) endWait();
}

// The wait is closed before the message appears. For a flow that opened no wait, closeFlowWait
// does nothing.
void KeshController::expectAnswer(bool accepted) {
    if (accepted) return;
    closeFlowWait();
    showMessage(serverErrorText("KESH_ERROR"));
    handControlBack();
}

// The handler returns true for every code, so none is left to other handling. A null step, as
// logout passes, reports the failure without a step to repeat.
KeshController::PlatformError KeshController::retrying(Step step) {
    return {this, [this, step](const std::string& code) {
                closeFlowWait();
                showVoskErrorPopup(code, step);
                return true;
            }};
}

void KeshController::showVoskErrorPopup(const std::string& code, Step retry) {
    KeshApiServer* platform = KeshApiServer::GetInstance();
    const PlatformPopups* popups = PlatformPopups::GetInstance();
    // Must come before the count is read below: a failure with nothing to retry starts the count
    // again.
    if (!retry) platform->resetHandledErrorCount();
    // The network popup needs a step to repeat. Code "2000" from keshMeDialog therefore opens it,
    // while the same code from logout goes to the account popup.
    if (retry && isOneOf(code, {NetworkFailure, NetworkUnavailable})) {
        popups->networkError(platform->handledErrorCount(), {this, retry});
    } else {
        popups->accountError(platform->handledErrorCount(), code, {this, retry});
    }
}

}  // namespace pennant
