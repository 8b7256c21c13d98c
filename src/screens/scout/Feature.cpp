#include "screens/scout/Feature.h"

#include "shell/Openers.h"
#include "shell/SceneTable.h"

namespace pennant {

void registerScoutFeature(SceneTable& /*scenes*/, Openers& /*open*/) {}

}  // namespace pennant
