/*
 * Runs the Facebook invitation chain, each step started by the success of the one before. The
 * profile's uid is stored first because claimInviteGift reads it from the game context; then the
 * gift is claimed, the dialog opens and the chosen receivers go to the server. A platform call
 * that is refused at once is reported like a failed one.
 */
#include "screens/startup/FacebookController.h"

#include "api/GameApi.h"
#include "screens/startup/PlatformCodes.h"
#include "services/GameContext.h"
#include "shell/CommonPopup.h"

namespace pennant {
namespace {

using enum PlatformCode;

constexpr int kInvitationLimit = 1;

// Returning true marks the error as handled, and the two filters below do the same for a
// cancellation they keep quiet.
bool reportError(const std::string& code) {
    CommonPopup::createPopup(fillText("Facebook error : %s", code), {});
    return true;
}

bool reportUnlessDismissed(const std::string& code) {
    return isOneOf(code, {SocialCancelled, Cancelled}) || reportError(code);
}

bool reportUnlessCancelled(const std::string& code) {
    return isOneOf(code, {Cancelled}) || reportError(code);
}

void expectAnswer(bool accepted) {
    if (!accepted) reportError(std::to_string(HostAccounts::kUnreachable));
}

void reportInvitations(const JSONNode& answer) {
    const std::vector<std::string> receivers = stringsOf(answer["receivers"]);
    // Joining first means that a list holding just one empty name counts as no receivers.
    if (!join(receivers, ",").empty()) GameApi::inviteSocialFriend(receivers, {});
}

}  // namespace

void FacebookController::requestUserProfile() {
    expectAnswer(
        KeshApi::requestUserProfile({this, &FacebookController::processUserProfile}, {this, reportUnlessDismissed}));
}

void FacebookController::processUserProfile(const JSONNode& profile) {
    // Without a uid the chain ends here, with no message.
    if (!storeFacebookUid(profile)) return;
    expectAnswer(
        claimInviteGift({this, &FacebookController::processSocialLogin, reportError}, {this, reportUnlessCancelled}));
}

void FacebookController::processSocialLogin() {
    expectAnswer(KeshApi::requestInviteDialog({this, reportInvitations}, {this, reportUnlessDismissed}));
}

bool storeFacebookUid(const JSONNode& profile) {
    const std::string uid = profile["uid"].asText();
    if (!uid.empty()) GameContext::getInstance()->fbUId = uid;
    return !uid.empty();
}

bool claimInviteGift(ApiCallback onClaimed, KeshApi::Error onPlatformError) {
    // The server is told even when nobody invited the user; the inviter is then empty.
    const auto tellServer = [onClaimed = std::move(onClaimed)](const JSONNode& invitations) {
        GameApi::requestSocialLogin(GameContext::getInstance()->fbUId, getInviteFromFbUid(invitations), onClaimed);
    };
    return KeshApi::receivedInvite(kInvitationLimit, KeshApi::Success::untracked(tellServer),
                                   std::move(onPlatformError));
}

std::string getInviteFromFbUid(const JSONNode& invitations) {
    std::string inviter;
    for (const JSONNode data = invitations["data"]; const JSONNode& invitation : data) {
        // Later senders overwrite earlier ones: for senders A, none, B the result is B.
        if (!invitation["from"].empty()) inviter = invitation["from"]["id"].asText();
    }
    return inviter;
}

}  // namespace pennant
