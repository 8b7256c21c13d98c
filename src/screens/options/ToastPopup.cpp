/*
 * Shows a text, blocks touches from setUp() until onClosed(), and closes when its timeline raises
 * ccbPopupClose.
 */
#include "screens/options/ToastPopup.h"

namespace pennant {

ToastPopup::ToastPopup(std::string message)
    : Popup("server/ccbi/popup/ToastPopup.ccbi", kNoDim), message_(std::move(message)) {
    bindings().member("pCcbiTextLabel", label_);
    bindings().timeline("ccbPopupClose", [this] { closePopup(); });
}

void ToastPopup::setUp() {
    label_.setText(message_);
    block_.block();
}

}  // namespace pennant
