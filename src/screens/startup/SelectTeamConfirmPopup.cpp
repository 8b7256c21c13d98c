/*
 * Shows the chosen club's name and logo and, on Yes, asks the server to create it. The server's
 * answer goes to the sign-in controller, which carries on as after a sign-in.
 */
#include "screens/startup/SelectTeamConfirmPopup.h"

#include "api/GameApi.h"
#include "screens/startup/ClubNames.h"
#include "screens/startup/KeshController.h"
#include "screens/startup/SignInModels.h"
#include "services/GameContext.h"
#include "widget/TeamController.h"

namespace pennant {

// Keeps a copy of the code alone, so the popup does not depend on how long the caller's club
// lives.
SelectTeamConfirmPopup::SelectTeamConfirmPopup(const SelectTeam& club)
    : Popup("server/ccbi/common_01/ui_team_select_pop_01.ccbi"), teamCode_(club.teamCode) {}

void SelectTeamConfirmPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiTeamNameLabel", name_);
    bind.member("pCcbiTeamLogo", logo_);
    bind.button("onClickedYes", &SelectTeamConfirmPopup::onClickedYes);
    bind.button("onClickedNo", [this] { closePopup(); });
}

void SelectTeamConfirmPopup::setUp() {
    name_.setText(clubName(teamCode_, ClubNamePart::Whole));
    TeamController::setTeamCodeSprite(logo_, teamCode_, TeamLogoType::M);
}

void SelectTeamConfirmPopup::onClickedYes() {
    const GameContext& user = *GameContext::getInstance();
    const ApiCallback callback{this, &SelectTeamConfirmPopup::onClubCreated};
    // A guest is registered by device ids alone; any other user also sends the platform uid,
    // session key and email.
    if (user.authType == AuthType::Guest) {
        GameApi::registerTeam(user.guestUdid, user.did, teamCode_, callback);
    } else {
        GameApi::registerTeam(user.keshUid, user.guestUdid, user.did, user.sessionKey, teamCode_, user.email, callback);
    }
}

void SelectTeamConfirmPopup::onClubCreated(const JSONNode& answer) {
    // Closed first, because processAuth moves on from here.
    closePopup();
    keshController().processAuth(answer);
}

}  // namespace pennant
