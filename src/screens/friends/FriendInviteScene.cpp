/*
 * Shows how many friends have been invited and which rewards that number has reached. The reward
 * slots are already in the layout; setUp fills them in order from the answer, and the invite
 * button hands over to the Facebook controller.
 */
#include "screens/friends/FriendInviteScene.h"

#include "layouts/friends/friends.h"
#include "screens/startup/FacebookController.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

namespace Invite = layouts::FriendInviteScene;
namespace Slot = layouts::friend_invite_slot;

void fillStep(View slot, std::size_t step, const FriendRewardInfo& reward, bool isReached) {
    // The step picks the slot's face, and the label, picture and name are then looked up inside
    // that face.
    const View face = slot.child(Slot::kFace).select(step);
    face.label(Slot::kFriendsNeeded).setNumber(reward.friendCnt);
    replaceImage(face.child(Slot::kPicture), reward.imgPath);
    face.label(Slot::kName).setText(reward.name);
    slot.child(Slot::kReached).select(isReached);
    slot.play(isReached ? "complete" : "in");
}

}  // namespace

void FriendInviteScene::declareBindings(Bindings& bind) {
    CommonFriendScene::declareBindings(bind);
    bind.member("pCcbiInviteRewardGrid", rewardGrid_);
    bind.member("pCcbiInviteFriendLabel", invited_);
    bind.button("onClickedInvite", [] { FacebookController::GetInstance()->requestUserProfile(); });
}

void FriendInviteScene::setUp(const JSONNode& answer) {
    const int invited = answer["socialRewardCnt"].asInt();
    invited_.label(Invite::kInvitedCount).setNumber(invited);

    const auto rewards = listOf<FriendRewardInfo>(answer["socialReward"]);
    const std::vector<View> slots = rewardGrid_.children();
    // The shorter list decides: five rewards for three slots fill three, and slots beyond the
    // rewards stay as laid out.
    for (std::size_t step = 0; step < std::min(rewards.size(), slots.size()); ++step) {
        fillStep(slots[step], step, rewards[step], invited >= rewards[step].friendCnt);
    }
}

}  // namespace pennant
