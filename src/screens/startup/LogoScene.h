#pragma once

#include "shell/Screen.h"

namespace pennant {

/// The first screen: the logo, then the host's terms, then on to the title.
class LogoScene : public Screen {
private:
    void declareBindings(Bindings& bind) override;
    void loadLayout() override;
    void setUp(const JSONNode& answer) override;

    void finishiedLogoCallback();
    void onActiveUserAgreed();

    View logo_;
};

}  // namespace pennant
