#pragma once

#include "model/LiveSceneIndex.h"
#include "shell/LiveBottomBar.h"
#include "shell/NotTouchLayer.h"
#include "shell/Screen.h"

namespace pennant {

/// Base of the Live screens and of mode selection. It loads the layout of its index, sets the backdrop drifting,
/// shows the answer's roster lock in the bottom bar before `setUp`, and offers the screen's one-time tip.
class LiveCommonScene : public Screen {
public:
    /// The scene table makes each Live screen with its index, so that each is named once, where it is added.
    explicit LiveCommonScene(LiveSceneIndex index);

    BottomBar& bottomBar() { return *bottomBar_; }

protected:
    /// Plays the timeline "in", if the layout has one, and blocks touches until it ends.
    void onOpened() override;
    /// Shows the roster lock of a later answer, and counts down to it anew.
    void updateRosterStatus(const JSONNode& answer);
    /// Reports an analytics event, once in the life of the installation.
    static void checkEvent(const std::string& name);

private:
    void loadLayout() override;
    void fill(const JSONNode& answer) override;

    LiveSceneIndex index_;
    Ref<BottomBar> bottomBar_;
    TouchBlock openingBlock_;
};

}  // namespace pennant
