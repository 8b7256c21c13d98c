#pragma once

#include "shell/LivePopup.h"
#include "shell/LiveTutorialController.h"

namespace pennant {

/// Lies over mode selection until the first run is over, and lets the player into Live mode only.
class TutorialStartLiveModePopup : public LivePopup {
public:
    TutorialStartLiveModePopup();
    void onBackKey() override {}
};

/// Introduces the starter roster.
class TutorialNoticePopup : public LivePopup {
public:
    TutorialNoticePopup();
    void onBackKey() override {}
};

/// The tip that a Live screen shows once.
class UnitTutorialPopup : public LivePopup {
public:
    explicit UnitTutorialPopup(LiveTip tip);

private:
    void setUp() override;

    LiveTip tip_;
    View rosterSwitch_;
};

}  // namespace pennant
