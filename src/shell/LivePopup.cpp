#include "shell/LivePopup.h"

#include "shell/SceneMgr.h"

namespace pennant {
namespace {

constexpr int kLiveDim = 180;
constexpr int kLastRetry = 2;
constexpr int kCloseMenuOffset = -3;

void closeThen(Popup& popup, const Callback<>& action) {
    popup.closePopup();
    action();
}

}  // namespace

LivePopup::LivePopup(std::string layoutPath, bool dim) : Popup(std::move(layoutPath), dim ? kLiveDim : kNoDim) {
    bindings().button("closePopup", [this] { closePopup(); });
    bindings().optionalMember("pCcbiBtnClose", closeMenu_);
    keepTouchOffset(closeMenu_, kCloseMenuOffset);
}

LiveOKPopup* LiveOKPopup::create(std::string message, Callback<> onOk, int retryCount) {
    if (retryCount > kLastRetry) onOk = {&sceneMgr(), &SceneMgr::exitGame};
    return openPopup<LiveOKPopup>(std::move(message), std::move(onOk));
}

LiveOKPopup::LiveOKPopup(std::string message, Callback<> onOk)
    : LivePopup("packaging/ccbi/Live/Popup/LiveOkPopup.ccbi"), message_(std::move(message)), onOk_(std::move(onOk)) {}

void LiveOKPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiMsgLabel", label_);
    bind.button("onClickedOK", [this] { closeThen(*this, onOk_); });
}

void LiveOKPopup::setUp() {
    label_.setText(message_);
}

LiveYesNoPopup* LiveYesNoPopup::create(std::string question, Callback<> onYes, Callback<> onNo) {
    return openPopup<LiveYesNoPopup>(std::move(question), std::move(onYes), std::move(onNo));
}

LiveYesNoPopup::LiveYesNoPopup(std::string question, Callback<> onYes, Callback<> onNo)
    : LivePopup("packaging/ccbi/Live/Popup/LiveYesNoPopup.ccbi"),
      question_(std::move(question)),
      onYes_(std::move(onYes)),
      onNo_(std::move(onNo)) {}

void LiveYesNoPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiMsgLabel", label_);
    bind.button("onClickedYes", [this] { closeThen(*this, onYes_); });
    bind.button("onClickedNo", [this] { closeThen(*this, onNo_); });
}

void LiveYesNoPopup::setUp() {
    label_.setText(question_);
}

}  // namespace pennant
