/*
 * Fills the table of openers with functions that turn a server answer or ready data into an open
 * rewards popup, so callers need the table and not the popups' headers.
 */
#include "screens/rewards/Feature.h"

#include "screens/rewards/AchievementPopup.h"
#include "screens/rewards/AttendancePopups.h"
#include "screens/rewards/DailyMissionPopup.h"
#include "screens/rewards/InBoxPopup.h"
#include "screens/rewards/LevelUpPopup.h"
#include "screens/rewards/RefillPopup.h"
#include "shell/Openers.h"

namespace pennant {

// The scene table goes unused, because the feature registers popups alone.
void registerRewardsFeature(SceneTable& /*scenes*/, Openers& open) {
    open.levelUpPopup = [](const LvUpReward& reward) { openPopup<LevelUpPopup>(reward); };
    open.refillPopup = [](const JSONNode& offer, RefillType type) { openPopup<RefillPopup>(Refill(offer), type); };
    open.inboxPopup = [](const JSONNode& answer) { openPopup<InBoxPopup>(answer); };
    open.achievementPopup = [](const JSONNode& answer) { openPopup<AchievementPopup>(answer); };
    open.dailyMissionPopup = [](const JSONNode& answer) { openPopup<DailyMissionPopup>(DailyMission(answer)); };
    open.attendancePopup = [](const JSONNode& answer) { openPopup<AttendancePopup>(answer); };
    // The caller's callback becomes the popup's close callback, so it runs when the popup closes
    // and not when it opens.
    open.newUserAttendancePopup = [](const JSONNode& answer, Callback<> onRewardShown) {
        openPopup<AttendanceNewUserPopup>(AttendanceNewUser(answer))->setCloseCallback(std::move(onRewardShown));
    };
}

}  // namespace pennant
