/*
 * Opens a yes-or-no question about leaving the game, or closes it if it is already open, and wires
 * its three buttons to quitting, closing and KeshController::showKeshMoreGame().
 */
#include "screens/options/QuitPopup.h"

#include "screens/startup/KeshController.h"
#include "services/QorUtils.h"

namespace pennant {

void QuitPopup::toggle() {
    if (auto* open = findOpen<QuitPopup>()) return open->closePopup();
    openPopup<QuitPopup>();
}

QuitPopup::QuitPopup() : Popup("packaging/ccbi/popup/QuitPopup.ccbi") {
    bindings().button("onClickedYES", QorUtils::quit);
    bindings().button("onClickedNO", [this] { closePopup(); });
    bindings().button("onClickedMore", [] { keshController().showKeshMoreGame(); });
}

}  // namespace pennant
