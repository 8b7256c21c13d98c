#pragma once

#include "screens/friends/CommonFriendScene.h"

namespace pennant {

/// The friend requests that the user has received, to accept or to deny.
class FriendRequestedScene : public FriendSlotsScene {
public:
    FriendRequestedScene()
        : FriendSlotsScene("pCcbiRequestedGrid", "server/ccbi/ui_friend/friend_requested_slot_01.ccbi") {}

private:
    enum class Reply { Accept, Deny };

    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;

    void showRequests(const JSONNode& answer, bool animate);
    void confirmReply(int teamId, Reply reply);
    void processReply(const JSONNode& answer, Reply reply);
};

}  // namespace pennant
