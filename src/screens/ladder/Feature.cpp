#include "screens/ladder/Feature.h"

#include "shell/Openers.h"
#include "shell/SceneTable.h"

namespace pennant {

void registerLadderFeature(SceneTable& /*scenes*/, Openers& /*open*/) {}

}  // namespace pennant
