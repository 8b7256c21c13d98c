/*
 * Shows a DailyMission model as rows of missions and a bonus bar, and swaps the whole model for
 * the server's answer after a claim. setUp builds the rows hidden and blocks touches; the end of
 * the opening timeline runs showSlots, which brings the rows in and then lifts the block. A click
 * on a claim button sends a request, its answer waits behind a clear popup, and processReward
 * takes the new state in when that popup closes. Rows are matched to missions by group, which a
 * row carries as its tag.
 */
#include "screens/rewards/DailyMissionPopup.h"

#include <fmt/format.h>

#include "api/GameApi.h"
#include "layouts/rewards/missions.h"
#include "screens/rewards/Cascade.h"
#include "screens/rewards/ClearDailyMissionPopup.h"
#include "services/QorUtils.h"
#include "services/Sounds.h"
#include "services/Texts.h"
#include "shell/TopScene.h"
#include "stage/DefaultTimeline.h"

namespace pennant {
namespace {

constexpr int kMissionHelp = 15;
constexpr TextId kReadyToClaim{804};
constexpr SoundId kStamp{158};
constexpr float kSlotStep = 0.15f;
/// Stands for the bonus, which has no slot.
constexpr int kNoGroup = 0;

namespace Slot = layouts::daily_reward_slot;

}  // namespace

DailyMissionPopup::DailyMissionPopup(DailyMission missions)
    : Popup("server/ccbi/popup/daily/Daily_Popup.ccbi"), model_(std::move(missions)) {}

void DailyMissionPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiMissionGrid", grid_);
    bind.member("pCcbiEmptyNode", empty_);
    bind.member("pCcbiRewardSwitch", bonusSwitch_);
    bind.member("pCcbiRewardStatusProgress", bonusBar_);
    bind.member("pCcbiRewardStatusLabel", bonusCount_);
    bind.member("pCcbiRewardBtn", bonusButton_);
    bind.member("pCcbiAcceptLabel1", bonusReadyLabel_);
    bind.member("pCcbiAcceptLabel2", bonusReadyMark_);
    bind.button("onClickedMission", &DailyMissionPopup::onClickedMission);
    bind.button("onClickedReward", &DailyMissionPopup::onClickedReward);
    bindHelp(kMissionHelp);
    bind.timeline("ccbEndAniCallback", &DailyMissionPopup::showSlots);
}

void DailyMissionPopup::setUp() {
    for (const Mission& mission : model_.listed()) {
        // The tag is how pointAtIfClaimable and processReward get from a row to its mission and
        // back.
        fillSlot(addRow(grid_, "server/ccbi/popup/daily/daily_reward_slot.ccbi").setTag(mission.group), mission);
    }
    // The rows stay out of sight until showSlots runs; shown here, they would stand in place
    // before their own entrance.
    refreshList(grid_.hide());
    empty_.setVisible(grid_.childCount() == 0);
    applyRewardStatus();
    opening_.block();
}

// Serves both the first build and the redraw after a claim, so it sets each visibility from the
// model instead of relying on the row's earlier state.
void DailyMissionPopup::fillSlot(View slot, const Mission& mission) {
    const bool isClaimed = model_.isClaimed(mission.group);
    const bool isClaimable = mission.clear && !isClaimed;
    slot.label(Slot::kTitle).setText(mission.title);
    showMissionReward(slot.child(Slot::kReward), mission.reward);
    // A cleared mission gets a full gauge whatever its counts say; otherwise 2 of 5 gives a scale
    // of 0.4.
    slot.child(Slot::kProgress, Slot::kGauge, 0)
        .setScaleX(mission.clear ? 1 : shareOfGoal(mission.currCnt, mission.goalCnt));
    // The ready text replaces the count just while the reward waits; a claimed mission goes back
    // to showing its count.
    slot.label(Slot::kProgress, Slot::kCount)
        .setText(isClaimable ? text(kReadyToClaim) : QorUtils::outOf(mission.currCnt, mission.goalCnt));
    // The button has its own copy of the group, since onClickedMission reads the tag of the sender
    // and not of the row. It is greyed while the mission runs and gone once claimed.
    slot.child(Slot::kClaimButton).setVisible(!isClaimed).setEnabled(isClaimable).button().setTag(mission.group);
    slot.child(Slot::kClaimedMark).setVisible(mission.clear && isClaimed);
}

