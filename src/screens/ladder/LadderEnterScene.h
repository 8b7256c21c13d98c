#pragma once

#include <string>

#include "shell/CommonScene.h"
#include "shell/NotTouchLayer.h"

namespace pennant {

/// Presents the ladder's season and lets the club join it.
class LadderEnterScene : public CommonScene {
private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void onOpened() override;

    void tutorialPopOpen();
    void onClickedStartBtn();
    void processJoin(const JSONNode& answer);

    View year_, seasonNo_, daysLeft_, term_, classSwitch_, startButton_;
    /// Empty while there is none to join.
    std::string groupCode_;
    TouchBlock block_;
};

}  // namespace pennant
