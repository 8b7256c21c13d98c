#pragma once

#include <array>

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
    /// The badge of each look of the button.
    std::array<View, 2> achievementBadge_;
    std::array<View, 2> missionBadge_;
    std::array<View, 2> friendBadge_;
    TouchBlock block_;
};

}  // namespace pennant
