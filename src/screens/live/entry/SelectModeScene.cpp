/*
 * Lets the player choose between the two game modes and reach the inbox, events, options and
 * achievements. Opening runs as a chain: touches are blocked, a notice may be shown, the entry
 * animation plays, and `finishedAnimIn` lifts the block. Only then does either the tutorial popup
 * open or a waiting deep link get redeemed.
 */
#include "screens/live/entry/SelectModeScene.h"

#include "api/GameApi.h"
#include "platform/Activity.h"
#include "platform/PlayGames.h"
#include "screens/live/entry/TutorialPopups.h"
#include "services/GameContext.h"
#include "services/LiveGameContext.h"
#include "shell/LiveSceneManager.h"
#include "shell/LiveTutorialController.h"
#include "shell/Openers.h"
#include "shell/Presenters.h"
#include "shell/SceneMgr.h"

namespace pennant {
namespace {

enum OptionLook { kPlain = 1, kDuringTutorial = 2 };

// The mode is saved before the scene changes; the other mode button does the same.
void onClickedLiveMode() {
    liveSceneMgr().saveLastMode(ModeType::Live);
    liveSceneMgr().moveMainScene();
}

void onClickedGMMode() {
    liveSceneMgr().saveLastMode(ModeType::Manager);
    sceneMgr().moveMainScene();
}

}  // namespace

void SelectModeScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiModesNode", modes_);
    // Both looks of the inbox button bind to the same member, so `applyInboxBadge` updates the
    // normal and the selected badge together.
    bind.member("pCcbiInBoxBadgeNormalNode", inboxBadges_);
    bind.member("pCcbiInBoxBadgeSelectedNode", inboxBadges_);
    bind.member("pCcbiOptionSwitch", optionSwitch_);
    bind.member("pCcbiBtnEvent", eventButton_);
    bind.member("pCcbiBtnOption", optionButton_);
    bind.member("pCcbiBtnPGS", achievementsButton_);
    bind.button("onClickedLiveMode", onClickedLiveMode);
    bind.button("onClickedGMMode", onClickedGMMode);
    bind.button("onClickedInBox", [this] {
        GameApi::getGifts({this, [](const JSONNode& gifts) { openers().inboxPopup(gifts); }});
    });
    bind.button("onClickedEvent", &SelectModeScene::onClickedEvent);
    bind.button("onClickedOption", [] { openers().optionPopup(); });
    bind.button("onClickedPGS", gs::showAchievements);
}

void SelectModeScene::setUp(const JSONNode&) {
    optionSwitch_.select(LiveTutorialController::isTutorial() ? kDuringTutorial : kPlain);
}

void SelectModeScene::onOpened() {
    block_.block();
    // `std::exchange` reads the flag and clears it in one step, so the notice appears once for
    // each time the flag is set. Without a notice the animation starts right away.
    if (!std::exchange(GameContext::getInstance()->talvaneOpen, false)) return startAnimIn();
    // The animation is the notice's callback, and the block from above holds until it has
    // finished.
    atNextFrame([this] { vnt::showTalvaneForNotice({this, &SelectModeScene::startAnimIn}, false); });
}

void SelectModeScene::startAnimIn() {
    modes_.show();
    achievementsButton_.show();
    root().play("in", {this, &SelectModeScene::finishedAnimIn});
}

void SelectModeScene::finishedAnimIn() {
    block_.lift();
    applyInboxBadge();
    if (LiveTutorialController::isTutorial()) {
        openPopup<TutorialStartLiveModePopup>();
        // This follows the opening of the popup because it works out the touch priority from the
        // popup counter as it stands at that moment.
        setBtnForTutorial();
    } else {
        liveSceneMgr().requestDeepLink();
    }
}

void SelectModeScene::setBtnForTutorial() {
    for (const View& button : {eventButton_, optionButton_, achievementsButton_}) {
        // A button that is not a `Layer` is passed over.
        if (auto* menu = button.as<Layer>()) menu->setTouchPriority(Popup::priorityCounter() - 1);
    }
}

void SelectModeScene::applyInboxBadge() {
    for (const View& badge : inboxBadges_) showBadge(badge, LiveGameContext::GetInstance()->inBoxBadgeCnt);
}

void SelectModeScene::onClickedEvent() {
    // The block is lifted only by the callback, so a second click cannot open the events twice.
    block_.block();
    vnt::showTalvaneForEvent({this, [this] { block_.lift(); }}, false);
}

}  // namespace pennant
