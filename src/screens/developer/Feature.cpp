#include "screens/developer/Feature.h"

#include "shell/Openers.h"
#include "shell/SceneTable.h"

namespace pennant {

void registerDeveloperFeature(SceneTable& /*scenes*/, Openers& /*open*/) {}

}  // namespace pennant
