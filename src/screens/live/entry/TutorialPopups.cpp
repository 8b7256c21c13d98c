/*
 * Builds the tutorial popups of Live mode, each from its own layout with one button that closes
 * the popup and leads on. The start popup records Live as the last mode and hands over to the
 * tutorial controller, the notice opens the roster popup, and the tip asks the scene manager for
 * its deep link.
 */
#include "screens/live/entry/TutorialPopups.h"

#include <fmt/format.h>

#include "screens/live/entry/TutorialRosterPopup.h"
#include "services/GameContext.h"
#include "shell/LiveSceneManager.h"

namespace pennant {
namespace {

// Roster is the fallback: a tip other than Main, Shop or Substitution loads
// live_unitTutorial_roster.ccbi.
std::string tipLayout(LiveTip tip) {
    const char* name = "roster";
    if (tip == LiveTip::Main) name = "main";
    if (tip == LiveTip::Shop) name = "shop";
    if (tip == LiveTip::Substitution) name = "change";
    return fmt::format("server/ccbi/Live/Popup/Tutorial/live_unitTutorial_{}.ccbi", name);
}

}  // namespace

TutorialStartLiveModePopup::TutorialStartLiveModePopup()
    : LivePopup("server/ccbi/Live/Popup/Tutorial/Tutorial_0.ccbi", false) {
    bindings().button("onClickedLiveMode", [this] {
        closePopup();
        liveSceneMgr().saveLastMode(ModeType::Live);
        LiveTutorialController::moveSelectTeamOrStarterPack();
    });
}

TutorialNoticePopup::TutorialNoticePopup() : LivePopup("server/ccbi/Live/Popup/Tutorial/Tutorial_1.ccbi") {
    bindings().button("onClickedOK", [this] {
        closePopup();
        LiveTutorialController::trackStep("readyTutorial");
        openPopup<TutorialRosterPopup>();
    });
}

UnitTutorialPopup::UnitTutorialPopup(LiveTip tip) : LivePopup(tipLayout(tip)), tip_(tip) {
    // Optional because the tips load different layouts through this one class.
    bindings().optionalMember("pCcbiRosterSwitch", rosterSwitch_);
    bindings().button("onClickedMainUnitTutorial", [this] {
        closePopup();
        liveSceneMgr().requestDeepLink();
    });
}

void UnitTutorialPopup::setUp() {
    rosterSwitch_.select(tip_);
}

}  // namespace pennant
