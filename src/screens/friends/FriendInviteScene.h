#pragma once

#include "screens/friends/CommonFriendScene.h"

namespace pennant {

/// The rewards for inviting friends through the account platform, and the button that invites them.
class FriendInviteScene : public CommonFriendScene {
private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;

    View rewardGrid_;
    View invited_;
};

}  // namespace pennant
