/*
 * Drives three small popups: a quit question, a toast and a league notice. Each hands its layout
 * to Popup on construction, and the two with text keep it as a member until setUp() writes it into
 * the view.
 */
#include "screens/options/SmallPopups.h"

#include "screens/startup/KeshController.h"
#include "services/QorUtils.h"

namespace pennant {
namespace {

enum LeagueLoadingTag { kPanel = 0, kMessage = 0 };

}  // namespace

void QuitPopup::toggle() {
    if (auto* open = findOpen<QuitPopup>()) return open->closePopup();
    openPopup<QuitPopup>();
}

QuitPopup::QuitPopup() : Popup("packaging/ccbi/popup/QuitPopup.ccbi") {
    bindings().button("onClickedYES", QorUtils::quit);
    bindings().button("onClickedNO", [this] { closePopup(); });
    bindings().button("onClickedMore", [] { keshController().showKeshMoreGame(); });
}

ToastPopup::ToastPopup(std::string message)
    : Popup("server/ccbi/popup/ToastPopup.ccbi", kNoDim), message_(std::move(message)) {
    bindings().member("pCcbiTextLabel", label_);
    // The layout's own timeline event ends the toast, so no timer is kept here.
    bindings().timeline("ccbPopupClose", [this] { closePopup(); });
}

void ToastPopup::setUp() {
    label_.setText(message_);
    // Lifted again in onClosed().
    block_.block();
}

LeagueLoadingPopup::LeagueLoadingPopup(std::string tip)
    : Popup("server/ccbi/popup/LeagueRestLoadingPopup.ccbi"), tip_(std::move(tip)) {}

void LeagueLoadingPopup::setUp() {
    root().label(kPanel, kMessage).setText(tip_);
}

}  // namespace pennant
