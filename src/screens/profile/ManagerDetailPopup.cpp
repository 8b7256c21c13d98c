/*
 * Adds a sliding panel of records to the manager's profile. The flag it flips, detailOpen_,
 * belongs to the base class, whose onTouchBegan() uses it to pick the frame that counts as inside.
 */
#include "screens/profile/ManagerDetailPopup.h"

#include "player/ManagerController.h"

namespace pennant {
namespace {

constexpr const char* kPanelLayout = "server/ccbi/managerProfile/ManagerProfileDetail.ccbi";

}  // namespace

void ManagerDetailPopup::declareBindings(Bindings& bind) {
    ManagerProfilePopup::declareBindings(bind);
    bind.member("pCcbiDetailNode", panelHolder_);
    bind.button("onClickedDetail", &ManagerDetailPopup::onClickedDetail);
}

void ManagerDetailPopup::onClickedDetail() {
    // The panel is loaded on the first tap and then reused; an empty holder marks that first time.
    if (panelHolder_.childCount() == 0) applyManagerDetailInfo(loadInto(panelHolder_, kPanelLayout));
    root().play(detailOpen_ ? "detail_out" : "detail_in");
    detailOpen_ = !detailOpen_;
}

void ManagerDetailPopup::applyManagerDetailInfo(View panel) const {
    ManagerController::applyServiceTime(panel.member("pCcbiServiceTimeLabel"), manager_);
    ManagerController::applyRecords(panel, manager_);
    refreshList(panel.member("pCcbiDetailFlowLayer"));
}

}  // namespace pennant
