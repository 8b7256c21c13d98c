#include "screens/profile/ManagerDetailPopup.h"

#include "player/ManagerController.h"

namespace pennant {
namespace {

constexpr const char* kPanelLayout = "server/ccbi/managerProfile/ManagerProfileDetail.ccbi";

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

void ManagerDetailPopup::declareBindings(Bindings& bind) {
    ManagerProfilePopup::declareBindings(bind);
    bind.member("pCcbiDetailNode", panelHolder_);
    bind.button("onClickedDetail", &ManagerDetailPopup::onClickedDetail);
}

void ManagerDetailPopup::onClickedDetail() {
    if (panelHolder_.childCount() == 0) applyManagerDetailInfo(loadInto(panelHolder_, kPanelLayout));
    root().play(detailOpen_ ? "detail_out" : "detail_in");
    detailOpen_ = !detailOpen_;
}

void ManagerDetailPopup::applyManagerDetailInfo(View panel) const {
    ManagerController::applyServiceTime(panel.member("pCcbiServiceTimeLabel"), manager_);
    for (const auto& [label, record] : kRecords) ManagerController::applyRecord(panel.member(label), manager_.*record);
    refreshList(panel.member("pCcbiDetailFlowLayer"));
}

}  // namespace pennant
