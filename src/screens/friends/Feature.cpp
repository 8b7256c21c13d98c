/*
 * Enters the four friend screens in the scene table, each under its own index; the feature has no
 * openers to offer, which is why the second parameter is left unnamed.
 */
#include "screens/friends/Feature.h"

#include "screens/friends/FriendAddToScene.h"
#include "screens/friends/FriendInviteScene.h"
#include "screens/friends/FriendListScene.h"
#include "screens/friends/FriendRequestedScene.h"
#include "shell/SceneTable.h"

namespace pennant {

void registerFriendsFeature(SceneTable& scenes, Openers& /*open*/) {
    scenes.add<FriendListScene>(SceneIndex::FriendList);
    scenes.add<FriendInviteScene>(SceneIndex::FriendInvite);
    scenes.add<FriendAddToScene>(SceneIndex::FriendAddTo);
    scenes.add<FriendRequestedScene>(SceneIndex::FriendRequested);
}

}  // namespace pennant
