#include "screens/options/LeagueLoadingPopup.h"

#include "stage/DefaultTimeline.h"

namespace pennant {

LeagueLoadingPopup::LeagueLoadingPopup(std::string tip)
    : Popup("server/ccbi/popup/LeagueRestLoadingPopup.ccbi"), tip_(std::move(tip)) {}

void LeagueLoadingPopup::setUp() {
    enum Tag { kPanel = 0, kMessage = 0, kTip = 1 };
    root().label(kPanel, kMessage).setText(tip_);
    root().label(kPanel, kTip).setText("");
}

void LeagueLoadingPopup::onOpened() {
    root().play(kDefaultTimeline);
}

}  // namespace pennant
