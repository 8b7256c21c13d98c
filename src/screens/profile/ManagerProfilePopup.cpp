/*
 * Fills a manager's card, grade, styles and buttons from the MyManager handed in at construction.
 * managerSubButtons() decides which actions are offered, and onClickedContract() hides the popup
 * while the contract popup is up.
 */
#include "screens/profile/ManagerProfilePopup.h"

#include "model/TeamPlayer.h"
#include "player/ManagerController.h"
#include "shell/Openers.h"

namespace pennant {

std::vector<SubButton> managerSubButtons(bool isOwnManager, const MyManager& manager) {
    if (!isOwnManager) return {SubButton::Contract};
    // A 0 in either count means the contract is not due. With contractServiceTime 3, playSeason 2
    // offers Detail alone, while 3 or more adds Contract, except for kFirstManagerId or a missing
    // manager entry.
    const bool isDue = manager.playSeason != 0 && manager.contractServiceTime != 0 &&
                       manager.playSeason >= manager.contractServiceTime;
    if (isDue && manager.manager && manager.manager->managerId != kFirstManagerId)
        return {SubButton::Detail, SubButton::Contract};
    return {SubButton::Detail};
}

ManagerProfilePopup::ManagerProfilePopup(bool isOwnManager, MyManager manager, int contractArgument)
    : Popup("server/ccbi/popup/ManagerProfilePopup.ccbi"),
      manager_(std::move(manager)),
      isOwnManager_(isOwnManager),
      contractArgument_(contractArgument) {}

void ManagerProfilePopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiManagerNode", card_);
    bind.member("pCcbiManagerGradeSwitch", gradeSwitch_);
    bind.member("pCcbiCoachingStyleGrid", coaching_);
    bind.member("pCcbiStrategyStyleGrid", strategies_);
    bind.member("pCcbiDetailSubBtnGrid", subButtons_);
    bind.member("pCcbiFrame", frame_);
    bind.member("pCcbiWideFrame", wideFrame_);
    bind.button("onClickedOK", &ManagerProfilePopup::closePopup);
    bind.button("onClickedContract", &ManagerProfilePopup::onClickedContract);
}

void ManagerProfilePopup::setUp() {
    // May be null; the grade then falls back to 0, and the card and style helpers are handed the
    // null pointer.
    const ManagerCandidate* entry = manager_.manager.get();
    ManagerController::applyManagerCardInfo(card_, entry);
    gradeSwitch_.select(TeamPlayer::playerGradeIntToStr(entry ? entry->managerGrade : 0));
    ManagerController::applyCoachingStyle(coaching_, *this, entry);
    ManagerController::applyStrategyStyle(strategies_, entry);
    setSubButtons(*this, subButtons_, managerSubButtons(isOwnManager_, manager_));
}

void ManagerProfilePopup::onClickedContract() {
    setVisible(false);
    // The callback brings the profile back; without it the popup would stay open but hidden.
    openers().managerContractPopup(isOwnManager_, manager_, contractArgument_, {this, [this] { setVisible(true); }});
}

bool ManagerProfilePopup::onTouchBegan(const Touch& touch) {
    // A missing frame node leaves the popup open.
    const Node* frame = (detailOpen_ ? wideFrame_ : frame_).node();
    if (frame && !frame->containsWorldPoint(touch.location)) closePopup();
    return true;
}

}  // namespace pennant
