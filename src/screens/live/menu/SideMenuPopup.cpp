#include "screens/live/menu/SideMenuPopup.h"

#include "shell/LiveSceneManager.h"
#include "widget/QorExtRadioButton.h"
#include "widget/QorPriorityMenu.h"

namespace pennant {

void SideMenuPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiBtnSideMenu", menu_);
    for (const char* name :
         {"onClickedMain", "onClickedRoster", "onClickedBinder", "onClickedSchedule", "onClickedHelp", "onClickedShop",
          "onClickedLeaderBoard", "onClickedStanding", "onClickedCardTrading", "onClickedSelectMode"}) {
        bind.button(name, &SideMenuPopup::onClickedScreen);
    }
    bind.timeline("ccbEndAni", [this] { block_.lift(); });
}

void SideMenuPopup::setUp() {
    if (auto* current = menu_.child(liveSceneMgr().getCurrentSceneIndex()).as<QorExtRadioButton>()) {
        current->setSelected(true);
    }
    // Card trading is never shown as the present screen, though the button leads there like the others.
    if (auto* trading = menu_.child(LiveSceneIndex::CardTrading).as<QorExtRadioButton>()) trading->setSelected(false);
    // The button of the present screen must answer too: it closes the menu.
    if (auto* menu = menu_.as<QorPriorityMenu>()) menu->setRadioNotDoubleTouch(false);
    block_.block();
}

void SideMenuPopup::onClickedScreen(Node* sender) {
    LiveSceneManager& manager = liveSceneMgr();
    const auto target = static_cast<LiveSceneIndex>(sender->tag());
    if (target == manager.getCurrentSceneIndex()) return closePopup();
    switch (target) {
        case LiveSceneIndex::SelectMode: return manager.requestSelectMode(false);
        case LiveSceneIndex::Help:
        case LiveSceneIndex::CardTrading: return manager.moveScene(target);
        default: return manager.moveSceneByRequestServer(target);
    }
}

}  // namespace pennant
