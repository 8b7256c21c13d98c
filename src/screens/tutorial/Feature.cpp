#include "screens/tutorial/Feature.h"

#include "shell/Openers.h"
#include "shell/SceneTable.h"

namespace pennant {

void registerTutorialFeature(SceneTable& /*scenes*/, Openers& /*open*/) {}

}  // namespace pennant
