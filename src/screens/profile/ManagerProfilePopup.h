#pragma once

#include "player/Manager.h"
#include "screens/profile/SubButtons.h"
#include "shell/Popup.h"

namespace pennant {

/// The buttons under a manager: a candidate can only be signed, the club's own once his contract is in its last season.
std::vector<SubButton> managerSubButtons(bool isOwnManager, const MyManager& manager);

/// A manager's card with his styles, and the way to his contract. Screens open a `ManagerDetailPopup`.
class ManagerProfilePopup : public Popup {
public:
    /// `contractArgument` goes to the contract popup as it is.
    ManagerProfilePopup(bool isOwnManager, MyManager manager, int contractArgument);

    /// A touch beside the popup closes it.
    bool onTouchBegan(const Touch& touch) override;

protected:
    void declareBindings(Bindings& bind) override;
    void setUp() override;

    const MyManager manager_;
    bool detailOpen_ = false;

private:
    void onClickedContract();

    bool isOwnManager_;
    int contractArgument_;
    View card_, gradeSwitch_, coaching_, strategies_, subButtons_, frame_, wideFrame_;
};

}  // namespace pennant
