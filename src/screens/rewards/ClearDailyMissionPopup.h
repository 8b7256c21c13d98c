#pragma once

#include "screens/rewards/DailyMission.h"
#include "shell/NotTouchLayer.h"
#include "shell/Popup.h"

namespace pennant {

/// Fills the layout component `<MissionReward>`: an amount of a currency, and experience.
void showMissionReward(View node, const ClearMission& reward);

/// Celebrates the reward of a mission, an achievement or a day's attendance. A touch beside it closes it too.
class ClearDailyMissionPopup : public Popup {
public:
    explicit ClearDailyMissionPopup(ClearMission reward);

    bool onTouchBegan(const Touch& touch) override;

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;

    ClearMission reward_;
    TouchBlock opening_;
    View panel_, typeSwitch_, rewardNode_, picture_;
};

}  // namespace pennant
