#pragma once

#include "model/LiveSceneIndex.h"
#include "shell/LiveBottomBar.h"
#include "shell/Screen.h"

namespace pennant {

/// Base of the Live screens and of mode selection. It loads the layout of its index, sets the backdrop drifting,
/// shows the answer's roster lock in the bottom bar before `setUp`, and offers the screen's one-time tip.
class LiveCommonScene : public Screen {
public:
    BottomBar& bottomBar() { return *bottomBar_; }

protected:
    explicit LiveCommonScene(LiveSceneIndex index);

private:
    void loadLayout() override;
    void fill(const JSONNode& answer) override;

    LiveSceneIndex index_;
    Ref<BottomBar> bottomBar_;
};

}  // namespace pennant
