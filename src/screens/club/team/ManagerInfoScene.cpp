/*
 * Shows a club's manager and lets the user dismiss their own. setManagerInfo fills everything that
 * depends on the manager, so it serves both the first answer and the one that follows a dismissal.
 */
#include "screens/club/team/ManagerInfoScene.h"

#include "api/GameApi.h"
#include "player/Manager.h"
#include "player/ManagerController.h"
#include "services/Texts.h"
#include "shell/MessageBox.h"
#include "shell/SceneMgr.h"

namespace pennant {
namespace {

constexpr int kHelpTopic = 6;
constexpr TextId kConfirmDismissal{814};

}  // namespace

void ManagerInfoScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiManagerNode", card_);
    bind.member("pCcbiServiceTimeLabel", serviceTime_);
    bind.member("pCcbiRenewalCountLabel", renewals_);
    bind.member("pCcbiStrategyStyleGrid", strategyStyles_);
    bind.member("pCcbiCoachingStyleGrid", coachingStyles_);
    bind.member("pCcbiDismissBtn", dismissButton_);
    bind.button("onClickedRelease", [this] {
        askYesNo(text(kConfirmDismissal), {this, &ManagerInfoScene::requestReleaseManager});
    });
}

void ManagerInfoScene::setUp(const JSONNode& answer) {
    addHelpButton(kHelpTopic);
    setManagerInfo(answer);
    // Renewals and dismissal are for the user's own club, so both are hidden while another club is
    // being viewed.
    for (const View& ownOnly : {renewals_, dismissButton_}) ownOnly.setVisible(!sceneMgr().viewedClub());
}

void ManagerInfoScene::setManagerInfo(const JSONNode& answer) {
    using namespace ManagerController;
    const MyManager hired(answer["teamManager"]);
    // Borrowed from hired, which has to outlive its use here. It may be null.
    const ManagerCandidate* manager = hired.manager.get();
    applyManagerCardInfo(card_, manager);
    applyServiceTime(serviceTime_, hired);
    applyRenewalCount(renewals_, hired);
    applyStrategyStyle(strategyStyles_, manager);
    applyCoachingStyle(coachingStyles_, *this, manager);
    applyRecords(root(), hired);
    // With no manager or the default one there is nobody to dismiss.
    dismissButton_.setEnabled(manager && !manager->isDefault());
}

void ManagerInfoScene::requestReleaseManager() {
    // The answer to the release is not read; the current manager is asked for once it arrives.
    // That goes to setManagerInfo and not to setUp, which would add the help button again.
    GameApi::releaseManager({this, [this](const JSONNode&) {
                                 GameApi::getCurrentManager({this, &ManagerInfoScene::setManagerInfo});
                             }});
}

}  // namespace pennant
