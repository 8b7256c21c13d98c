#pragma once

#include "shell/CommonScene.h"

namespace pennant {

/// A screen that can put a save before every way out: back, the bottom bar and the top bar.
class SavingScene : public CommonScene {
public:
    void onClickedBack() override;
    void onClickedBottomBtn(int tag) override;
    void onExit() override;

protected:
    /// The next attempt to leave calls `save` instead, and waits for `leaveAfterSave`.
    void saveBeforeLeaving(Callback<> save);
    /// The save has succeeded: makes the move that waited for it, if one did.
    void leaveAfterSave();
    /// Drops the move that still waits for a save that failed.
    void stay();

private:
    bool savesFirst(Callback<> move);
};

}  // namespace pennant
