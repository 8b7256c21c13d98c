#include "screens/options/Feature.h"

#include "shell/Openers.h"
#include "shell/SceneTable.h"

namespace pennant {

void registerOptionsFeature(SceneTable& /*scenes*/, Openers& /*open*/) {}

}  // namespace pennant
