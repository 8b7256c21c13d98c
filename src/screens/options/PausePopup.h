#pragma once

#include "shell/Popup.h"

namespace pennant {

/// Lies over a paused match. Any touch closes it; the playback resumes in its close callback.
class PausePopup : public Popup {
public:
    PausePopup() : Popup("server/ccbi/popup/PausePopup.ccbi") {}

    bool onTouchBegan(const Touch&) override {
        closePopup();
        return true;
    }
};

}  // namespace pennant
