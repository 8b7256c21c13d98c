/*
 * Signs the player in, either with a platform account or as a guest, and takes in the game
 * server's answer. Both routes gather their identity in the game context and meet in
 * GameApi::authenticate, whose answer goes to processAuth or processAuthError. Each platform step
 * starts the next from its callback, and most failures open a popup that repeats the failed step.
 * When the player cancels or the device is not registered, control goes back to the caller.
 */
#include "screens/startup/KeshController.h"

#include "api/ApiServer.h"
#include "api/GameApi.h"
#include "base/Singleton.h"
#include "model/Main.h"
#include "model/MyFranchiseList.h"
#include "model/MyTeam.h"
#include "platform/Activity.h"
#include "platform/KeshApi.h"
#include "platform/QorUserDefault.h"
#include "screens/startup/FacebookController.h"
#include "screens/startup/PlatformCodes.h"
#include "screens/startup/SignInModels.h"
#include "services/GameContext.h"
#include "services/LocalPushManager.h"
#include "services/QorUtils.h"
#include "services/SettingKeys.h"
#include "services/Texts.h"
#include "shell/LiveSceneManager.h"
#include "shell/LiveTutorialController.h"
#include "shell/NetworkErrorPopup.h"
#include "shell/TutorialController.h"

namespace pennant {
namespace {

using enum PlatformCode;

constexpr TextId kNewGuestWarning{811};
constexpr TextId kReturningGuestWarning{812};

constexpr const char* kFacebook = "facebook";

GameContext& context() {
    return *GameContext::getInstance();
}

std::string storedGuestUid() {
    return QorUserDefault::getStringForKey(SettingKeys::kGuestUid);
}

void storeServerSettings(const JSONNode& answer) {
    // The current value serves as the default, so a flag missing from the answer stays as it was.
    context().debugEnabled = answer["debugEnabled"].asBool(context().debugEnabled);
    context().eventVisible = answer["eventVisible"].asBool(context().eventVisible);
    context().friendVisible = answer["friendVisible"].asBool(context().friendVisible);

    const Constants constants(answer);
    QorUserDefault::setStringForKey(SettingKeys::kPhotoUrl, constants.photoUrl);
    context().energyExtensionBonus = constants.extendMaxEnergy;
    context().ticketExtensionBonus = constants.extendMaxTicket;
    context().vntPolicyUrl = constants.policyUrl;
    context().limitRegistFranchiseCnt = constants.franchisePlayerMax;
    context().limitFranchiseStackCnt = constants.franchisePlayerStackMax;
}

void scheduleNotifications(const Main& summary) {
    LocalPushManager* pushes = LocalPushManager::sharedManager();
    pushes->registerRefillablePushes();
    // A draft push needs both scout information and a positive refresh time.
    if (summary.scoutInfo && summary.scoutInfo->draftNextRefreshTime > 0) {
        pushes->registerDraftPush(summary.scoutInfo->draftNextRefreshTime);
    }
}

const char* signInEventLabel() {
    // The guest type is tested first; any platform sign-in not made through Facebook shares the
    // last label.
    if (context().authType == AuthType::Guest) return "authGuest";
    return context().authBy == kFacebook ? "authFacebook" : "authVosk";
}

void openModeSelection() {
    LiveSceneManager::GetInstance()->moveSceneByRequestServer(LiveSceneIndex::SelectMode);
}

}  // namespace

KeshController& keshController() {
    return *MySingleton<KeshController>::GetInstance();
}

// Only records the status. checkInitializeStatus judges it, with 0 meaning success, so the two can
// run at different times.
void KeshController::keshInitialize() {
    initializeStatus_ = VT_keshInitialize();
}

void KeshController::reinitialize() {
    keshInitialize();
    checkInitializeStatus();
}

void KeshController::checkKeshInitializeStatus(Callback<> handBack) {
    begin(std::move(handBack));
    checkInitializeStatus();
}

void KeshController::checkInitializeStatus() {
    if (initializeStatus_ != 0) {
        // Trying again must initialize anew, since checking the same stored status would fail each
        // time.
        return showVoskErrorPopup(std::to_string(initializeStatus_), &KeshController::reinitialize);
    }
    // A new run may hand control back once more after a cancellation.
    cancelHandled_ = false;
    checkDeviceRegistered();
}

void KeshController::checkDeviceRegistered() {
    const auto onAnswer = [this](const JSONNode& answer) {
        // A registered device goes on to sign in by itself; any other leaves the choice to the
        // player.
        if (answer["is_registered"].asBool()) return keshAuth();
        handControlBack();
    };
    expectAnswer(KeshApi::checkDeviceRegister({this, onAnswer}, retrying(&KeshController::checkDeviceRegistered)));
}

// A platform account

void KeshController::platformLogin() {
    begin({});
    openFlowWait();
    keshAuth();
}

void KeshController::keshAuth() {
    expectAnswer(
        KeshApi::auth({this, &KeshController::processKeshAuth}, {this, &KeshController::processKeshAuthError}));
}

void KeshController::processKeshAuth(const JSONNode& answer) {
    // All of this must be stored before keshMe goes on, because processKeshMe sends the uid, did
    // and session key to the game server.
    context().authType = AuthType::Platform;
    context().keshUid = answer["uid"].asText();
    context().did = answer["did"].asText();
    context().sessionKey = answer["sessionkey"].asText();
    context().authBy = answer["auth_by"].asText();
    vnt::setTalvaneUserId(context().keshUid);
    keshMe();
}

bool KeshController::processKeshAuthError(const std::string& code) {
    closeFlowWait();
    // A cancelled login is no error to show. The first one hands control back and sets the flag;
    // further ones just close the wait until checkInitializeStatus clears it.
    if (!isOneOf(code, {LoginCancelled, DialogClosed})) {
        showVoskErrorPopup(code, &KeshController::keshAuth);
    } else if (!std::exchange(cancelHandled_, true)) {
        handControlBack();
    }
    return true;
}

void KeshController::keshMe() {
    const auto onError = [this](const std::string& code) {
        closeFlowWait();
        // Neither case can be cured by repeating the profile request, so control goes back instead
        // of a retry popup.
        if (isOneOf(code, {Cancelled, NotSignedIn})) {
            handControlBack();
        } else {
            showVoskErrorPopup(code, &KeshController::keshMe);
        }
        return true;
    };
    expectAnswer(KeshApi::getMe({this, &KeshController::processKeshMe}, {this, onError}));
}

void KeshController::processKeshMe(const JSONNode& answer) {
    context().email = answer["email"].asText();
    context().keshId = answer["id"].asText();
    storeProfile(answer);
    // Each new authentication starts its own count of server errors.
    serverErrorCount_ = 0;
    GameApi::authenticate(context().keshUid, context().did, context().sessionKey, context().email,
                          {this, &KeshController::processAuth, &KeshController::processAuthError});
    closeFlowWait();
}

// A guest

void KeshController::checkExsitGuest() {
    begin({});
    context().authType = AuthType::Guest;
    const std::string guestUid = storedGuestUid();
    if (!guestUid.empty()) {
        context().guestUdid = guestUid;
        // A stored account uid beside a stored guest means a link is still to be completed, so the
        // guest is bound to it at once, without the warning.
        const std::string pendingLink = QorUserDefault::getStringForKey(SettingKeys::kKeshUid);
        if (!pendingLink.empty()) return bindGuest(pendingLink);
    }
    // The text depends on whether this device already has a guest. Either way guestLogin runs only
    // through the popup.
    const TextId warning = guestUid.empty() ? kNewGuestWarning : kReturningGuestWarning;
    showChangeLoginPopup(text(warning, QorUtils::MakeComma(context().accountLinkReward)), &KeshController::guestLogin);
}

void KeshController::guestLogin() {
    openFlowWait();
    // A stored uid means that the guest exists and needs only to be authenticated.
    if (storedGuestUid().empty()) return keshCreateGuest();
    keshGuestAuth();
}

void KeshController::keshCreateGuest() {
    expectAnswer(KeshApi::createGuest({this, &KeshController::processGuestCreate},
                                      {this, &KeshController::processCreateGuestError}));
}

void KeshController::processGuestCreate(const JSONNode& answer) {
    context().guestUdid = answer["guest_uid"].asText();
    // Stored on the device so that the next guestLogin finds this guest and does not create
    // another.
    QorUserDefault::setStringForKey(SettingKeys::kGuestUid, context().guestUdid);
    authenticateGuest(answer["did"].asText());
}

bool KeshController::processCreateGuestError(const std::string& code) {
    closeFlowWait();
    // A guest cannot be created while an account is signed in, so this signs out first and then
    // tries again.
    if (isOneOf(code, {AlreadySignedIn})) {
        expectAnswer(KeshApi::logout({this, &KeshController::keshCreateGuest}, retrying(nullptr)));
    } else {
        showVoskErrorPopup(code, &KeshController::keshCreateGuest);
    }
    return true;
}

void KeshController::keshGuestAuth() {
    const auto onAnswer = [this](const JSONNode& answer) {
        if (answer["is_auth"].asBool()) return authenticateGuest(answer["did"].asText());
        // The platform no longer accepts the stored guest. Creating a new one overwrites the
        // stored uid.
        keshCreateGuest();
    };
    expectAnswer(KeshApi::authGuest(storedGuestUid(), {this, onAnswer}, retrying(&KeshController::keshGuestAuth)));
}

void KeshController::authenticateGuest(const std::string& did) {
    context().did = did;
    // Clears what an earlier platform sign-in left behind; otherwise processAuth could take a
    // guest for a Facebook user.
    context().authBy.clear();
    vnt::setTalvaneUserId(context().guestUdid);
    serverErrorCount_ = 0;
    GameApi::authenticate(context().guestUdid, did,
                          {this, &KeshController::processAuth, &KeshController::processAuthError});
    closeFlowWait();
}

// The game server's answer

void KeshController::processAuth(const JSONNode& answer) {
    serverErrorCount_ = 0;
    // Both routes arrive here, and the token is stored before the rest of the answer is used.
    ApiServer::getInstance()->memberToken = answer["memberToken"].asText();
    const auto team = sharedOf<MyTeam>(answer["team"]);
    // An account without a club must not go on with the club of the one signed in before.
    context().team = team;
    TutorialController::awaitImport();

    const Main summary(answer["mainInfo"]);
    scheduleNotifications(summary);
    context().myFranchiseList = std::make_shared<MyFranchiseList>(answer);
    storeServerSettings(answer);
    LiveTutorialController::setSelectTeamStatus(true);

    // Opens for an account without a club or with a finished tutorial, provided events are
    // visible. A club still in its tutorial gives false.
    context().talvaneOpen = (!team || team->tutorialCompleted) && answer["eventVisible"].asBool();
    LiveTutorialController::trackStep(signInEventLabel());
    vnt::initTalvane(false);
    // A team id of 0 stands for an account that has no club yet.
    ToastCloudWrapper::setUser(team ? team->teamId : 0, summary.friendNum);

    // Facebook users take a detour through the invitation gift, which ends in openModeSelection;
    // everyone else moves on directly.
    if (context().authBy == kFacebook) return fbUserProfile();
    LiveTutorialController::checkMoveAfterAuth();
}

// True means that the error has been dealt with here; false leaves it to the standard popup.
bool KeshController::processAuthError(const std::string& code, const JSONNode& params) {
    // Not a failure: the account is known but has no club, and the parameters are kept for
    // choosing one.
    if (code == "NOT_CREATE_TEAM") {
        context().team = nullptr;
        context().clubChoice = params;
        LiveTutorialController::startWithoutClub();
    } else if (code == "KESH_ERROR") {
        NetworkErrorPopup::createPopup(
            ++serverErrorCount_, {this, [] { ApiServer::getInstance()->retryLastRequest(); }}, serverErrorText(code));
    } else {
        // Once the standard popup is gone, a device that signed in by itself needs the buttons to try again.
        handControlBack();
        return false;
    }
    return true;
}

// A Facebook sign-in first collects the gift for having been invited

void KeshController::fbUserProfile() {
    const auto onAnswer = [this](const JSONNode& profile) {
        // The result is ignored on purpose of going on: a profile without a uid does not stop the
        // sign-in, and the uid stored earlier remains.
        storeFacebookUid(profile);
        fbReceivedInvite();
    };
    expectAnswer(KeshApi::requestUserProfile({this, onAnswer}, {this, &KeshController::processErrorFBUserProfile}));
}

bool KeshController::processErrorFBUserProfile(const std::string& code) {
    if (isOneOf(code, {Cancelled, SocialCancelled})) {
        // Control is handed back right here, so a later login cancellation must not do it a second
        // time.
        cancelHandled_ = true;
        handControlBack();
        acquireKeshUid();
    } else {
        showVoskErrorPopup(code, &KeshController::fbUserProfile);
    }
    return true;
}

void KeshController::fbReceivedInvite() {
    // Mode selection opens once the server has accepted the claim, whether or not an inviter was
    // found.
    expectAnswer(claimInviteGift({this, openModeSelection}, retrying(&KeshController::fbReceivedInvite)));
}

}  // namespace pennant
