/*
 * Shows a failed exchange and lets the failure count decide what its buttons do. The retry button
 * and the inherited back key both end in `closePopup`, which either closes and retries or quits,
 * so the limit holds whichever way the user leaves.
 */
#include "shell/NetworkErrorPopup.h"

#include "services/QorUtils.h"
#include "shell/Indicator.h"
#include "shell/MessageBox.h"

namespace pennant {
namespace {

// Counts 1 to 3 may retry; at 4 the test 4 <= 3 fails and quitting is all that remains.
constexpr int kLastRetry = 3;
/// Over the busy indicator, which may still show; its buttons get ahead of it by the same amount.
constexpr int kZOrder = Indicator::kZOrder + 1;

}  // namespace

NetworkErrorPopup* NetworkErrorPopup::createPopup(int errorCount, Callback<> retry, std::string message,
                                                  std::string title) {
    return openPopup<NetworkErrorPopup>(errorCount, std::move(retry), std::move(message), std::move(title));
}

NetworkErrorPopup::NetworkErrorPopup(int errorCount, Callback<> retry, std::string message, std::string title)
    : Popup(isManagerMode() ? "packaging/ccbi/popup/NetworkErrorPopup.ccbi"
                            : "packaging/ccbi/Live/Popup/LiveNetworkErrorPopup.ccbi"),
      errorCount_(errorCount),
      retry_(std::move(retry)),
      message_(std::move(message)),
      title_(std::move(title)) {}

void NetworkErrorPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiPopupTitle", titleLabel_);
    bind.member("ccbiPopupContentLabel", label_);
    bind.member("pCcbiPopupBtn", retryButtons_);
    bind.member("pCcbiBtnNetworkConfirm", confirmButton_);
    bind.button("onClickedReTry", &NetworkErrorPopup::closePopup);
    bind.button("onClickedQuit", QorUtils::quit);
    bind.timeline("ccbiFinishedAppearedPopup", &NetworkErrorPopup::showButtons);
}

void NetworkErrorPopup::setUp() {
    setZOrder(kZOrder);
    label_.setText(message_);
    // An empty title keeps the text of the layout.
    if (!title_.empty()) titleLabel_.setText(title_);
}

int NetworkErrorPopup::buttonPriority() const {
    // Lower numbers are touched sooner, hence the subtraction.
    return touchPriority() - kZOrder;
}

bool NetworkErrorPopup::mayRetry() const {
    return errorCount_ <= kLastRetry;
}

// Runs from the layout's timeline, once the popup has appeared, and shows just one of the two
// choices.
void NetworkErrorPopup::showButtons() {
    retryButtons_.setVisible(mayRetry());
    confirmButton_.setVisible(!mayRetry());
}

void NetworkErrorPopup::closePopup() {
    // A second tap in the same frame finds the popup closed and cannot send the retry twice.
    if (!isOpen()) return;
    if (!mayRetry()) return QorUtils::quit();
    // The popup leaves the scene before the retry starts.
    Popup::closePopup();
    retry_();
}

}  // namespace pennant
