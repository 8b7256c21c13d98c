#pragma once

#include "shell/NotTouchLayer.h"
#include "shell/Popup.h"

namespace pennant {

class KeshController;

/// The settings of both modes: sound, notifications, language, the account and the publisher's pages.
class OptionPopup : public Popup {
public:
    OptionPopup() : Popup("server/ccbi/popup/OptionPopup.ccbi") {}

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;
    void onOpened() override;

    void initOptionButtonStatus();
    void applyFacebookSwitch();
    /// The button of a switch row; empty when the row has been removed.
    View toggle(int row) const;

    void onClickedSubBtn(View sender);
    void onClickedChangeName();
    /// Shows the Facebook switch afresh when the page has closed.
    void openPlatformPage(void (KeshController::*show)(Callback<>));
    /// A guest is led to link an account instead.
    void openMemberPage(void (KeshController::*show)(Callback<>));

    View closeMenu_;
    View scroll_;
    View language_;
    View soundGrid_;
    View pushGrid_;
    View loginSwitch_;
    View facebookSwitch_;
    View facebook_;
    View userId_;
    View version_;
    View renameButton_;
    View communityButton_;
    View linkButton_;
    TouchBlock block_;
};

}  // namespace pennant
