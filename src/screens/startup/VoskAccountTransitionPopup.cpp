/*
 * Shows the guest's club and the platform account's club side by side and reports which one is
 * picked. The popup owns the account data and both callbacks; setUp fills the two cards from that
 * data, and the pressed card's tag decides which callback runs.
 */
#include "screens/startup/VoskAccountTransitionPopup.h"

#include "base/Text.h"
#include "layouts/startup/popups.h"
#include "services/QorUtils.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

namespace Choice = layouts::AccountPopup;
namespace Card = layouts::ClubChoice;

// Fills one card from its club. The button's tag, which comes from the layout, tells which of the
// two it is.
void fillClub(View menu, const std::optional<AccountTeam>& club) {
    // A missing club hides its whole menu, so it cannot be chosen, and nothing else of the card is
    // touched.
    menu.setVisible(club.has_value());
    if (!club) return;
    const View card = menu.button();
    card.label(Card::kLevel).setText(fillText("LV. %d", club->lv));
    TeamController::setTeamCodeSprite(card.child(Card::kLogo), club->teamCode, TeamLogoType::XS);
    card.label(Card::kName).setText(club->teamName);
    card.child(Card::kOverall, Card::kGrade).select(QorUtils::getOveralltoGrade(club->overall));
    card.label(Card::kOverall, Card::kRating).setText(QorUtils::MakeComma(club->overall));
    // An empty date hides the line around it, not just the text.
    card.child(Card::kLastLogin, Card::kDateLine).setVisible(!club->lastLoginDateStr.empty());
    card.label(Card::kLastLogin, Card::kDateLine, Card::kDate).setText(club->lastLoginDateStr);
    // Only the first card is marked as being played now, as the guest's club comes first in the
    // account.
    card.child(Card::kLastLogin, Card::kPlayingNow).setVisible(card.tag() == Choice::kFirstClub);
}

}  // namespace

VoskAccountTransitionPopup::VoskAccountTransitionPopup(Account account, Callback<> onFirstClub, Callback<> onSecondClub,
                                                       bool dim)
    : Popup("server/ccbi/popup/AccountPopup.ccbi", dim ? kDim : kNoDim),
      account_(std::move(account)),
      onFirstClub_(std::move(onFirstClub)),
      onSecondClub_(std::move(onSecondClub)) {}

void VoskAccountTransitionPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiMyTeamBtn", firstButton_);
    bind.member("pCcbiOtherTeamBtn", secondButton_);
    // One callback serves both cards: the tag kFirstClub runs the first callback and any other tag
    // the second, so the layout's tags must agree with the constant.
    bind.button("onClickedTeam",
                [this](Node* club) { (club->tag() == Choice::kFirstClub ? onFirstClub_ : onSecondClub_)(); });
}

void VoskAccountTransitionPopup::setUp() {
    fillClub(firstButton_, account_.team1);
    fillClub(secondButton_, account_.team2);
}

}  // namespace pennant
