#pragma once

#include <string>

#include "base/Callback.h"

namespace pennant {

class JSONNode;
class Node;

/// Signs the user in, first to the account platform and then to the game server; links a guest to a platform
/// account; opens the platform's dialogs. There is one, so that no flow ends with the screen that started it.
class KeshController : public virtual Trackable {
public:
    /// Where a flow hands control back: after a cancelled sign-in, or when a platform dialog has closed.
    Callback<> continuation;

    void keshInitialize();
    /// Signs a registered device in; for any other it calls the continuation.
    void checkKeshInitializeStatus();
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

    void showKeshCafe() { showDialog("cafe"); }
    void showQuestionAndAnswer() { showDialog("inquiry"); }
    void showKeshFacebook() { showDialog("edit/facebook"); }
    void showKeshMoreGame();

private:
    using Step = void (KeshController::*)();
    using PlatformError = Callback<bool(const std::string& code, const JSONNode& answer)>;

    // KeshController.cpp: the road to a signed-in club.
    void reinitialize();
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
    void showDialog(const std::string& name);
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
