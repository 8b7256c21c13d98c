#include "screens/rewards/Feature.h"

#include "shell/Openers.h"
#include "shell/SceneTable.h"

namespace pennant {

void registerRewardsFeature(SceneTable& /*scenes*/, Openers& /*open*/) {}

}  // namespace pennant
