/*
 * Connects the live mode to the rest of the program. Each scene is registered under its
 * LiveSceneIndex, and the openers are filled with functions that open popups, redeem deep links or
 * update a screen already showing. Code that holds the Openers can thus reach these features
 * without knowing their classes. Registration opens nothing by itself; the functions run when they
 * are called.
 */
#include "screens/live/Feature.h"

#include "screens/live/binder/LiveBinderScene.h"
#include "screens/live/coupon/DeepLinkController.h"
#include "screens/live/entry/SelectModeScene.h"
#include "screens/live/entry/TutorialPopups.h"
#include "screens/live/leaderboard/LiveLeaderBoardScene.h"
#include "screens/live/main/LiveMainScene.h"
#include "screens/live/menu/LiveCardTradingScene.h"
#include "screens/live/menu/LiveHelpScene.h"
#include "screens/live/menu/SideMenuPopup.h"
#include "screens/live/points/LiveCalculateLpScene.h"
#include "screens/live/popups/OpenBoostPopup.h"
#include "screens/live/roster/LiveRosterScene.h"
#include "screens/live/schedule/LiveScheduleScene.h"
#include "screens/live/shop/LiveShopScene.h"
#include "screens/live/standings/LiveStandingScene.h"
#include "shell/Openers.h"
#include "shell/SceneTable.h"

namespace pennant {

void registerLiveFeature(SceneTable& scenes, Openers& open) {
    scenes.add<SelectModeScene>(LiveSceneIndex::SelectMode);
    scenes.add<LiveMainScene>(LiveSceneIndex::Main);
    scenes.add<LiveScheduleScene>(LiveSceneIndex::Schedule);
    scenes.add<LiveHelpScene>(LiveSceneIndex::Help);
    scenes.add<LiveShopScene>(LiveSceneIndex::Shop);
    scenes.add<LiveLeaderBoardScene>(LiveSceneIndex::LeaderBoard);
    scenes.add<LiveStandingScene>(LiveSceneIndex::Standing);
    scenes.add<LiveCardTradingScene>(LiveSceneIndex::CardTrading);
    scenes.add<LiveCalculateLpScene>(LiveSceneIndex::Point);
    scenes.add<LiveRosterScene>(LiveSceneIndex::Roster);
    scenes.add<LiveBinderScene>(LiveSceneIndex::Binder);

    open.redeemDeepLink = DeepLinkController::requestDeepLink;
    open.liveSideMenu = [] { openPopup<SideMenuPopup>(); };
    open.liveShopCashTab = [] {
        // Switches the tab of a shop that is already the current screen. On any other screen the
        // pointer is null and nothing happens.
        if (auto* shop = Screen::current<LiveShopScene>()) shop->setShopCategory(ShopCategory::Exchange);
    };
    open.cardPackPopup = OpenBoostPopup::create;
    open.refreshInboxBadge = [] {
        // The badge belongs to the mode selection screen, so a call made from elsewhere does
        // nothing.
        if (auto* screen = Screen::current<SelectModeScene>()) screen->applyInboxBadge();
    };
    open.liveTutorialNoticePopup = [] { openPopup<TutorialNoticePopup>(); };
    // The opener takes a plain int, which is cast without a range check, so the caller must pass
    // the value of a LiveTip.
    open.liveUnitTutorialPopup = [](int tip) { openPopup<UnitTutorialPopup>(static_cast<LiveTip>(tip)); };
}

}  // namespace pennant
