#include "screens/startup/Feature.h"

#include "shell/Openers.h"
#include "shell/SceneTable.h"

namespace pennant {

void registerStartupFeature(SceneTable& /*scenes*/, Openers& /*open*/) {}

}  // namespace pennant
