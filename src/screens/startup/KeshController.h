#pragma once

#include <string>

#include "base/Callback.h"

namespace pennant {

class JSONNode;
class Node;

/// Signs the user in, first to the account platform and then to the game server; links a guest to a platform
/// account; opens the platform's dialogs. There is one, so that no flow ends with the screen that started it.
///
/// A flow may hand control back once to the caller that started it: after a cancelled sign-in, or when a platform
/// dialog has closed. Each flow takes its own `handBack`, and starting one forgets that of the one before, so no
/// caller's runs at the end of another's flow.
class KeshController : public virtual Trackable {
public:
    void keshInitialize();
    /// Signs a registered device in; for any other it hands back.
    void checkKeshInitializeStatus(Callback<> handBack);
    /// The title's platform button.
    void platformLogin();
    /// The title's guest button: warns first, or completes a link that was interrupted.
    void checkExsitGuest();
    /// Takes the answer of a sign-in or of a club's creation, and moves on.
    void processAuth(const JSONNode& answer);
    /// Leaves the platform and returns to the title.
    void logout();

    /// Links the guest to a platform account, then signs in as that account.
    void acquireKeshUid();
    /// Asks `question`; Yes calls the member.
    void showChangeLoginPopup(const std::string& question, void (KeshController::*onYes)());

    /// These hand back once the dialog has closed and the profile is read again.
    void showKeshCafe(Callback<> handBack = {}) { showDialog("cafe", std::move(handBack)); }
    void showQuestionAndAnswer(Callback<> handBack = {}) { showDialog("inquiry", std::move(handBack)); }
    void showKeshFacebook(Callback<> handBack = {}) { showDialog("edit/facebook", std::move(handBack)); }
    void showKeshMoreGame() { showDialog("game", {}); }

private:
    using Step = void (KeshController::*)();
    using PlatformError = Callback<bool(const std::string& code, const JSONNode& answer)>;

    /// Starts a flow with its caller's `handBack`.
    void begin(Callback<> handBack) { handBack_ = std::move(handBack); }
    /// Hands control back to the flow's caller, once.
    void handControlBack() { handBack_.take()(); }

    // KeshController.cpp: the road to a signed-in club.
    void reinitialize();
    void checkInitializeStatus();
    void checkDeviceRegistered();
    void keshAuth();
    void processKeshAuth(const JSONNode& answer);
    bool processKeshAuthError(const std::string& code);
    void keshMe();
    void processKeshMe(const JSONNode& answer);
    void guestLogin();
    void keshCreateGuest();
    void processGuestCreate(const JSONNode& answer);
    bool processCreateGuestError(const std::string& code);
    void keshGuestAuth();
    void authenticateGuest(const std::string& did);
    bool processAuthError(const std::string& code, const JSONNode& params);
    void fbUserProfile();
    bool processErrorFBUserProfile(const std::string& code);
    void fbReceivedInvite();

    // KeshControllerAccount.cpp: linking, dialogs and failures.
    void requestTransit(int teamNo);
    bool processAuthTransitError(const std::string& code, const JSONNode& params);
    void bindGuest(const std::string& keshUid);
    void showDialog(const std::string& name, Callback<> handBack);
    void keshMeDialog();
    void processDialog(const JSONNode& answer);
    static void storeProfile(const JSONNode& answer);

    /// Keeps the indicator up from a button's tap until the game server takes over.
    void openFlowWait();
    void closeFlowWait();
    /// Takes what a platform call returned; a refusal ends the flow with a message.
    void expectAnswer(bool accepted);
    /// An error handler that reports every code and offers the step again.
    PlatformError retrying(Step step);
    /// `retry` may be null.
    void showVoskErrorPopup(const std::string& code, Step retry);

    Callback<> handBack_;
    int initializeStatus_ = -1;
    bool cancelHandled_ = false;
    /// "KESH_ERROR" answers in a row.
    int serverErrorCount_ = 0;
    std::string linkUid_;
    std::string linkDid_;
    /// The scene whose indicator counts the flow's wait; the wait dies with it.
    Weak<Node> flowWaitScene_;
};

KeshController& keshController();

}  // namespace pennant
