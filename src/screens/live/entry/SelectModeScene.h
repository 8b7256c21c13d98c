#pragma once

#include <vector>

#include "shell/LiveCommonScene.h"
#include "shell/NotTouchLayer.h"

namespace pennant {

/// Where the player picks Live mode or general-manager mode, and finds the inbox, events and options.
class SelectModeScene : public LiveCommonScene {
public:
    using LiveCommonScene::LiveCommonScene;

    /// Shows the Live context's inbox count.
    void applyInboxBadge();

private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void onOpened() override;

    void startAnimIn();
    void finishedAnimIn();
    void setBtnForTutorial();
    void onClickedEvent();

    View modes_;
    /// On the inbox button, for its plain and its pressed look.
    std::vector<View> inboxBadges_;
    View optionSwitch_;
    View eventButton_;
    View optionButton_;
    View achievementsButton_;
    TouchBlock block_;
};

}  // namespace pennant
