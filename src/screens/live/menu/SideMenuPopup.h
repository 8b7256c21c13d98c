#pragma once

#include "shell/LivePopup.h"
#include "shell/NotTouchLayer.h"

namespace pennant {

/// Leads to every Live screen and back to mode selection. A touch beside its buttons closes it.
class SideMenuPopup : public LivePopup {
public:
    SideMenuPopup() : LivePopup("server/ccbi/Live/Popup/SideMenuPopup.ccbi") {}

    void onTouchEnded(const Touch&) override { closePopup(); }

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;
    void onClickedScreen(Node* sender);

    View menu_;
    TouchBlock block_;
};

}  // namespace pennant
