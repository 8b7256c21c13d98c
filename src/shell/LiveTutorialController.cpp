/*
 * Remembers on the device how far a user has come in Live mode and picks the next place from that.
 * The two step flags have separate keys for guests and platform accounts, while the tip flags are
 * shared by both. `LiveSceneManager` corrects the roster flag from the server's main answers, so
 * the stored value can change with each visit.
 */
#include "shell/LiveTutorialController.h"

#include <algorithm>

#include "model/MyTeam.h"
#include "platform/Activity.h"
#include "platform/QorUserDefault.h"
#include "services/GameContext.h"
#include "services/LiveGameContext.h"
#include "shell/LiveSceneManager.h"
#include "shell/Openers.h"
#include "shell/SceneMgr.h"

namespace pennant {
namespace {

struct StepFlag {
    const char* platformKey;
    const char* guestKey;

    // Looked up on every call, so the same constant follows a change of account type.
    const char* key() const { return GameContext::getInstance()->authType == AuthType::Guest ? guestKey : platformKey; }
    bool get() const { return QorUserDefault::getBoolForKey(key()); }
    void set(bool done) const {
        // Skips the write when the stored value already matches.
        if (done != get()) QorUserDefault::setBoolForKey(key(), done);
    }
};

constexpr StepFlag kSelectTeam{"keyFinishedSelectTeam", "keyGuestFinishedSelectTeam"};
constexpr StepFlag kStarterPack{"keyFinishedStarterPack", "keyGuestFinishedStarterPack"};

struct TipFlag {
    LiveTip tip;
    const char* key;
};

constexpr TipFlag kTips[] = {
    {LiveTip::Main, "keyLiveUnitTutorialMain"},
    {LiveTip::Roster, "keyLiveUnitTutorialRoster"},
    {LiveTip::Shop, "keyLiveUnitTutorialShop"},
    {LiveTip::Substitution, "keyLiveUnitTutorialSubstitutionPlayer"},
    {LiveTip::RosterLocked, "keyLiveUnitTutorialInProgress"},
};

}  // namespace

namespace LiveTutorialController {

bool getSelectTeamStatus() {
    return kSelectTeam.get();
}

void setSelectTeamStatus(bool done) {
    kSelectTeam.set(done);
}

bool getLiveRosterStatus() {
    return kStarterPack.get();
}

void setLiveRosterStatus(bool done) {
    kStarterPack.set(done);
}

bool isTutorial() {
    return !getSelectTeamStatus() || !getLiveRosterStatus();
}

void startWithoutClub() {
    setSelectTeamStatus(false);
    setLiveRosterStatus(false);
    // Spent by `checkMoveAfterAuth`, which shows the starter notice once the club is chosen.
    LiveGameContext::GetInstance()->isFirstUser = true;
    LiveUnitTutorialController::initUnitTutorial();
    liveSceneMgr().moveScene(LiveSceneIndex::SelectMode);
}

void checkMoveAfterAuth() {
    // Without a club, mode selection opens with no request. With a club but no roster, a first
    // user gets the notice; the exchange clears the mark, so a second call takes the last branch,
    // whose request also refreshes the roster flag.
    if (!getSelectTeamStatus()) {
        liveSceneMgr().moveScene(LiveSceneIndex::SelectMode);
    } else if (!getLiveRosterStatus() && std::exchange(LiveGameContext::GetInstance()->isFirstUser, false)) {
        openers().liveTutorialNoticePopup();
    } else {
        liveSceneMgr().moveSceneByRequestServer(LiveSceneIndex::SelectMode);
    }
}

void moveSelectTeamOrStarterPack() {
    if (!getSelectTeamStatus()) {
        sceneMgr().showTeamSelection();
    } else if (!getLiveRosterStatus()) {
        openers().liveTutorialNoticePopup();
    }
}

void trackStep(const char* label) {
    const auto& team = GameContext::getInstance()->team;
    // There may be no team yet, which is reported as level 0.
    ToastCloudWrapper::trackEvent("Tutorial", "Live", label, 1, team ? team->lv : 0);
}

}  // namespace LiveTutorialController

namespace LiveUnitTutorialController {

void checkUnitTutorial(LiveTip tip, bool locked) {
    // Swapped before the lookup: tip 2 becomes 101 with its own key, so the ordinary roster tip
    // stays unshown for later.
    if (tip == LiveTip::Roster && locked) tip = LiveTip::RosterLocked;
    const auto* flag = std::ranges::find(kTips, tip, &TipFlag::tip);
    if (flag != std::end(kTips) && QorUserDefault::markOnce(flag->key))
        openers().liveUnitTutorialPopup(static_cast<int>(tip));
}

void initUnitTutorial() {
    for (const TipFlag& flag : kTips) QorUserDefault::setBoolForKey(flag.key, false);
}

}  // namespace LiveUnitTutorialController

}  // namespace pennant
