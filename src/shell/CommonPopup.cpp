/*
 * Shows a message with OK or Yes/No and calls the matching callback once the box is closed.
 * Buttons and closePopup() all end in answer().
 */
#include "shell/CommonPopup.h"

#include "services/Texts.h"
#include "shell/SceneMgr.h"

namespace pennant {
namespace {

constexpr TextId kContinue = packagingText(9);

}  // namespace

CommonPopup* CommonPopup::createPopup(std::string message, Options options) {
    return openPopup<CommonPopup>(std::move(message), std::move(options));
}

CommonPopup::CommonPopup(std::string message, Options options)
    : Popup(options.okOnly ? "packaging/ccbi/popup/OK.ccbi" : "packaging/ccbi/popup/YesNo.ccbi",
            options.dim ? kDim : kNoDim),
      message_(std::move(message)),
      options_(std::move(options)) {
    if (options_.exits) options_.onOk = {&sceneMgr(), &SceneMgr::exitGame};
}

void CommonPopup::declareBindings(Bindings& bind) {
    bind.member("ccbiPopupContentLabel", label_);
    bind.optionalMember("pCcbiOkCaption", okCaption_);
    bind.button("onClickedOK", [this] { answer(options_.onOk); });
    bind.button("onClickedOkBtn", [this] { answer(options_.onOk); });
}

void CommonPopup::setUp() {
    label_.setText(message_);
    if (options_.continueCaption) okCaption_.setText(text(kContinue));
}

void CommonPopup::closePopup() {
    answer(options_.okOnly ? options_.onOk : options_.onCancel);
}

void CommonPopup::answer(Callback<> action) {
    if (!isOpen()) return;
    // The qualified call avoids this class's override, which would lead back into answer().
    // Closing first means that the action finds the box closed, and a second press stops at
    // isOpen().
    Popup::closePopup();
    action();
}

}  // namespace pennant
