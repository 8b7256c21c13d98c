/*
 * Fills the shared table of openers with the popups of the options screens, so that other screens
 * can open them without including their headers. Only popups are entered here; the scene table is
 * left alone.
 */
#include "screens/options/Feature.h"

#include "screens/options/GMSideMenuPopup.h"
#include "screens/options/HelpPopup.h"
#include "screens/options/InputPopups.h"
#include "screens/options/LeagueLoadingPopup.h"
#include "screens/options/OptionPopup.h"
#include "screens/options/QuitPopup.h"
#include "shell/Openers.h"

namespace pennant {

void registerOptionsFeature(SceneTable& /*scenes*/, Openers& open) {
    open.optionPopup = [] { openPopup<OptionPopup>(); };
    // The template arguments are spelled out because a bare function template has no single type
    // to assign.
    open.greetingPopup = openPopup<ChangeTeamGreetingPopup, const std::string&, Callback<void(const std::string&)>>;
    open.leagueLoadingPopup = [](const std::string& tip) { openPopup<LeagueLoadingPopup>(tip); };
    open.helpPopup = [](int topic) { openPopup<HelpPopup>(topic); };
    open.sideMenu = [](const Main& summary) { openPopup<GMSideMenuPopup>(summary); };
    open.quitPopup = QuitPopup::toggle;
}

}  // namespace pennant
