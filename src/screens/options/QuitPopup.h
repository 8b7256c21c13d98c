#pragma once

#include "shell/Popup.h"

namespace pennant {

/// Asks whether to end the game.
class QuitPopup : public Popup {
public:
    /// Opens the question, or closes it when it is open.
    static void toggle();
    QuitPopup();
    void onBackKey() override {}
};

}  // namespace pennant
