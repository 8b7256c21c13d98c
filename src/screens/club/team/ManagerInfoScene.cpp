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

constexpr std::pair<const char*, int MyManager::*> kRecords[] = {
    {"pCcbiWsChampionLabel", &MyManager::wsWin},
    {"pCcbiLeagueChampionLabel", &MyManager::csWin},
    {"pCcbiLeagueTotalWinLabel", &MyManager::winCnt},
    {"pCcbiLeagueTotalLoseLabel", &MyManager::loseCnt},
    {"pCcbiLeagueWinningRateLabel", &MyManager::winPercent},
    {"pCcbiLadderTotalWinLabel", &MyManager::ladderWinCnt},
    {"pCcbiLadderTotalLoseLabel", &MyManager::ladderLoseCnt},
    {"pCcbiLadderWinningRateLabel", &MyManager::ladderWinPercent},
};

}  // namespace

void ManagerInfoScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiManagerNode", card_);
    bind.member("pCcbiServiceTimeLabel", serviceTime_);
    bind.member("pCcbiRenewalCountLabel", renewals_);
    bind.member("pCcbiStrategyStyleGrid", strategyStyles_);
    bind.member("pCcbiCoachingStyleGrid", coachingStyles_);
    bind.member("pCcbiDismissBtn", dismissButton_);
    for (std::size_t i = 0; i < records_.size(); ++i) bind.member(kRecords[i].first, records_[i]);
    bind.button("onClickedRelease", [this] {
        askYesNo(text(kConfirmDismissal), {this, &ManagerInfoScene::requestReleaseManager});
    });
}

void ManagerInfoScene::setUp(const JSONNode& answer) {
    addHelpButton(kHelpTopic);
    setManagerInfo(answer);
    for (const View& ownOnly : {renewals_, dismissButton_}) ownOnly.setVisible(sceneMgr().otherTeamId < 0);
}

void ManagerInfoScene::setManagerInfo(const JSONNode& answer) {
    using namespace ManagerController;
    const MyManager hired(answer["teamManager"]);
    const ManagerCandidate* manager = hired.manager.get();
    applyManagerCardInfo(card_, manager);
    applyServiceTime(serviceTime_, hired);
    applyRenewalCount(renewals_, hired);
    applyStrategyStyle(strategyStyles_, manager);
    applyCoachingStyle(coachingStyles_, *this, manager);
    for (std::size_t i = 0; i < records_.size(); ++i) applyRecord(records_[i], hired.*kRecords[i].second);
    dismissButton_.setEnabled(manager && !manager->isDefault());
}

void ManagerInfoScene::requestReleaseManager() {
    GameApi::releaseManager({this, [this](const JSONNode&) {
                                 GameApi::getCurrentManager({this, &ManagerInfoScene::setManagerInfo});
                             }});
}

}  // namespace pennant
