/*
 * Shows a reward in one of two layouts, picked by its type in the constructor: a picture for
 * attendance, or amounts of currency and experience for the rest. setUp fills only the views that
 * the chosen layout is used for.
 */
#include "screens/rewards/ClearDailyMissionPopup.h"

#include "layouts/rewards/components.h"
#include "services/QorUtils.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

namespace Reward = layouts::MissionReward;
namespace Amount = layouts::RewardAmount;

void setRewardValue(View node, int amount) {
    // An amount of 0 hides the whole node, so a reward without experience shows no "+ 0".
    node.setVisible(amount > 0).label(Amount::kFigure).setText("+ " + QorUtils::MakeComma(amount));
}

}  // namespace

void showMissionReward(View node, const ClearMission& reward) {
    // The text names the currency, and the switch shows the child that goes with it.
    setRewardValue(node.child(Reward::kCurrency).select(reward.text), reward.amount);
    setRewardValue(node.child(Reward::kExp), reward.exp);
}

ClearDailyMissionPopup::ClearDailyMissionPopup(ClearMission reward)
    : Popup(reward.type == ClearType::Attendance ? "server/ccbi/popup/attendance/attendance_reward_pop.ccbi"
                                                 : "server/ccbi/popup/daily/Daily_clear.ccbi"),
      reward_(std::move(reward)) {}

void ClearDailyMissionPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiPanel", panel_);
    // These are optional because the two layouts do not share them.
    bind.optionalMember("pCcbiRewardTypeSwitch", typeSwitch_);
    bind.optionalMember("pCcbiRewardNode", rewardNode_);
    bind.optionalMember("pCcbiRewardSprite", picture_);
    bind.timeline("ccbEndOpenAniCallback", [this] {
        root().play("replay");
        opening_.lift();
    });
}

void ClearDailyMissionPopup::setUp() {
    if (reward_.type == ClearType::Attendance) {
        // For attendance the text is the path of the picture, not a currency.
        replaceImage(picture_, reward_.text);
        opening_.block();
    } else {
        typeSwitch_.select(reward_.type);
        showMissionReward(rewardNode_, reward_);
    }
}

bool ClearDailyMissionPopup::onTouchBegan(const Touch& touch) {
    // Without a panel, a touch anywhere closes the popup.
    if (!panel_ || !panel_.node()->containsWorldPoint(touch.location)) closePopup();
    return true;
}

}  // namespace pennant
