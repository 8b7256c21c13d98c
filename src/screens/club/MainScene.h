#pragma once

#include "screens/club/MainController.h"
#include "shell/CommonScene.h"
#include "shell/NotTouchLayer.h"

namespace pennant {

/// The home screen of general-manager mode.
class MainScene : public CommonScene {
private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;

    void applyLadderLock();
    void unlockLadder();
    void onClickedMainBtn(Node* sender);
    void onClickedAnotherBtn(Node* sender);

    // What greets the player, in this order: a tutorial, the newcomer's reward, the daily one, a level-up.
    void scheduleGreetings();
    void checkAttendanceNewUser();
    void checkAttendance();

    MainController controller_;
    TouchBlock greetingBlock_;
    View league_, ladder_, scout_, shop_;
    View tierSwitch_, tier_;
    View notice_, noticeType_;
};

}  // namespace pennant
