#pragma once

#include "model/Main.h"
#include "shell/NotTouchLayer.h"
#include "shell/Popup.h"

namespace pennant {

/// The general-manager mode's side menu. A touch beside its buttons closes it.
class GMSideMenuPopup : public Popup {
public:
    explicit GMSideMenuPopup(Main summary);

    void onTouchEnded(const Touch&) override { closePopup(); }

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;
    void onClickedFriend();

    Main summary_;
    View achievementBadge_;
    View missionBadge_;
    View friendBadge_;
    TouchBlock block_;
};

}  // namespace pennant
