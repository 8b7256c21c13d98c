#include "screens/live/Feature.h"

#include "shell/Openers.h"
#include "shell/SceneTable.h"

namespace pennant {

void registerLiveFeature(SceneTable& /*scenes*/, Openers& /*open*/) {}

}  // namespace pennant
