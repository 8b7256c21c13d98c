/*
 * Provides the base of the Live popups and its two dialogs, a message with OK and a question with
 * yes or no. Each dialog keeps its text and callbacks from creation, binds its label and buttons,
 * and writes the text in setUp; a button closes the popup and then runs its callback. The
 * question's layout and glyphs can also be prepared before it is needed.
 */
#include "shell/LivePopup.h"

#include <functional>

#include "services/CCBFileController.h"
#include "shell/SceneMgr.h"
#include "stage/Label.h"
#include "stage/layout/LayoutReader.h"

namespace pennant {
namespace {

constexpr int kLiveDim = 180;
constexpr int kLastRetry = 2;
// Negative, because a lower touch priority is served earlier: the close menu comes before the rest
// of the popup.
constexpr int kCloseMenuOffset = -3;
constexpr const char* kOkLayout = "packaging/ccbi/Live/Popup/LiveOkPopup.ccbi";
constexpr const char* kYesNoLayout = "packaging/ccbi/Live/Popup/LiveYesNoPopup.ccbi";
/// The label of an OK or yes-or-no popup that shows its message or question.
constexpr const char* kMessageMember = "pCcbiMsgLabel";

void closeThen(Popup& popup, const Callback<>& action) {
    // Closing comes first, so an action that opens another popup does so after this one has been
    // told to close.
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
    // The default of -1 and counts up to 2 keep the caller's action; from 3 on it is replaced by
    // leaving the game.
    if (retryCount > kLastRetry) onOk = {&sceneMgr(), &SceneMgr::exitGame};
    return openPopup<LiveOKPopup>(std::move(message), std::move(onOk));
}

LiveOKPopup::LiveOKPopup(std::string message, Callback<> onOk)
    : LivePopup(kOkLayout), message_(std::move(message)), onOk_(std::move(onOk)) {}

void LiveOKPopup::declareBindings(Bindings& bind) {
    bind.member(kMessageMember, label_);
    bind.button("onClickedOK", [this] { closeThen(*this, onOk_); });
}

void LiveOKPopup::setUp() {
    // The text waits in message_ until now because label_ is filled only when the layout is
    // loaded.
    label_.setText(message_);
}

LiveYesNoPopup* LiveYesNoPopup::create(std::string question, Callback<> onYes, Callback<> onNo) {
    return openPopup<LiveYesNoPopup>(std::move(question), std::move(onYes), std::move(onNo));
}

std::unique_ptr<HeldLayout> LiveYesNoPopup::holdAhead(std::vector<std::string> questions) {
    std::unique_ptr<HeldLayout> held = LayoutReader::holdAhead(kYesNoLayout);
    // A copy that never shows tells its labels' sizes and styles; the question's takes the questions' texts.
    Node* copy = CCBFileController::GetInstance()->loadPath(kYesNoLayout, nullptr);
    // Without a copy no glyphs can be prepared, but the layout is still held for the caller.
    if (!copy) return held;
    // The result keeps the copy too, so its labels last as long as the layout is held.
    held->keep(copy);
    // A named std::function, because the walk calls itself for the children.
    const std::function<void(Node&)> expect = [&](Node& node) {
        if (auto* label = dynamic_cast<Label*>(&node)) {
            // The message label is told of every possible question, the other labels of the text
            // they already have. The questions are moved out, which relies on a single label
            // bearing the message name.
            label->expectShowing(node.name() == kMessageMember ? std::move(questions)
                                                               : std::vector<std::string>{label->text()});
        }
        for (Node* child : node.children()) expect(*child);
    };
    expect(*copy);
    return held;
}

LiveYesNoPopup::LiveYesNoPopup(std::string question, Callback<> onYes, Callback<> onNo)
    : LivePopup(kYesNoLayout), question_(std::move(question)), onYes_(std::move(onYes)), onNo_(std::move(onNo)) {}

void LiveYesNoPopup::declareBindings(Bindings& bind) {
    bind.member(kMessageMember, label_);
    bind.button("onClickedYes", [this] { closeThen(*this, onYes_); });
    bind.button("onClickedNo", [this] { closeThen(*this, onNo_); });
}

void LiveYesNoPopup::setUp() {
    label_.setText(question_);
}

}  // namespace pennant
