#pragma once

#include "screens/club/schedule/ScheduleCascade.h"
#include "shell/CommonScene.h"
#include "shell/NotTouchLayer.h"

namespace pennant {

/// The club's season, a cell for each day.
class ScheduleScene : public CommonScene {
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;

    void applySchedule(const JSONNode& answer, int nextDay);
    void nextSlotOnAni();

    View grid_, emptyNotice_, grade_, round_;
    ScheduleCascade cascade_;
    TouchBlock cascadeBlock_;
};

}  // namespace pennant
