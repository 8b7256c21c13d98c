/*
 * Lists the received friend requests, one slot each, and sends the user's answer to one of them. A
 * tap passes the button's tag as a team id to a yes/no question, and only a yes calls the server.
 * The list in that call's answer then replaces the slots.
 */
#include "screens/friends/FriendRequestedScene.h"

#include "api/GameApi.h"
#include "layouts/friends/friends.h"
#include "services/Texts.h"
#include "shell/MessageBox.h"

namespace pennant {
namespace {

constexpr TextId kAcceptRequest{809};
constexpr TextId kDenyRequest{810};

namespace Slot = layouts::friend_requested_slot_01;

}  // namespace

void FriendRequestedScene::declareBindings(Bindings& bind) {
    FriendSlotsScene::declareBindings(bind);
    bind.button("onClickedAcceptRequest", [this](Node* button) { confirmReply(button->tag(), Reply::Accept); });
    bind.button("onClickedDenyRequest", [this](Node* button) { confirmReply(button->tag(), Reply::Deny); });
}

void FriendRequestedScene::setUp(const JSONNode& answer) {
    showRequests(answer, true);
}

void FriendRequestedScene::showRequests(const JSONNode& answer, bool animate) {
    clearSlots();
    for (const FriendRequest& request : receivedRequestsIn(answer))
        addSlot(request.team).label(Slot::kDate).setText(request.date);
    showSlots(animate);
}

void FriendRequestedScene::confirmReply(int teamId, Reply reply) {
    // A button with a negative tag stands for no club, so nothing is asked or sent.
    if (teamId < 0) return;
    const bool accepts = reply == Reply::Accept;
    const auto send = accepts ? GameApi::acceptFriendRequest : GameApi::denyFriendRequest;
    const ApiCallback onAnswer{this, [=, this](const JSONNode& answer) { processReply(answer, reply); }};
    askYesNo(text(accepts ? kAcceptRequest : kDenyRequest), {this, [=] { send(teamId, onAnswer); }});
}

void FriendRequestedScene::processReply(const JSONNode& answer, Reply reply) {
    showRequests(answer, false);
    // The counts are moved by hand: with 3 requests and 10 friends, accepting gives 2 and 11,
    // denying 2 and 10.
    --counts_.badgeFriendReqCount;
    if (reply == Reply::Accept) ++counts_.friendNum;
    applyCounts();
}

}  // namespace pennant
