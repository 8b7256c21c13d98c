/*
 * Connects the off-season screens to the rest of the program. Scenes are registered under their
 * SceneIndex, and popups are offered as functions in Openers, so callers needn't include this
 * folder's headers. It has to run before anyone moves to one of these scenes or calls one of these
 * openers.
 */
#include "screens/offseason/Feature.h"

#include "screens/offseason/ManagerAppointScene.h"
#include "screens/offseason/ManagerContractPopups.h"
#include "screens/offseason/NonTenderFAScene.h"
#include "screens/offseason/OffSeasonMainScene.h"
#include "screens/offseason/OwnerVisitScene.h"
#include "screens/offseason/PlayerContractPopup.h"
#include "screens/offseason/PlayerRenewalScene.h"
#include "shell/Openers.h"
#include "shell/SceneTable.h"

namespace pennant {

void registerOffseasonFeature(SceneTable& scenes, Openers& open) {
    scenes.add<OffSeasonMainScene>(SceneIndex::OffSeasonMain);
    scenes.add<OwnerVisitScene>(SceneIndex::OwnerVisit);
    scenes.add<ManagerAppointScene>(SceneIndex::ManagerAppoint);
    scenes.add<PlayerRenewalScene>(SceneIndex::PlayerRenewal);
    scenes.add<NonTenderFAScene>(SceneIndex::NonTenderFA);

    open.playerContractPopup = [](const JSONNode& renewalInfo, PlayerContractPopup::Signed onSigned,
                                  Callback<> onClosed) {
        RenewalPlayer player(renewalInfo["player"]);
        // The prices sit beside the player in the answer, not inside, so they are added after the
        // player has been read.
        player.renewalPrices = readPlayerPrices(renewalInfo["renewalPrices"]);
        openPopup<PlayerContractPopup>(player, PlayerContractPopup::Type::Roster, std::move(onSigned))
            ->setCloseCallback(std::move(onClosed));
    };
    // The manager's id is part of the opener's signature but isn't used; the popup works from the
    // manager object.
    open.managerContractPopup = [](bool extend, const MyManager& manager, int /*managerId*/, Callback<> onClosed) {
        openPopup<ManagerContractPopup>(extend, manager)->setCloseCallback(std::move(onClosed));
    };
    open.closeManagerAppointConfirm = &Popup::closeFirst<ManagerAppointConfirmPopup>;
}

}  // namespace pennant
