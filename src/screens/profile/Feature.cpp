#include "screens/profile/Feature.h"

#include "shell/Openers.h"
#include "shell/SceneTable.h"

namespace pennant {

void registerProfileFeature(SceneTable& /*scenes*/, Openers& /*open*/) {}

}  // namespace pennant