void DailyMissionPopup::applyRewardStatus() {
    // The flag picks the case: 0 while the bonus is open, 1 once it is claimed. The widgets set
    // below matter for case 0 alone, hence the early return.
    bonusSwitch_.select(model_.isBonusClaimed);
    if (model_.isBonusClaimed) return;
    bonusBar_.setProgress(static_cast<float>(model_.bonusPercent()));
    bonusCount_.setText(fmt::format("{} / {}", model_.rewardDoingCnt, model_.allRewardDoingGoalCnt));
    bonusReadyLabel_.setVisible(model_.isBonusReached());
    bonusReadyMark_.setVisible(model_.isBonusReached());
    bonusButton_.setEnabled(model_.isBonusReached());
}

void DailyMissionPopup::showSlots() {
    const auto onDone = [this] {
        opening_.lift();
        root().play(kDefaultTimeline);
    };
    cascadeRows(grid_, kSlotStep, {this, &DailyMissionPopup::pointAtIfClaimable}, {this, onDone});
}

void DailyMissionPopup::pointAtIfClaimable(View slot) {
    // An unknown group finds no mission and falls back to the default timeline, as does a mission
    // in progress or already claimed.
    const Mission* mission = model_.find(slot.tag());
    slot.play(mission && mission->clear && !model_.isClaimed(mission->group) ? "daily_cursor_ani" : kDefaultTimeline);
}

void DailyMissionPopup::onClickedMission(Node* sender) {
    const int group = sender->tag();
    const Mission* mission = model_.find(group);
    if (!mission || !mission->clear) return;
    // The reward is copied into the callback because the mission pointer must not be used once
    // model_ has been replaced.
    GameApi::receiveDailyMissionReward(group, {this, [this, group, reward = mission->reward](const JSONNode& answer) {
                                                   showClear(reward, answer, group);
                                               }});
}

void DailyMissionPopup::onClickedReward() {
    if (model_.isBonusClaimed) return;
    const auto onClaimed = [this](const JSONNode& answer) {
        // Parsed here for the bonus reward alone; model_ keeps the old state until processReward.
        // An answer without a reward skips the clear popup and is applied at once.
        const std::optional<Reward> bonus = DailyMission(answer).reward;
        if (!bonus) return processReward(answer, kNoGroup);
        showClear({ClearType::Bonus, bonus->rewardType, bonus->rewardAmount, bonus->exp}, answer, kNoGroup);
    };
    GameApi::receiveDailyMissionBonusReward({this, onClaimed});
}

void DailyMissionPopup::showClear(const ClearMission& reward, const JSONNode& answer, int group) {
    // The answer is captured by value, since the callback runs long after this call's reference
    // has ended.
    openPopup<ClearDailyMissionPopup>(reward)->setCloseCallback(
        {this, [this, answer, group] { processReward(answer, group); }});
}

void DailyMissionPopup::processReward(const JSONNode& answer, int group) {
    // The model goes first: the row, the bonus and the stamp below are all drawn from the new
    // state. The row keeps its place in the list even though listed() would now put it among the
    // claimed.
    model_ = DailyMission(answer);
    const Mission* mission = model_.find(group);
    // The bonus has no row, so its claim passes over this block and refreshes the bonus and the
    // top bar.
    if (const View slot = grid_.find(group); slot && mission) {
        fillSlot(slot, *mission);
        // The stamp depends on the new model confirming the claim, not on the click.
        if (model_.isClaimed(group)) {
            slot.play("complete");
            playSound(kStamp);
        }
    }
    applyRewardStatus();
    topBar().callCheckLevelUp(answer);
}

void DailyMissionPopup::onClosed() {
    topBar().requestBadge(false);
}

}  // namespace pennant
