#include "screens/offseason/Feature.h"

#include "shell/Openers.h"
#include "shell/SceneTable.h"

namespace pennant {

void registerOffseasonFeature(SceneTable& /*scenes*/, Openers& /*open*/) {}

}  // namespace pennant
