#pragma once

#include "base/Json.h"
#include "player/RewardComponent.h"
#include "screens/rewards/Attendance.h"
#include "shell/NotTouchLayer.h"
#include "shell/Popup.h"

namespace pennant {

/// Ticks off today in a new club's first days. OK shows the reward; the popup closes after it.
class AttendanceNewUserPopup : public Popup {
public:
    explicit AttendanceNewUserPopup(AttendanceNewUser attendance);

    void onBackKey() override { onClickedOkBtn(); }

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;
    void checkToday();
    void onClickedOkBtn();
    void endRewardCallback();

    AttendanceNewUser attendance_;
    RewardComponent rewards_;
    TouchBlock opening_;
    View grid_, lastDay_;
};

/// Ticks off today in the month's calendar. OK shows the reward; the top bar's level-up check follows it.
class AttendancePopup : public Popup {
public:
    explicit AttendancePopup(JSONNode answer);

    void onBackKey() override { onClickedOkBtn(); }

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;
    void onClickedOkBtn();
    void closeRewardPopup();
    void endRewardCallback();

    JSONNode answer_;
    Attendance attendance_;
    RewardComponent rewards_;
    TouchBlock opening_;
    View grid_;
};

}  // namespace pennant
