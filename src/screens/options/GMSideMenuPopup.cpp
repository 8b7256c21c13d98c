/*
 * Shows the side menu with its badge counts and sends each button on to a popup or scene. Missions
 * and achievements are requested first, and the menu stays open until the answer arrives, while
 * help and friends close it at once. Touches are blocked from setUp until the opening timeline
 * reports its end.
 */
#include "screens/options/GMSideMenuPopup.h"

#include "api/GameApi.h"
#include "screens/options/HelpPopup.h"
#include "shell/FriendsEntry.h"
#include "shell/Openers.h"
#include "shell/Presenters.h"
#include "shell/SceneMgr.h"

namespace pennant {
namespace {

constexpr int kFirstHelpTopic = 0;

/// Takes an answer by closing the menu and opening the popup that shows it.
ApiCallback giveWayTo(Popup* menu, const Opener<void(const JSONNode&)>& opener) {
    // The opener is held by reference, not copied, so it must still exist when the answer comes.
    // The menu closes before the new popup opens.
    return {menu, [menu, &opener](const JSONNode& answer) {
                menu->closePopup();
                opener(answer);
            }};
}

}  // namespace

GMSideMenuPopup::GMSideMenuPopup(Main summary)
    : Popup("server/ccbi/popup/gm_SideMenuPopup.ccbi"), summary_(std::move(summary)) {}

void GMSideMenuPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiMissionBadgeNode1", achievementBadge_[0]);
    bind.member("pCcbiDailyMissionBadgeNode1", missionBadge_[0]);
    bind.member("pCcbiFriendBadgeNode1", friendBadge_[0]);
    // A layout whose badge lies over both looks of its button has no second one.
    bind.optionalMember("pCcbiMissionBadgeNode2", achievementBadge_[1]);
    bind.optionalMember("pCcbiDailyMissionBadgeNode2", missionBadge_[1]);
    bind.optionalMember("pCcbiFriendBadgeNode2", friendBadge_[1]);
    // Lifts the block set in setUp. Without this callback from the layout the menu would stay
    // blocked.
    bind.timeline("ccbEndAniCallBack", [this] { block_.lift(); });

    bind.button("onClickedMission", [this] { GameApi::getAchievements(giveWayTo(this, openers().achievementPopup)); });
    bind.button("onClickedDailyMission",
                [this] { GameApi::getDailyMission(giveWayTo(this, openers().dailyMissionPopup)); });
    bind.button("onClickedFriend", &GMSideMenuPopup::onClickedFriend);
    bind.button("onClickedHelp", [this] {
        closePopup();
        openPopup<HelpPopup>(kFirstHelpTopic);
    });
    bind.button("onClickedSelectMode", [] { sceneMgr().leaveManagerMode(); });
}

void GMSideMenuPopup::setUp() {
    const auto show = [](const std::array<View, 2>& badges, int count) {
        // Both slots are passed on, even when the optional second badge was not bound.
        for (const View& badge : badges) showBadge(badge, count);
    };
    show(achievementBadge_, summary_.achvBadgeNum);
    show(missionBadge_, summary_.missionBadgeNum);
    show(friendBadge_, summary_.friendBadgeNum);
    block_.block();
}

void GMSideMenuPopup::onClickedFriend() {
    closePopup();
    const SceneIndex scene = sceneMgr().currentScene();
    // On one of the friend scenes closing the menu is enough. The test relies on those scenes
    // standing together in SceneIndex, from FriendList to FriendRequested.
    if (scene < SceneIndex::FriendList || scene > SceneIndex::FriendRequested) openFriends();
}

}  // namespace pennant
