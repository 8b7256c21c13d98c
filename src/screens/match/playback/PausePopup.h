#pragma once

#include "shell/Popup.h"

namespace pennant {

/// Holds the match playback still until it is touched or the back key comes again.
class PausePopup : public Popup {
public:
    PausePopup() : Popup("server/ccbi/popup/PausePopup.ccbi") {}

    /// The back key on the playback: opens the popup, or closes it when it is open.
    static void toggle();

    bool onTouchBegan(const Touch& touch) override;

private:
    void setUp() override;
    void onClosed() override;
};

}  // namespace pennant
