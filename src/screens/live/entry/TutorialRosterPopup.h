#pragma once

#include <vector>

#include "screens/live/model/StarterPack.h"
#include "shell/LivePopup.h"
#include "shell/NotTouchLayer.h"

namespace pennant {

/// The first roster: empty before the starter draft, which opens above it, and with its cards afterwards.
class TutorialRosterPopup : public LivePopup {
public:
    TutorialRosterPopup() : LivePopup("server/ccbi/Live/Popup/Tutorial/Tutorial_2.ccbi") {}
    void onBackKey() override {}

private:
    void declareBindings(Bindings& bind) override;
    void onOpened() override { animInPopup(); }

    void animInPopup();
    void onClickedOK();
    void processStarterPack(const JSONNode& answer);
    void finishedStarterPack(const LiveLineUp& lineUp);

    StarterPack starterPack_;
    bool saved_ = false;
    View rosterSwitch_;
    /// The cards that show the saved roster.
    std::vector<View> cards_;
    TouchBlock block_;
};

}  // namespace pennant
