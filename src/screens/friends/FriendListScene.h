/*
 * Refills its base's slots from whole answers and adds to each slot the match against that friend.
 */
#pragma once

#include "screens/friends/CommonFriendScene.h"

namespace pennant {

/// The user's friends, to visit, to play against and to remove.
class FriendListScene : public FriendSlotsScene {
public:
    FriendListScene() : FriendSlotsScene("pCcbiFriendListGrid", "server/ccbi/ui_friend/friend_list_slot.ccbi") {}

private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;

    void setFriendList(const JSONNode& answer, bool animate);
    // Also run by the countdown, on a slot already shown.
    void applyMatch(View slot, const FriendTeam& entry);
    // Call it after a match case has been selected, since the state is read from that case.
    void playMatchState(View slot);
    void onClickedRemoveFriend(Node* button);
    void processRemove(const JSONNode& answer);
    void onClickedMatch(Node* button);
    void processMatch(const JSONNode& answer);
};

}  // namespace pennant
