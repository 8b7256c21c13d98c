#include "shell/FriendsEntry.h"

#include "api/GameApi.h"
#include "services/GameContext.h"
#include "shell/Openers.h"
#include "shell/SceneMgr.h"

namespace pennant {
namespace {

void moveToFriends(const JSONNode& answer) {
    const bool requestsWait = answer["badgeFriendReqCount"].asInt() > 0;
    sceneMgr().ServerDataSetAndMoveScene(requestsWait ? SceneIndex::FriendRequested : SceneIndex::FriendList);
}

}  // namespace

void openFriends() {
    if (GameContext::getInstance()->authType != AuthType::Platform) return openers().offerAccountLink();
    // The scene manager owns the request: the menu that asked may be gone when the answer comes.
    GameApi::getFriends({&sceneMgr(), moveToFriends});
}

}  // namespace pennant
