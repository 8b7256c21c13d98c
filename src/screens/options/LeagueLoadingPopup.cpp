/*
 * Shows a given tip over the league screen and plays the layout's default timeline once the popup
 * has opened.
 */
#include "screens/options/LeagueLoadingPopup.h"

#include "layouts/options/small_popups.h"
#include "stage/DefaultTimeline.h"

namespace pennant {

namespace Rest = layouts::LeagueRestLoadingPopup;

LeagueLoadingPopup::LeagueLoadingPopup(std::string tip)
    : Popup("server/ccbi/popup/LeagueRestLoadingPopup.ccbi"), tip_(std::move(tip)) {}

void LeagueLoadingPopup::setUp() {
    root().label(Rest::kPanel, Rest::kMessage).setText(tip_);
    // The text goes into the message label, so the tip label is emptied to keep the layout's own
    // text from showing.
    root().label(Rest::kPanel, Rest::kTip).setText("");
}

void LeagueLoadingPopup::onOpened() {
    root().play(kDefaultTimeline);
}

}  // namespace pennant
