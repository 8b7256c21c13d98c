#include "screens/friends/Feature.h"

#include "shell/Openers.h"
#include "shell/SceneTable.h"

namespace pennant {

void registerFriendsFeature(SceneTable& /*scenes*/, Openers& /*open*/) {}

}  // namespace pennant
