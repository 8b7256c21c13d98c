#pragma once

#include "screens/profile/ManagerProfilePopup.h"

namespace pennant {

/// A manager's profile with the sliding panel of his records: `openPopup<ManagerDetailPopup>(true, manager, id)`.
class ManagerDetailPopup : public ManagerProfilePopup {
public:
    using ManagerProfilePopup::ManagerProfilePopup;

private:
    void declareBindings(Bindings& bind) override;
    void onClickedDetail();
    void applyManagerDetailInfo(View panel) const;

    View panelHolder_;
};

}  // namespace pennant
