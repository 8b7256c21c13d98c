/*
 * Shows the two attendance popups, the one for a new club's first days and the monthly calendar.
 * Both build a slot per day in setUp and block touches until today's tick has been played. OK, or
 * the back key, then hands today's reward to the reward component, whose callback closes the popup
 * and updates the top bar. The new club's popup chooses between a summary and the plain reward
 * chain, while the calendar puts its own summary before the chain.
 */
#include "screens/rewards/AttendancePopups.h"

#include <algorithm>

#include "layouts/rewards/attendance.h"
#include "screens/rewards/ClearDailyMissionPopup.h"
#include "services/LanguageController.h"
#include "services/QorUtils.h"
#include "services/Texts.h"
#include "shell/TopScene.h"
#include "stage/FontNames.h"
#include "stage/Opacity.h"
#include "widget/RichLabel.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

constexpr int kAttendanceHelp = 16;
constexpr int kCalendarCells = 31;
constexpr int kLastSpecialDay = 27;
constexpr TextId kNthDay{803};

namespace Slot = layouts::attendance_slot;
namespace RookieSlot = layouts::RookieDay;
enum DayCase { kSpecialDay = 1, kPlainDay };

/// "12th" in English, the language's own count of days elsewhere.
std::string dayCaption(int day) {
    return LanguageController::getCurrentLanguage() == "EN" ? QorUtils::MakeNumUnit(day) : text(kNthDay, day);
}

/// Anything else is left to the popups of the reward chain.
bool deservesSummary(const Reward& reward) {
    return reward.ap != 0 || reward.cash != 0 || reward.skillBundle;
}

void fillRookieSlot(View slot, const AttendanceNewUserReward& entry, int today) {
    slot.label(RookieSlot::kDay).setText(dayCaption(entry.day));
    replaceImage(slot.child(RookieSlot::kImage), entry.itemPath);
    // The caption is made twice, in black for the shadow and in white for the text over it.
    for (const auto& [tag, ink] :
         {std::pair(RookieSlot::kCaptionShadow, kBlack), std::pair(RookieSlot::kCaption, kWhite)}) {
        slot.child(tag).add(RichLabel::create(entry.descr, kBoldFont, 18, Rgba::of(ink, kOpaque), 18, 0, 0,
                                              Alignment::Center, RichLabel::kNoWrap));
    }
    // Today's mark is left out here, because checkToday shows it together with its animation.
    slot.child(RookieSlot::kReceived).setVisible(entry.day < today);
}

}  // namespace

AttendanceNewUserPopup::AttendanceNewUserPopup(AttendanceNewUser attendance)
    : Popup("server/ccbi/popup/AttendanceRookiePopup.ccbi"), attendance_(std::move(attendance)) {}

void AttendanceNewUserPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiAttendanceGrid", grid_);
    bind.member("pCcbiLastReward", lastDay_);
    bind.button("onClickedOkBtn", &AttendanceNewUserPopup::onClickedOkBtn);
    bind.timeline("ccbiAnimFinishedAppear", &AttendanceNewUserPopup::checkToday);
}

void AttendanceNewUserPopup::setUp() {
    const auto& days = attendance_.days;
    for (int day = 1; day <= std::ssize(days); ++day) {
        // The last day has a place of its own outside the grid: of seven days, 1 to 6 become rows
        // and 7 fills lastDay_. A number missing from the answer leaves its slot unfilled.
        const View slot = day == std::ssize(days)
                              ? lastDay_
                              : addRow(grid_, "server/ccbi/popup/attendance/attendance_rookie_slot01.ccbi");
        if (days.contains(day)) fillRookieSlot(slot, days.at(day), attendance_.day);
    }
    refreshList(grid_);
    opening_.block();
}

void AttendanceNewUserPopup::checkToday() {
    const int today = attendance_.day;
    // Without a day to tick no animation will run, so the block has to be lifted here.
    if (today < 1) return opening_.lift();
    // Days count from 1 and rows from 0. With six rows, day 3 is row 2, and day 7 is past the grid
    // and so the last day's slot.
    const View slot = today <= grid_.childCount() ? grid_.at(today - 1) : lastDay_;
    slot.child(RookieSlot::kReceived).show();
    slot.play("check", {this, [this] { opening_.lift(); }});
}

void AttendanceNewUserPopup::onClickedOkBtn() {
    // A missing reward becomes an empty one, which has nothing to sum up and takes the second
    // branch.
    const Reward reward = attendance_.reward.value_or(Reward());
    const Callback<> onEnd{this, &AttendanceNewUserPopup::endRewardCallback};
    if (deservesSummary(reward)) {
        rewards_.showReward(reward, onEnd);
    } else {
        rewards_.createReward(reward, onEnd);
    }
}

void AttendanceNewUserPopup::endRewardCallback() {
    // The team is optional in the answer, and the top bar is updated only when it came.
    if (attendance_.team) topBar().UpdateAllData(attendance_.team, false);
    closePopup();
}

AttendancePopup::AttendancePopup(JSONNode answer)
    : Popup("server/ccbi/popup/AttendancePopup.ccbi"), answer_(std::move(answer)), attendance_(answer_["result"]) {}

void AttendancePopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiAttendanceGrid", grid_);
    bind.button("onClickedOkBtn", &AttendancePopup::onClickedOkBtn);
    bindHelp(kAttendanceHelp);
    // This lifts the block set in setUp, so the timeline that today's slot plays decides when OK
    // can be used.
    bind.timeline("ccbEndRewardCallback", [this] { opening_.lift(); });
}

void AttendancePopup::setUp() {
    // Whatever maxDay says, at most 31 slots are made.
    for (int day = 1; day <= std::min(attendance_.maxDay, kCalendarCells); ++day) {
        const View slot = addRow(grid_, "server/ccbi/popup/attendance/attendance_slot.ccbi");
        // Every third day up to 27 gets the special caption: 3, 6 and so on to 27, but not 30.
        const bool isSpecial = day % 3 == 0 && day <= kLastSpecialDay;
        slot.child(Slot::kDay).select(isSpecial ? kSpecialDay : kPlainDay).label(0).setText(dayCaption(day));
        replaceImage(slot.child(Slot::kImage), attendance_.imageOf(day));
        // Unlike in the other popup, today is marked here at once, and the animation plays on top
        // of that.
        slot.child(Slot::kReceived).setVisible(day <= attendance_.day);
        if (day == attendance_.day) slot.play("check");
    }
    refreshList(grid_);
    opening_.block();
}

void AttendancePopup::onClickedOkBtn() {
    // With no summary to show, the chain starts directly. Otherwise it starts when the summary
    // closes, so the two do not overlap.
    if (!attendance_.reward || !deservesSummary(*attendance_.reward)) return closeRewardPopup();
    openPopup<ClearDailyMissionPopup>(ClearMission{ClearType::Attendance, attendance_.imageOf(attendance_.day)})
        ->setCloseCallback({this, &AttendancePopup::closeRewardPopup});
}

void AttendancePopup::closeRewardPopup() {
    // The chain is run even without a reward, with an empty one, because endRewardCallback, which
    // closes this popup, is reached only through it.
    rewards_.createReward(attendance_.reward.value_or(Reward()), {this, &AttendancePopup::endRewardCallback});
}

void AttendancePopup::endRewardCallback() {
    closePopup();
    // The lobby has left its own check to this popup, so it is due even when no experience was gained.
    if (!topBar().callCheckLevelUp(answer_)) topBar().checkLevelUp();
}

}  // namespace pennant
