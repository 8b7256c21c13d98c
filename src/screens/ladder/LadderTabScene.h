#pragma once

#include "shell/CommonScene.h"

namespace pennant {

/// A screen behind one of the ladder's tabs.
class LadderTabScene : public CommonScene {
protected:
    /// Shows the tabs of the flow that was handed over, or else of the season's state.
    void showLadderTabs();
};

}  // namespace pennant
