#pragma once

#include "screens/startup/SignInModels.h"
#include "shell/Popup.h"

namespace pennant {

/// Lets a guest whose platform account has a club already keep one of the two. A choice leaves it open.
class VoskAccountTransitionPopup : public Popup {
public:
    VoskAccountTransitionPopup(Account account, Callback<> onFirstClub, Callback<> onSecondClub, bool dim = true);

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;

    Account account_;
    Callback<> onFirstClub_;
    Callback<> onSecondClub_;
    View firstButton_;
    View secondButton_;
};

}  // namespace pennant
