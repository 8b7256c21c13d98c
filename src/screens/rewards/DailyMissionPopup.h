/*
 * Keeps one DailyMission as the state behind the whole screen: click handlers send claims,
 * showClear holds back their answers, and processReward replaces the model and redraws.
 */
#pragma once

#include "base/Json.h"
#include "screens/rewards/DailyMission.h"
#include "shell/NotTouchLayer.h"
#include "shell/Popup.h"

namespace pennant {

/// Lists today's missions, and claims their rewards and the bonus.
class DailyMissionPopup : public Popup {
public:
    explicit DailyMissionPopup(DailyMission missions);

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;
    void onClosed() override;
    void fillSlot(View slot, const Mission& mission);
    void applyRewardStatus();
    void showSlots();
    void pointAtIfClaimable(View slot);
    void onClickedMission(Node* sender);
    void onClickedReward();
    void showClear(const ClearMission& reward, const JSONNode& answer, int group);
    void processReward(const JSONNode& answer, int group);

    // Replaced whole by processReward, so a Mission pointer from find() must not be kept across a
    // claim.
    DailyMission model_;
    // Blocks touches from setUp until the last row has come in.
    TouchBlock opening_;
    View grid_, empty_, bonusSwitch_, bonusBar_, bonusCount_, bonusButton_, bonusReadyLabel_, bonusReadyMark_;
};

}  // namespace pennant
