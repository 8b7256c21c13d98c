#pragma once

#include "screens/friends/CommonFriendScene.h"

namespace pennant {

/// Recommended clubs, or those that a search found, to send friend requests to.
class FriendAddToScene : public FriendSlotsScene {
public:
    FriendAddToScene() : FriendSlotsScene("pCcbiAddToGrid", "server/ccbi/ui_friend/friend_add_slot_01.ccbi") {}

private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;

    void showClubs(const JSONNode& answer);
    void onClickedSerach();
    void onClickedRequestFriend(Node* button);
    void processRequestFriend(const JSONNode& answer);

    View keyword_;
};

}  // namespace pennant
