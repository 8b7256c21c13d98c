#include "screens/roster/Feature.h"

#include "shell/Openers.h"
#include "shell/SceneTable.h"

namespace pennant {

void registerRosterFeature(SceneTable& /*scenes*/, Openers& /*open*/) {}

}  // namespace pennant
